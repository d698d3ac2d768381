// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole module file read by the real game: as an archive (strings, every
// picture decoded at both scales, every template parsed), as its card set
// (the board painted, every card viewer opened) and as its screens module
// (every turn dialog built by its own procedure, through the game's own
// suggestion, accusation, notes and hand commands, and closed).
//
// An input that starts with "PK" is the module file itself. Any other input
// is a bundle of files, each after a line "--- NAME"; the harness packs them
// over the files of the game's own card set into a module file. Changes to
// the archive's bytes mostly break its checksums, so the bundle is how the
// fuzzer reaches the strings, templates and pictures inside.
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <map>
#include <string>

#include "internal/DialogTemplate.h"
#include "internal/ModuleArchive.h"
#include "internal/Objects.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "notes/Notes.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"
#include "setup/CardViewers.h"
#include "shell/Entry.h"
#include "shell/MainWindow.h"
#include "shell/TurnRounds.h"

namespace {

QTemporaryDir* ProgramDir = nullptr;

// Every dialog is painted, answered as a player would (a card shown, OK,
// Cancel) and, when that does not end it, closed; every box gets OK.
void Answer(const OpenedWindow& w) {
    if (w.kind == OpenedKind::MessageBox) {
        PressDialogButton(w.hwnd, IDOK);
        return;
    }
    GrabWindowImage(w.hwnd);
    for (int id : {3046, 3047, 3048, 3049, 3050, 3051, IDOK, IDCANCEL})
        if (!DialogHasEnded(w.hwnd) && PressDialogButton(w.hwnd, id)) break;
    if (!DialogHasEnded(w.hwnd)) EndDialog(w.hwnd, 0);
}

// The game's own card set, file by file, and its pictures (known to decode).
std::map<QString, QByteArray> OwnCardSet;
QSet<QByteArray> OwnPictures;

std::map<QString, QByteArray> ReadZip(const QString& path) {
    std::map<QString, QByteArray> files;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) return files;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::ReadOnly)) files[zip.getCurrentFileName()] = entry.readAll();
    }
    return files;
}

// Stored, not compressed: packing is then cheap for every input.
bool WriteZip(const QString& path, const std::map<QString, QByteArray>& files) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (const auto& [name, bytes] : files) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0, 0)) return false;
        file.write(bytes);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// The bundle's files ("--- NAME" lines, each followed by its bytes).
std::map<QString, QByteArray> Bundle(const QByteArray& input) {
    std::map<QString, QByteArray> files;
    const QByteArray marker("--- ");
    qsizetype at = input.startsWith(marker) ? 0 : input.indexOf("\n" + marker);
    while (at >= 0) {
        if (input[at] == '\n') ++at;
        const qsizetype nameEnd = input.indexOf('\n', at);
        if (nameEnd < 0) break;
        const QString name = QString::fromUtf8(input.mid(at + marker.size(), nameEnd - at - marker.size()));
        const qsizetype next = input.indexOf("\n" + marker, nameEnd);
        files[name] = input.mid(nameEnd + 1, next < 0 ? -1 : next - nameEnd - 1);
        at = next;
    }
    return files;
}

// The archive's entries as the platform read them.
void ReadEverything(HINSTANCE module) {
    char text[32];
    for (UINT id = 0; id <= 1000; ++id) LoadString(module, id, text, sizeof text);
    // Pictures stay in the module file until drawn: their bytes are read here.
    std::map<std::string, QByteArray> entries = module->entries;
    for (const auto& [key, where] : module->archived)
        entries.emplace(key, FindPictureFile(module, key).Whole());
    for (const auto& [key, bytes] : entries) {
        const std::string name = key.substr(key.find(':') + 1);
        if (key.rfind("B", 0) == 0 && !OwnPictures.contains(bytes)) {
            if (HBITMAP bitmap = LoadBitmap(module, name.c_str())) {
                BitmapPixels(bitmap, 1);
                BitmapPixels(bitmap, 2);
            }
        } else if (key.rfind("D:", 0) == 0) {
            std::string error;
            ParseDialogTemplate(bytes, &error);
        }
    }
}

// A new game through the game's own command, the same deal for the same
// input, with the human and a computer standing in rooms.
void NewRound(bool motives) {
    SetFixedSeed(7);
    Game.UseMotives = motives ? 1 : 0;
    SendMessage(MainWindow, WM_COMMAND, CMD_NEW_GAME, 0);
    PumpMessages();
    Game.Players[0].room = 3;
    Game.Players[1].room = 5;
}

void PlayTurnDialogs() {
    ShowHandDialog(MainWindow);
    MakeSuggestion(MainWindow, 0);
    MakeSuggestion(MainWindow, 1);
    ShowNotesDialog(MainWindow);
    MakeAccusation(MainWindow, 2);
    MakeAccusation(MainWindow, 0);
}

void ShowCards() {
    InvalidateRect(MainWindow, nullptr, TRUE);
    UpdateWindow(MainWindow);
    GrabWindowImage(MainWindow);
    for (int16_t category = 0; category <= 3; ++category) ShowCardViewer(MainWindow, category);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    ProgramDir = new QTemporaryDir;
    const QString dir = ProgramDir->path();
    for (const char* file : {"starship.vtl", "vtl_std.dll", "vtl_mot.dll"})
        QFile::copy(QString(VESTREL_RUN_DIR) + "/" + file, dir + "/" + file);
    OwnCardSet = ReadZip(dir + "/starship.vtl");
    for (const auto& [name, bytes] : OwnCardSet)
        if (name.endsWith(".png")) OwnPictures.insert(bytes);
    SetProgramFileNameForTesting((dir + "/vestrel").toStdString());
    AddDialogObserver(Answer);
    if (StartVestrel(GetProgramInstance(), nullptr) != 0 || !MainWindow) std::abort();
    PumpMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = ProgramDir->path() + "/fuzz.vtl";
    if (input.startsWith("PK")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(input);
        file.close();
    } else {
        std::map<QString, QByteArray> files = OwnCardSet;
        for (auto& [name, bytes] : Bundle(input)) files[name] = bytes;
        if (!WriteZip(path, files)) return 0;
    }
    HINSTANCE module = LoadLibrary("fuzz.vtl");
    if (!IsModuleHandle(module)) return 0;
    ReadEverything(module);
    FreeLibrary(module);

    const bool motives = size % 2 == 1;
    HINSTANCE cards = LoadCardSetModule("fuzz.vtl");
    HINSTANCE screens = LoadLibrary("fuzz.vtl");
    HINSTANCE ownCards = CardSetModule;
    HINSTANCE ownScreens = ScreensModule;
    ScreensModule = screens;
    if (IsModuleHandle(cards)) {
        CardSetModule = cards;
        ShowCards();
    }
    NewRound(motives);
    PlayTurnDialogs();
    CardSetModule = ownCards;
    ScreensModule = ownScreens;
    ReleaseModule(cards);
    ReleaseModule(screens);
    PumpMessages();
    return 0;
}

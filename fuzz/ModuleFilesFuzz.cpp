// Feeds arbitrary bytes to every reader of the game's files: the strings
// table, the settings (profile) file, dialog templates and whole module
// archives with their strings, bitmaps and templates. The first byte picks
// the reader.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "internal/DialogTemplate.h"
#include "internal/ModuleArchive.h"
#include "internal/ProfileFile.h"
#include "platform/Modules.h"
#include "platform/Styles.h"
#include "platform/Testing.h"

namespace {

// Set once in LLVMFuzzerInitialize and never freed; ReadModule dereferences it, so initialization
// must run before any input.
QTemporaryDir* ProgramDir = nullptr;

void ReadStrings(const std::string& text) { ParseStringTable(text); }

void ReadProfile(const std::string& text) {
    ProfileFile file = ProfileFile::Parse(text);
    file.Get("VESTREL", "cardset");
    file.Set("VESTREL", "level", "2");
    file.Set("OTHER", "key", "value");
    file.RemoveKey("VESTREL", "motive");
    // Parses again the text the edited file writes out, so the writer's output also goes through
    // the reader.
    ProfileFile::Parse(file.Text());
}

void ReadTemplate(const QByteArray& bytes) {
    std::string error;
    ParseDialogTemplate(bytes, &error);
}

void ReadModule(const QByteArray& bytes) {
    const QString path = ProgramDir->path() + "/fuzz.vtl";
    QFile file(path);
    // When the file cannot be written, the input is dropped without loading anything.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes);
    file.close();
    // The file was written inside ProgramDir, the same directory that backs the program file name
    // set in LLVMFuzzerInitialize.
    HINSTANCE module = LoadLibrary("fuzz.vtl");
    if (!IsModuleHandle(module)) return;
    char text[32];
    for (UINT id = 900; id <= 936; ++id) LoadString(module, id, text, sizeof text);
    for (int id : {1, 19, 31}) LoadBitmap(module, id);
    LoadBitmap(module, "SQUARE");
    for (int id = 2003; id <= 2011; ++id) {
        HRSRC found = FindResource(module, id, RT_DIALOG);
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        if (const void* bytesOf = loaded ? LockResource(loaded) : nullptr) {
            // QByteArray from a bare char pointer stops at the first zero byte, so the template
            // ends there.
            ReadTemplate(QByteArray(static_cast<const char*>(bytesOf)));
            UnlockResource(loaded);
        }
        // Freed whenever LoadResource gave a handle, even if locking it returned null.
        if (loaded) FreeResource(loaded);
    }
    FreeLibrary(module);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Set before QGuiApplication is constructed, since Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    ProgramDir = new QTemporaryDir;
    SetProgramFileNameForTesting((ProgramDir->path() + "/vestrel").toStdString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Needs at least the selector byte. For example, the input bytes 7, 'a', 'b' give 7 % 4 = 3,
    // so ReadModule gets the two-byte body "ab".
    if (size == 0) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    switch (data[0] % 4) {
        case 0: ReadStrings(std::string(body, length)); break;
        case 1: ReadProfile(std::string(body, length)); break;
        case 2: ReadTemplate(QByteArray(body, static_cast<qsizetype>(length))); break;
        default: ReadModule(QByteArray(body, static_cast<qsizetype>(length))); break;
    }
    return 0;
}

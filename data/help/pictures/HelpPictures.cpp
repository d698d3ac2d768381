// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for the help file of dialogs whose first appearance in an
// automatic game shows little: the dice once they have turned, the detective
// notes after some rounds of suggestions (marks and memos), and the players
// records with a few players.
// Usage: vestrel_help_pictures RUN_DIR OUT_DIR (offscreen); see ../refresh-pictures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "model/Cards.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "notes/Notes.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "reasoning/CardChoices.h"
#include "reasoning/RefutationRecording.h"
#include "setup/RecordsFile.h"
#include "setup/Scores.h"
#include "shell/Dice.h"
#include "shell/Entry.h"
#include "shell/MainWindow.h"
#include "services/Language.h"
#include "services/Paths.h"

namespace {

bool HumanHoldsOne(const CardQuad& s) {
    for (int16_t card : Game.Hands[0].cards)
        if (card == s.suspect + 1 || card == WEAPON_FIRST + s.weapon + 1 || card == ROOM_FIRST + s.room + 1)
            return true;
    return false;
}

// One suggestion by `suggester`, answered as the game answers it, with what
// the human records (auto-record) written into the human's notes.
void Suggest(int16_t suggester) {
    Game.Suggestion = {static_cast<int16_t>(GameRand() % SUSPECT_COUNT),
                       static_cast<int16_t>(GameRand() % WEAPON_COUNT), 0,
                       static_cast<int16_t>(GameRand() % ROOM_COUNT)};
    for (int16_t k = 1; k < PLAYER_COUNT; ++k) {
        const auto asked = static_cast<int16_t>((suggester + k) % PLAYER_COUNT);
        if (asked == 0) {
            if (HumanHoldsOne(Game.Suggestion)) return;
            continue;
        }
        const int16_t card = ChooseCardToShow(suggester, asked);
        if (suggester == 0)
            RecordRefutation(0, asked, card);
        else if (card)
            AppendMemoOfShower(0, asked);
        else
            RecordRefutation(0, asked, 0);
        if (card) return;
    }
}

void Count(const char* name, int level, int wins, int losses, int wrongs) {
    for (int i = 0; i < wins; ++i) ApplyScoreAction(RecordsPath, name, ScoreAction::RecordWin, level);
    for (int i = 0; i < losses; ++i) ApplyScoreAction(RecordsPath, name, ScoreAction::RecordLoss, level);
    for (int i = 0; i < wrongs; ++i) ApplyScoreAction(RecordsPath, name, ScoreAction::RecordWrong, level);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: vestrel_help_pictures RUN_DIR OUT_DIR [SUFFIX [LANGUAGE]]\n");
        return 2;
    }
    const QString run = QString::fromUtf8(argv[1]), out = QString::fromUtf8(argv[2]);
    // "@2x" for the twins drawn at twice the size (run with QT_SCALE_FACTOR=2);
    // a language's pictures are named "help-notes.de.png".
    const std::string language = argc == 5 ? argv[4] : "en";
    const std::string suffix = (language == "en" ? "" : "." + language) + (argc >= 4 ? argv[3] : "");
    QTemporaryDir dir;
    for (const QString& name : QDir(run).entryList({"*.vtl", "*.dll"}, QDir::Files))
        QFile::copy(run + "/" + name, dir.path() + "/" + name);
    const QString catalogue = "/locale/" + QString::fromStdString(language) + "/LC_MESSAGES";
    QDir().mkpath(dir.path() + catalogue);
    QFile::copy(run + catalogue + "/vestrel.mo", dir.path() + catalogue + "/vestrel.mo");
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    SetFixedSeed(11);
    // The language before the main window, whose menus are made in it.
    std::string why;
    if (!BuildPaths((dir.path() + "/vestrel").toUtf8().constData()) || !UseLanguage(language, &why)) {
        std::fprintf(stderr, "vestrel_help_pictures: no %s catalogue: %s\n", language.c_str(), why.c_str());
        return 1;
    }
    if (StartVestrel(GetProgramInstance(), nullptr) != 0) return 1;
    PumpMessages();

    int saved = 0;
    AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return;
        const std::string& id = w.resourceName;
        const std::string name = std::string(id == "2010"   ? "help-notes"
                                             : id == "2002" ? "help-scores"
                                                            : "help-dice") +
                                 suffix + ".png";
        if (id == "2002") SendMessage(GetDlgItem(w.hwnd, 3076), LB_SETCURSEL, 1, 0);
        if (id == std::to_string(DICE_TEMPLATE))
            for (int i = 0; i < DICE_TURNS; ++i) SendMessage(w.hwnd, WM_TIMER, DICE_TIMER, 0);
        PumpMessages();
        if (SaveWindowImage(w.hwnd, (out + "/" + QString::fromStdString(name)).toUtf8().constData())) ++saved;
        if (id == std::to_string(DICE_TEMPLATE))
            PressDialogButton(w.hwnd, IDOK);
        else
            SendDialogCommand(w.hwnd, IDCANCEL);
    });
    for (int round = 0; round < 3; ++round)
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) Suggest(p);
    ShowNotesDialog(MainWindow);
    ThrowDice(MainWindow);
    for (const char* name : {"Ada", "Barnaby", "Cleo"}) AddRecord(RecordsPath, name);
    Count("Ada", NOVICE, 3, 2, 1);
    Count("Ada", INTERMEDIATE, 1, 1, 0);
    Count("Barnaby", INTERMEDIATE, 5, 4, 0);
    Count("Cleo", EXPERT, 2, 6, 1);
    ShowScoresDialog(MainWindow);
    DestroyWindow(MainWindow);
    PumpMessages();
    std::printf("%d pictures saved in %s\n", saved, argv[2]);
    return saved == 3 ? 0 : 1;
}

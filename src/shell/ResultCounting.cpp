// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultCounting.h"

#include <cstdio>
#include <string>

#include "MainWindow.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "setup/RecordsFile.h"

namespace {

bool FailureTold = false;

ScoreAction ActionOfResult() {
    if (Game.Winner == 0) return RecordWin;
    return Game.Winner > 0 ? RecordLoss : RecordWrong;
}

}  // namespace

void CountGameResult() {
    std::string why;
    // No record of the player's name (or no name) counts nothing, and says nothing.
    if (ApplyScoreAction(RecordsPath, Game.PlayerName, ActionOfResult(), Game.Level, &why) || why.empty())
        return;
    const std::string text =
        std::string("The result of this game cannot be counted in the players records\n") + RecordsPath +
        ":\n" + why + ".\n\nPlay goes on; the records stay as they were.";
    std::fprintf(stderr, "vestrel: %s\n", text.c_str());
    if (FailureTold) return;
    FailureTold = true;
    MessageBox(MainWindow, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

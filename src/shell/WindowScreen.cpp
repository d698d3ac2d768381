// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowScreen.h"

#include <cstring>
#include <string>

#include "ComputerWalk.h"
#include "Dice.h"
#include "GameKeeping.h"
#include "MainWindow.h"
#include "ResultCounting.h"
#include "Watching.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/BoardPixels.h"
#include "setup/CardViewers.h"
#include "suggestions/AccusationResult.h"
#include "suggestions/Announcement.h"
#include "suggestions/RefutationDialogs.h"
#include "suggestions/SuggestionDialog.h"

void WindowScreen::PieceMoved(int16_t player) { InvalidatePiece(window_, player); }

void WindowScreen::PaintNow() { UpdateWindow(window_); }

void WindowScreen::ComputerTurnBegins(int16_t computer) {
    char text[48];
    wsprintf(text, " %d %s     ", computer + 1, Game.ComputerNames[computer]);
    SetWindowText(StatusLine, text);
}

void WindowScreen::ComputerWalked(int16_t computer, const std::vector<Square>& walk, int16_t roll) {
    ShowComputerWalk(window_, computer, walk, roll);
}

void WindowScreen::ShowHand() { ShowHandDialog(window_); }

int16_t WindowScreen::ThrowDice() { return ::ThrowDice(window_); }

// Only OK names cards: Cancel, or a dialog that could not open, names nothing.
bool WindowScreen::NameSuggestion() { return RunSuggestionDialog(window_, false) == 1; }
bool WindowScreen::NameAccusation() { return RunSuggestionDialog(window_, true) == 1; }

void WindowScreen::AnnounceSuggestion(int16_t computer) { RunAnnouncement(window_, computer, false); }
void WindowScreen::AnnounceAccusation(int16_t computer) { RunAnnouncement(window_, computer, true); }

void WindowScreen::WatchAnswer(const RefutationAnswer& answer) {
    if (answer.suggester == 0) RunComputerAnswer(window_, answer);
    else RunOnlookerAnswer(window_, answer);
}

int16_t WindowScreen::HumanShows(int16_t suggester) { return RunHumanShows(window_, suggester); }

void WindowScreen::ShowAccusationResult(int16_t player, bool correct) {
    // The verdict is the engine's judgement, not what the result dialog returns.
    ::ShowAccusationResult(window_, player, correct);
}

void WindowScreen::ShowWrongAccusation(int16_t computer) {
    // The name as the box has always shown it: at most 15 characters.
    const char* name = Game.ComputerNames[computer];
    // TRANSLATORS: a computer's accusation was wrong; {player} is its name.
    const std::string text = Fill(Tr("{player} is INCORRECT"),
                                  {{"player", std::string_view(name, strnlen(name, NAME_WIDTH - 1))}});
    MessageBox(nullptr, text.c_str(), Tr("ACCUSATION RESULT"), MB_OK);
}

// The human's record counts the game's result at the current level; a game
// the built-in player took part in is not the person's to count. The history
// keeps every game, watched or not, of every name.
void WindowScreen::GameEnded() {
    // Gone before the result is counted: a crash in between never counts a
    // game twice, and a saved game that cannot be removed stops the count.
    if (!ForgetSavedGame()) return;
    AppendGameToHistory(OutcomeOfEndedGame());
    if (GameWasWatched()) return;
    CountGameResult();
}

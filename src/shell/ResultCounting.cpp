// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultCounting.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "MainWindow.h"
#include "Watching.h"
#include "history/HistoryFile.h"
#include "history/HistoryTime.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "setup/RecordsFile.h"

namespace {

bool FailureTold = false;
bool HistoryFailureTold = false;
bool HistoryOnlyOfNamedPlayers = false;

ScoreAction ActionOfResult() {
    if (Game.Winner == 0) return RecordWin;
    return Game.Winner > 0 ? RecordLoss : RecordWrong;
}

// A name field as the game keeps it, cut at its width even without a NUL.
template <size_t Width>
std::string NameOf(const char (&field)[Width]) {
    size_t length = 0;
    while (length < Width && field[length]) ++length;
    return std::string(field, length);
}

// The box says it once a run; standard error every time.
void TellFailure(bool& told, const std::string& text) {
    std::fprintf(stderr, "vestrel: %s\n", text.c_str());
    if (told) return;
    told = true;
    MessageBox(MainWindow, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void CountGameResult() {
    std::string why;
    // No record of the player's name (or no name) counts nothing, and says nothing.
    if (ApplyScoreAction(RecordsPath, Game.PlayerName, ActionOfResult(), Game.Level, &why) || why.empty())
        return;
    // TRANSLATORS: {file} is the players records' path, {reason} what went wrong (English, from the system).
    TellFailure(FailureTold,
                Fill(Tr("The result of this game cannot be counted in the players records\n{file}:\n"
                        "{reason}.\n\nPlay goes on; the records stay as they were."),
                     {{"file", RecordsPath}, {"reason", why}}));
}

GameOutcome OutcomeOfEndedGame() {
    if (Game.Winner == 0) return GameOutcome::Won;
    return Game.Winner > 0 ? GameOutcome::LostToComputer : GameOutcome::WrongAccusation;
}

GameHistoryEntry HistoryEntryOfGame(GameOutcome outcome) {
    GameHistoryEntry entry;
    entry.when = HistoryTimeStamp(std::time(nullptr));
    entry.player = NameOf(Game.PlayerName);
    if (entry.player.empty()) entry.player = DEFAULT_PLAYER_NAME;  // a game is always someone's
    entry.level = Game.Level;
    entry.motives = Game.UseMotives != 0;
    entry.cardSet = NameOf(Game.CardSetFile);
    entry.outcome = outcome;
    entry.rounds = Game.Round;
    if (outcome == GameOutcome::Won)
        entry.winner = entry.player;
    else if (outcome == GameOutcome::LostToComputer && Game.Winner > 0 && Game.Winner < PLAYER_COUNT)
        entry.winner = NameOf(Game.ComputerNames[Game.Winner]);
    entry.suggestions = Game.SuggestionsMade;
    entry.hints = Game.HintsAsked;
    entry.watched = GameWasWatched();
    return entry;
}

void AppendGameToHistory(GameOutcome outcome) {
    if (!HistoryPath[0]) return;
    if (HistoryOnlyOfNamedPlayers && !IsPlayerName(Game.PlayerName)) return;
    std::string why;
    if (AppendHistoryEntry(HistoryPath, HistoryEntryOfGame(outcome), &why)) return;
    // TRANSLATORS: {file} is the history's path, {reason} what went wrong (English, from the system).
    TellFailure(HistoryFailureTold, Fill(Tr("This game cannot be added to the history of games\n{file}:\n"
                                            "{reason}.\n\nPlay goes on; the history stays as it was."),
                                         {{"file", HistoryPath}, {"reason", why}}));
}

void KeepHistoryOnlyOfNamedPlayers(bool onlyNamed) { HistoryOnlyOfNamedPlayers = onlyNamed; }

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnFlow.h"

#include <memory>

#include "CaseLogWindow.h"
#include "GameKeeping.h"
#include "GameNews.h"
#include "MainWindow.h"
#include "PhaseControls.h"
#include "PieceNames.h"
#include "ResultCounting.h"
#include "ScoresCommand.h"
#include "Speech.h"
#include "ViewMenu.h"
#include "Watching.h"
#include "WhereAmI.h"
#include "WindowScreen.h"
#include "ZoomCommand.h"
#include "engine/CaseLog.h"
#include "engine/TurnEngine.h"
#include "hints/HintDialog.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "notes/Notes.h"
#include "notes/NotesDraft.h"
#include "platform/Windows.h"
#include "services/Language.h"
#include "services/Paths.h"
#include "setup/CardViewers.h"
#include "setup/Options.h"
#include "setup/PlayersLegend.h"
#include "setup/Scores.h"
#include "statistics/StatisticsWindow.h"

namespace {

// Game commands running now: each keeps its own start and answers, which a
// save of the notes in between would cut short.
int GameCommandsRunning = 0;

struct GameCommandRuns {
    GameCommandRuns() { ++GameCommandsRunning; }
    ~GameCommandRuns() { --GameCommandsRunning; }
    GameCommandRuns(const GameCommandRuns&) = delete;
    GameCommandRuns& operator=(const GameCommandRuns&) = delete;
};

// A turn the engine has made due begins when its posted command arrives; a
// command that arrives when no turn is due any more (the game ended or a new
// one was dealt in between) is dropped by the engine.
void PostDueTurn(HWND hwnd) {
    if (Game.Phase != GamePhase::TurnDue) return;
    const int id = Game.CurrentPlayer == 0 ? CMD_BEGIN_HUMAN_TURN : CMD_PLAY_COMPUTER_TURN;
    PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

// A game under way is given up only when the player says so; one that has
// not started or has ended goes without asking.
bool MayAbandonGame(HWND hwnd) {
    if (Game.Phase == GamePhase::NotStarted || Game.Phase == GamePhase::Over) return true;
    return MessageBox(hwnd, Tr("Abandon the game in progress?"), Tr("New Game"),
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool GameUnderWay() { return Game.Phase != GamePhase::NotStarted && Game.Phase != GamePhase::Over; }

// A game given up for a new one goes into the history as abandoned, once:
// its saved game goes first, as at a game's end, so a crash in between
// never brings it back to be counted again.
void AbandonGame() {
    if (ForgetSavedGame()) AppendGameToHistory(GameOutcome::Abandoned);
}

// Counted for the history; saturated, never wrapped.
void CountUp(int16_t& counter) {
    if (counter < INT16_MAX) ++counter;
}

void NewGame(HWND hwnd, TurnScreen& screen) {
    if (!MayAbandonGame(hwnd)) return;
    if (GameUnderWay()) AbandonGame();
    ::NewGame(screen);
    ShowNews("");
    ShowHumanOnStatusLine();
    ShowPhase(hwnd);
    UpdateWindow(hwnd);
}

void Options(HWND hwnd) {
    const int16_t motives = Game.UseMotives;
    ShowOptionsDialog(hwnd);
    if (Game.UseMotives != motives) {
        // A fresh game with or without motive cards, set up and ready to start.
        DealAfterOptions();
        InvalidateRect(hwnd, nullptr, TRUE);  // the pieces are back on their start squares
    }
    ShowHumanOnStatusLine();
}

void TurnCommandOfGame(HWND hwnd, int id) {
    const GameCommandRuns running;
    WindowScreen window(hwnd);
    // Every answer given inside the command is kept with the game in progress.
    const std::unique_ptr<TurnScreen> keeping = BeginGameCommand(id, window);
    TurnScreen& screen = *keeping;
    const bool wasOver = IsGameOver();
    switch (id) {
        case CMD_NEW_GAME: NewGame(hwnd, screen); break;
        case CMD_UNDO_MOVE:
            UndoMove(screen);
            ShowStepsLeft();
            break;
        case CMD_START_GAME:
            ForgetWatchedGame();
            Game.SuggestionsMade = Game.HintsAsked = 0;
            StartGame(screen);
            break;
        case CMD_ROLL_DICE:
            RollDice(screen);
            if (Game.Phase == GamePhase::HumanMoving && !Game.Moving) PostHumanMoveEnd(hwnd);
            ShowStepsLeft();
            break;
        case CMD_SUSPECT:
            if (HumanSuggests(screen)) CountUp(Game.SuggestionsMade);
            break;
        case CMD_ACCUSE: HumanAccuses(screen); break;
        case CMD_DONE: PassTurn(screen); break;
        case CMD_BEGIN_HUMAN_TURN:
            if (BeginHumanTurn()) ShowHumanOnStatusLine();
            break;
        case CMD_PLAY_COMPUTER_TURN: {
            const int16_t computer = Game.CurrentPlayer;
            const std::size_t logged = CaseLogEvents().size();
            if (!PlayComputerTurn(screen)) return;
            if (!IsGameOver()) ShowComputerTurnNews(computer);
            SpeakSummons(logged);
            break;
        }
        case CMD_END_HUMAN_MOVE:
            EndHumanMove(screen);
            ShowStepsLeft();
            break;
        default: return;
    }
    if (IsGameOver() && !wasOver) ShowGameOverNews();
    CommandEnded(id);
    PostDueTurn(hwnd);
    if (IsWindow(hwnd)) ShowPhase(hwnd);
}

}  // namespace

void KeepMarksOfOpenNotes() {
    if (GameCommandsRunning > 0) return;  // its end keeps the game
    WithOpenNotesKept([] { CommandEnded(CMD_NOTES); });
}

void PostHumanMoveEnd(HWND hwnd) { PostMessage(hwnd, WM_COMMAND, CMD_END_HUMAN_MOVE, 0); }

void RightDoubleClick(HWND hwnd) {
    // As a press of "Done!": nothing while the turn may not pass.
    if (CanPassTurn()) TurnCommand(hwnd, CMD_DONE);
}

void TurnCommand(HWND hwnd, int id) {
    if (id >= CMD_ZOOM_FIRST && id <= CMD_ZOOM_LAST) return ZoomCommand(hwnd, id);
    const SpeechBatch speech;
    switch (id) {
        case CMD_SCORES: RunScoresCommand(hwnd); break;
        case CMD_STATISTICS: OpenStatisticsWindow(hwnd); break;
        case CMD_EXIT: SendMessage(hwnd, WM_CLOSE, 0, 0); return;
        case CMD_SEE_HAND: ShowHandDialog(hwnd); break;
        case CMD_OPTIONS:
            if (!CanChangeOptions()) return;
            Options(hwnd);
            CommandEnded(id);  // a game dealt anew by the options is kept as dealt
            if (TakeLanguageChange()) return RestartForLanguage(hwnd);
            ShowPhase(hwnd);
            break;
        case CMD_HELP: WinHelp(hwnd, HelpPath, HELP_INDEX, 0); break;
        case CMD_VIEW_SUSPECTS:
        case CMD_VIEW_WEAPONS:
        case CMD_VIEW_MOTIVES:
        case CMD_VIEW_ROOMS: ShowCardViewer(hwnd, static_cast<int16_t>(id - CMD_VIEW_SUSPECTS)); break;
        case CMD_ABOUT: ShowAboutBox(hwnd); break;
        case CMD_PLAYERS: ShowPlayersLegend(hwnd); break;
        case CMD_WHERE_AM_I: Announce(WhereAmIText()); break;
        case CMD_NOTES:
            ShowNotesDialog(hwnd);
            CommandEnded(id);  // the notes are part of the game kept
            break;
        case CMD_HINT:
            if (GameUnderWay()) CountUp(Game.HintsAsked);
            ShowHintDialog(hwnd);
            CommandEnded(id);  // "Mark in Notes" writes into the notes kept
            break;
        case CMD_CASE_LOG: ShowCaseLogWindow(hwnd); break;
        case CMD_SAVING_NOTICE: ShowSavingNotice(); break;
        case CMD_ANIMATE_MOVES:
        case CMD_WATCH_GAME: ViewMenuCommand(hwnd, id); break;
        default: TurnCommandOfGame(hwnd, id); break;
    }
    // A click on a button takes the keyboard; the board gets it back so the
    // arrow keys move the piece.
    if (IsWindow(hwnd)) SetFocus(hwnd);
    if (IsWindow(hwnd)) PlacePieceNames();
}

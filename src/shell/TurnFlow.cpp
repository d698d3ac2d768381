#include "TurnFlow.h"

#include "BoardView.h"
#include "Dice.h"
#include "MainWindow.h"
#include "Paths.h"
#include "ScoresCommand.h"
#include "model/Deal.h"
#include "model/GameState.h"
#include "notes/Notes.h"
#include "platform/Windows.h"
#include "reasoning/ComputerMove.h"
#include "reasoning/Deduction.h"
#include "setup/CardViewers.h"
#include "setup/Options.h"
#include "setup/Scores.h"
#include "suggestions/Accusation.h"
#include "suggestions/Suggestion.h"

namespace {

PlayerRecord& Player(int16_t p) { return Game.Players[p]; }

void Enable(HWND control, bool on) { EnableWindow(control, on ? TRUE : FALSE); }

void EnableMenu(UINT id, bool on) { EnableMenuItem(MainMenu, id, on ? MF_ENABLED : MF_GRAYED); }

// The turn command the main window has posted to itself and not yet run
// (1010 or 1011, at most one at a time), and whether the end of the human's
// move (1012) is on its way. A posted command that is no longer awaited (the
// game ended or a new one was dealt in between) is dropped when it arrives.
int PendingTurnCommand = 0;
bool MoveEndPending = false;

void PostTurnCommand(HWND hwnd, int id) {
    PendingTurnCommand = id;
    PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

bool TakePendingTurnCommand(int id) {
    if (PendingTurnCommand != id) return false;
    PendingTurnCommand = 0;
    return true;
}

void PutPiece(int16_t p, Square square) {
    Player(p).col = square.col;
    Player(p).row = square.row;
}

void ShowComputerStatus(int16_t c) {
    char text[48];
    wsprintf(text, " %d %s     ", c + 1, Game.ComputerNames[c]);
    SetWindowText(StatusLine, text);
}

void EndHumanMove(HWND hwnd);

// An open dice move of the human ends where the piece stands: the marker goes,
// "&Undo Move" grays, the square is OCCUPIED again.
void CloseOpenMove(HWND hwnd) {
    if (Game.Moving || MoveEndPending) EndHumanMove(hwnd);
}

void NewGame(HWND hwnd) {
    CloseOpenMove(hwnd);
    PendingTurnCommand = 0;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(hwnd, p);
    NewGameBoard();
    NewDeal();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(hwnd, p);
    Game.CurrentPlayer = 0;
    EnableMenu(CMD_OPTIONS, true);
    EnableMenu(CMD_START_GAME, true);
    DrawMenuBar(hwnd);
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton, NotesButton, DoneButton}) Enable(button, false);
    ShowHumanOnStatusLine();
    UpdateWindow(hwnd);
}

void StartGame(HWND hwnd) {
    EnableMenu(CMD_START_GAME, false);
    EnableMenu(CMD_OPTIONS, false);
    DrawMenuBar(hwnd);
    ShowHandDialog(hwnd);
    Enable(NotesButton, true);
    EnableMenu(CMD_SEE_HAND, true);
    PostTurnCommand(hwnd, CMD_BEGIN_HUMAN_TURN);
}

void BeginHumanTurn() {
    UpdatePlayerRoom(0);
    PlayerRecord& human = Player(0);
    Enable(SuspectButton, human.room != -1 && human.room != human.lastRoom);
    human.lastRoom = human.room;
    Enable(RollDiceButton, true);
    Enable(AccuseButton, true);
    Enable(DoneButton, true);
    ShowHumanOnStatusLine();
}

void RollDice(HWND hwnd) {
    Game.UndoSquare = {Player(0).col, Player(0).row};
    SetPieceOccupied(0, false);
    SendPieceToExit(hwnd, 0);
    Game.MoveAllowance = ThrowDice(hwnd);
    Enable(RollDiceButton, false);
    // The piece has left its room: a suggestion waiting there is given up.
    Enable(SuspectButton, false);
    EnableMenu(CMD_UNDO_MOVE, true);
    Game.Moving = 1;
    Game.StepsTaken = 0;
    InvalidatePiece(hwnd, 0);
    UpdateWindow(hwnd);
    // OK before the dice turned gives no steps: the move is over at once.
    if (Game.MoveAllowance <= 0) {
        Game.Moving = 0;
        PostHumanMoveEnd(hwnd);
    }
}

void EndHumanMove(HWND hwnd) {
    MoveEndPending = false;
    PlayerRecord& human = Player(0);
    InvalidatePiece(hwnd, 0);
    // Refreshed in a corridor too: a human who walked out of its room and is
    // summoned back into it later may suggest there.
    UpdatePlayerRoom(0);
    if (IsRoom(human.col, human.row)) {
        PutPiece(0, HumanRoomPlace(human.room));
        if (human.room != human.lastRoom) Enable(SuspectButton, true);
    }
    EnableMenu(CMD_UNDO_MOVE, false);
    InvalidatePiece(hwnd, 0);
    human.lastRoom = human.room;
    SetPieceOccupied(0, true);
    Game.Moving = 0;
}

void UndoMove(HWND hwnd) {
    if (!Game.Moving) return;  // the menu item is gray then; a stray command changes nothing
    InvalidatePiece(hwnd, 0);
    PutPiece(0, Game.UndoSquare);
    Game.StepsTaken = 0;
    InvalidatePiece(hwnd, 0);
}

void Suspect(HWND hwnd) {
    if (MakeSuggestion(hwnd, 0) == 0) return;
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton}) Enable(button, false);
}

void Accuse(HWND hwnd) {
    const int16_t result = MakeAccusation(hwnd, 0);
    if (result < 0) return;
    UpdateScoreRecord(Game.PlayerName, result == 1 ? RecordWin : RecordWrong);
    FinishGame(hwnd);
}

void PassTurn(HWND hwnd) {
    // A dice move still open ends where the piece stands before the turn passes.
    CloseOpenMove(hwnd);
    ++Game.CurrentPlayer;
    if (Game.CurrentPlayer <= 3) {
        PostTurnCommand(hwnd, CMD_PLAY_COMPUTER_TURN);
    } else {
        Game.CurrentPlayer = 0;
        PostTurnCommand(hwnd, CMD_BEGIN_HUMAN_TURN);
    }
}

// "Done!" goes gray at once, so a second quick press cannot pass a turn that
// has not been played yet.
void Done(HWND hwnd) {
    if (!IsWindowEnabled(DoneButton)) return;
    Enable(DoneButton, false);
    PassTurn(hwnd);
}

void MoveComputer(HWND hwnd, int16_t c) {
    SetPieceOccupied(c, false);
    SendPieceToExit(hwnd, c);
    ComputerMove(c);
    UpdatePlayerRoom(c);
    if (IsRoom(Player(c).col, Player(c).row)) PutPiece(c, PlayerRoomPlace(Player(c).room, c));
    InvalidatePiece(hwnd, c);
    SetPieceOccupied(c, true);
    UpdateWindow(hwnd);
}

void PlayComputerTurn(HWND hwnd) {
    const int16_t c = Game.CurrentPlayer;
    if (c < 1 || c > 3) return;
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton, DoneButton}) Enable(button, false);
    ShowComputerStatus(c);
    if (Player(c).inGame && DecideAccusation(c) == 1) {
        if (MakeAccusation(hwnd, c) == 1) {
            UpdateScoreRecord(Game.PlayerName, RecordLoss);
            FinishGame(hwnd);
            return;
        }
        Player(c).inGame = 0;
    }
    if (!Player(c).inGame) {
        PassTurn(hwnd);  // players who are out are skipped at once
        return;
    }
    UpdatePlayerRoom(c);
    if (Player(c).room == -1 || Player(c).room == Player(c).lastRoom) MoveComputer(hwnd, c);
    if (Player(c).room >= 0 && Player(c).room != Player(c).lastRoom) MakeSuggestion(hwnd, c);
    Player(c).lastRoom = Player(c).room;
    Enable(DoneButton, true);
}

void Options(HWND hwnd) {
    const int16_t motives = Game.UseMotives;
    ShowOptionsDialog(hwnd);
    if (Game.UseMotives != motives) {
        NewGameBoard();
        NewDeal();
        InvalidateRect(hwnd, nullptr, TRUE);  // the pieces are back on their start squares
    }
    ShowHumanOnStatusLine();
}

}  // namespace

void SendPieceToExit(HWND hwnd, int16_t p) {
    InvalidatePiece(hwnd, p);
    const PlayerRecord& player = Player(p);
    if (!IsRoom(player.col, player.row) || player.room < 0 || player.room >= ROOM_COUNT) return;
    PutPiece(p, ExitDoor(player.room));
    InvalidatePiece(hwnd, p);
}

void PostHumanMoveEnd(HWND hwnd) {
    MoveEndPending = true;
    PostMessage(hwnd, WM_COMMAND, CMD_END_HUMAN_MOVE, 0);
}

void FinishGame(HWND hwnd) {
    CloseOpenMove(hwnd);
    PendingTurnCommand = 0;
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton, DoneButton}) Enable(button, false);
    EnableMenu(CMD_OPTIONS, true);
    DrawMenuBar(hwnd);
}

void RightDoubleClick(HWND) {
    // As a press of the button: nothing while it is gray, and gray at once.
    SendMessage(DoneButton, BM_CLICK, 0, 0);
}

void TurnCommand(HWND hwnd, int id) {
    switch (id) {
        case CMD_SCORES: RunScoresCommand(hwnd); break;
        case CMD_EXIT: SendMessage(hwnd, WM_CLOSE, 0, 0); return;
        case CMD_NEW_GAME: NewGame(hwnd); break;
        case CMD_SEE_HAND: ShowHandDialog(hwnd); break;
        case CMD_UNDO_MOVE: UndoMove(hwnd); break;
        case CMD_OPTIONS: Options(hwnd); break;
        case CMD_START_GAME: StartGame(hwnd); break;
        case CMD_HELP: WinHelp(hwnd, HelpPath, HELP_INDEX, 0); break;
        case CMD_VIEW_SUSPECTS:
        case CMD_VIEW_WEAPONS:
        case CMD_VIEW_MOTIVES:
        case CMD_VIEW_ROOMS: ShowCardViewer(hwnd, static_cast<int16_t>(id - CMD_VIEW_SUSPECTS)); break;
        case CMD_ABOUT: ShowAboutBox(hwnd); break;
        case CMD_ROLL_DICE: RollDice(hwnd); break;
        case CMD_SUSPECT: Suspect(hwnd); break;
        case CMD_ACCUSE: Accuse(hwnd); break;
        case CMD_NOTES: ShowNotesDialog(hwnd); break;
        case CMD_DONE: Done(hwnd); break;
        case CMD_BEGIN_HUMAN_TURN:
            if (TakePendingTurnCommand(id)) BeginHumanTurn();
            break;
        case CMD_PLAY_COMPUTER_TURN:
            if (TakePendingTurnCommand(id)) PlayComputerTurn(hwnd);
            break;
        case CMD_END_HUMAN_MOVE:
            if (MoveEndPending) EndHumanMove(hwnd);
            break;
        default: return;
    }
    // A click on a button takes the keyboard; the board gets it back so the
    // arrow keys move the piece.
    if (IsWindow(hwnd)) SetFocus(hwnd);
}

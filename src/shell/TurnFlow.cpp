#include "TurnFlow.h"

#include "BoardView.h"
#include "Dice.h"
#include "MainWindow.h"
#include "Paths.h"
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

void SetOccupied(int16_t p, bool on) {
    int16_t& cell = Game.Board.cell[Player(p).col][Player(p).row];
    cell = static_cast<int16_t>(on ? (cell | OCCUPIED) : (cell & ~OCCUPIED));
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

void NewGame(HWND hwnd) {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(hwnd, p);
    NewGameBoard();
    NewDeal();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(hwnd, p);
    Game.CurrentPlayer = 0;
    // An open dice move belongs to the old game.
    Game.Moving = 0;
    EnableMenu(CMD_UNDO_MOVE, false);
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
    PostMessage(hwnd, WM_COMMAND, CMD_BEGIN_HUMAN_TURN, 0);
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
    SetOccupied(0, false);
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
        PostMessage(hwnd, WM_COMMAND, CMD_END_HUMAN_MOVE, 0);
    }
}

void EndHumanMove(HWND hwnd) {
    PlayerRecord& human = Player(0);
    if (IsRoom(human.col, human.row)) {
        InvalidatePiece(hwnd, 0);
        UpdatePlayerRoom(0);
        PutPiece(0, HumanRoomPlace(human.room));
        if (human.room != human.lastRoom) Enable(SuspectButton, true);
    }
    EnableMenu(CMD_UNDO_MOVE, false);
    InvalidatePiece(hwnd, 0);
    human.lastRoom = human.room;
    SetOccupied(0, true);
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

void Done(HWND hwnd) {
    // A dice move still open ends where the piece stands before the turn passes.
    if (Game.Moving) EndHumanMove(hwnd);
    ++Game.CurrentPlayer;
    if (Game.CurrentPlayer <= 3) {
        PostMessage(hwnd, WM_COMMAND, CMD_PLAY_COMPUTER_TURN, 0);
    } else {
        Game.CurrentPlayer = 0;
        PostMessage(hwnd, WM_COMMAND, CMD_BEGIN_HUMAN_TURN, 0);
    }
}

void MoveComputer(HWND hwnd, int16_t c) {
    SetOccupied(c, false);
    SendPieceToExit(hwnd, c);
    ComputerMove(c);
    UpdatePlayerRoom(c);
    if (IsRoom(Player(c).col, Player(c).row)) PutPiece(c, PlayerRoomPlace(Player(c).room, c));
    InvalidatePiece(hwnd, c);
    SetOccupied(c, true);
    UpdateWindow(hwnd);
}

void PlayComputerTurn(HWND hwnd) {
    const int16_t c = Game.CurrentPlayer;
    if (c < 1 || c > 3) return;
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton, DoneButton}) Enable(button, false);
    ShowComputerStatus(c);
    if (Player(c).inGame && DecideAccusation(c) == 1) {
        if (MakeAccusation(hwnd, c) != 0) {
            UpdateScoreRecord(Game.PlayerName, RecordLoss);
            FinishGame(hwnd);
            return;
        }
        Player(c).inGame = 0;
    }
    if (!Player(c).inGame) {
        PostMessage(hwnd, WM_COMMAND, CMD_DONE, 0);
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

void FinishGame(HWND hwnd) {
    for (HWND button : {RollDiceButton, SuspectButton, AccuseButton, DoneButton}) Enable(button, false);
    EnableMenu(CMD_OPTIONS, true);
    DrawMenuBar(hwnd);
}

void RightDoubleClick(HWND hwnd) {
    if (IsWindowEnabled(DoneButton)) PostMessage(hwnd, WM_COMMAND, CMD_DONE, 0);
}

void TurnCommand(HWND hwnd, int id) {
    switch (id) {
        case CMD_SCORES: ShowScoresDialog(hwnd); break;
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
        case CMD_BEGIN_HUMAN_TURN: BeginHumanTurn(); break;
        case CMD_PLAY_COMPUTER_TURN: PlayComputerTurn(hwnd); break;
        case CMD_END_HUMAN_MOVE: EndHumanMove(hwnd); break;
        default: return;
    }
    // A click on a button takes the keyboard; the board gets it back so the
    // arrow keys move the piece.
    if (IsWindow(hwnd)) SetFocus(hwnd);
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnEngine.h"

#include <vector>

#include "CaseLog.h"
#include "Suggestions.h"
#include "model/Deal.h"
#include "model/GameState.h"
#include "model/HumanMoveRules.h"
#include "reasoning/ComputerMove.h"
#include "reasoning/Deduction.h"

namespace {

bool SeatZeroByComputer = false;

PlayerRecord& Player(int16_t p) { return Game.Players[p]; }

void PutPiece(int16_t p, Square square) {
    Player(p).col = square.col;
    Player(p).row = square.row;
}

bool Is(GamePhase phase) { return Game.Phase == phase; }

bool IsHumanTurn() {
    return Is(GamePhase::HumanBeforeRoll) || Is(GamePhase::HumanMoving) || Is(GamePhase::HumanAfterMove) ||
           Is(GamePhase::HumanSuggested);
}

// A piece standing in a room goes onto the room's exit door; one in a corridor stays.
void SendPieceToExit(TurnScreen& screen, int16_t p) {
    screen.PieceMoved(p);
    const PlayerRecord& player = Player(p);
    if (!IsRoom(player.col, player.row) || player.room < 0 || player.room >= ROOM_COUNT) return;
    PutPiece(p, ExitDoor(player.room));
    screen.PieceMoved(p);
}

// An open dice move of the human ends where the piece stands.
void CloseOpenMove(TurnScreen& screen) {
    if (Is(GamePhase::HumanMoving)) EndHumanMove(screen);
}

void EndWith(TurnScreen& screen, int16_t winner) {
    Game.Winner = winner;
    FinishGame(screen);
    LogCaseEvent(CaseEventKind::GameOver, winner);
    screen.GameEnded();
}

// A human who passes without rolling stayed where it stood; the case log says so.
void LogHumanStayedUnlessRolled() {
    const auto& events = CaseLogEvents();
    for (auto e = events.rbegin(); e != events.rend() && e->round == Game.Round; ++e)
        if (e->kind == CaseEventKind::Rolled && e->player == 0) return;
    LogCaseEvent(CaseEventKind::Stayed, 0, -1, 0, 0, RoomAt(Player(0).col, Player(0).row));
}

void MoveComputer(TurnScreen& screen, int16_t c) {
    SetPieceOccupied(c, false);
    SendPieceToExit(screen, c);
    std::vector<Square> walk{{Player(c).col, Player(c).row}};
    const int16_t roll = ComputerMove(c, [&walk](Square square) { walk.push_back(square); });
    UpdatePlayerRoom(c);
    if (IsRoom(Player(c).col, Player(c).row)) PutPiece(c, PlayerRoomPlace(Player(c).room, c));
    const Square end{Player(c).col, Player(c).row};
    if (walk.back() != end) walk.push_back(end);
    screen.PieceMoved(c);
    SetPieceOccupied(c, true);
    LogCaseEvent(CaseEventKind::Rolled, c, -1, 0, roll, Player(c).room);
    screen.ComputerWalked(c, walk, roll);
    screen.PaintNow();
}

}  // namespace

void SetHumanSeatPlayedByComputer(bool byComputer) { SeatZeroByComputer = byComputer; }
bool HumanSeatPlayedByComputer() { return SeatZeroByComputer; }

bool NewGame(TurnScreen& screen) {
    CloseOpenMove(screen);
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) screen.PieceMoved(p);
    const bool dealt = DealAfterOptions();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) screen.PieceMoved(p);
    return dealt;
}

bool DealAfterOptions() {
    NewGameBoard();
    const bool dealt = NewDeal();
    Game.CurrentPlayer = 0;
    Game.MaySuggest = 0;
    Game.Winner = -1;
    Game.Round = 0;
    Game.Phase = GamePhase::NotStarted;
    ClearCaseLog();
    return dealt;
}

bool StartGame(TurnScreen& screen) {
    if (!CanStartGame()) return false;
    Game.Phase = GamePhase::TurnDue;  // "Start &Game" and "&Options..." gray before the hand shows
    Game.Round = 1;
    LogCaseEvent(CaseEventKind::GameStarted, 0);
    screen.ShowHand();
    return true;
}

bool BeginHumanTurn() {
    if (!Is(GamePhase::TurnDue) || Game.CurrentPlayer != 0) return false;
    UpdatePlayerRoom(0);
    PlayerRecord& human = Player(0);
    // Summoned into a room by another player's suggestion, the human may suggest there at once.
    Game.MaySuggest = human.room != -1 && human.room != human.lastRoom;
    human.lastRoom = human.room;
    Game.Phase = GamePhase::HumanBeforeRoll;
    return true;
}

void RollDice(TurnScreen& screen) {
    if (!CanRollDice()) return;
    Game.UndoSquare = {Player(0).col, Player(0).row};
    SetPieceOccupied(0, false);
    SendPieceToExit(screen, 0);
    Game.MoveStart = {Player(0).col, Player(0).row};
    Game.Phase = GamePhase::HumanMoving;
    Game.MoveAllowance = screen.ThrowDice();
    // The piece has left its room: a suggestion waiting there is given up.
    Game.MaySuggest = 0;
    Game.Moving = 1;
    Game.StepsTaken = 0;
    screen.PieceMoved(0);
    screen.PaintNow();
    // OK before the dice turned gives no steps: the move is over at once.
    if (Game.MoveAllowance <= 0) Game.Moving = 0;
}

bool MoveEndIsDue() {
    if (!Is(GamePhase::HumanMoving) || !Game.Moving || !HumanMoveFinished()) return false;
    Game.Moving = 0;
    return true;
}

void EndHumanMove(TurnScreen& screen) {
    if (!Is(GamePhase::HumanMoving)) return;
    PlayerRecord& human = Player(0);
    screen.PieceMoved(0);
    // Refreshed in a corridor too: a human who walked out of its room and is
    // summoned back into it later may suggest there.
    UpdatePlayerRoom(0);
    if (IsRoom(human.col, human.row)) {
        PutPiece(0, HumanRoomPlace(human.room));
        if (human.room != human.lastRoom) Game.MaySuggest = 1;
    }
    screen.PieceMoved(0);
    human.lastRoom = human.room;
    SetPieceOccupied(0, true);
    Game.Moving = 0;
    Game.Phase = GamePhase::HumanAfterMove;
    LogCaseEvent(CaseEventKind::Rolled, 0, -1, 0, Game.MoveAllowance, human.room);
}

void UndoMove(TurnScreen& screen) {
    if (!CanUndoMove()) return;
    screen.PieceMoved(0);
    // Back to where the move began: on the exit door when the dice were taken
    // in a room, so the next key walks out again instead of ending the move.
    PutPiece(0, Game.MoveStart);
    Game.StepsTaken = 0;
    screen.PieceMoved(0);
}

bool HumanSuggests(TurnScreen& screen) {
    if (!CanSuggest() || MakeSuggestion(screen, 0) == 0) return false;
    Game.MaySuggest = 0;
    Game.Phase = GamePhase::HumanSuggested;
    return true;
}

bool HumanAccuses(TurnScreen& screen) {
    if (!CanAccuse()) return false;
    const int16_t result = MakeAccusation(screen, 0);
    if (result < 0) return false;
    // Right or wrong, the human's accusation ends the game.
    EndWith(screen, result == 1 ? int16_t(0) : int16_t(-1));
    return true;
}

bool PassTurn(TurnScreen& screen) {
    if (!CanPassTurn()) return false;
    // A dice move still open ends where the piece stands before the turn passes.
    CloseOpenMove(screen);
    if (Game.CurrentPlayer == 0) LogHumanStayedUnlessRolled();
    Game.CurrentPlayer = static_cast<int16_t>(Game.CurrentPlayer < 3 ? Game.CurrentPlayer + 1 : 0);
    if (Game.CurrentPlayer == 0) ++Game.Round;
    Game.Phase = GamePhase::TurnDue;
    return true;
}

bool PlayComputerTurn(TurnScreen& screen) {
    const int16_t c = Game.CurrentPlayer;
    if (!Is(GamePhase::TurnDue) || (c == 0 && !SeatZeroByComputer)) return false;
    Game.Phase = GamePhase::ComputerPlaying;
    screen.ComputerTurnBegins(c);
    if (Player(c).inGame && (DecideAccusation(c) == 1 || screen.GuessesInstead(c))) {
        if (MakeAccusation(screen, c) == 1) {
            EndWith(screen, c);
            return true;
        }
        Player(c).inGame = 0;
        // The seat of the person ends the game with its accusation, right or wrong.
        if (c == 0) {
            EndWith(screen, -1);
            return true;
        }
    }
    if (!Player(c).inGame) {
        // Players who are out are skipped at once.
        Game.Phase = GamePhase::ComputerDone;
        PassTurn(screen);
        return true;
    }
    UpdatePlayerRoom(c);
    if (Player(c).room == -1 || Player(c).room == Player(c).lastRoom) MoveComputer(screen, c);
    else LogCaseEvent(CaseEventKind::Stayed, c, -1, 0, 0, Player(c).room);
    if (Player(c).room >= 0 && Player(c).room != Player(c).lastRoom) MakeSuggestion(screen, c);
    Player(c).lastRoom = Player(c).room;
    Game.Phase = GamePhase::ComputerDone;
    return true;
}

void FinishGame(TurnScreen& screen) {
    CloseOpenMove(screen);
    Game.MaySuggest = 0;
    Game.Phase = GamePhase::Over;
}

bool CanStartGame() { return Is(GamePhase::NotStarted); }
bool CanChangeOptions() { return Is(GamePhase::NotStarted) || Is(GamePhase::Over); }
bool CanRollDice() { return Is(GamePhase::HumanBeforeRoll); }
bool CanSuggest() { return (Is(GamePhase::HumanBeforeRoll) || Is(GamePhase::HumanAfterMove)) && Game.MaySuggest; }
bool CanAccuse() { return Is(GamePhase::HumanBeforeRoll) || Is(GamePhase::HumanMoving) || Is(GamePhase::HumanAfterMove); }
bool CanPassTurn() { return IsHumanTurn() || Is(GamePhase::ComputerDone); }
bool CanUndoMove() { return Is(GamePhase::HumanMoving) && Game.Moving; }
bool IsGameOver() { return Is(GamePhase::Over); }

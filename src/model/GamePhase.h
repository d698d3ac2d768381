// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a game stands: what may happen next is decided by this value alone.
#include <cstdint>

enum class GamePhase : int16_t {
    NotStarted,         // dealt, waiting for "Start &Game"
    TurnDue,            // a turn has been passed on; CurrentPlayer's turn is about to begin
    HumanBeforeRoll,    // the human's turn, dice not yet rolled
    HumanMoving,        // the human's dice move is open (Moving 1), or its end is on its way (Moving 0)
    HumanAfterMove,     // the move is over: the human may suggest (when allowed), accuse or pass
    HumanSuggested,     // the human has suggested: only notes and passing remain
    ComputerPlaying,    // a computer's turn is being played
    ComputerDone,       // a computer's turn has been played and waits for "Done!"
    Over,               // an accusation ended the game
};

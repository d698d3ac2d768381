#pragma once
// The rules of the human's dice move, apart from any window: which steps are
// allowed, where a mouse point lands, and what a key or a double-click does to
// the piece. The window procedure invalidates the piece around these calls and
// posts the end of the move when HumanMoveFinished says so.
#include <cstdint>

#include "model/Board.h"

inline constexpr int VK_LEFT_KEY = 37;
inline constexpr int VK_UP_KEY = 38;
inline constexpr int VK_RIGHT_KEY = 39;
inline constexpr int VK_DOWN_KEY = 40;

// The square under a client point; the margin left of the board is column 0.
// Points right of or below the board give squares off the board.
Square SquareOfPoint(int x, int y);

// A move is open and has steps left: keys and double-clicks are the move's.
bool HumanMoveAcceptsInput();

// One step of the human's piece onto a neighbouring square.
bool HumanStepAllowed(Square to, bool vertical);

// An arrow key: one step when the rule allows it. Any other key makes no step.
void HumanArrowKey(int virtualKey);

// A double-click on square g (already known to be the square of the press):
// a 12 into any room, entering from an approach square, or a straight line.
void HumanDoubleClick(Square g);

// The move ends when the allowance is used up or the piece stands in a room.
bool HumanMoveFinished();

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The automatic player's walk: the shortest way under the human's step rule
// from where its piece stands into one of the wanted rooms.
#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "model/Cards.h"
#include "model/HumanMoveRules.h"

// The arrow steps of a shortest walk into any room r with wanted[r]; empty
// when no wanted room can be reached now (pieces may block the way).
std::vector<StepDirection> PathToRoom(Square from, const bool (&wanted)[ROOM_COUNT]);

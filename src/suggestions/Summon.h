// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The suggested character's piece is called into the suggestion's room.
#include <cstdint>

// Searches players firstPlayer..3 in index order for the one who plays the
// suggested suspect and puts that piece on its place in the suggestion room
// (column ox + k + 2, row oy + 1): its room becomes that room, its lastRoom
// stays, and the square it left is no longer OCCUPIED. Nobody playing the
// suspect, or a suggestion without a room, moves nothing.
void SummonSuggestedPiece(int16_t firstPlayer);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Starting a game: the envelope drawn, the cards dealt, fresh knowledge lists.

// Frees the old lists and hands, builds two fresh sheets per player and deals.
// Returns false when the sheets cannot be allocated; the heads are then null
// and no game can start.
bool NewDeal();

// Draws the solution and deals the rest, in the fixed order of draws.
void DealCards();

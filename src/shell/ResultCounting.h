// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished game's result counted in the player's record at the game's
// level. A records file that cannot be written (read-only, a full disk, a
// link in its place) is told once a run in a box; play goes on.

// Counts the result of the game that just ended.
void CountGameResult();

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who plays which piece and character.

// The human takes the piece and character of the settings; players 1..3 take
// the ones after the player before them.
void GiveOutPiecesAndCharacters();

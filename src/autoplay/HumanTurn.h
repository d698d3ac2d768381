// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The automatic player's share of the human's turn: one command at a time,
// chosen from what the human knows.

// Presses the next thing the human would press on its turn. False when
// nothing could be pressed.
bool PlayHumanStep();

// With pictures asked for: every dialog a player can open from the menu
// before a game starts (Options, cancelled; About; Scores; the card viewers).
void OpenMenuDialogs();

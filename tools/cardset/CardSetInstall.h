// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Installing a card set for the player: checked as `check` checks it, then
// copied into the player's card-set folder, where the game finds it.
#include <string>

// Why the game could not keep `name` as a card set's name ("does not end in
// .vtl"); empty when it can.
std::string CardSetNameProblem(const std::string& name);

// Installs `file` as `name` (its own file name when empty) in
// PlayerCardSetFolder(). Refuses, writing nothing, a set that is incomplete,
// a name the game cannot keep or one of the installed sets already has, and
// a target that is not a plain file of its own (a link, a folder). Prints
// what it did or why not; returns the exit status (0 installed, 1 refused).
int InstallCardSet(const std::string& file, const std::string& name);

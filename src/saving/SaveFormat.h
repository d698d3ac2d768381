// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saved-game file as text: a first line with the format's name and
// version, one record a line, and a last line with the CRC-32 of everything
// before it (docs/saved-game.md).
#include <optional>
#include <string>
#include <string_view>

#include "SavedGame.h"

std::string FormatSavedGame(const SavedGame& game);

// The game in `text`, or nullopt with `why` ("it is cut short", "it was
// written by another version of the game", ...). Every number is checked
// against its range; nothing outside the text is read.
std::optional<SavedGame> ParseSavedGame(std::string_view text, std::string* why);

uint32_t Crc32(std::string_view bytes);

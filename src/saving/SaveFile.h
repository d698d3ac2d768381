// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saved-game file on disk, written so that a crash never leaves it half
// written: the new text goes to a file beside it, is flushed to the disk and
// then renamed over the old one.
#include <optional>
#include <string>

#include "files/SafeWrite.h"

inline constexpr size_t SAVED_GAME_MAX_BYTES = 8 * 1024 * 1024;

// Fails when the file could not be written whole (the old one is then
// untouched). `flushFolder`: the rename is flushed to the disk as well.
SafeWriteResult WriteFileSafely(const std::string& path, const std::string& text, bool flushFolder = true);

// The whole file; nullopt when it does not exist. A file that cannot be read,
// or is larger than SAVED_GAME_MAX_BYTES, gives `why`.
std::optional<std::string> ReadSavedFile(const std::string& path, std::string* why);

// Moves the file aside to "<path><suffix>" (or "<suffix>-2", ... when that
// exists) and returns the new name; empty when it could not be moved.
std::string SetFileAside(const std::string& path, const std::string& suffix = ".damaged");

bool RemoveSavedFile(const std::string& path);

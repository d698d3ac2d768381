// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history file itself: appending a finished game, reading the whole
// file, clearing it. Plain C++ over POSIX; the format is GameHistory's.
//
// An append is one write() of one whole line at the file's end, flushed to
// the disk before it returns: a crash leaves the file as it was or with the
// new line, at worst cut short, and the reader skips a cut line. The game
// never writes through a symbolic link in the file's place.
#include "history/GameHistory.h"

#include <cstddef>
#include <string>

// A history file larger than this is damaged or hostile: it is not read.
inline constexpr size_t MAX_HISTORY_FILE_BYTES = 64u * 1024u * 1024u;

// Appends the entry as one line; the file is created with its header when
// missing (or when empty), and a last line cut by a crash is ended first so
// the new line starts on its own. False, with a few words for the player in
// `why`, when it cannot be written (a link, no rights, a full disk).
bool AppendHistoryEntry(const char* path, const GameHistoryEntry& entry, std::string* why);

// Reads and parses the whole file. A missing file is an empty history (true,
// `why` empty). False, with `why` for the player, when the file cannot be
// read, is a link or not a plain file, or is larger than the limit.
bool ReadHistoryFile(const char* path, HistoryReading* reading, std::string* why);

// Replaces the file by its header alone, atomically (the old file or the
// empty history, never half of one). False, with `why`, when it cannot.
bool ClearHistoryFile(const char* path, std::string* why);

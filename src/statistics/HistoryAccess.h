// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading and clearing the history file for the Statistics window, until the
// history's own file access takes their place.
#include <string>

#include "history/GameHistory.h"

// The history file beside the players records: "vestrel-history.csv".
std::string HistoryPathBesideRecords();

// Reads the whole file. A missing file is an empty history (true); a file
// that cannot be read, or is too large to be a history, gives false and a
// reason in plain words.
bool ReadHistoryFile(const char* path, HistoryReading* reading, std::string* why);

// Replaces the file by an empty history (its header only), safely.
bool ClearHistoryFile(const char* path, std::string* why);

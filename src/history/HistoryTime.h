// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When a game ended, as the history file writes it: local time in ISO 8601
// with the offset from UTC, "2026-12-17T14:03:05+01:00".
#include <ctime>
#include <string>

std::string HistoryTimeStamp(std::time_t when);

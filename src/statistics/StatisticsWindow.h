// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File > Statistics: the history of games in charts and sentences, for one
// player at a level and with or without motives; the history exported as it
// is filtered, or cleared. The history file is read once when the window
// opens, away from the window (which shows at once, saying it is reading),
// and summarised again in memory when a choice changes.
#include <QImage>
#include <functional>
#include <string>

#include "platform/Types.h"

// Opens the window for the player of the game (Game.PlayerName) over the
// history beside the players records, or brings the open one forward.
void OpenStatisticsWindow(HWND owner);
// The same over a given history file, for a given player.
void OpenStatisticsWindowOf(HWND owner, const std::string& historyPath, const std::string& player);
void CloseStatisticsWindow();
// The open window, painted once the history is read and shown (or, with
// false, as it stands, perhaps still reading); null when none is open.
QImage StatisticsWindowImage(bool waitForHistory = true);
// Whether the open window shows any game of the history, once read.
bool StatisticsWindowHasGames();

// Where "Export..." writes: by default the player chooses in a save-file
// dialog; an empty answer writes nothing. Tests answer it themselves.
using ExportFileChooser = std::function<std::string()>;
void SetExportFileChooser(ExportFileChooser chooser);

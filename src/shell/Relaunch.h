// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program starts itself again in place, with the command line it was
// given: a new zoom takes effect so. The game in progress is on disk after
// every command and is taken up by the new run.
#include <optional>

// Keeps the command line for a later start (call once, from main).
void KeepCommandLine(int argc, char** argv);

// Asks for a new start once the main window has closed.
void RequestRelaunch();
// Whether a new start was asked for; the request is taken with the answer.
bool TakeRelaunchRequest();

// Replaces this program with a new run of itself: the kept command line
// without its "--zoom" (the settings file says the zoom now) and without
// "--seed" (a fixed seed would set the game in progress aside; the saved game
// keeps its own random numbers), then "--zoom=F" when zoomPercent is given.
// Returns only when the start failed, with the exit status 1.
int Relaunch(std::optional<int> zoomPercent);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program starts itself again in place, with the command line it was
// given: a new zoom or language takes effect so. The game in progress is on disk after
// every command and is taken up by the new run.
#include <optional>
#include <string>
#include <vector>

// Keeps the command line for a later start (call once, from main).
void KeepCommandLine(int argc, char** argv);

// Asks for a new start once the main window has closed; the windows named
// (see ReopenedWindow) are open again in the new run.
void RequestRelaunch(std::vector<std::string> windowsToReopen = {});
// The same for a language chosen anew in Options: this run's --lang is not
// given to the new one.
void RequestLanguageRelaunch(std::vector<std::string> windowsToReopen);
// Whether a new start was asked for; the request is taken with the answer.
bool TakeRelaunchRequest();

// The windows beside the board a new start opens again.
inline constexpr const char* CASE_LOG_WINDOW = "case-log";

// The windows to reopen go to the new run in its environment: Relaunch puts
// them there before the start. The new run takes them once, at its main
// window's creation.
void HandOverWindowsToReopen();
std::vector<std::string> TakeWindowsToReopen();

// Replaces this program with a new run of itself: the kept command line
// without its "--zoom" (the settings file says the zoom now) and without
// "--seed" (a fixed seed would set the game in progress aside; the saved game
// keeps its own random numbers), then "--zoom=F" when zoomPercent is given.
// Returns only when the start failed, with the exit status 1.
int Relaunch(std::optional<int> zoomPercent);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Hooks for tests and tools: a program file name of their choosing, the
// posted-message queue run to its end, timers made unavailable.
#include <optional>
#include <string>

// The program's file name as GetModuleFileName reports it (and so its
// directory, where modules are looked up). Empty returns to the real one.
void SetProgramFileNameForTesting(const std::string& fileName);

// Delivers posted messages and pending Qt events until none is left.
void PumpMessages();

// The exit code of a PostQuitMessage not yet consumed by RunMessageLoop, and
// clears it.
std::optional<int> TakeQuitRequest();

// When false, SetTimer fails as if no timer were free.
void SetTimersAvailable(bool available);

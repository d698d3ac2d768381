// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's own resources and the two module files in use: the card set
// (card names and pictures) and the screens (the turn dialogs' templates).
// The main window loads them when it is created; Options exchanges them.
#include "platform/Types.h"

extern HINSTANCE ProgramInstance;
extern HINSTANCE CardSetModule;
extern HINSTANCE ScreensModule;

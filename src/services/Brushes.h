// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four solid brushes the dialogs colour their controls and notes with,
// alive from the main window's creation to its destruction.
#include "platform/Types.h"

extern HBRUSH RedBrush;
extern HBRUSH YellowBrush;
extern HBRUSH BlackBrush;
extern HBRUSH WhiteBrush;

void CreateGameBrushes();
void DeleteGameBrushes();

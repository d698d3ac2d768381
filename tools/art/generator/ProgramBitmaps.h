// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "IconLibrary.h"

#include <QString>

// The program's own pictures: door mark, move marker, die faces, the "no card"
// and "any card" pictures, the About picture and the program icon.
void writeProgramBitmaps(const IconLibrary& icons, const QString& folder);

// The program icon drawn at 256 x 256 (four times the program's 64 x 64
// bitmap, from the same drawing) for the desktop's largest icon size.
void writeDesktopIcon(const IconLibrary& icons, const QString& file);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardPicture.h"

#include "BitmapDrawing.h"
#include "LoadedModules.h"
#include "platform/Windows.h"

void DrawCardPicture(HDC hdc, int bitmapId, int x, int y) {
    DrawModuleBitmap(hdc, CardSetModule, bitmapId, x, y, SRCCOPY);
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardPicture.h"

#include "BitmapDrawing.h"
#include "LoadedModules.h"
#include "model/Cards.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

void DrawCardPicture(HDC hdc, int bitmapId, int x, int y) {
    DrawModuleBitmap(hdc, CardSetModule, bitmapId, x, y, SRCCOPY);
}

void NameCardPicture(HWND dialog, int card, int x, int y, int id) {
    char name[64] = "";
    if (card >= 1 && card <= CARD_COUNT)
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + CardIndexOfNumber(static_cast<int16_t>(card)), name,
                   sizeof name);
    CreateWindow("static", name, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, CARD_BITMAP_WIDTH,
                 CARD_BITMAP_HEIGHT, dialog, id, nullptr, nullptr);
}

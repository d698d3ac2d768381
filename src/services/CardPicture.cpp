// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardPicture.h"

#include <string>

#include "BitmapDrawing.h"
#include "CardNames.h"
#include "LoadedModules.h"
#include "model/Cards.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

// Drawn opaque at the bitmap's own size; whether the bitmap exists is not passed back.
void DrawCardPicture(HDC hdc, int bitmapId, int x, int y) {
    DrawModuleBitmap(hdc, CardSetModule, bitmapId, x, y, SRCCOPY);
}

// The card number is turned into an index to look up the name. The control takes the card bitmap's
// size so that it covers the picture.
void NameCardPicture(HWND dialog, int card, int x, int y, int id) {
    NamePicture(dialog, CardNameOf(CardIndexOfNumber(static_cast<int16_t>(card))), x, y, CARD_BITMAP_WIDTH,
                CARD_BITMAP_HEIGHT, id);
}

// An owner-drawn static shows nothing by itself, but its window text is what a screen reader reads
// for it.
void NamePicture(HWND dialog, const std::string& words, int x, int y, int width, int height, int id) {
    CreateWindow("static", words.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, width, height, dialog, id,
                 nullptr, nullptr);
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A card-set picture (card numbers 1..27, pieces, rooms) at its own size.
#include <string>

#include "platform/Types.h"

void DrawCardPicture(HDC hdc, int bitmapId, int x, int y);

// An unseen control over a card's picture, named by the card (number 1..27),
// so that a screen reader finds the card where the eye does.
void NameCardPicture(HWND dialog, int card, int x, int y, int id);
// The same for any picture or drawn text: the words a reader says for it.
void NamePicture(HWND dialog, const std::string& words, int x, int y, int width, int height, int id);

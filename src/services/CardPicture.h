// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A card-set picture (card numbers 1..27, pieces, rooms) at its own size.
#include "platform/Types.h"

void DrawCardPicture(HDC hdc, int bitmapId, int x, int y);

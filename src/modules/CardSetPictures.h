// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures a card set must hold, each fitted to the size the game draws
// it at before anything is decoded.
#include <string>

#include "platform/Modules.h"

// A picture file may be at most this many times its size across and down;
// a larger one would cost far more to decode than the game ever draws.
inline constexpr int MAX_PICTURE_STRETCH = 2;

// Checks every picture the game draws from the card set (cards 1..27 at
// 112 x 160, pieces 31..34 and SQUARE at 16 x 16; their @2x files at twice
// that) from the headers of its files, and loads each at its size. A file of
// another size is scaled to it when decoded; a file whose header cannot be
// read, or more than MAX_PICTURE_STRETCH times its size, is not used. Each
// file scaled or not used gets a line on standard error naming the card set
// and the file. Returns why the card set cannot be used ("picture 19 is
// missing", "picture 19 cannot be read", "picture 31 is 224 x 320 pixels,
// more than twice its size of 16 x 16"), or an empty text.
std::string FitCardSetPictures(HINSTANCE cards, const char* cardSetName);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetPictures.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ModuleIds.h"

namespace {

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Fits one picture: its usable files are loaded at width x height. Returns
// why none of its files can be used, or an empty text. The plain file is
// named as the picture itself ("picture 19"), the other by its file name.
std::string FitPicture(HINSTANCE cards, const char* cardSet, ResName name, int width, int height) {
    const std::string shown = name.name ? name.name : std::to_string(name.id);
    UINT usable = 0;
    bool present = false;
    std::vector<std::string> unused;  // "picture ... cannot be read" for each file present but not used
    for (int scale = 1; scale <= 2; ++scale) {
        int w = 0;
        int h = 0;
        if (!GetPictureFileSize(cards, name, scale, &w, &h)) continue;
        present = true;
        const std::string picture = "picture " + shown + (scale == 2 ? "@2x.png" : "");
        const int wantW = width * scale;
        const int wantH = height * scale;
        if (w <= 0 || h <= 0) {
            unused.push_back(picture + " cannot be read");
        } else if (w > MAX_PICTURE_STRETCH * wantW || h > MAX_PICTURE_STRETCH * wantH) {
            unused.push_back(picture + " is " + Size(w, h) + " pixels, more than twice its size of " +
                             Size(wantW, wantH));
        } else {
            usable |= static_cast<UINT>(scale);
            if (w != wantW || h != wantH)
                std::fprintf(stderr, "%s: %s is %s pixels; it is drawn at %s\n", cardSet, picture.c_str(),
                             Size(w, h).c_str(), Size(wantW, wantH).c_str());
        }
    }
    if (!present) return "picture " + shown + " is missing";
    if (!usable) return unused.front();
    for (const std::string& why : unused)
        std::fprintf(stderr, "%s: %s; it is not used\n", cardSet, why.c_str());
    return LoadBitmapAtSize(cards, name, width, height, usable) ? std::string()
                                                                : "picture " + shown + " cannot be read";
}

}  // namespace

std::string FitCardSetPictures(HINSTANCE cards, const char* cardSetName) {
    const char* set = cardSetName ? cardSetName : "";
    for (int id = CARD_PICTURE_FIRST; id <= CARD_PICTURE_LAST; ++id)
        if (std::string why = FitPicture(cards, set, id, CARD_BITMAP_WIDTH, CARD_BITMAP_HEIGHT); !why.empty())
            return why;
    for (int id = PIECE_BITMAP_FIRST; id <= PIECE_BITMAP_LAST; ++id)
        if (std::string why = FitPicture(cards, set, id, SQUARE_BITMAP_SIDE, SQUARE_BITMAP_SIDE);
            !why.empty())
            return why;
    return FitPicture(cards, set, SQUARE_BITMAP, SQUARE_BITMAP_SIDE, SQUARE_BITMAP_SIDE);
}

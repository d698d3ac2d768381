// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetPictures.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ModuleIds.h"
#include "language/Translate.h"

namespace {

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Why a picture's file cannot be used: in English for the standard error,
// and in the player's words.
struct Unusable {
    std::string english;
    std::string words;
};

Unusable Why(const char* sentence,
             std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    return {Fill(sentence, values), Fill(Tr(sentence), values)};
}

// Fits one picture: its usable files are loaded at width x height. Returns
// why none of its files can be used, or an empty text. The plain file is
// named as the picture itself ("picture 19"), the other by its file name.
std::string FitPicture(HINSTANCE cards, const char* cardSet, ResName name, int width, int height) {
    const std::string shown = name.name ? name.name : std::to_string(name.id);
    UINT usable = 0;
    bool present = false;
    std::vector<Unusable> unused;  // "picture ... cannot be read" for each file present but not used
    for (int scale = 1; scale <= 2; ++scale) {
        int w = 0;
        int h = 0;
        if (!GetPictureFileSize(cards, name, scale, &w, &h)) continue;
        present = true;
        const std::string picture = shown + (scale == 2 ? "@2x.png" : "");
        const int wantW = width * scale;
        const int wantH = height * scale;
        if (w <= 0 || h <= 0) {
            // TRANSLATORS: {picture} is a picture's number or file ("19", "19@2x.png").
            unused.push_back(Why(N_("picture {picture} cannot be read"), {{"picture", picture}}));
        } else if (w > MAX_PICTURE_STRETCH * wantW || h > MAX_PICTURE_STRETCH * wantH) {
            // TRANSLATORS: {size} and {wanted} are sizes in pixels ("224 x 320").
            const char* big = N_("picture {picture} is {size} pixels, more than twice its size of {wanted}");
            unused.push_back(
                Why(big, {{"picture", picture}, {"size", Size(w, h)}, {"wanted", Size(wantW, wantH)}}));
        } else {
            usable |= static_cast<UINT>(scale);
            if (w != wantW || h != wantH)
                std::fprintf(stderr, "%s: picture %s is %s pixels; it is drawn at %s\n", cardSet,
                             picture.c_str(), Size(w, h).c_str(), Size(wantW, wantH).c_str());
        }
    }
    if (!present) return Fill(Tr("picture {picture} is missing"), {{"picture", shown}});
    if (!usable) return unused.front().words;
    for (const Unusable& why : unused)
        std::fprintf(stderr, "%s: %s; it is not used\n", cardSet, why.english.c_str());
    return LoadBitmapAtSize(cards, name, width, height, usable)
               ? std::string()
               : Fill(Tr("picture {picture} cannot be read"), {{"picture", shown}});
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

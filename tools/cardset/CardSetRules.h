// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a complete card set holds: the names the game shows and the pictures
// it draws, each with its size and a few words on what it is for.
#include <string>
#include <vector>

struct RequiredString {
    int id;
    std::string role;  // "name of suspect 1"
    bool optional;     // the author: the game shows "unknown" without it
};

// A card's sentence forms in a language (see the game's card words): its
// string id and what it is, for the cards that have that form.
struct SentenceForm {
    int id;
    std::string role;  // "weapon 2 with \"with\""
};
const std::vector<SentenceForm>& SentenceForms();

struct RequiredPicture {
    std::string name;  // "5", "SQUARE": the file is NAME.png, with NAME@2x.png beside it
    int width, height;
    std::string role;  // "suspect 5", "red piece"
    int nameString;    // the string naming the card, 0 for pieces and the tile
};

// The longest name every dialog shows whole, in bytes of UTF-8.
inline constexpr int LONGEST_WHOLE_NAME = 31;

// Strings 900 and 910..936 in this order.
const std::vector<RequiredString>& RequiredStrings();
// Pictures 1..27, 31..34 and SQUARE in this order.
const std::vector<RequiredPicture>& RequiredPictures();
// The required picture of that name (letter case ignored), or null.
const RequiredPicture* FindRequiredPicture(const std::string& name);

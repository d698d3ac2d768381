// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetRules.h"

#include <strings.h>

#include "model/Cards.h"
#include "modules/ModuleIds.h"

namespace {

// The card size is 112 = 7 × 16 and 160 = 10 × 16, which are the room's squares at SQUARE_SIDE.
constexpr int CARD_WIDTH = 112, CARD_HEIGHT = 160;  // a room's picture covers the room: 7 x 10 squares
constexpr int SQUARE_SIDE = 16;

// "suspect 3", counted from 1 as players count cards.
std::string CardRole(int cardIndex) {
    // Indexed by CardCategory's integer value, so this order must match the enum's order.
    static const char* const categories[] = {"suspect", "weapon", "motive", "room"};
    const int category = static_cast<int>(CategoryOfCard(static_cast<int16_t>(cardIndex)));
    return std::string(categories[category]) + " " +
           std::to_string(IndexInCategory(static_cast<int16_t>(cardIndex)) + 1);
}

}  // namespace

const std::vector<RequiredString>& RequiredStrings() {
    // The list is built once, on the first call, and that same vector is returned afterwards.
    static const std::vector<RequiredString> strings = [] {
        // The author comes first and is the only optional string, followed by one name per card at
        // CARD_NAME_STRING_FIRST plus the card's index.
        std::vector<RequiredString> list{{CARDSET_AUTHOR_STRING, "the card set's author", true}};
        for (int i = 0; i < CARD_COUNT; ++i)
            list.push_back({CARD_NAME_STRING_FIRST + i, "name of " + CardRole(i), false});
        return list;
    }();
    return strings;
}

const std::vector<SentenceForm>& SentenceForms() {
    static const std::vector<SentenceForm> forms = [] {
        std::vector<SentenceForm> list;
        // Every card has an object form. Weapons and motives add one phrase form, rooms add "in"
        // and "to" forms, and suspects have only the object form.
        for (int i = 0; i < CARD_COUNT; ++i) {
            const CardCategory category = CategoryOfCard(static_cast<int16_t>(i));
            list.push_back({CARD_OBJECT_STRING_FIRST + i, CardRole(i) + " as an object"});
            if (category == CardCategory::Weapon) list.push_back({CARD_PHRASE_STRING_FIRST + i, CardRole(i) + " with \"with\""});
            if (category == CardCategory::Motive) list.push_back({CARD_PHRASE_STRING_FIRST + i, CardRole(i) + " as a reason"});
            if (category == CardCategory::Room) {
                list.push_back({CARD_PHRASE_STRING_FIRST + i, CardRole(i) + " with \"in\""});
                list.push_back({CARD_TO_STRING_FIRST + i, CardRole(i) + " with \"to\""});
            }
        }
        return list;
    }();
    return forms;
}

const std::vector<RequiredPicture>& RequiredPictures() {
    static const std::vector<RequiredPicture> pictures = [] {
        std::vector<RequiredPicture> list;
        for (int n = CARD_PICTURE_FIRST; n <= CARD_PICTURE_LAST; ++n) {
            // The card is found from the picture number through CardIndexOfNumber, so the role and
            // the name string follow that card rather than n minus 1.
            const int index = CardIndexOfNumber(static_cast<int16_t>(n));
            list.push_back({std::to_string(n), CARD_WIDTH, CARD_HEIGHT, CardRole(index),
                            CARD_NAME_STRING_FIRST + index});
        }
        const char* colours[] = {"red", "blue", "green", "yellow"};
        // The first piece id is red, and the rest follow in the order of `colours`.
        for (int id = PIECE_BITMAP_FIRST; id <= PIECE_BITMAP_LAST; ++id)
            list.push_back({std::to_string(id), SQUARE_SIDE, SQUARE_SIDE,
                            std::string(colours[id - PIECE_BITMAP_FIRST]) + " piece", 0});
        // The corridor tile comes last, with no name string.
        list.push_back({SQUARE_BITMAP, SQUARE_SIDE, SQUARE_SIDE, "corridor tile", 0});
        return list;
    }();
    return pictures;
}

// A linear search that ignores letter case. The returned pointer stays valid for the program's run
// because the vector is static.
const RequiredPicture* FindRequiredPicture(const std::string& name) {
    for (const RequiredPicture& p : RequiredPictures())
        if (strcasecmp(p.name.c_str(), name.c_str()) == 0) return &p;
    return nullptr;
}

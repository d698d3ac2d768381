// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 27 cards: suspects, weapons, motives and rooms, addressed by a card
// index 0..26 or by a card number 1..27 (what hands store and the id of
// the card's picture in the card set).
#include <cstdint>
#include <initializer_list>

inline constexpr int16_t CARD_COUNT = 27;
inline constexpr int16_t SUSPECT_FIRST = 0;
inline constexpr int16_t WEAPON_FIRST = 6;
inline constexpr int16_t MOTIVE_FIRST = 12;
inline constexpr int16_t ROOM_FIRST = 18;
inline constexpr int16_t SUSPECT_COUNT = 6;
inline constexpr int16_t WEAPON_COUNT = 6;
inline constexpr int16_t MOTIVE_COUNT = 6;
inline constexpr int16_t ROOM_COUNT = 9;

// The four pieces, by the id of their picture in the card set: red, blue,
// green, yellow (PlayerRecord.piece holds one of them).
inline constexpr int16_t PIECE_RED = 31;
inline constexpr int16_t PIECE_YELLOW = 34;

enum class CardCategory : int16_t { Suspect = 0, Weapon = 1, Motive = 2, Room = 3 };

constexpr int16_t CardNumber(int16_t cardIndex) { return static_cast<int16_t>(cardIndex + 1); }
constexpr int16_t CardIndexOfNumber(int16_t cardNumber) { return static_cast<int16_t>(cardNumber - 1); }
constexpr bool IsValidCardIndex(int cardIndex) { return cardIndex >= 0 && cardIndex < CARD_COUNT; }

constexpr CardCategory CategoryOfCard(int16_t cardIndex) {
    if (cardIndex < WEAPON_FIRST) return CardCategory::Suspect;
    if (cardIndex < MOTIVE_FIRST) return CardCategory::Weapon;
    if (cardIndex < ROOM_FIRST) return CardCategory::Motive;
    return CardCategory::Room;
}

constexpr int16_t CategoryFirstCard(CardCategory category) {
    constexpr int16_t firsts[] = {SUSPECT_FIRST, WEAPON_FIRST, MOTIVE_FIRST, ROOM_FIRST};
    return firsts[static_cast<int>(category)];
}

constexpr int16_t CategorySize(CardCategory category) {
    return category == CardCategory::Room ? ROOM_COUNT : SUSPECT_COUNT;
}

// Calls f(category, first card index, size) for each category in play, in
// the order suspect, weapon, motive (only with motives), room.
template <typename F>
constexpr void ForEachCategory(bool motives, F f) {
    for (CardCategory category : {CardCategory::Suspect, CardCategory::Weapon, CardCategory::Motive, CardCategory::Room})
        if (motives || category != CardCategory::Motive) f(category, CategoryFirstCard(category), CategorySize(category));
}

// Index of a card within its category (suspect 0..5, weapon 0..5, motive 0..5, room 0..8).
constexpr int16_t IndexInCategory(int16_t cardIndex) {
    return static_cast<int16_t>(cardIndex - CategoryFirstCard(CategoryOfCard(cardIndex)));
}

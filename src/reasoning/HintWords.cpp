// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HintWords.h"

#include <cctype>

namespace {

const char* CategoryNoun(CardCategory category) {
    switch (category) {
        case CardCategory::Suspect:
            return "suspect";
        case CardCategory::Weapon:
            return "weapon";
        case CardCategory::Motive:
            return "motive";
        case CardCategory::Room:
            return "room";
    }
    return "card";
}

bool BeginsWithThe(const std::string& name) {
    return name.size() > 4 && std::tolower(static_cast<unsigned char>(name[0])) == 't' &&
           std::tolower(static_cast<unsigned char>(name[1])) == 'h' &&
           std::tolower(static_cast<unsigned char>(name[2])) == 'e' && name[3] == ' ';
}

std::string PlayerWords(int16_t player, const HintNames& names) {
    return IsPlayer(player) ? names.players[player] : std::string("someone");
}

// "a, b and c".
std::string ListOfCards(const HintFact& fact, const HintNames& names) {
    std::string list;
    for (int16_t i = 0; i < fact.cardCount; ++i) {
        if (i > 0) list += i + 1 == fact.cardCount ? " and " : ", ";
        list += CardWords(fact.cards[i], names);
    }
    return list;
}

}  // namespace

std::string CardWords(int16_t card, const HintNames& names) {
    if (!IsValidCardIndex(card)) return "a card";
    const std::string& name = names.cards[card];
    const CardCategory category = CategoryOfCard(card);
    const bool article = category == CardCategory::Weapon || category == CardCategory::Room;
    return article && !BeginsWithThe(name) ? "the " + name : name;
}

std::string HintClaim(const HintFact& fact, const HintNames& names) {
    std::string claim = fact.holder == HINT_ENVELOPE
                            ? CardWords(fact.card, names) + " is in the envelope"
                            : PlayerWords(fact.holder, names) + " holds " + CardWords(fact.card, names);
    // A claim opens its line: "The Toxin Vial is in the envelope".
    if (!claim.empty()) claim[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(claim[0])));
    return claim;
}

std::string HintReasonWords(const HintFact& fact, const HintNames& names) {
    switch (fact.reason) {
        case HintReason::LastOpenCard:
            return std::string("every other ") + CategoryNoun(CategoryOfCard(fact.card)) + " is placed";
        case HintReason::OnlyCardOfMemo:
            return PlayerWords(fact.holder, names) + " showed a card for " + ListOfCards(fact, names) +
                   (fact.cardCount > 3 ? ", and holds none of the others"
                                       : ", and holds neither of the others");
        case HintReason::OnlyPlayerLeft:
            return CardWords(fact.cards[0], names) + " is the " + CategoryNoun(CategoryOfCard(fact.card)) +
                   " in the envelope, and every other player is known not to hold it";
    }
    return {};
}

std::string HintSentence(const HintFact& fact, const HintNames& names) {
    return HintClaim(fact, names) + ": " + HintReasonWords(fact, names);
}

std::string OpenRoomWords(int16_t room, const HintNames& names) {
    if (room < 0 || room >= ROOM_COUNT) return "No other room's card is open.";
    return "Nearest room whose card is still open: " +
           CardWords(static_cast<int16_t>(ROOM_FIRST + room), names) + ".";
}

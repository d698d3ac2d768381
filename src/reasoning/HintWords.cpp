// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HintWords.h"

#include <cctype>

#include "language/Translate.h"

namespace {

// "every other suspect is placed", by the card's category.
const char* LastOpenCardWords(CardCategory category) {
    switch (category) {
        case CardCategory::Suspect:
            return Tr("every other suspect is placed");
        case CardCategory::Weapon:
            return Tr("every other weapon is placed");
        case CardCategory::Motive:
            return Tr("every other motive is placed");
        case CardCategory::Room:
            return Tr("every other room is placed");
    }
    return Tr("every other card is placed");
}

// "the Ion Pistol is the weapon in the envelope, and ...", by its category.
const char* OnlyPlayerLeftWords(CardCategory category) {
    switch (category) {
        case CardCategory::Suspect:
            return Tr(
                "{card} is the suspect in the envelope, and every other player is known not to hold it");
        case CardCategory::Weapon:
            // TRANSLATORS: {card} is a card as a sentence names it ("the Ion Pistol").
            return Tr("{card} is the weapon in the envelope, and every other player is known not to hold it");
        case CardCategory::Motive:
            return Tr("{card} is the motive in the envelope, and every other player is known not to hold it");
        case CardCategory::Room:
            return Tr("{card} is the room in the envelope, and every other player is known not to hold it");
    }
    return Tr("{card} is the card in the envelope, and every other player is known not to hold it");
}

bool BeginsWithThe(const std::string& name) {
    return name.size() > 4 && std::tolower(static_cast<unsigned char>(name[0])) == 't' &&
           std::tolower(static_cast<unsigned char>(name[1])) == 'h' &&
           std::tolower(static_cast<unsigned char>(name[2])) == 'e' && name[3] == ' ';
}

// The memo's shower, named or not, and whether it has two other cards or more.
const char* OnlyCardOfMemoWords(bool named, bool many) {
    if (named)
        // TRANSLATORS: {cards} lists the memo's cards ("Captain Vane, the Ion Pistol and the Bridge").
        return many ? Tr("{player} showed a card for {cards}, and holds none of the others")
                    : Tr("{player} showed a card for {cards}, and holds neither of the others");
    return many ? Tr("someone showed a card for {cards}, and holds none of the others")
                : Tr("someone showed a card for {cards}, and holds neither of the others");
}

// "a, b and c".
std::string ListOfCards(const HintFact& fact, const HintNames& names) {
    if (fact.cardCount <= 0) return {};
    std::string list = CardWords(fact.cards[0], names);
    for (int16_t i = 1; i + 1 < fact.cardCount; ++i)
        list += TrC("between items of a list", ", ") + CardWords(fact.cards[i], names);
    if (fact.cardCount == 1) return list;
    return Fill(TrC("the last item of a list", "{items} and {last}"),
                {{"items", list}, {"last", CardWords(fact.cards[fact.cardCount - 1], names)}});
}

}  // namespace

std::string CardWords(int16_t card, const HintNames& names) {
    if (!IsValidCardIndex(card)) return Tr("a card");
    if (!names.objects[card].empty()) return names.objects[card];
    const std::string& name = names.cards[card];
    const CardCategory category = CategoryOfCard(card);
    const bool article = category == CardCategory::Weapon || category == CardCategory::Room;
    return article && !BeginsWithThe(name) ? "the " + name : name;
}

std::string HintClaim(const HintFact& fact, const HintNames& names) {
    const std::string card = CardWords(fact.card, names);
    std::string claim;
    if (fact.holder == HINT_ENVELOPE)
        // TRANSLATORS: {card} is a card as a sentence names it ("the Ion Pistol").
        claim = Fill(Tr("{card} is in the envelope"), {{"card", card}});
    else if (IsPlayer(fact.holder))
        claim = Fill(Tr("{player} holds {card}"), {{"player", names.players[fact.holder]}, {"card", card}});
    else
        claim = Fill(Tr("Someone holds {card}"), {{"card", card}});
    // A claim opens its line: "The Toxin Vial is in the envelope".
    if (!claim.empty()) claim[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(claim[0])));
    return claim;
}

std::string HintReasonWords(const HintFact& fact, const HintNames& names) {
    switch (fact.reason) {
        case HintReason::LastOpenCard:
            return LastOpenCardWords(CategoryOfCard(fact.card));
        case HintReason::OnlyCardOfMemo: {
            const bool named = IsPlayer(fact.holder);
            return Fill(OnlyCardOfMemoWords(named, fact.cardCount > 3),
                        {{"player", named ? names.players[fact.holder] : std::string()},
                         {"cards", ListOfCards(fact, names)}});
        }
        case HintReason::OnlyPlayerLeft:
            return Fill(OnlyPlayerLeftWords(CategoryOfCard(fact.card)),
                        {{"card", CardWords(fact.cards[0], names)}});
    }
    return {};
}

std::string HintSentence(const HintFact& fact, const HintNames& names) {
    // TRANSLATORS: a hint's claim ("The Ion Pistol is in the envelope") and why it holds.
    return Fill(Tr("{claim}: {reason}"),
                {{"claim", HintClaim(fact, names)}, {"reason", HintReasonWords(fact, names)}});
}

std::string OpenRoomWords(int16_t room, const HintNames& names) {
    if (room < 0 || room >= ROOM_COUNT) return Tr("No other room's card is open.");
    // TRANSLATORS: {room} is a room as a sentence names it ("the Mess Hall").
    return Fill(Tr("Nearest room whose card is still open: {room}."),
                {{"room", CardWords(static_cast<int16_t>(ROOM_FIRST + room), names)}});
}

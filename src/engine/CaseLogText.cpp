// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseLogText.h"

namespace {

std::string Player(const CaseNames& names, int16_t p) {
    if (p < 0 || p >= PLAYER_COUNT) return "nobody";
    return std::to_string(p + 1) + " " + names.players[p];
}

std::string CardOfIndex(const CaseNames& names, int cardIndex) {
    return IsValidCardIndex(cardIndex) ? names.cards[cardIndex] : std::string("?");
}

// Weapons and places read with "the": "the Ion Pistol", "the Bridge".
std::string TheCard(const CaseNames& names, int cardIndex) {
    if (!IsValidCardIndex(cardIndex)) return "?";
    const CardCategory category = CategoryOfCard(static_cast<int16_t>(cardIndex));
    const bool article = category == CardCategory::Weapon || category == CardCategory::Room;
    return (article ? "the " : "") + names.cards[cardIndex];
}

std::string Card(const CaseNames& names, int16_t cardNumber) {
    return TheCard(names, CardIndexOfNumber(cardNumber));
}

std::string Room(const CaseNames& names, int16_t room) {
    if (room < 0 || room >= ROOM_COUNT) return "a corridor";
    return TheCard(names, ROOM_FIRST + room);
}

// "Captain Vane with the Ion Pistol in the Bridge, for Revenge"
std::string Named(const CaseNames& names, const CardQuad& q) {
    std::string text = CardOfIndex(names, SUSPECT_FIRST + q.suspect) + " with " +
                       TheCard(names, WEAPON_FIRST + q.weapon) + " in " + Room(names, q.room);
    if (q.motive >= 0) text += ", for " + CardOfIndex(names, MOTIVE_FIRST + q.motive);
    return text;
}

std::string Body(const CaseEvent& e, const CaseNames& names) {
    const std::string who = Player(names, e.player);
    switch (e.kind) {
        case CaseEventKind::GameStarted: return "The cards are dealt; the case begins.";
        case CaseEventKind::Rolled:
            return who + " rolled " + std::to_string(e.value) + " and is in " + Room(names, e.room) + ".";
        case CaseEventKind::Stayed: return who + " stayed in " + Room(names, e.room) + ".";
        case CaseEventKind::Suggested: return who + " suggested " + Named(names, e.cards) + ".";
        case CaseEventKind::Summoned: return who + " was called to " + Room(names, e.room) + ".";
        case CaseEventKind::HasNone: return e.player == 0 ? "You have none of them." : who + " has none of them.";
        case CaseEventKind::ShowedYou: return who + " showed you " + Card(names, e.card) + ".";
        case CaseEventKind::YouShowed: return "You showed " + Card(names, e.card) + " to " + Player(names, e.other) + ".";
        case CaseEventKind::ShowedCard: return who + " showed " + Player(names, e.other) + " a card.";
        case CaseEventKind::NobodyShowed: return "Nobody could show a card.";
        case CaseEventKind::Accused: return who + " accused " + Named(names, e.cards) + ".";
        case CaseEventKind::AccusationRight: return "The accusation is right: " + who + " solved the case.";
        case CaseEventKind::AccusationWrong: return "The accusation is wrong: " + who + " is out of the game.";
        case CaseEventKind::GameOver:
            return e.player >= 0 ? "The game is over: " + who + " wins." : "The game is over: nobody solved the case.";
        case CaseEventKind::Count: break;
    }
    return "?";
}

std::string CardList(const CaseNames& names, const int16_t* cards, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (cards[i] <= 0) continue;
        if (!text.empty()) text += ", ";
        text += Card(names, cards[i]);
    }
    return text.empty() ? "no cards" : text;
}

}  // namespace

std::string CaseEventText(const CaseEvent& event, const CaseNames& names) {
    return "Round " + std::to_string(event.round) + ". " + Body(event, names);
}

std::vector<std::string> CaseLogLines(const std::vector<CaseEvent>& events, const CaseNames& names,
                                      bool gameOver) {
    std::vector<std::string> lines;
    lines.reserve(events.size() + PLAYER_COUNT + 1);
    for (const CaseEvent& e : events) lines.push_back(CaseEventText(e, names));
    if (!gameOver) return lines;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        lines.push_back(Player(names, p) + " held " + CardList(names, Game.Hands[p].cards, 6) + ".");
    const CardQuad& s = Game.Solution;
    CardQuad envelope = s;
    if (!Game.UseMotives) envelope.motive = -1;
    lines.push_back("The envelope held " + Named(names, envelope) + ".");
    return lines;
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseLogText.h"

#include "language/Translate.h"
#include "model/CardForms.h"

namespace {

std::string Player(const CaseNames& names, int16_t p) {
    if (p < 0 || p >= PLAYER_COUNT) return TrC("no player", "nobody");
    return PlayerBySeat(p, names.players[p]);
}

std::string CardOfIndex(const CaseNames& names, int cardIndex) {
    return IsValidCardIndex(cardIndex) ? names.cards[cardIndex] : std::string("?");
}

// The card of that index in the form the sentence needs: "the Ion Pistol".
std::string FormOf(const CaseNames& names, int cardIndex, CardForm form) {
    if (!IsValidCardIndex(cardIndex)) return "?";
    const std::string& given = form == CardForm::Object   ? names.objects[cardIndex]
                               : form == CardForm::Phrase ? names.phrases[cardIndex]
                                                      : names.tos[cardIndex];
    if (!given.empty()) return given;
    return CardFormFromName(names.cards[cardIndex], CategoryOfCard(static_cast<int16_t>(cardIndex)), form);
}

// A card shown or held, by its number: "the Ion Pistol", "Captain Vane".
std::string Card(const CaseNames& names, int16_t cardNumber) {
    return FormOf(names, CardIndexOfNumber(cardNumber), CardForm::Object);
}

bool IsRoom(int16_t room) { return room >= 0 && room < ROOM_COUNT; }

// "in the Bridge"; a player in no room is in a corridor.
std::string RoomPhrase(const CaseNames& names, int16_t room) {
    if (!IsRoom(room)) return TrC("where a player is, in no room", "in a corridor");
    return FormOf(names, ROOM_FIRST + room, CardForm::Phrase);
}

// A suggestion, an accusation or the envelope in `sentence`: {suspect} the
// name, {weapon}, {room} and {motive} their phrases.
std::string Named(const char* sentence, const CaseNames& names, const CardQuad& q, const std::string& who) {
    return Fill(sentence, {{"player", who},
                           {"suspect", CardOfIndex(names, SUSPECT_FIRST + q.suspect)},
                           {"weapon", FormOf(names, WEAPON_FIRST + q.weapon, CardForm::Phrase)},
                           {"room", RoomPhrase(names, q.room)},
                           {"motive", FormOf(names, MOTIVE_FIRST + q.motive, CardForm::Phrase)}});
}

std::string Body(const CaseEvent& e, const CaseNames& names) {
    const std::string who = Player(names, e.player);
    switch (e.kind) {
        case CaseEventKind::GameStarted:
            return Tr("The cards are dealt; the case begins.");
        case CaseEventKind::Rolled:
            if (!IsRoom(e.room))
                return Fill(Tr("{player} rolled {roll} and is in a corridor."),
                            {{"player", who}, {"roll", std::to_string(e.value)}});
            // TRANSLATORS: {room} is the room's phrase, "in the Bridge".
            return Fill(
                Tr("{player} rolled {roll} and is {room}."),
                {{"player", who}, {"roll", std::to_string(e.value)}, {"room", RoomPhrase(names, e.room)}});
        case CaseEventKind::Stayed:
            if (!IsRoom(e.room)) return Fill(Tr("{player} stayed in a corridor."), {{"player", who}});
            // TRANSLATORS: {room} is the room's phrase, "in the Bridge".
            return Fill(Tr("{player} stayed {room}."),
                        {{"player", who}, {"room", RoomPhrase(names, e.room)}});
        case CaseEventKind::Suggested:
            // TRANSLATORS: {weapon}, {room}, {motive}: "with the Ion Pistol", "in the Bridge", "for Mutiny".
            return Named(e.cards.motive >= 0 ? Tr("{player} suggested {suspect} {weapon} {room}, {motive}.")
                                             : Tr("{player} suggested {suspect} {weapon} {room}."),
                         names, e.cards, who);
        case CaseEventKind::Summoned:
            if (!IsRoom(e.room)) return Fill(Tr("{player} was called to a corridor."), {{"player", who}});
            // TRANSLATORS: {room} is the room as where one goes, "to the Bridge".
            return Fill(Tr("{player} was called {room}."),
                        {{"player", who}, {"room", FormOf(names, ROOM_FIRST + e.room, CardForm::To)}});
        case CaseEventKind::HasNone:
            return e.player == 0 ? std::string(Tr("You have none of them."))
                                 : Fill(Tr("{player} has none of them."), {{"player", who}});
        case CaseEventKind::ShowedYou:
            return Fill(Tr("{player} showed you {card}."), {{"player", who}, {"card", Card(names, e.card)}});
        case CaseEventKind::YouShowed:
            return Fill(Tr("You showed {card} to {player}."),
                        {{"card", Card(names, e.card)}, {"player", Player(names, e.other)}});
        case CaseEventKind::ShowedCard:
            return Fill(Tr("{player} showed {other} a card."),
                        {{"player", who}, {"other", Player(names, e.other)}});
        case CaseEventKind::NobodyShowed:
            return Tr("Nobody could show a card.");
        case CaseEventKind::Accused:
            // TRANSLATORS: {weapon}, {room}, {motive}: "with the Ion Pistol", "in the Bridge", "for Mutiny".
            return Named(e.cards.motive >= 0 ? Tr("{player} accused {suspect} {weapon} {room}, {motive}.")
                                             : Tr("{player} accused {suspect} {weapon} {room}."),
                         names, e.cards, who);
        case CaseEventKind::AccusationRight:
            return Fill(Tr("The accusation is right: {player} solved the case."), {{"player", who}});
        case CaseEventKind::AccusationWrong:
            return Fill(Tr("The accusation is wrong: {player} is out of the game."), {{"player", who}});
        case CaseEventKind::GameOver:
            return e.player >= 0 ? Fill(Tr("The game is over: {player} wins."), {{"player", who}})
                                 : std::string(Tr("The game is over: nobody solved the case."));
        case CaseEventKind::Count: break;
    }
    return "?";
}

// "Captain Vane, the Ion Pistol"; empty for no cards.
std::string CardList(const CaseNames& names, const int16_t* cards, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (cards[i] <= 0) continue;
        if (!text.empty()) text += TrC("between items of a list", ", ");
        text += Card(names, cards[i]);
    }
    return text;
}

}  // namespace

std::string PlayerBySeat(int16_t seat, const std::string& name) {
    // TRANSLATORS: a player as the game names them: the seat's number and the name, "2 Inspector Rook".
    return Fill(TrC("a player by seat", "{number} {name}"), {{"number", std::to_string(seat + 1)}, {"name", name}});
}

std::string CaseEventText(const CaseEvent& event, const CaseNames& names) {
    // TRANSLATORS: a line of the case log; {event} is one sentence.
    return Fill(Tr("Round {round}. {event}"),
                {{"round", std::to_string(event.round)}, {"event", Body(event, names)}});
}

std::vector<std::string> CaseLogLines(const std::vector<CaseEvent>& events, const CaseNames& names,
                                      bool gameOver) {
    std::vector<std::string> lines;
    lines.reserve(events.size() + PLAYER_COUNT + 1);
    for (const CaseEvent& e : events) lines.push_back(CaseEventText(e, names));
    if (!gameOver) return lines;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        const std::string who = Player(names, p);
        const std::string hand = CardList(names, Game.Hands[p].cards, 6);
        // TRANSLATORS: a hand at the game's end; {cards} is a list, "Captain Vane, the Ion Pistol".
        lines.push_back(hand.empty()
                            ? Fill(Tr("{player} held no cards."), {{"player", who}})
                            : Fill(Tr("{player} held {cards}."), {{"player", who}, {"cards", hand}}));
    }
    const CardQuad& s = Game.Solution;
    CardQuad envelope = s;
    if (!Game.UseMotives) envelope.motive = -1;
    // TRANSLATORS: the case's answer; {weapon}, {room}, {motive}: "with the Ion Pistol", "in the Bridge",
    // "for Mutiny".
    lines.push_back(Named(envelope.motive >= 0 ? Tr("The envelope held {suspect} {weapon} {room}, {motive}.")
                                               : Tr("The envelope held {suspect} {weapon} {room}."),
                          names, envelope, ""));
    return lines;
}

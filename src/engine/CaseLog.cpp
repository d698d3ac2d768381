// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseLog.h"

#include <utility>

#include "TurnEngine.h"

namespace {

std::vector<CaseEvent> Events;
void (*Listener)() = nullptr;

// Nothing is kept or told while the computer plays the human's seat; otherwise the entry is stored
// before the listener runs, so the listener already sees it in CaseLogEvents.
void Add(const CaseEvent& event) {
    if (HumanSeatPlayedByComputer()) return;  // nobody reads it
    Events.push_back(event);
    if (Listener) Listener();
}

}  // namespace

const std::vector<CaseEvent>& CaseLogEvents() { return Events; }

void ClearCaseLog() {
    Events.clear();
    if (Listener) Listener();
}

void RestoreCaseLog(std::vector<CaseEvent> events) {
    Events = std::move(events);
    if (Listener) Listener();
}

void LogCaseEvent(CaseEventKind kind, int16_t player, int16_t other, int16_t card, int16_t value, int16_t room) {
    // The cards are all -1 here, so only LogNamedCards entries carry a suggestion or an
    // accusation.
    Add(CaseEvent{kind, Game.Round, player, other, card, value, room, CardQuad{-1, -1, -1, -1}});
}

void LogNamedCards(CaseEventKind kind, int16_t player) {
    CardQuad cards = Game.Suggestion;
    // Without motives the motive is written as -1, which CaseLogText takes as no motive, choosing
    // the sentence without {motive}.
    if (!Game.UseMotives) cards.motive = -1;
    Add(CaseEvent{kind, Game.Round, player, -1, 0, 0, cards.room, cards});
}

void SetCaseLogListener(void (*listener)()) { Listener = listener; }

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game in progress as it is kept between runs: everything the game needs
// to go on exactly, plus the answers given so far inside a turn that was cut
// off (the turn is then played again from its start with those answers).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/CaseLog.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

// One answer the person gave inside a turn.
enum class JournalKind : int16_t {
    ShowHand,
    ThrowDice,         // value: the total
    NameSuggestion,    // value: 1 named (cards), 0 cancelled
    NameAccusation,    // the same
    AnnounceSuggestion,
    AnnounceAccusation,
    WatchAnswer,       // notes: the person's knowledge after the box
    HumanShows,        // value: the slot shown, -1 none, NOT_ASKED
    AccusationResult,
    WrongAccusation,
    Count
};

using KnowledgeCopy = std::vector<KnowledgeNode>;  // `next` is not kept

struct JournalEntry {
    JournalKind kind = JournalKind::ShowHand;
    int16_t value = 0;
    CardQuad cards{-1, -1, -1, -1};
    GameRandomState random{};  // the generator after the answer
    bool hasNotes = false;
    KnowledgeCopy notes;       // the person's knowledge after the answer
};

inline JournalEntry Entry(JournalKind kind) {
    JournalEntry entry;
    entry.kind = kind;
    return entry;
}

struct SavedGame {
    GameState state{};  // knowledge heads left null
    KnowledgeCopy knowledge[PLAYER_COUNT];
    std::vector<std::pair<int16_t, int16_t>> occupied;  // every OCCUPIED square
    GameRandomState random{};
    std::vector<CaseEvent> caseLog;
    int pendingCommand = 0;  // the command whose answers the journal holds, 0 none
    std::vector<JournalEntry> journal;
    // Small numbers a driver of the game keeps with it (automatic play's own counters).
    std::vector<std::pair<std::string, int64_t>> extras;
};

inline constexpr int SAVED_GAME_VERSION = 1;

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history of games: one line per finished game, appended to the history
// file beside the players records. Pure game logic: no Qt, no files here.
//
// The file is text, one game per line, comma-separated values as RFC 4180
// writes them (a field holding a comma or a quote is quoted, a quote
// doubled; a line break in a name is written as a space). Its first line names the format and its version:
//   # vestrel history 1
// then a header line naming the columns, then the games. docs/history.md
// describes it.
#include <cstdint>
#include <string>
#include <vector>

enum class GameOutcome : uint8_t {
    Won,                // the person's accusation was right
    LostToComputer,     // a computer's accusation was right first
    WrongAccusation,    // the person accused wrongly
    Abandoned,          // a new game was begun before this one ended
};

struct GameHistoryEntry {
    std::string when;      // local date and time, ISO 8601 with its offset: "2026-12-17T14:03:05+01:00"
    std::string player;    // the person's name ("Human" by default)
    int level = 0;         // 0 Novice, 1 Intermediate, 2 Expert
    bool motives = false;  // played with motives
    std::string cardSet;   // the card-set file ("starship.vtl")
    GameOutcome outcome = GameOutcome::Won;
    int rounds = 0;        // rounds played (1 from the start)
    std::string winner;    // the winner's name; empty when nobody won
    int suggestions = 0;   // suggestions the person made
    int hints = 0;         // hints the person asked for
    bool watched = false;  // the person watched the built-in player play it

    bool operator==(const GameHistoryEntry&) const = default;
};

// The file's first two lines, each ending in '\n'.
std::string HistoryFileHeader();

// One entry as one line ending in '\n'.
std::string FormatHistoryLine(const GameHistoryEntry& entry);

struct HistoryReading {
    std::vector<GameHistoryEntry> entries;  // in the file's order
    int damagedLines = 0;                   // lines skipped as unreadable
    int firstDamagedLine = 0;               // its number (1 = the file's first line), 0 when none
    bool newerVersion = false;              // the file names a version this game does not know
};

// Reads a whole history file's text. A damaged line is skipped and counted,
// never fatal; an empty text is an empty history.
HistoryReading ParseHistory(const std::string& text);

// The words of an outcome as the file writes them ("won", "lost",
// "wrong accusation", "abandoned").
const char* OutcomeWord(GameOutcome outcome);

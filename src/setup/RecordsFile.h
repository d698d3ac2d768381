// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The players records file: a plain sequence of 34-byte records, one per
// player name, counting wins, losses and wrong accusations at each level.
// No header, no trailer; record i lies at byte 34 × i, a deleted record stays
// in place as a free slot, and the file never shrinks.
//
// Plain C++ over stdio and POSIX file locks, the path given by the caller:
// every operation opens the file, locks it (so two game windows started from
// the same directory take turns), does its work and closes it again. A change
// reads the whole file under the lock and writes it whole through the
// safe-write routine (a new file renamed over the old one), so a crash or a
// full disk never leaves half a record. Nothing of the file stays in memory
// between operations.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int SCORE_RECORD_SIZE = 34;
inline constexpr int RECORD_NAME_BYTES = 16;   // the name field
inline constexpr int RECORD_NAME_LENGTH = 15;  // the longest name, without its NUL
inline constexpr int SCORE_LEVELS = 3;         // Novice, Intermediate, Expert
inline constexpr const char* DELETED_NAME = "xxxxx";
// A file of more records than a household of players would ever fill is
// damaged or hostile: scans read this many at most, and no record is added
// beyond them.
inline constexpr int MAX_SCORE_RECORDS = 1000;

// What a finished game or the Scores dialog does to one record.
enum ScoreAction { RecordLoss, RecordWin, RecordWrong, ResetScore, DeletePlayer };

struct ScoreRecord {
    char name[RECORD_NAME_BYTES];  // as stored: a damaged file may leave out the NUL
    int16_t wins[SCORE_LEVELS];
    int16_t losses[SCORE_LEVELS];
    int16_t wrongs[SCORE_LEVELS];
};

// The little-endian file form of a record, and back.
ScoreRecord DecodeScoreRecord(const unsigned char (&bytes)[SCORE_RECORD_SIZE]);
void EncodeScoreRecord(const ScoreRecord& record, unsigned char (&bytes)[SCORE_RECORD_SIZE]);

// Copies at most `length` bytes of `text`, up to its first NUL and never more
// than 15, into `name`. A cut never ends inside a UTF-8 character.
void CopyRecordName(const char* text, int length, char (&name)[RECORD_NAME_BYTES]);
// The name of a record as the game compares, lists and prints it: a stored
// name without a NUL reads as its first 15 bytes, and a byte that is not part
// of a UTF-8 character as U+FFFD (cut again at 15 bytes).
void RecordName(const ScoreRecord& record, char (&name)[RECORD_NAME_BYTES]);
// False for the names that never belong to a player's record: the empty
// name, "Human" (the player without a name) and "xxxxx" (a free slot).
bool IsPlayerName(const char* name);

// The records of every player, in file order (free slots left out). False
// when the file cannot be opened for reading.
bool ReadPlayerRecords(const char* path, std::vector<ScoreRecord>* records);
// The same, and when the file cannot be read, why: "" when it is simply not
// there yet, else a few words for the player ("Permission denied").
bool ReadPlayerRecords(const char* path, std::vector<ScoreRecord>* records, std::string* why);
// True when a player's record has exactly this name (letter case counts).
bool HasRecordNamed(const char* path, const char* name);
// Writes a new zeroed record for the name into the first free slot, else
// right after the last full record (over a fragment a broken write left
// there); creates the file when it is missing. Nothing is written for a name
// that is not a player's, is not UTF-8, already has a record, a full file, or
// a file that could not be read to its end. True when the record was written.
bool AddRecord(const char* path, const char* name);
// Applies the action to the first record whose name equals `name` exactly,
// counting at `level` (0..2). True when a record was changed and written.
bool ApplyScoreAction(const char* path, const char* name, ScoreAction action, int level);
// The same; when the file could not be read or written, why, for the
// player ("the disk is full"); "" when there was simply no record to change.
bool ApplyScoreAction(const char* path, const char* name, ScoreAction action, int level, std::string* why);

// A Scores line: the name, then win, loss and wrong of each level, separated
// by TABs. Its longest form is a 15-byte name and nine counters of six
// characters ("-32768").
inline constexpr int SCORE_LINE_WIDTH = RECORD_NAME_LENGTH + 3 * SCORE_LEVELS * (1 + 6) + 1;
void FormatScoreLine(const ScoreRecord& record, char (&line)[SCORE_LINE_WIDTH]);
// The same line as a screen reader says it, each number with its heading:
// "Tess — Novice: 1 won, 0 lost, 0 wrong; Intermediate: ...".
std::string SpokenScoreLine(const ScoreRecord& record);

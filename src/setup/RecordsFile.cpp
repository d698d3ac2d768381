// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordsFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "RecordsFileOpen.h"
#include "files/SafeWrite.h"
#include "language/Translate.h"
#include "platform/Utf8.h"
#include "services/Settings.h"

namespace {

constexpr int COUNTER_BYTES = 2;

int16_t ReadCounter(const unsigned char* at) {
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

void WriteCounter(int16_t value, unsigned char* at) {
    const auto bits = static_cast<uint16_t>(value);
    at[0] = static_cast<unsigned char>(bits & 0xFF);
    at[1] = static_cast<unsigned char>(bits >> 8);
}

// The nine counters in file order: wins, losses, wrongs, each by level.
template <typename Record, typename Visit>
void ForEachCounter(Record& record, Visit visit) {
    int index = 0;
    for (auto* counters : {record.wins, record.losses, record.wrongs})
        for (int level = 0; level < SCORE_LEVELS; ++level) visit(counters[level], index++);
}

bool SameName(const ScoreRecord& record, const char* name) {
    char stored[RECORD_NAME_BYTES];
    RecordName(record, stored);
    return std::strcmp(stored, name) == 0;
}

bool IsFreeSlot(const ScoreRecord& record) { return SameName(record, DELETED_NAME); }

// Counters stop at the largest value rather than wrap to a negative count.
void Count(int16_t& counter) {
    if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

void ZeroCounters(ScoreRecord& record) {
    ForEachCounter(record, [](int16_t& counter, int) { counter = 0; });
}

ScoreRecord NewRecord(const char* name) {
    ScoreRecord record{};
    CopyRecordName(name, RECORD_NAME_BYTES, record.name);
    return record;
}

enum class ScanEnd { Stopped, EndOfFile, ReadError, Full };

// Reads full records from the start, handing each to visit(slot, record)
// until it returns true. A short read is the end of the records: a trailing
// fragment is no record, and a read error ends the scan rather than being
// retried for ever.
template <typename Visit>
ScanEnd Scan(FILE* file, Visit visit) {
    unsigned char bytes[SCORE_RECORD_SIZE];
    for (int slot = 0; slot < MAX_SCORE_RECORDS; ++slot) {
        if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
            return std::ferror(file) ? ScanEnd::ReadError : ScanEnd::EndOfFile;
        if (visit(slot, DecodeScoreRecord(bytes))) return ScanEnd::Stopped;
    }
    return ScanEnd::Full;
}

// The same scan over the whole file read into memory.
template <typename Visit>
ScanEnd ScanBytes(const std::string& bytes, Visit visit) {
    unsigned char record[SCORE_RECORD_SIZE];
    for (int slot = 0; slot < MAX_SCORE_RECORDS; ++slot) {
        const size_t at = static_cast<size_t>(slot) * SCORE_RECORD_SIZE;
        if (bytes.size() - std::min(at, bytes.size()) < sizeof record) return ScanEnd::EndOfFile;
        std::memcpy(record, bytes.data() + at, sizeof record);
        if (visit(slot, DecodeScoreRecord(record))) return ScanEnd::Stopped;
    }
    return ScanEnd::Full;
}

// A records file far beyond any the game writes is not read whole.
constexpr size_t MAX_RECORDS_FILE_BYTES = 4u << 20;

// The file open for an update: locked, and read whole.
struct Update {
    int folder = -1;
    FILE* file = nullptr;
    std::string bytes;
    ~Update() {
        if (file) CloseRecordsFile(file);
        if (folder >= 0) close(folder);
    }
};

bool ReadWhole(FILE* file, std::string* bytes, std::string* why) {
    char buffer[8192];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file);
        bytes->append(buffer, n);
        if (bytes->size() > MAX_RECORDS_FILE_BYTES) {
            *why = Tr("the file is far too large for a records file");
            return false;
        }
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file)) {
        *why = Tr("the file cannot be read to its end");
        return false;
    }
    return true;
}

bool BeginUpdate(const char* path, RecordsAccess access, Update* update, std::string* why) {
    update->folder = LockRecordsFolder(path);
    update->file = OpenRecordsFile(path, access, why);
    return update->file && ReadWhole(update->file, &update->bytes, why);
}

// The record goes into its slot (over a fragment a broken write left
// there), the rest of the file stays byte for byte, and the whole is
// written safely while the lock is still held.
bool WriteRecord(const char* path, Update& update, int slot, const ScoreRecord& record, std::string* why) {
    unsigned char bytes[SCORE_RECORD_SIZE];
    EncodeScoreRecord(record, bytes);
    const size_t at = static_cast<size_t>(slot) * SCORE_RECORD_SIZE;
    if (update.bytes.size() < at + sizeof bytes) update.bytes.resize(at + sizeof bytes);
    std::memcpy(update.bytes.data() + at, bytes, sizeof bytes);
    const SafeWriteResult written = WriteFileAtomically(path, update.bytes);
    if (!written) *why = SafeWriteReason(written);
    return static_cast<bool>(written);
}

void Apply(ScoreRecord& record, ScoreAction action, int level) {
    switch (action) {
        case RecordLoss:
            Count(record.losses[level]);
            break;
        case RecordWin:
            Count(record.wins[level]);
            break;
        case RecordWrong:
            Count(record.wrongs[level]);
            break;
        case ResetScore:
            ZeroCounters(record);
            break;
        case DeletePlayer:
            ZeroCounters(record);
            std::memset(record.name, 0, sizeof record.name);
            std::memcpy(record.name, DELETED_NAME, std::strlen(DELETED_NAME));
            break;
    }
}

bool IsKnownAction(ScoreAction action) {
    return action == RecordLoss || action == RecordWin || action == RecordWrong || action == ResetScore ||
           action == DeletePlayer;
}

}  // namespace

ScoreRecord DecodeScoreRecord(const unsigned char (&bytes)[SCORE_RECORD_SIZE]) {
    ScoreRecord record{};
    std::memcpy(record.name, bytes, RECORD_NAME_BYTES);
    ForEachCounter(record, [&bytes](int16_t& counter, int index) {
        counter = ReadCounter(bytes + RECORD_NAME_BYTES + COUNTER_BYTES * index);
    });
    return record;
}

void EncodeScoreRecord(const ScoreRecord& record, unsigned char (&bytes)[SCORE_RECORD_SIZE]) {
    std::memcpy(bytes, record.name, RECORD_NAME_BYTES);
    ForEachCounter(record, [&bytes](const int16_t& counter, int index) {
        WriteCounter(counter, bytes + RECORD_NAME_BYTES + COUNTER_BYTES * index);
    });
}

void CopyRecordName(const char* text, int length, char (&name)[RECORD_NAME_BYTES]) {
    int n = 0;
    while (n < length && n < RECORD_NAME_LENGTH && text[n] != '\0') ++n;
    const bool cut = n < length && text[n] != '\0';
    if (cut)  // back off over the start of a character the cut would split
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(name, text, static_cast<size_t>(n));
    std::memset(name + n, 0, sizeof name - static_cast<size_t>(n));
}

void RecordName(const ScoreRecord& record, char (&name)[RECORD_NAME_BYTES]) {
    char stored[RECORD_NAME_BYTES];
    CopyRecordName(record.name, RECORD_NAME_BYTES, stored);
    // Stray bytes read as U+FFFD, as the Scores list shows them, so that the
    // name taken back from a list line still finds its record.
    const std::string valid = ValidUtf8(stored);
    CopyRecordName(valid.c_str(), static_cast<int>(valid.size()), name);
}

bool IsPlayerName(const char* name) {
    return name && name[0] != '\0' && std::strcmp(name, DEFAULT_PLAYER_NAME) != 0 &&
           std::strcmp(name, DELETED_NAME) != 0;
}

bool ReadPlayerRecords(const char* path, std::vector<ScoreRecord>* records) {
    return ReadPlayerRecords(path, records, nullptr);
}

bool ReadPlayerRecords(const char* path, std::vector<ScoreRecord>* records, std::string* why) {
    FILE* file = OpenRecordsFile(path, RecordsAccess::Read, why);
    if (!file) return false;
    Scan(file, [records](int, const ScoreRecord& record) {
        char name[RECORD_NAME_BYTES];
        RecordName(record, name);
        if (IsPlayerName(name)) records->push_back(record);
        return false;
    });
    CloseRecordsFile(file);
    return true;
}

bool HasRecordNamed(const char* path, const char* name) {
    if (!IsPlayerName(name)) return false;
    FILE* file = OpenRecordsFile(path, RecordsAccess::Read);
    if (!file) return false;
    const ScanEnd end = Scan(file, [name](int, const ScoreRecord& record) { return SameName(record, name); });
    CloseRecordsFile(file);
    return end == ScanEnd::Stopped;
}

bool AddRecord(const char* path, const char* name) {
    const ScoreRecord record = NewRecord(name);
    // A name that is not UTF-8 would never be found again: it reads back with U+FFFD.
    if (!IsPlayerName(record.name) || std::strcmp(record.name, name) != 0 || ValidUtf8(name) != name)
        return false;
    std::string why;
    Update update;
    if (!BeginUpdate(path, RecordsAccess::UpdateOrCreate, &update, &why)) return false;
    // One scan under the lock: another window may have added the same name
    // since the caller looked, and a second record of it would never count.
    int freeSlot = -1;
    int fullRecords = 0;
    const ScanEnd end = ScanBytes(update.bytes, [&](int slot, const ScoreRecord& stored) {
        fullRecords = slot + 1;
        if (freeSlot < 0 && IsFreeSlot(stored)) freeSlot = slot;
        return SameName(stored, name);
    });
    const bool canWrite = end == ScanEnd::EndOfFile || (end == ScanEnd::Full && freeSlot >= 0);
    return canWrite && WriteRecord(path, update, freeSlot >= 0 ? freeSlot : fullRecords, record, &why);
}

bool ApplyScoreAction(const char* path, const char* name, ScoreAction action, int level) {
    return ApplyScoreAction(path, name, action, level, nullptr);
}

bool ApplyScoreAction(const char* path, const char* name, ScoreAction action, int level, std::string* why) {
    std::string problem;
    bool changed = false;
    if (IsPlayerName(name) && IsKnownAction(action) && level >= 0 && level < SCORE_LEVELS) {
        Update update;
        if (BeginUpdate(path, RecordsAccess::Update, &update, &problem)) {
            int matchSlot = -1;
            ScoreRecord match{};
            ScanBytes(update.bytes, [&](int slot, const ScoreRecord& stored) {
                if (!SameName(stored, name)) return false;
                matchSlot = slot;
                match = stored;
                return true;
            });
            if (matchSlot >= 0) {
                Apply(match, action, level);
                changed = WriteRecord(path, update, matchSlot, match, &problem);
            }
        }
    }
    if (why) *why = problem;
    return changed;
}

std::string SpokenScoreLine(const ScoreRecord& record) {
    char name[RECORD_NAME_BYTES];
    RecordName(record, name);
    std::string results[3];
    for (int level = 0; level < 3; ++level)
        // TRANSLATORS: a player's games at one level: how many won, lost and lost by a wrong accusation.
        results[level] = Fill(Tr("{won} won, {lost} lost, {wrong} wrong"),
                              {{"won", std::to_string(record.wins[level])},
                               {"lost", std::to_string(record.losses[level])},
                               {"wrong", std::to_string(record.wrongs[level])}});
    // TRANSLATORS: a line of the players' records for a screen reader; {name} is the player's name.
    const char* line = Tr("{name} \u2014 Novice: {novice}; Intermediate: {intermediate}; Expert: {expert}");
    return Fill(
        line, {{"name", name}, {"novice", results[0]}, {"intermediate", results[1]}, {"expert", results[2]}});
}

void FormatScoreLine(const ScoreRecord& record, char (&line)[SCORE_LINE_WIDTH]) {
    char name[RECORD_NAME_BYTES];
    RecordName(record, name);
    // Level by level, each as win, loss, wrong.
    std::snprintf(line, sizeof line, "%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d", name, record.wins[0],
                  record.losses[0], record.wrongs[0], record.wins[1], record.losses[1], record.wrongs[1],
                  record.wins[2], record.losses[2], record.wrongs[2]);
}

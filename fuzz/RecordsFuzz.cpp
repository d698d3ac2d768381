// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every operation of the players records file on any file contents. The file
// never shrinks, an operation changes at most the one record it is about,
// whatever it lists is a player's name of whole UTF-8 characters, and a
// record added or counted is found again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "setup/RecordsFile.h"

namespace {

std::string Path;

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string ReadBack() {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True when `after` differs from `before` only inside one record's 34 bytes
// and is no shorter.
bool ChangedOneRecordAtMost(const std::string& before, const std::string& after) {
    if (after.size() < before.size()) return false;
    long first = -1;
    long last = -1;
    for (size_t i = 0; i < after.size(); ++i) {
        if (i < before.size() && before[i] == after[i]) continue;
        if (first < 0) first = static_cast<long>(i);
        last = static_cast<long>(i);
    }
    return first < 0 || first / SCORE_RECORD_SIZE == last / SCORE_RECORD_SIZE;
}

void CheckListing() {
    std::vector<ScoreRecord> records;
    if (!ReadPlayerRecords(Path.c_str(), &records)) return;
    Check(records.size() <= MAX_SCORE_RECORDS);
    for (const ScoreRecord& record : records) {
        char name[RECORD_NAME_BYTES];
        RecordName(record, name);
        Check(IsPlayerName(name) && std::strlen(name) <= RECORD_NAME_LENGTH);
        char line[SCORE_LINE_WIDTH];
        FormatScoreLine(record, line);
        Check(std::strlen(line) < sizeof line && std::strncmp(line, name, std::strlen(name)) == 0);
    }
}

// One operation, checked against the file before it.
template <typename Operation>
bool Apply(Operation operation) {
    const std::string before = ReadBack();
    const bool done = operation();
    const std::string after = ReadBack();
    Check(ChangedOneRecordAtMost(before, after));
    if (!done) Check(after == before);
    return done;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char dir[] = "/tmp/records_fuzz.XXXXXX";
    Check(mkdtemp(dir) != nullptr);
    Path = std::string(dir) + "/vtl_name.dat";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream(Path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), size);
    }
    CheckListing();

    // A name from the file itself (its first record's, whatever it holds) and one of ours.
    char fromFile[RECORD_NAME_BYTES] = "";
    if (size >= RECORD_NAME_BYTES)
        CopyRecordName(reinterpret_cast<const char*>(data), RECORD_NAME_BYTES, fromFile);
    for (const char* name : {static_cast<const char*>(fromFile), "Ann", "Human", "xxxxx", ""}) {
        const bool known = HasRecordNamed(Path.c_str(), name);
        const bool added = Apply([&] { return AddRecord(Path.c_str(), name); });
        Check(!(known && added));  // never a second record of a name
        if (added) Check(HasRecordNamed(Path.c_str(), name));
        for (int action = RecordLoss; action <= DeletePlayer; ++action)
            for (int level = -1; level <= SCORE_LEVELS; ++level)
                Apply([&] {
                    return ApplyScoreAction(Path.c_str(), name, static_cast<ScoreAction>(action), level);
                });
        CheckListing();
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistoryAccess.h"

#include <sys/stat.h>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "files/SafeWrite.h"
#include "services/Paths.h"

namespace {

// Far beyond any history a person plays (a game is under a hundred bytes).
constexpr long long LARGEST_HISTORY = 256LL * 1024 * 1024;

}  // namespace

// An empty RecordsPath gives an empty string rather than a path in the current folder.
std::string HistoryPathBesideRecords() {
    if (RecordsPath[0] == '\0') return {};
    return FolderOf(RecordsPath) + "/vestrel-history.csv";
}

bool ReadHistoryFile(const char* path, HistoryReading* reading, std::string* why) {
    *reading = HistoryReading{};
    struct stat info {};
    if (stat(path, &info) != 0) {
        // Only a missing file counts as an empty history; any other stat failure, such as a
        // refused permission, is an error.
        if (errno == ENOENT) return true;  // no game remembered yet
        *why = "the file cannot be looked at";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = "it is not a plain file";
        return false;
    }
    // The limit is 256 MiB and is checked before a buffer of st_size bytes is allocated for the
    // text.
    if (info.st_size > LARGEST_HISTORY) {
        *why = "the file is too large to be a history";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *why = "the file cannot be opened";
        return false;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The file may shrink between stat and read, so the text is cut to the bytes read. A short
    // read sets only eof and fail, so bad() alone is treated as an error.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        *why = "the file cannot be read";
        return false;
    }
    *reading = ParseHistory(text);
    return true;
}

bool ClearHistoryFile(const char* path, std::string* why) {
    // The file is left holding only the header. On failure, why gets the write's reason and the
    // result converts to false.
    const SafeWriteResult result = WriteFileAtomically(path, HistoryFileHeader());
    if (!result) *why = SafeWriteReason(result);
    return static_cast<bool>(result);
}

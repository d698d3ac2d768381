// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistoryFile.h"

#include "files/SafeWrite.h"
#include "language/Translate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// The same mode as the players records: the names are the ones the Scores
// dialog shows anyone at this computer.
constexpr mode_t HISTORY_FILE_MODE = 0644;
constexpr int LOCK_WAIT_MS = 3000;
constexpr int LOCK_POLL_MS = 5;

// Closes the descriptor however the function leaves.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

std::string OpenProblem(int code) {
    if (code == ELOOP) return Tr("it is a symbolic link, which the game does not write through");
    if (code == EACCES || code == EPERM || code == EROFS)
        return Tr("the file or its folder may not be written");
    if (code == ENOENT || code == ENOTDIR) return Tr("its folder is missing");
    return std::strerror(code);
}

std::string WriteProblem(int code) {
    if (code == ENOSPC || code == EDQUOT) return Tr("the disk is full");
    return std::strerror(code);
}

// Two game windows finishing at once take turns, so that only one of them
// writes the header of a new file. Polled, so a lock some other program
// keeps for ever costs a moment, never a hang; the line is then written
// unlocked (one append write stays whole on its own).
void LockForAppend(int fd) {
    for (int waited = 0; waited < LOCK_WAIT_MS; waited += LOCK_POLL_MS) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;
        timespec pause{0, LOCK_POLL_MS * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

// True when the file's last byte is a line's end (or the file is empty).
bool EndsLine(int fd, off_t size) {
    if (size == 0) return true;
    char last = 0;
    ssize_t n;
    do {
        n = pread(fd, &last, 1, size - 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 && last == '\n';
}

bool WriteAll(int fd, const std::string& bytes, std::string* why) {
    ssize_t n;
    do {
        n = write(fd, bytes.data(), bytes.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        *why = WriteProblem(errno);
        return false;
    }
    if (static_cast<size_t>(n) != bytes.size()) {
        *why = Tr("the disk is full");
        return false;
    }
    return true;
}

}  // namespace

bool AppendHistoryEntry(const char* path, const GameHistoryEntry& entry, std::string* why) {
    std::string problem;
    std::string& reason = why ? *why : problem;
    reason.clear();
    Descriptor file;
    bool created = false;
    // O_EXCL first, so the game knows whether it made the file (its folder
    // then needs flushing too). Opened for reading too: the last byte tells
    // whether a crash cut the last line.
    file.fd = open(path, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, HISTORY_FILE_MODE);
    if (file.fd >= 0) {
        created = true;
    } else if (errno == EEXIST) {
        file.fd =
            open(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, HISTORY_FILE_MODE);
    }
    if (file.fd < 0) {
        // O_NOFOLLOW refuses a link in the last place with ELOOP; O_EXCL with
        // EEXIST, so a link is named whichever open saw it.
        struct stat named {};
        reason =
            (lstat(path, &named) == 0 && S_ISLNK(named.st_mode)) ? OpenProblem(ELOOP) : OpenProblem(errno);
        return false;
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = Tr("it is not a plain file");
        return false;
    }
    LockForAppend(file.fd);
    if (fstat(file.fd, &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    // One write: the header when the file is new, a line's end when a crash
    // cut the last line, then the game's line.
    std::string bytes;
    if (info.st_size == 0)
        bytes = HistoryFileHeader();
    else if (!EndsLine(file.fd, info.st_size))
        bytes = "\n";
    bytes += FormatHistoryLine(entry);
    if (!WriteAll(file.fd, bytes, &reason)) return false;
    if (fsync(file.fd) != 0) {
        reason = WriteProblem(errno);
        return false;
    }
    if (created && !FlushFolderOf(path)) {
        reason = Tr("its folder cannot be flushed to the disk");
        return false;
    }
    return true;
}

bool ReadHistoryFile(const char* path, HistoryReading* reading, std::string* why) {
    std::string problem;
    std::string& reason = why ? *why : problem;
    reason.clear();
    *reading = HistoryReading{};
    Descriptor file;
    file.fd = open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file.fd < 0) {
        if (errno == ENOENT) return true;
        reason = errno == ELOOP ? Tr("it is a symbolic link, which the game does not follow")
                                : std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = Tr("it is not a plain file");
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > MAX_HISTORY_FILE_BYTES) {
        reason = Tr("it is far too large for a history file");
        return false;
    }
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = Tr("it cannot be read to its end");
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read (another window appending).
        if (text.size() > MAX_HISTORY_FILE_BYTES) {
            reason = Tr("it is far too large for a history file");
            return false;
        }
    }
    *reading = ParseHistory(text);
    return true;
}

bool ClearHistoryFile(const char* path, std::string* why) {
    SafeWriteOptions options;
    options.newFileMode = HISTORY_FILE_MODE;
    const SafeWriteResult written = WriteFileAtomically(path, HistoryFileHeader(), options);
    if (why) *why = SafeWriteReason(written);
    return static_cast<bool>(written);
}

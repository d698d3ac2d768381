// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordsFileOpen.h"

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

constexpr int LOCK_POLL_MS = 5;

void SleepMilliseconds(int ms) {
    timespec pause{0, static_cast<long>(ms) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// Polls rather than blocks, so a lock held for ever by some other program
// cannot hang the game.
bool Lock(int fd, int kind) {
    for (int waited = 0;; waited += LOCK_POLL_MS) {
        if (flock(fd, kind | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;  // no locks here: go on as a single window would
        if (waited >= RECORDS_LOCK_WAIT_MS) return false;
        SleepMilliseconds(LOCK_POLL_MS);
    }
}

bool IsPlainFile(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Another window may have replaced the file (written whole under a new
// name, then renamed) while this one waited for the lock: the lock then
// belongs to the old file, and the file is opened again.
bool StillTheFile(int fd, const char* path) {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 && lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string OpenProblem(int code, RecordsAccess access) {
    if (code == ELOOP) return Tr("it is a symbolic link, which the game does not follow");
    if (access != RecordsAccess::Read && (code == EACCES || code == EPERM || code == EROFS))
        return Tr("the file or its folder may not be written");
    return std::strerror(code);
}

constexpr int REOPEN_TRIES = 20;

}  // namespace

FILE* OpenRecordsFile(const char* path, RecordsAccess access) {
    return OpenRecordsFile(path, access, nullptr);
}

FILE* OpenRecordsFile(const char* path, RecordsAccess access, std::string* why) {
    std::string problem;
    // Never through a link: a planted one would send the records elsewhere.
    int flags = (access == RecordsAccess::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    if (access == RecordsAccess::UpdateOrCreate) flags |= O_CREAT;
    FILE* file = nullptr;
    bool missing = false;
    for (int attempt = 0; attempt < REOPEN_TRIES && !file && !missing && problem.empty(); ++attempt) {
        const int fd = open(path, flags, 0666);
        if (fd < 0) {
            missing = errno == ENOENT;
            if (!missing) problem = OpenProblem(errno, access);
            continue;
        }
        if (!IsPlainFile(fd)) {
            problem = Tr("not a plain file");
        } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            problem = std::strerror(errno);
        } else if (!Lock(fd, access == RecordsAccess::Read ? LOCK_SH : LOCK_EX)) {
            problem = Tr("kept locked by another program");
        } else if (StillTheFile(fd, path)) {
            file = fdopen(fd, "rb");
            if (!file) problem = std::strerror(errno);
        }
        if (!file) close(fd);
    }
    if (!file && !missing && problem.empty()) problem = Tr("it keeps being replaced by another program");
    if (why) *why = problem;
    return file;
}

bool CloseRecordsFile(FILE* file) { return std::fclose(file) == 0; }

int LockRecordsFolder(const char* path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && Lock(fd, LOCK_EX)) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

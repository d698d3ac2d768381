// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

namespace {

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loops because write may store fewer bytes than asked. A call cut short by a signal (EINTR) is
// tried again. A write of zero bytes sets errno to ENOSPC, so the caller reads it as a full disk
// through ErrorOf.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Sorts a system error number into the few kinds the messages tell apart; any number not listed
// becomes Other.
SafeWriteError ErrorOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return SafeWriteError::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SafeWriteError::NoRights;
        case ENOENT:
        case ENOTDIR:
            return SafeWriteError::NoFolder;
        case ELOOP:
            return SafeWriteError::Link;
        default:
            return SafeWriteError::Other;
    }
}

SafeWriteResult Failed(int code) { return {ErrorOf(code), code}; }

// A name no other writer, in this process or another, picks at the same time.
std::string UniqueTemporary(const std::string& path) {
    // The one lock covers the counter and the random source, since both change on each call. The
    // tail is the process id, the call's count and 32 random bits in hex, so the name reads as the
    // target's name, ".new-", then pid-count-hex.
    static auto& guard = *new std::mutex;  // writers on other threads pick names too
    static std::mt19937_64 noise{std::random_device{}()};
    static unsigned counter = 0;
    const std::lock_guard lock(guard);
    char tail[64];
    std::snprintf(tail, sizeof tail, "%ld-%u-%08llx", static_cast<long>(getpid()), ++counter,
                  static_cast<unsigned long long>(noise() & 0xFFFFFFFFull));
    return FolderOf(path) + "/" + TemporaryPrefix(path) + tail;
}

// Whether the process `pid` still runs (a process of another user counts as running).
bool Running(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

// The folder is opened read-only as a directory, and fsync on it makes its entries (a rename, a
// removal) durable.
bool FlushFolderOf(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = fsync(fd) == 0;
    close(fd);
    return flushed;
}

// Worked cases: "games/save.txt" gives "games", "/save.txt" gives "/", and "save.txt" gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryPrefix(const std::string& path) { return NameOf(path) + ".new-"; }

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = TemporaryPrefix(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        // The digits after the prefix are the writing process's id. A name with no digits there,
        // or no '-' after them, is not one of these temporaries. Files of a process still running,
        // this one included, are kept.
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (end == name.c_str() + prefix.size() || *end != '-' || Running(pid)) continue;
        const std::string stale = folder + "/" + name;
        struct stat info {};
        // Only plain files of ours: a link or a folder of that name is left alone.
        if (lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            unlink(stale.c_str());
    }
    closedir(dir);
}

SafeWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    const SafeWriteOptions& options) {
    {
        // Each path's leftovers are looked for once a run. Never destroyed: a
        // writer on another thread may still be at work while the process exits.
        static auto& guard = *new std::mutex;
        static auto& cleaned = *new std::set<std::string>;
        std::lock_guard<std::mutex> lock(guard);
        // insert reports true only the first time a path is seen, so the search runs once per
        // path.
        if (cleaned.insert(path).second) RemoveStaleTemporaries(path);
    }
    struct stat old {};
    // lstat, not stat, so a symbolic link is seen as itself rather than as its target.
    const bool exists = lstat(path.c_str(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) return {SafeWriteError::Link, ELOOP};
    if (exists && !S_ISREG(old.st_mode)) return {SafeWriteError::NotPlain, 0};
    // A target that cannot be examined for any reason other than being absent stops the write
    // before any file is made.
    if (!exists && errno != ENOENT) return Failed(errno);

    std::string temporary;
    int fd = -1;
    // Only a name already taken (EEXIST) is tried again with a fresh name, up to eight times; any
    // other failure to create ends the write.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = UniqueTemporary(path);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(options.newFileMode));
        if (fd < 0 && errno != EEXIST) return Failed(errno);
    }
    if (fd < 0) return {SafeWriteError::Other, EEXIST};
    // The new file is ours alone (O_EXCL): giving it the old file's mode is safe.
    bool ok = !exists || fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && (!options.flushFile || fsync(fd) == 0);
    // errno is taken now, before close can overwrite it.
    int code = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    // rename replaces the target in one step; readers see the old file or the new one.
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    // Any failure removes the temporary, so the target is never touched and nothing is left beside
    // it.
    if (!ok) {
        unlink(temporary.c_str());
        return Failed(code);
    }
    if (options.flushFolder) FlushFolderOf(path);
    return {};
}

std::string SafeWriteReason(const SafeWriteResult& result) {
    switch (result.error) {
        case SafeWriteError::None:
            return {};
        case SafeWriteError::Link:
            return "it is a symbolic link, which the game does not write through";
        case SafeWriteError::NotPlain:
            return "it is not a plain file";
        case SafeWriteError::NoFolder:
            return "its folder is missing";
        case SafeWriteError::NoRights:
            return "the folder or the file may not be written";
        case SafeWriteError::DiskFull:
            return "the disk is full";
        case SafeWriteError::Other:
            break;
    }
    // Other, or an unlisted kind, falls back to the system's text for the error number, or a
    // general phrase when there is none.
    return result.code ? std::strerror(result.code) : "it could not be written";
}

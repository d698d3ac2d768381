// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private profile files on disk. A file larger than 1 MB is not a settings
// file of ours: it reads as empty and is never written over. A write puts a
// whole new file in the old one's place, under a lock on its directory, so
// that two game windows never mix their writes and a reader sees the old
// file or the new one, never half of one.
#include "Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "Utf8.h"
#include "files/SafeWrite.h"
#include "internal/ProfileFile.h"

namespace {

constexpr size_t MaxFileSize = 1 << 20;
// How long a write waits for another window's write to end.
constexpr int LockWaitMs = 3000;
constexpr int LockPollMs = 5;

enum class FileState { Missing, Read, Unusable };

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The file's text; a file that is there but cannot be read whole (too large,
// unreadable, not a plain file: a pipe would block for ever) is Unusable.
FileState ReadFile(const char* name, std::string* text) {
    text->clear();
    Descriptor fd(open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) return errno == ENOENT ? FileState::Missing : FileState::Unusable;
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<size_t>(info.st_size) > MaxFileSize)
        return FileState::Unusable;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return FileState::Read;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || text->size() + static_cast<size_t>(n) > MaxFileSize) break;
        text->append(buffer, static_cast<size_t>(n));
    }
    text->clear();
    return FileState::Unusable;
}

// No write permission for anyone: the player made it read-only, and the game
// leaves it so even when it runs with the rights to write it anyway.
bool MarkedReadOnly(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

void SleepMilliseconds(int ms) {
    timespec pause{0, static_cast<long>(ms) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// An exclusive lock on the directory, polled so that a lock held for ever
// cannot hang the game. On a file system without locks it goes on unlocked.
bool LockDirectory(int fd) {
    for (int waited = 0;; waited += LockPollMs) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (waited >= LockWaitMs) return false;
        SleepMilliseconds(LockPollMs);
    }
}

// Writes the whole new text in the old file's place (its permissions kept);
// on any failure the old file stays as it was. A link in the file's place is
// refused, its target untouched.
bool ReplaceFile(const std::string& fileName, const std::string& text) {
    return static_cast<bool>(WriteFileAtomically(fileName, text));
}

// The last file read, kept while the file on disk stays the same one, so
// that the many settings read at start-up read the file once.
struct ReadCache {
    std::string name;
    bool valid = false;
    bool missing = false;
    struct stat identity {};
    ProfileFile file;
};
ReadCache LastRead;

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

const ProfileFile* CachedFile(const char* fileName) {
    struct stat now {};
    const bool there = lstat(fileName, &now) == 0;
    if (!there && errno != ENOENT) return nullptr;
    if (LastRead.valid && LastRead.name == fileName &&
        (there ? !LastRead.missing && SameIdentity(now, LastRead.identity) : LastRead.missing))
        return &LastRead.file;
    LastRead = ReadCache{};
    std::string text;
    const FileState state = there ? ReadFile(fileName, &text) : FileState::Missing;
    if (state == FileState::Unusable) return nullptr;
    LastRead.name = fileName;
    LastRead.valid = true;
    LastRead.missing = state == FileState::Missing;
    LastRead.identity = now;
    LastRead.file = ProfileFile::Parse(text);
    return &LastRead.file;
}

std::optional<std::string> Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (!section || !key || !fileName) return std::nullopt;
    const ProfileFile* file = CachedFile(fileName);
    if (!file) return std::nullopt;
    return file->Get(section, key);
}

// Copies at most size - 1 bytes, backing off to a UTF-8 character boundary.
int CopyOut(const std::string& value, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    if (n < value.size())
        while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    auto value = Lookup(section, key, fileName);
    std::string text = value ? *value : std::string(defaultValue ? defaultValue : "");
    // The value is C text: it ends at a NUL byte, so that its length is the length returned.
    text.resize(std::strlen(text.c_str()));
    return CopyOut(ValidUtf8(text), buffer, size);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    auto value = Lookup(section, key, fileName);
    if (!value) return defaultValue;
    const char* text = value->c_str();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(text, &end, 10);
    if (end == text) return defaultValue;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName || !*fileName) return FALSE;
    const std::string directory = FolderOf(fileName);
    Descriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat dirInfo {};
    if (dir.get() < 0 || fstat(dir.get(), &dirInfo) != 0 || MarkedReadOnly(dirInfo)) return FALSE;
    if (!LockDirectory(dir.get())) return FALSE;
    // Read under the lock, so that another window's write just before is kept.
    std::string text;
    const FileState state = ReadFile(fileName, &text);
    // Writing what could not be read would lose the rest of the file.
    if (state == FileState::Unusable) return FALSE;
    struct stat info {};
    const bool exists = state == FileState::Read && lstat(fileName, &info) == 0;
    if (exists && MarkedReadOnly(info)) return FALSE;
    ProfileFile file = ProfileFile::Parse(text);
    if (!key)
        file.RemoveSection(section);
    else if (!value)
        file.RemoveKey(section, key);
    else
        file.Set(section, key, value);
    LastRead.valid = false;
    return ReplaceFile(fileName, file.Text()) ? TRUE : FALSE;
}

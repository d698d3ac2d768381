// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The directory holding `path`, flushed so that the rename itself survives a crash.
void SyncDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool Exists(const std::string& path) {
    struct stat st{};
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool WriteFileSafely(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

std::optional<std::string> ReadSavedFile(const std::string& path, std::string* why) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (why) *why = std::string("it cannot be opened (") + std::strerror(errno) + ")";
        return std::string();
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (why) *why = "it is not a plain file";
        return std::string();
    }
    if (static_cast<unsigned long long>(st.st_size) > SAVED_GAME_MAX_BYTES) {
        close(fd);
        if (why) *why = "it is far too large for a saved game";
        return std::string();
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            if (why) *why = "it cannot be read";
            return std::string();
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > SAVED_GAME_MAX_BYTES) {
            close(fd);
            if (why) *why = "it is far too large for a saved game";
            return std::string();
        }
    }
    close(fd);
    return text;
}

std::string SetFileAside(const std::string& path, const std::string& suffix) {
    std::string aside = path + suffix;
    for (int n = 2; Exists(aside) && n < 1000; ++n) aside = path + suffix + "-" + std::to_string(n);
    if (Exists(aside)) return {};
    return rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

bool RemoveSavedFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

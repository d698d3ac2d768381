// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "language/Translate.h"

namespace {

// lstat does not follow a symbolic link, so a link counts as an existing name even when what it
// points to is gone.
bool Exists(const std::string& path) {
    struct stat st{};
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

// All other options stay at the defaults of SafeWriteOptions; only flushFolder is set.
SafeWriteResult WriteFileSafely(const std::string& path, const std::string& text, bool flushFolder) {
    SafeWriteOptions options;
    options.flushFolder = flushFolder;
    return WriteFileAtomically(path, text, options);
}

std::optional<std::string> ReadSavedFile(const std::string& path, std::string* why) {
    // O_NOFOLLOW refuses a symbolic link at the path. O_NONBLOCK keeps the open from waiting on a
    // fifo, which fstat then turns away as not a plain file.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // Only a missing file gives nullopt. Every other failure gives an empty string with `why`
        // set, so a caller can tell "no saved game" from "a bad one".
        if (errno == ENOENT) return std::nullopt;
        // TRANSLATORS: {reason} is the system's reason ("Permission denied").
        if (why) *why = Fill(Tr("it cannot be opened ({reason})"), {{"reason", std::strerror(errno)}});
        return std::string();
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (why) *why = Tr("it is not a plain file");
        return std::string();
    }
    // The size is checked before reading and again while reading, since the file can grow between
    // fstat and read.
    if (static_cast<unsigned long long>(st.st_size) > SAVED_GAME_MAX_BYTES) {
        close(fd);
        if (why) *why = Tr("it is far too large for a saved game");
        return std::string();
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A read cut off by a signal is tried again, not taken as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            if (why) *why = Tr("it cannot be read");
            return std::string();
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > SAVED_GAME_MAX_BYTES) {
            close(fd);
            if (why) *why = Tr("it is far too large for a saved game");
            return std::string();
        }
    }
    close(fd);
    return text;
}

std::string SetFileAside(const std::string& path, const std::string& suffix) {
    std::string aside = path + suffix;
    // Tries "<suffix>", then "<suffix>-2" up to "<suffix>-999"; when all of these exist, nothing
    // is moved.
    for (int n = 2; Exists(aside) && n < 1000; ++n) aside = path + suffix + "-" + std::to_string(n);
    if (Exists(aside)) return {};
    return rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

// A file already gone counts as removed.
bool RemoveSavedFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One way to replace a file's contents safely. The new text goes to a file
// of a unique name beside the target, created afresh (never through a link
// someone planted), is written whole, flushed to the disk and renamed over
// the target; a crash at any moment leaves the old file or the new one.
#include <string>
#include <string_view>

struct SafeWriteOptions {
    // Flush the folder after the rename too, so that the rename itself
    // survives a power cut (the file's own data is always flushed first).
    bool flushFolder = true;
    // Flush the new file's data before the rename. Left off only where losing
    // the newest contents to a power cut costs little (the file is checked
    // when read back, and a damaged one is set aside with a message).
    bool flushFile = true;
    // The new file's permissions when there was none before (the process's
    // umask applies); an existing file's permissions are kept.
    unsigned newFileMode = 0644;
};

enum class SafeWriteError {
    None,
    Link,        // the target is a symbolic link: refused, its target untouched
    NotPlain,    // the target is a folder, a pipe or a device
    NoFolder,    // the folder is missing
    NoRights,    // the folder or the file may not be written
    DiskFull,    // no space or quota left
    Other,
};

struct SafeWriteResult {
    SafeWriteError error = SafeWriteError::None;
    int code = 0;  // the system's error number, 0 when none applies
    explicit operator bool() const { return error == SafeWriteError::None; }
};

SafeWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    const SafeWriteOptions& options = {});

// A short plain-words reason for a failed write ("the disk is full").
std::string SafeWriteReason(const SafeWriteResult& result);

// The temporary files beside `path` that processes which are no longer
// running left behind (after a crash mid-write) are removed. Called by the
// first write of each path in a run; also usable on its own.
void RemoveStaleTemporaries(const std::string& path);

// Flushes the folder holding `path` to the disk, so that a rename or a
// removal in it survives a power cut. False when the folder cannot be flushed.
bool FlushFolderOf(const std::string& path);

// The folder holding `path` ("." for a bare name, "/" for a name at the root).
std::string FolderOf(const std::string& path);

// The temporary name's prefix for `path` (its file name, then ".new-").
std::string TemporaryPrefix(const std::string& path);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening the players records file for one operation, locked against the
// same operation of another game window started from the same directory.
// The file is opened only for reading (an update writes it whole through
// the safe-write routine, under the lock); never through a symbolic link.
#include <cstdio>
#include <string>

enum class RecordsAccess {
    Read,            // a shared lock
    Update,          // the file must exist and may be written; an exclusive lock
    UpdateOrCreate,  // the same, creating a missing file empty (never truncating one)
};

// How long an operation waits for another window's operation to end.
inline constexpr int RECORDS_LOCK_WAIT_MS = 3000;

// The open, locked file (for reading), or null when it cannot be opened, is
// a link, is not a plain file (a pipe or a device would block or never
// end), or stays locked longer than the wait. On a file system without locks
// the file is used unlocked. A file replaced by another window while this
// one waited is opened again, so the lock is always the file's of the name.
FILE* OpenRecordsFile(const char* path, RecordsAccess access);
// The same, and when the file cannot be opened, why, for the player: "" when
// it is simply not there, else a few words ("Permission denied", "not a
// plain file", "it is a symbolic link, ...").
FILE* OpenRecordsFile(const char* path, RecordsAccess access, std::string* why);
// Closes the file, which also ends its lock. False when a buffered write failed.
bool CloseRecordsFile(FILE* file);

// Writers of the file also hold the lock of its folder for the whole read,
// change and replace: the folder stays the same object while the file itself
// is replaced under each writer's hands, so no two changes interleave. The
// folder's descriptor, to close when done; -1 when it cannot be locked (the
// file's own lock then serves).
int LockRecordsFolder(const char* path);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private profile (settings) files: "[section]" headers and "key=value"
// lines. Sections and keys are compared without regard to letter case. A
// write changes one key in place and keeps the rest of the file as it was.
#include "Types.h"

// Copies the value (or the default when the key or the file is missing, or
// the file cannot be read whole: over 1 MB, not a plain file) into
// the buffer, at most size - 1 bytes and never splitting a UTF-8 character;
// returns the number of bytes copied. The value ends at a NUL byte, and a
// byte that is not part of a UTF-8 character reads as U+FFFD.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);
// The value's leading decimal number (an optional sign, then digits, limited
// to the range of int); the default when the key is missing or its value does
// not start with a number.
int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
// Sets key = value (a null value removes the key, a null key the section).
// Creates the file and the section when needed. The new text is written to a
// file beside the old one and renamed over it, under a lock on the directory
// that other windows' writes wait for (3 seconds at most). FALSE, with the
// file left as it was, when it cannot write (no room, no rights, a lock held
// too long), when the file or its directory has no write permission for
// anyone (even when the program could write it anyway), and when the file is
// there but cannot be read whole (over 1 MB, unreadable, not a plain file).
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

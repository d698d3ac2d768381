#pragma once
// Private profile (settings) files: "[section]" headers and "key=value"
// lines. Sections and keys are compared without regard to letter case. A
// write changes one key in place and keeps the rest of the file as it was.
#include "Types.h"

// Copies the value (or the default when the key or the file is missing) into
// the buffer, at most size - 1 bytes and never splitting a UTF-8 character;
// returns the number of bytes copied.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);
// The value's leading decimal number (an optional sign, then digits, limited
// to the range of int); the default when the key is missing or its value does
// not start with a number.
int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
// Sets key = value (a null value removes the key, a null key the section).
// Creates the file and the section when needed. FALSE when it cannot write,
// and when the file is there but cannot be read whole (over 1 MB, not
// readable): such a file is left as it was.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

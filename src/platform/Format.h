// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// wsprintf: printf formatting into a fixed buffer, never past its end.
#include <cstddef>
#include <cstdio>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <std::size_t N, typename... Args>
int wsprintf(char (&buffer)[N], const char* format, Args... args) {
    int n = std::snprintf(buffer, N, format, args...);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return n < static_cast<int>(N) ? n : static_cast<int>(N) - 1;
}
#pragma GCC diagnostic pop

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerNameRules.h"

#include <cstring>

void TakePlayerName(const char* typed, char (&name)[NAME_WIDTH]) {
    size_t length = typed ? std::strlen(typed) : 0;
    if (length > NAME_WIDTH - 1) {
        length = NAME_WIDTH - 1;
        while (length > 0 && (static_cast<unsigned char>(typed[length]) & 0xC0) == 0x80) --length;
    }
    // A free slot's name would make the player's results land in a deleted record.
    if (length == 0 ||
        (length == std::strlen(FREE_SLOT_NAME) && !std::strncmp(typed, FREE_SLOT_NAME, length))) {
        std::strcpy(name, ANONYMOUS_PLAYER);
        return;
    }
    std::memcpy(name, typed, length);
    name[length] = '\0';
}

bool IsAnonymousPlayer(const char* name) { return std::strcmp(name, ANONYMOUS_PLAYER) == 0; }

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a language's catalogue must keep of the English: every translation
// has the same named places ("{card}") as its English text, as the game
// fills only the places it knows. A plural form may have those of either
// English form ("One card" / "{count} cards"). How much is translated is
// counted, not required. Pure C++.
#include <string>
#include <vector>

#include "PoFile.h"

struct CatalogueCheck {
    int translated = 0;  // messages with every form translated, not fuzzy
    int total = 0;       // messages, the header not counted
    std::vector<std::string> faults;
};

CatalogueCheck CheckCatalogue(const std::vector<PoMessage>& messages);

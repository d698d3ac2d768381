// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// With --check-texts, automatic play measures every text of every dialog
// it opens: a text its control cuts is told, and, in the pseudo-language, a
// text still in English (what is left of it once the names of cards and
// players are taken out). For the translations and the pseudo-language,
// whose texts run longer.
#include "platform/DialogObserver.h"

struct TextTally {
    int checked = 0;       // texts measured, each distinct one once
    int cut = 0;           // shown cut
    int untranslated = 0;  // still in English in the pseudo-language
};

void CheckTexts(bool on);
bool CheckingTexts();
void CheckShownTexts(const OpenedWindow& opened);
const TextTally& TextTallyOfRun();

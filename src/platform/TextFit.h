// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a dialog's texts are shown whole: each static text, button, check
// box, radio button, group box title and list or combo box line measured with
// the font it is drawn in against the room its control gives it. For the
// translations, whose sentences run longer than the English.
#include <string>
#include <vector>

#include "Types.h"

struct ShownText {
    int id = 0;             // the control's id
    std::string kind;       // "text", "button", "check box", "radio button", "group", "list line"
    std::string text;       // as shown, without the Alt letter's '&'
    bool fits = true;       // shown whole
    int needed = 0;         // pixels the text needs, across (or down, for wrapped text)
    int available = 0;      // and the control gives
};

// Every text the dialog's visible controls show now, in creation order.
std::vector<ShownText> DialogShownTexts(HWND dialog);

// Makes room for every text the dialog cuts: a control too narrow for its
// text grows across, and what lies to its right moves over by as much (a
// control reaching across it, such as its group box, grows with it); a
// wrapped text too short for its lines grows down, and what lies below moves
// down. The dialog grows to hold them. A dialog whose texts fit (every
// English one) is left exactly as it is.
void GrowDialogToFitTexts(HWND dialog);

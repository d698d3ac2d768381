// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pseudo-language: every English text made to look foreign and longer,
// so that a screen shows at once which texts bypass the catalogue, which
// are cut off or badly placed, and which lose their accents. Letters get
// accents, the text grows by about 40 % ("~" at its end) and is bracketed:
// "&Open {card}" becomes "[&Oþéñ {card}~~~]". What the program reads in a
// text stays as it is: places for what varies ("{card}", "{{"), printf
// directives ("%d", "%1$s", "%%"), the accelerator's "&" with its letter
// and "&&", markup ("<b>", "&amp;"), line breaks, and a tab with the key
// after it ("\tCtrl+O", outside the brackets). Pure C++.
#include <string>
#include <string_view>

std::string PseudoText(std::string_view english);

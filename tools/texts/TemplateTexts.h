// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts a player reads in a dialog template or a menu (JSON): a dialog's
// caption, each control's text and each menu item's text without the key
// after its tab ("&Scores...\tCtrl+H" gives "&Scores..."). Texts without a
// letter ("", "4", "&100 %") are not for translation and are left out.
#include <QByteArray>
#include <string>
#include <vector>

// The texts of one template in the order they are written, each once; false
// with the reason when the bytes are not a template.
bool TemplateTexts(const QByteArray& json, std::vector<std::string>* texts, std::string* why);

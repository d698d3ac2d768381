// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog's language list: the desktop's language first, then
// every language the game has, each by its own name.
#include <string>
#include <vector>

#include "OptionsDialog.h"
#include "language/LanguageChoice.h"
#include "language/Translate.h"
#include "platform/Windows.h"
#include "services/Language.h"
#include "services/Paths.h"

namespace {

// The list's lines after the first, in order: English and the catalogues.
std::vector<std::string> Listed() {
    std::vector<std::string> languages = AvailableLanguages();
    languages.insert(languages.begin(), ENGLISH);
    return languages;
}

}  // namespace

void ListLanguages(HWND dialog) {
    SendDlgItemMessage(dialog, LANGUAGE_LIST, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, LANGUAGE_LIST, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(Tr("As the desktop")));
    const std::string setting = LanguageSetting(IniPath);
    int chosen = 0;
    const std::vector<std::string> languages = Listed();
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string name = LanguageName(languages[i]);
        SendDlgItemMessage(dialog, LANGUAGE_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (languages[i] == setting) chosen = static_cast<int>(i) + 1;
    }
    SendDlgItemMessage(dialog, LANGUAGE_LIST, CB_SETCURSEL, chosen, 0);
    SetAccessibleName(GetDlgItem(dialog, LANGUAGE_LIST), Tr("Language"));
}

void TakeLanguage(HWND dialog) {
    const LRESULT line = SendDlgItemMessage(dialog, LANGUAGE_LIST, CB_GETCURSEL, 0, 0);
    const std::vector<std::string> languages = Listed();
    if (line < 0 || line > static_cast<LRESULT>(languages.size())) return;
    ChooseLanguageInOptions(line == 0 ? std::string() : languages[static_cast<size_t>(line) - 1], IniPath);
}

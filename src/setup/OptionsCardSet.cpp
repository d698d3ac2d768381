// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// OK's first step: the card set selected in the list replaces the one in use.
#include <cstring>
#include <string>

#include "OptionsDialog.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "platform/Windows.h"
#include "shell/MainWindow.h"
#include "shell/Paths.h"
#include "shell/Settings.h"

namespace {

constexpr const char* BOX_CAPTION = "Vestrel";

// The box also says what is wrong with the file ("picture 31 is missing").
void SayNotLoaded(HWND dialog, const char* name, const std::string& problem) {
    char text[CARDSET_WIDTH + 192];
    wsprintf(text, "Cards not loaded: %s: %.120s\nThe cards in play stay.", name, problem.c_str());
    MessageBox(dialog, text, BOX_CAPTION, MB_ICONEXCLAMATION);
}

}  // namespace

void TakeSelectedCardSet(HWND dialog, HWND owner) {
    const LRESULT line = SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) return;
    const LRESULT length = SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXTLEN, line, 0);
    if (length < 0) return;
    // Never cut into another file's name: a name that cannot be kept whole is refused.
    if (length >= CARDSET_WIDTH) {
        char text[96];
        wsprintf(text, "Cards not loaded: the file name is longer than %d bytes.\nThe cards in play stay.",
                 CARDSET_WIDTH - 1);
        MessageBox(dialog, text, BOX_CAPTION, MB_ICONEXCLAMATION);
        return;
    }
    char name[CARDSET_WIDTH];
    SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXT, line, reinterpret_cast<LPARAM>(name));

    // Loaded before the setting is written and the old module let go: a file
    // that does not load leaves the game, and the next start, as they were.
    std::string problem;
    HINSTANCE loaded = LoadCardSetModule(name, &problem);
    if (!IsModuleHandle(loaded)) {
        SayNotLoaded(dialog, name, problem);
        return;
    }
    std::memcpy(Game.CardSetFile, name, static_cast<size_t>(length) + 1);
    WriteSetting(IniPath, KEY_CARDSET, Game.CardSetFile);
    ReleaseModule(CardSetModule);
    CardSetModule = loaded;
    if (owner) {
        InvalidateRect(owner, nullptr, TRUE);
        UpdateWindow(owner);
    }
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card-set list: a chosen set's names shown at once, and OK's first step,
// the selected card set replacing the one in use.
#include <cstring>
#include <string>

#include "OptionsDialog.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "services/LoadedModules.h"

namespace {

constexpr const char* BOX_CAPTION = "Vestrel";

// The box also says what is wrong with the file ("picture 31 is missing"),
// whole: a missing file's reason names the folders looked in.
void SayNotLoaded(HWND dialog, const char* name, const std::string& problem) {
    // TRANSLATORS: {file} is a card set's file, {problem} what is wrong with it ("picture 31 is missing").
    const char* pattern = Tr("Cards not loaded: {file}: {problem}\nThe cards in play stay.");
    const std::string text = Fill(pattern, {{"file", name}, {"problem", problem}});
    MessageBox(dialog, text.c_str(), BOX_CAPTION, MB_ICONEXCLAMATION);
}

// The length of the selected line's text, -1 without a selection; the text
// is copied into `name` only when it fits whole.
LRESULT SelectedCardSetName(HWND dialog, char (&name)[CARDSET_WIDTH]) {
    const LRESULT line = SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) return -1;
    const LRESULT length = SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXTLEN, line, 0);
    if (length < 0) return -1;
    if (length < CARDSET_WIDTH)
        SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXT, line, reinterpret_cast<LPARAM>(name));
    return length;
}

}  // namespace

void ShowSelectedCardSetNames(HWND dialog) {
    char name[CARDSET_WIDTH];
    const LRESULT length = SelectedCardSetName(dialog, name);
    if (length < 0 || length >= CARDSET_WIDTH) return;
    HINSTANCE chosen = LoadCardSetModule(name);
    if (!IsModuleHandle(chosen)) return;
    NameCharacterButtons(dialog, chosen);
    ReleaseModule(chosen);
}

void TakeSelectedCardSet(HWND dialog, HWND owner) {
    char name[CARDSET_WIDTH];
    const LRESULT length = SelectedCardSetName(dialog, name);
    if (length < 0) return;
    // Never cut into another file's name: a name that cannot be kept whole is refused.
    if (length >= CARDSET_WIDTH) {
        const std::string text =
            Fill(TrN("Cards not loaded: the file name is longer than {count} byte.\nThe cards in play stay.",
                     "Cards not loaded: the file name is longer than {count} bytes.\nThe cards in play stay.",
                     CARDSET_WIDTH - 1),
                 {{"count", std::to_string(CARDSET_WIDTH - 1)}});
        MessageBox(dialog, text.c_str(), BOX_CAPTION, MB_ICONEXCLAMATION);
        return;
    }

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

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three play options of the options dialog: each takes effect and is
// saved the moment its box is clicked; Cancel does not undo them.
#include <string>

#include "OptionsDialog.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "modules/ModuleLoading.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "services/LoadedModules.h"

namespace {

void Mark(HWND dialog, int boxId, int16_t on) {
    CheckDlgButton(dialog, boxId, on ? BST_CHECKED : BST_UNCHECKED);
}

void Toggle(HWND dialog, int boxId, int16_t& option, const char* key) {
    option = option ? 0 : 1;
    Mark(dialog, boxId, option);
    WriteSettingInt(IniPath, key, option);
}

// The other screens module is loaded before the one in use is let go: when it
// does not load, the game keeps playing with the module, the flag and the
// saved setting it had (the click already marked the box: it is cleared back).
void ToggleMotives(HWND dialog) {
    const bool wanted = Game.UseMotives == 0;
    HINSTANCE other = LoadScreensModule(DataDir, wanted);
    if (!IsModuleHandle(other)) {
        Mark(dialog, MOTIVES_BOX, Game.UseMotives);
        // TRANSLATORS: {file} is the screens' file name.
        const std::string text = Fill(wanted ? Tr("Screens not loaded: {file}\nMotives stay off.")
                                             : Tr("Screens not loaded: {file}\nMotives stay on."),
                                      {{"file", wanted ? MOTIVES_SCREENS_FILE : STANDARD_SCREENS_FILE}});
        MessageBox(dialog, text.c_str(), "Vestrel", MB_ICONEXCLAMATION);
        return;
    }
    Game.UseMotives = wanted ? 1 : 0;
    Mark(dialog, MOTIVES_BOX, Game.UseMotives);
    WriteSettingInt(IniPath, KEY_MOTIVE, Game.UseMotives);
    ReleaseModule(ScreensModule);
    ScreensModule = other;
}

}  // namespace

void TogglePlayOption(HWND dialog, int boxId) {
    switch (boxId) {
        case AUTO_RECORD_BOX:
            Toggle(dialog, boxId, Game.AutoRecord, KEY_AUTOREC);
            break;
        case COLOR_CODING_BOX:
            Toggle(dialog, boxId, Game.ColorCoding, KEY_COLCODE);
            break;
        case MOTIVES_BOX:
            ToggleMotives(dialog);
            break;
        default:
            break;
    }
}

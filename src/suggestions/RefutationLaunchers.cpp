// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RefutationDialogs.h"
#include "TurnDialogArgs.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "services/LoadedModules.h"

namespace {

// The answer is copied into a local whose address the procedure reads in WM_INITDIALOG, during
// this call.
INT_PTR RunWatched(int templateId, DialogProc proc, HWND owner, const RefutationAnswer& answer) {
    WatchedAnswerArgs args = answer;
    return RunModuleDialog(ScreensModule, templateId, owner, proc, reinterpret_cast<LPARAM>(&args));
}

}  // namespace

INT_PTR RunComputerAnswer(HWND owner, const RefutationAnswer& answer) {
    return RunWatched(SHOWCARDPC_TEMPLATE, SHOWCARDPCPROC, owner, answer);
}

INT_PTR RunOnlookerAnswer(HWND owner, const RefutationAnswer& answer) {
    return RunWatched(SHOWCARDNDSP_TEMPLATE, SHOWCARDNDSPPROC, owner, answer);
}

int16_t RunHumanShows(HWND owner, int16_t suggester) {
    // shownSlot starts at -1 and only SHOWCARDPROC's answer overwrites it.
    ShowCardArgs args{suggester, -1};
    const INT_PTR result =
        RunModuleDialog(ScreensModule, SHOWCARD_TEMPLATE, owner, SHOWCARDPROC, reinterpret_cast<LPARAM>(&args));
    // A negative value means the dialog never opened. Otherwise 1 returns the slot shown, for
    // example 2 after the third card's Show button, and 0, a refusal, gives -1.
    if (result < 0) return NOT_ASKED;
    return result == 1 ? args.shownSlot : int16_t(-1);
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedAnswer.h"

#include "TurnDialogControls.h"
#include "model/GameState.h"
#include "platform/Windows.h"

namespace {

// One answer is recorded once: a second press or a double-click would take
// another memo column for the same fact.
bool Recorded = false;

void RecordOnce(HWND dialog, const RefutationAnswer& answer) {
    if (Recorded) return;
    Recorded = true;
    RecordLesson(0, LessonFor(0, true, answer, Game.Level), answer);
    EnableWindow(GetDlgItem(dialog, RECORD_BUTTON), FALSE);
}

}  // namespace

void StartWatching(HWND dialog) {
    Recorded = false;
    if (Game.AutoRecord) EnableWindow(GetDlgItem(dialog, RECORD_BUTTON), FALSE);
}

INT_PTR WatchedAnswerCommand(HWND dialog, int id, const RefutationAnswer& answer) {
    switch (id) {
        case RECORD_BUTTON:
            RecordOnce(dialog, answer);
            return TRUE;
        case IDOK:
            if (Game.AutoRecord) RecordOnce(dialog, answer);
            EndDialog(dialog, answer.card > 0 ? 1 : 0);
            return TRUE;
        default:
            return FALSE;
    }
}

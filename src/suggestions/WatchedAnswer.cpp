// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedAnswer.h"

#include "TurnDialogControls.h"
#include "model/GameState.h"
#include "platform/Windows.h"

INT_PTR WatchedAnswerCommand(HWND dialog, int id, const RefutationAnswer& answer) {
    switch (id) {
        case RECORD_BUTTON:
            RecordLesson(0, LessonFor(0, true, answer, Game.Level), answer);
            return TRUE;
        case IDOK:
            if (Game.AutoRecord) SendMessage(dialog, WM_COMMAND, RECORD_BUTTON, 0);
            TeachComputerOnlookers(answer, Game.Level);
            EndDialog(dialog, answer.card > 0 ? 1 : 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HintDialog.h"

#include <string>

#include "HintNames.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "reasoning/Hints.h"
#include "services/LoadedModules.h"

namespace {

// The hint the open window shows, found when it opened.
Hint Shown{{}, -1};
// Taken once when the window opens, so every claim and reason it shows uses the same names.
HintNames Names;

void ShowReason(HWND dialog) {
    // LB_GETCURSEL gives -1 when no row is chosen. Rows were added in the order of Shown.facts, so
    // a row is also the index of its fact.
    const LRESULT row = SendDlgItemMessage(dialog, HINT_FACT_LIST, LB_GETCURSEL, 0, 0);
    if (row < 0 || static_cast<size_t>(row) >= Shown.facts.size()) return;
    // TRANSLATORS: {reason} is why a hint holds ("every other suspect is placed").
    const std::string why = Fill(Tr("Because {reason}."),
                                 {{"reason", HintReasonWords(Shown.facts[static_cast<size_t>(row)], Names)}});
    SetDlgItemText(dialog, HINT_REASON_STATIC, why.c_str());
}

void InitHint(HWND dialog) {
    Shown = FindHumanHint();
    Names = CurrentHintNames();
    // One list row per fact, in order, which ShowReason relies on to map a row back to its fact.
    for (const HintFact& fact : Shown.facts) {
        const std::string claim = HintClaim(fact, Names);
        SendDlgItemMessage(dialog, HINT_FACT_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(claim.c_str()));
    }
    SetDlgItemText(dialog, HINT_ROOM_STATIC, OpenRoomWords(Shown.openRoom, Names).c_str());
    // With nothing new to show there is nothing to mark, so the button is grayed and no row is
    // chosen.
    if (Shown.facts.empty()) {
        SetDlgItemText(dialog, HINT_REASON_STATIC, Tr("Your notes already show everything they prove."));
        EnableWindow(GetDlgItem(dialog, HINT_MARK_BUTTON), FALSE);
        return;
    }
    // The first row is chosen at once so a reason shows without a click.
    SendDlgItemMessage(dialog, HINT_FACT_LIST, LB_SETCURSEL, 0, 0);
    ShowReason(dialog);
}

// The facts go into the notes once; the window stays open to read them.
void MarkInNotes(HWND dialog) {
    // The grayed button is the record that the facts were marked, so a repeated command marks them
    // no more than once.
    if (!IsWindowEnabled(GetDlgItem(dialog, HINT_MARK_BUTTON))) return;
    MarkHintFacts(Shown, NthKnowledgeNode(0, HOLDER_SHEET));
    EnableWindow(GetDlgItem(dialog, HINT_MARK_BUTTON), FALSE);
    SetDlgItemText(dialog, HINT_REASON_STATIC, Tr("Marked in your notes."));
}

}  // namespace

// TRUE tells the dialog manager the message was handled; FALSE leaves it the default handling.
INT_PTR HINTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            InitHint(dialog);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case HINT_FACT_LIST:
                    if (HIWORD(wParam) == LBN_SELCHANGE) ShowReason(dialog);
                    return TRUE;
                case HINT_MARK_BUTTON:
                    MarkInNotes(dialog);
                    return TRUE;
                case IDOK:
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

void ShowHintDialog(HWND owner) {
    // The exclusion sheet exists only once a game is dealt; without it the window is not opened.
    if (!NthKnowledgeNode(0, EXCLUSION_SHEET)) return;  // no game dealt: no notes to read
    DialogBox(ProgramInstance, HINT_TEMPLATE, owner, HINTPROC);
}

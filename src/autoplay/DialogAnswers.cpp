// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogAnswers.h"

#include <string>

#include "DialogShots.h"
#include "HumanView.h"
#include "NotesAnswers.h"
#include "PlayState.h"
#include "TextChecks.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "shell/Dice.h"
#include "suggestions/TurnDialogControls.h"

namespace {


bool Is(const OpenedWindow& w, int templateId) { return w.resourceName == std::to_string(templateId); }

// Leaves a dialog as a player would who has nothing to do in it.
void Close(HWND dialog) {
    SendDialogCommand(dialog, IDCANCEL);
    if (!DialogHasEnded(dialog)) PressDialogButton(dialog, IDOK);
    if (!DialogHasEnded(dialog)) SendDialogCommand(dialog, IDOK);
}

// The dice turn, the player looks at them, then takes them.
void TurnTheDice(HWND dialog) {
    for (int i = 0; i < DICE_TURNS; ++i) SendMessage(dialog, WM_TIMER, DICE_TIMER, 0);
    UpdateWindow(dialog);
    PressDialogButton(dialog, IDOK);
}

// The suggestion names cards the human has not placed yet; the accusation
// names what the turn decided.
void ChooseCards(HWND dialog) {
    CardQuad pick = Play.accusation;
    if (!Play.accusing) {
        const HumanView view = ReadHumanView();
        const int salt = Play.rounds + Play.game;
        pick.suspect = CardToSuggest(view, CardCategory::Suspect, salt);
        pick.weapon = CardToSuggest(view, CardCategory::Weapon, salt);
        pick.motive = CardToSuggest(view, CardCategory::Motive, salt);
        pick.room = -1;  // fixed to the room the piece stands in
    }
    PressDialogButton(dialog, FIRST_SUSPECT_BUTTON + pick.suspect);
    PressDialogButton(dialog, FIRST_WEAPON_BUTTON + pick.weapon);
    if (Game.UseMotives) PressDialogButton(dialog, FIRST_MOTIVE_BUTTON + pick.motive);
    if (pick.room >= 0) PressDialogButton(dialog, FIRST_ROOM_BUTTON + pick.room);
    PressDialogButton(dialog, IDOK);
    if (!DialogHasEnded(dialog)) {
        Play.broken = "the suggestion dialog would not take the chosen cards";
        PressDialogButton(dialog, IDCANCEL);
    }
}

// Asked by a computer: the first card it can show, else "No Cards to Show".
void ShowACard(HWND dialog) {
    for (int i = 0; i < 6; ++i)
        if (PressDialogButton(dialog, FIRST_SHOW_BUTTON + i)) return;
    PressDialogButton(dialog, IDCANCEL);
}

void RecordAndClose(HWND dialog) {
    PressDialogButton(dialog, RECORD_BUTTON);  // gray with auto-record: OK records then
    PressDialogButton(dialog, IDOK);
}

void ReadTheResult(HWND dialog) { PressDialogButton(dialog, IDOK); }

void AnswerBox(const OpenedWindow& box) {
    const std::string wrong = " is INCORRECT";
    if (box.caption == "ACCUSATION RESULT" && box.text.size() > wrong.size() &&
        box.text.compare(box.text.size() - wrong.size(), wrong.size(), wrong) == 0 && Play.broken.empty())
        Play.broken = "a computer accused wrongly: " + box.text;
    if (!PressDialogButton(box.hwnd, IDOK) && !PressDialogButton(box.hwnd, IDCANCEL))
        PressDialogButton(box.hwnd, IDNO);
}

}  // namespace

void AnswerOpenedWindow(const OpenedWindow& opened) {
    if (opened.kind == OpenedKind::MessageBox) return AnswerBox(opened);
    if (opened.kind != OpenedKind::Dialog) return Close(opened.hwnd);
    ShootFirstAppearance(opened);
    CheckShownTexts(opened);
    const HWND d = opened.hwnd;
    if (Is(opened, DICE_TEMPLATE)) TurnTheDice(d);
    else if (Is(opened, SUSPICION_TEMPLATE)) ChooseCards(d);
    else if (Is(opened, SHOWCARD_TEMPLATE)) ShowACard(d);
    else if (Is(opened, SHOWCARDPC_TEMPLATE) || Is(opened, SHOWCARDNDSP_TEMPLATE)) RecordAndClose(d);
    else if (Is(opened, ACCUSATIONSHOW_TEMPLATE)) ReadTheResult(d);
    else if (Is(opened, PCSUSPECT_TEMPLATE)) PressDialogButton(d, IDOK);
    else if (Is(opened, UPDATENOTES_TEMPLATE)) {
        WorkInTheNotes(d);
        PressDialogButton(d, IDOK);
    }
    else Close(d);
}

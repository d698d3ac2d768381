// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include "Summon.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "reasoning/CardChoices.h"
#include "shell/MainWindow.h"

namespace {

constexpr COLORREF ACCUSATION_TEXT = 0x000000FF;
constexpr COLORREF HEADING_BACKGROUND = 0x00FFFFFF;

void InitDialog(HWND dialog) {
    const int16_t p = Game.DialogPlayer;
    char heading[NAME_WIDTH + sizeof " thinks..."];
    wsprintf(heading, Game.SuggestionMode ? "%.15s thinks..." : "%.15s knows...", Game.ComputerNames[p]);
    SetDlgItemText(dialog, HEADING_STATIC, heading);
    ShowSuggestedCardNames(dialog);
}

}  // namespace

void ChooseComputerSuggestion(int16_t p) {
    const int16_t* holder = Game.KnowledgeHeads[p] ? Game.KnowledgeHeads[p]->cell : nullptr;
    CardQuad& s = Game.Suggestion;
    s.suspect = holder ? ChooseCardToSuggest(p, holder + SUSPECT_FIRST, SUSPECT_COUNT) : int16_t(0);
    s.weapon = holder ? ChooseCardToSuggest(p, holder + WEAPON_FIRST, WEAPON_COUNT) : int16_t(0);
    if (Game.UseMotives)
        s.motive = holder ? ChooseCardToSuggest(p, holder + MOTIVE_FIRST, MOTIVE_COUNT) : int16_t(0);
    else
        s.motive = 0;
    s.room = Game.Players[p].room;
}

INT_PTR PCSUSPECTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog);
            return TRUE;
        case WM_CTLCOLOR: {
            if (Game.SuggestionMode || GetDlgCtrlID(CtlColorWindow(lParam)) != HEADING_STATIC) return FALSE;
            HDC hdc = reinterpret_cast<HDC>(wParam);
            SetTextColor(hdc, ACCUSATION_TEXT);
            SetBkColor(hdc, HEADING_BACKGROUND);
            return reinterpret_cast<INT_PTR>(WhiteBrush);
        }
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;  // Esc leaves the announcement open
            if (Game.SuggestionMode) SummonSuggestedPiece(0);
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR RunAnnouncement(HWND owner) {
    return RunModuleDialog(ScreensModule, PCSUSPECT_TEMPLATE, owner, PCSUSPECTPROC);
}

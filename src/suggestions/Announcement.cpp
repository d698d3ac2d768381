// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/Brushes.h"

namespace {

// COLORREF is laid out as 0x00BBGGRR, so this is pure red for an accusation's heading; a
// suggestion's heading keeps the system colours.
constexpr COLORREF ACCUSATION_TEXT = 0x000000FF;
constexpr COLORREF HEADING_BACKGROUND = 0x00FFFFFF;

// A copy of the arguments kept for the dialog's life, because WM_CTLCOLOR needs `accusing` long
// after the pointer in WM_INITDIALOG is gone.
AnnouncementArgs Told{};

void InitDialog(HWND dialog, const AnnouncementArgs* args) {
    // With no arguments the dialog still opens, as player 1's suggestion.
    Told = args ? *args : AnnouncementArgs{1, false};
    SetTurnDialogSubject(Told.player);
    // TRANSLATORS: a heading over the cards a computer names; {player} is its name.
    const std::string heading = Fill(Told.accusing ? Tr("{player} knows...") : Tr("{player} thinks..."),
                                     {{"player", Game.ComputerNames[Told.player]}});
    SetDlgItemText(dialog, HEADING_STATIC, heading.c_str());
    ShowSuggestedCardNames(dialog);
}

}  // namespace

INT_PTR PCSUSPECTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog, reinterpret_cast<const AnnouncementArgs*>(lParam));
            return TRUE;
        case WM_CTLCOLOR: {
            // Only the heading of an accusation is coloured; FALSE lets every other control, and a
            // suggestion's heading, paint as usual.
            if (!Told.accusing || GetDlgCtrlID(CtlColorWindow(lParam)) != HEADING_STATIC) return FALSE;
            HDC hdc = reinterpret_cast<HDC>(wParam);
            SetTextColor(hdc, ACCUSATION_TEXT);
            SetBkColor(hdc, HEADING_BACKGROUND);
            // The white brush fills the heading's background to match the white set by SetBkColor.
            return reinterpret_cast<INT_PTR>(WhiteBrush);
        }
        case WM_CLOSE:
            // The close button and Alt+F4 act as OK, the only way out.
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;  // Esc leaves the announcement open
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR RunAnnouncement(HWND owner, int16_t player, bool accusing) {
    AnnouncementArgs args{player, accusing};
    // InitDialog copies *args into Told, so the address of this local is only read while the
    // dialog starts, inside this call.
    return RunModuleDialog(ScreensModule, PCSUSPECT_TEMPLATE, owner, PCSUSPECTPROC, reinterpret_cast<LPARAM>(&args));
}

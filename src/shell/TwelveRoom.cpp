// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TwelveRoom.h"

#include "model/Cards.h"
#include "suggestions/TurnDialogSupport.h"

namespace {

INT_PTR TWELVEPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG: {
            HWND list = GetDlgItem(dialog, TWELVE_ROOM_LIST);
            // The index read back at the end is taken as the room number, so rooms go in from 0 in
            // order.
            for (int16_t room = 0; room < ROOM_COUNT; ++room) {
                char name[CARD_NAME_WIDTH];
                LoadCardName(static_cast<int16_t>(ROOM_FIRST + room), name);
                SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
            }
            // Room 0 starts selected, so OK with no other choice returns it.
            SendMessage(list, LB_SETCURSEL, 0, 0);
            SetFocus(list);
            return FALSE;  // the focus is set
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const bool chosen = id == IDOK || (id == TWELVE_ROOM_LIST && HIWORD(wParam) == LBN_DBLCLK);
            if (chosen) {
                // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is selected; the range
                // check turns that, or any index past the rooms, into -1.
                const LRESULT room = SendDlgItemMessage(dialog, TWELVE_ROOM_LIST, LB_GETCURSEL, 0, 0);
                EndDialog(dialog, room >= 0 && room < ROOM_COUNT ? static_cast<int>(room) : -1);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, -1);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

int16_t ChooseRoomOfTwelve(HWND owner) {
    // DialogBox returns -1 when the dialog cannot be created; the same range check keeps callers
    // to a room or -1.
    const INT_PTR room = DialogBox(GetProgramInstance(), TWELVE_TEMPLATE, owner, TWELVEPROC);
    return room >= 0 && room < ROOM_COUNT ? static_cast<int16_t>(room) : int16_t{-1};
}

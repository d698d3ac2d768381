// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Modal dialogs from templates and the services dialog procedures use.
#include "Messages.h"
#include "Styles.h"
#include "Types.h"

// Runs the template `name` of `instance` modally; returns the value given to
// EndDialog, or -1 when the template is missing or malformed.
INT_PTR DialogBox(HINSTANCE instance, ResName name, HWND owner, DialogProc proc);
INT_PTR DialogBoxParam(HINSTANCE instance, ResName name, HWND owner, DialogProc proc, LPARAM initParam);
// Runs a template already in memory (from LockResource).
INT_PTR DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, HWND owner, DialogProc proc);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const void* dialogTemplate, HWND owner, DialogProc proc,
                               LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Marks `checkId` and clears the other buttons of first..last.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// Fills list box `listId` with the plain files matching the pattern of
// `pathSpec` (a directory and a name pattern such as "/dir/*.vtl"; letter
// case ignored). Attributes and the path static are not supported.
int DlgDirList(HWND dialog, LPCSTR pathSpec, int listId, int staticPathId, UINT fileType);

// The colour of the system's window background and text.
COLORREF GetSysColor(int index);

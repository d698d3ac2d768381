// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes: a real box, also written to standard error as
// "caption: text".
#include "Styles.h"
#include "Types.h"

// Returns the id of the button pressed (IDOK, IDCANCEL, IDYES ...).
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// The same box; the line on standard error goes on with the detail the box
// leaves out ("caption: text: detail"), such as which file and why.
int MessageBoxWithDetail(HWND owner, LPCSTR text, LPCSTR caption, UINT type, LPCSTR detail);

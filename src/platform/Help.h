// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help viewer: an HTML help file shown in the program's own window.
#include "Styles.h"
#include "Types.h"

// HELP_INDEX / HELP_CONTENTS open the file at its start (its index), with a
// fresh history, and bring the viewer to the front; HELP_QUIT closes the
// viewer. A missing file gives a message box and FALSE.
//
// The viewer shows only the help file and the pictures of its own folder:
// it has Back, Forward and Index buttons (also Alt+Left, Alt+Right, Alt+Up),
// follows links inside the file, and does not follow links that lead
// anywhere else (it says so under the buttons). Esc or the window's close
// button close it; nothing of it is kept after that, and nothing is written.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD data);

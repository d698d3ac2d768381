#pragma once
// The help viewer: an HTML help file shown in the program's own window.
#include "Styles.h"
#include "Types.h"

// HELP_INDEX / HELP_CONTENTS open the file at its start, HELP_QUIT closes the
// viewer. A missing file gives a message box and FALSE.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD data);

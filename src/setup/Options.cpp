#include "Options.h"

// The options dialog is not in the game yet: nothing changes.
void ShowOptionsDialog(HWND) {}

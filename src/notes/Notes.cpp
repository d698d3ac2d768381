#include "Notes.h"

// The notes sheet is not in the game yet: the button opens nothing.
void ShowNotesDialog(HWND) {}

#include "CardViewers.h"

// The card viewers are not in the game yet: these open nothing.
void ShowCardViewer(HWND, int16_t) {}
void ShowHandDialog(HWND) {}
void ShowAboutBox(HWND) {}

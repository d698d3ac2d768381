#include "TurnFlow.h"

void TurnCommand(HWND, WPARAM, LPARAM) {}

void RightDoubleClick(HWND) {}

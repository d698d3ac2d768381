#include "HumanMove.h"

bool HumanKeyDown(HWND, WPARAM, LPARAM) { return false; }

void HumanButtonDown(HWND, LPARAM) {}

bool HumanDoubleClick(HWND, LPARAM) { return false; }

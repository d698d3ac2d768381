#pragma once
// The options dialog: names, card set, level, play options, piece and character.
#include "platform/Types.h"

void ShowOptionsDialog(HWND owner);

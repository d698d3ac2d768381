#pragma once
// Looking at cards: one category, the human's hand, the About box.
#include <cstdint>

#include "platform/Types.h"

void ShowCardViewer(HWND owner, int16_t category);
void ShowHandDialog(HWND owner);
void ShowAboutBox(HWND owner);

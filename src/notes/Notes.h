#pragma once
// The human's detective notes.
#include "platform/Types.h"

void ShowNotesDialog(HWND owner);

#pragma once
// Painting the notes sheet from the working copies and the human's memos.
#include "platform/Types.h"

void PaintNotes(HWND dialog);

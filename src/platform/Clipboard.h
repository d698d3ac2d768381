// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's clipboard, for text.
#include "Types.h"

// Puts UTF-8 text on the clipboard in place of what was there.
BOOL SetClipboardText(LPCSTR text);

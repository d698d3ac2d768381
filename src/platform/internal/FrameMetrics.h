// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The classic non-client sizes of a top-level window. CreateWindow takes an
// outer size that includes them and GetWindowRect reports them, whatever
// frame the desktop (or no desktop) really draws, so sizes and positions
// counted from a window's outer corner are the same everywhere.
#include <QMargins>

#include "platform/internal/Objects.h"

inline constexpr int FRAME_WIDTH = 4;
inline constexpr int CAPTION_HEIGHT = 20;
inline constexpr int MENU_BAR_HEIGHT = 18;

// How far the outer rectangle reaches beyond the client area on each side:
// a frame and caption (and the menu bar of a window with a menu), or nothing
// for a child window and for a dialog without a caption, which draws its
// frame inside its own area.
QMargins ClassicFrameOf(const WindowObject* w);

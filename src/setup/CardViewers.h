// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looking at cards: one category, the human's hand, the About box.
#include <cstdint>

#include "platform/Types.h"

inline constexpr int CARD_VIEWER_TEMPLATE = 2012;  // three cards a row
inline constexpr int ROOM_VIEWER_TEMPLATE = 2013;  // five rooms a row
inline constexpr const char* ABOUT_TEMPLATE = "ABOUT";
inline constexpr const char* ABOUT_BITMAP = "ABOUT";

// The category the card viewer shows: 0 suspects, 1 weapons, 2 motives, 3 rooms.
extern int16_t ViewCategory;

// Every picture of one category of the card set in use; a category outside
// 0..3 opens nothing.
void ShowCardViewer(HWND owner, int16_t category);
// The human's dealt cards, in the screens module's template 2003.
void ShowHandDialog(HWND owner);
void ShowAboutBox(HWND owner);

INT_PTR VIEWCARDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR SHOWHANDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR ABOUTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

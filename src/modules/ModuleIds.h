// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game reads by id: the card set's strings and bitmaps, the screens
// module's dialog templates, and the program's own resources.
#include "model/Cards.h"  // the pieces' ids

// Card-set module: strings
inline constexpr int CARDSET_AUTHOR_STRING = 900;
inline constexpr int CARD_NAME_STRING_FIRST = 910;  // 910 + card index, through 936
// A card's forms in sentences, each optional (see services/CardWords.h):
inline constexpr int CARD_OBJECT_STRING_FIRST = 1910;  // "the Laser Scalpel"
inline constexpr int CARD_PHRASE_STRING_FIRST = 2910;  // "with the Laser Scalpel", "in the Mess Hall", "for Revenge"
inline constexpr int CARD_TO_STRING_FIRST = 3910;      // rooms: "to the Mess Hall"
// Card-set module: bitmaps
inline constexpr int CARD_PICTURE_FIRST = 1;  // card number 1..27, 112 x 160
inline constexpr int CARD_PICTURE_LAST = 27;
inline constexpr int ROOM_PICTURE_FIRST = 19;  // the rooms' cards, also painted over the board's rooms
inline constexpr int PIECE_BITMAP_FIRST = PIECE_RED;  // 31..34: red, blue, green, yellow, 16 x 16
inline constexpr int PIECE_BITMAP_LAST = PIECE_YELLOW;
inline constexpr const char* SQUARE_BITMAP = "SQUARE";
// The sizes the game draws them at (twice these from an @2x file)
inline constexpr int CARD_BITMAP_WIDTH = 112;
inline constexpr int CARD_BITMAP_HEIGHT = 160;
inline constexpr int SQUARE_BITMAP_SIDE = 16;  // pieces and the corridor tile

// Screens module: dialog templates
inline constexpr int SHOWHAND_TEMPLATE = 2003;
inline constexpr int SUSPICION_TEMPLATE = 2005;
inline constexpr int PCSUSPECT_TEMPLATE = 2006;
inline constexpr int SHOWCARD_TEMPLATE = 2007;
inline constexpr int SHOWCARDPC_TEMPLATE = 2008;
inline constexpr int SHOWCARDNDSP_TEMPLATE = 2009;
inline constexpr int UPDATENOTES_TEMPLATE = 2010;
inline constexpr int ACCUSATIONSHOW_TEMPLATE = 2011;

// The program's own resources: icon and menu, dialog templates, bitmaps (the
// options, card viewer and About templates are named in setup/)
inline constexpr const char* PROGRAM_ICON = "VESTREL";
inline constexpr const char* PROGRAM_MENU = "VESTREL";
inline constexpr int SCORES_TEMPLATE = 2002;
inline constexpr int DICE_TEMPLATE = 2004;
inline constexpr int DICE_FACE_FIRST = 71;  // 71..76: the faces 1..6
inline constexpr const char* DOOR_BITMAP = "DOOR";
inline constexpr const char* MOVE_MARKER_BITMAP = "VMOVE";
inline constexpr const char* NOCARD_BITMAP = "NOCARD";
inline constexpr const char* ANYCARD_BITMAP = "ANYCARD";

// Module file names
inline constexpr const char* DEFAULT_CARDSET_FILE = "starship.vtl";
inline constexpr const char* STANDARD_SCREENS_FILE = "vtl_std.dll";
inline constexpr const char* MOTIVES_SCREENS_FILE = "vtl_mot.dll";

#pragma once
// What the game reads from its two module files, by id: the card set's
// strings and bitmaps, and the screens module's dialog templates.

// Card-set module: strings
inline constexpr int CARDSET_AUTHOR_STRING = 900;
inline constexpr int CARD_NAME_STRING_FIRST = 910;  // 910 + card index, through 936
// Card-set module: bitmaps
inline constexpr int CARD_PICTURE_FIRST = 1;  // card number 1..27, 112 x 160
inline constexpr int ROOM_PICTURE_FIRST = 19;
inline constexpr int PIECE_BITMAP_FIRST = 31;  // 31..34: red, blue, green, yellow, 16 x 16
inline constexpr const char* SQUARE_BITMAP = "SQUARE";

// Screens module: dialog templates
inline constexpr int SHOWHAND_TEMPLATE = 2003;
inline constexpr int SUSPICION_TEMPLATE = 2005;
inline constexpr int PCSUSPECT_TEMPLATE = 2006;
inline constexpr int SHOWCARD_TEMPLATE = 2007;
inline constexpr int SHOWCARDPC_TEMPLATE = 2008;
inline constexpr int SHOWCARDNDSP_TEMPLATE = 2009;
inline constexpr int UPDATENOTES_TEMPLATE = 2010;
inline constexpr int ACCUSATIONSHOW_TEMPLATE = 2011;

// Module file names
inline constexpr const char* DEFAULT_CARDSET_FILE = "starship.vtl";
inline constexpr const char* STANDARD_SCREENS_FILE = "vtl_std.dll";
inline constexpr const char* MOTIVES_SCREENS_FILE = "vtl_mot.dll";

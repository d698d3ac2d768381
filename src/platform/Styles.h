// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Style bits, flags and fixed numbers of the classic API.
#include "Types.h"

// Window styles
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is WS_BORDER | WS_DLGFRAME (0x00800000 | 0x00400000), so (style & WS_CAPTION) != 0
// holds for either bit alone; comparing the masked style with WS_CAPTION requires both.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
// WS_MINIMIZEBOX is the same bit as WS_GROUP and WS_MAXIMIZEBOX the same as WS_TABSTOP, so a style
// value by itself cannot tell them apart.
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Works out to 0x00CF0000: 0x00C00000 | 0x00080000 | 0x00040000 | 0x00020000 | 0x00010000, with
// WS_OVERLAPPED adding nothing.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The top bit read as a signed int, that is -2147483648.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Class styles
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

// Dialog styles
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_SETFONT = 0x0040;

// Buttons
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
// Button kinds are numbers in the low four bits, not flags: BS_AUTOCHECKBOX (0x3) contains the
// bits of 0x1 and 0x2, so a kind is found by (style & BS_TYPEMASK) == kind; for BS_AUTOCHECKBOX |
// BS_LEFTTEXT = 0x23 the mask gives 0x3.
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
// No kind 0x8 is defined here.
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFTTEXT = 0x20;

// Statics
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKRECT = 0x4;
inline constexpr DWORD SS_GRAYRECT = 0x5;
inline constexpr DWORD SS_WHITERECT = 0x6;
inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_GRAYFRAME = 0x8;
inline constexpr DWORD SS_WHITEFRAME = 0x9;
inline constexpr DWORD SS_SIMPLE = 0xB;
// Static kinds are numbers under SS_TYPEMASK as the button kinds are; 0xA is not defined here.
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
// Paints nothing: the parent draws what lies under it. Its text is what a
// screen reader says of that picture.
inline constexpr DWORD SS_OWNERDRAW = 0xD;
inline constexpr DWORD SS_TYPEMASK = 0x1F;
// SS_NOPREFIX lies outside SS_TYPEMASK, so it combines with any kind: SS_CENTER | SS_NOPREFIX =
// 0x81, whose kind is still 0x1.
inline constexpr DWORD SS_NOPREFIX = 0x80;

// Edit fields
inline constexpr DWORD ES_LEFT = 0x0;
// The alignments are numbers, not flags, and ES_LEFT is zero, so an edit style without ES_CENTER
// or ES_RIGHT is left-aligned.
inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_READONLY = 0x800;

// List boxes
inline constexpr DWORD LBS_NOTIFY = 0x1;
inline constexpr DWORD LBS_SORT = 0x2;
inline constexpr DWORD LBS_USETABSTOPS = 0x80;
// Includes two window-style bits: 0x1 | 0x2 | 0x00200000 | 0x00800000 = 0x00A00003.
inline constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Combo boxes
inline constexpr DWORD CBS_SIMPLE = 0x1;
inline constexpr DWORD CBS_DROPDOWN = 0x2;
// CBS_DROPDOWNLIST (0x3) holds both the CBS_SIMPLE and CBS_DROPDOWN bits, so (style &
// CBS_DROPDOWN) is true for a drop-down list as well.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_SORT = 0x100;

// Dialog ids
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message boxes
inline constexpr UINT MB_OK = 0x0;
// The button set is a number under MB_TYPEMASK and the icon a number under MB_ICONMASK: MB_YESNO |
// MB_ICONQUESTION = 0x24 gives set 0x4 and icon 0x20.
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
// MB_ICONSTOP and MB_ICONHAND are one value, as are MB_ICONINFORMATION and MB_ICONASTERISK further
// down.
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x20;
// MB_ICONEXCLAMATION (0x30) contains the bits of 0x10 and 0x20, so the icon has to be compared
// after masking, not tested bit by bit.
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0xF0;

// Menus
inline constexpr UINT MF_BYCOMMAND = 0x0;
// MF_BYCOMMAND, MF_ENABLED and MF_UNCHECKED are zero: passing them sets nothing, and (flags &
// MF_ENABLED) is always false.
inline constexpr UINT MF_ENABLED = 0x0;
inline constexpr UINT MF_GRAYED = 0x1;
inline constexpr UINT MF_DISABLED = 0x2;
inline constexpr UINT MF_CHECKED = 0x8;
inline constexpr UINT MF_UNCHECKED = 0x0;
inline constexpr UINT MF_BYPOSITION = 0x400;

// ShowWindow
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// Text alignment
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// TA_CENTER (6) contains TA_RIGHT's bit and TA_BASELINE (24) contains TA_BOTTOM's, so a horizontal
// alignment is compared as (align & 6) and a vertical one as (align & 24).
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// Background modes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Mapping modes (only the identity mapping is supported)
inline constexpr int MM_TEXT = 1;

// Raster operations of BitBlt
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// HOLLOW_BRUSH is another name for NULL_BRUSH.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
// The stock objects run 0 to 8, then 13; 9 to 12 are not defined here.
inline constexpr int SYSTEM_FONT = 13;

// Pen styles
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

// Font weights and qualities
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
// BYTE, to match the lfQuality and lfPitchAndFamily fields of LOGFONT.
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE FIXED_PITCH = 1;

// System colours
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;

// Help
inline constexpr UINT HELP_CONTEXT = 0x1;
inline constexpr UINT HELP_QUIT = 0x2;
inline constexpr UINT HELP_INDEX = 0x3;
// HELP_CONTENTS and HELP_INDEX are the same value.
inline constexpr UINT HELP_CONTENTS = 0x3;

// Resource types
inline constexpr int RT_BITMAP = 2;
inline constexpr int RT_MENU = 4;
inline constexpr int RT_DIALOG = 5;
inline constexpr int RT_STRING = 6;

// LoadLibrary: a handle below this is an error number.
inline constexpr uintptr_t HINSTANCE_ERROR = 32;
// Both error numbers lie below HINSTANCE_ERROR, so either one returned in a module handle fails
// the comparison with it.
inline constexpr uintptr_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr uintptr_t ERROR_BAD_FORMAT = 11;

// Cursors
inline constexpr int IDC_ARROW = 32512;

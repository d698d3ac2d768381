// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Basic types, handles and structures of the classic windowing API. Handles
// are opaque pointers to objects owned by the platform; a stale or foreign
// handle is recognised and refused, never dereferenced.
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONG = int32_t;
using ATOM = WORD;
using COLORREF = DWORD;  // 0x00BBGGRR
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using INT_PTR = intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

struct WindowObject;
struct DeviceContext;
struct GdiObject;
struct MenuObject;
struct ModuleObject;
struct ResourceInfo;
struct ResourceData;
struct CursorObject;

using HWND = WindowObject*;
using HDC = DeviceContext*;
// Brushes, pens, fonts and bitmaps are all GDI objects: one handle type, so
// that SelectObject and DeleteObject take any of them.
using HGDIOBJ = GdiObject*;
using HBRUSH = GdiObject*;
using HPEN = GdiObject*;
using HFONT = GdiObject*;
using HBITMAP = GdiObject*;
using HICON = GdiObject*;
using HMENU = MenuObject*;
// A module: the program itself or a loaded module file. A failed LoadLibrary
// returns a small error number in this type; see IsModuleHandle.
using HINSTANCE = ModuleObject*;
using HMODULE = ModuleObject*;
using HRSRC = ResourceInfo*;
using HGLOBAL = ResourceData*;
using HCURSOR = CursorObject*;

using WindowProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
// A dialog procedure returns TRUE for a handled message (or a brush for
// WM_CTLCOLOR), FALSE otherwise.
using DialogProc = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TimerProc = void (*)(HWND, UINT, UINT, DWORD);

struct POINT {
    LONG x;
    LONG y;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
};

struct WNDCLASS {
    UINT style;
    WindowProc lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
};

// A resource is named by a number or by a string ("SQUARE", "ABOUT").
struct ResName {
    int id = 0;
    const char* name = nullptr;
    constexpr ResName(int number) : id(number) {}
    constexpr ResName(const char* text) : name(text) {}
};
constexpr ResName MAKEINTRESOURCE(int id) { return ResName(id); }

// The menu argument of CreateWindow: a menu for a top-level window, the
// control id for a child window.
struct MenuOrId {
    HMENU menu = nullptr;
    int id = 0;
    constexpr MenuOrId() = default;
    constexpr MenuOrId(HMENU m) : menu(m) {}
    constexpr MenuOrId(int controlId) : id(controlId) {}
    constexpr MenuOrId(std::nullptr_t) {}
};

constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) {
    return static_cast<LPARAM>(static_cast<uint32_t>(static_cast<WORD>(lo)) |
                               (static_cast<uint32_t>(static_cast<WORD>(hi)) << 16));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
    return static_cast<WPARAM>(static_cast<uint32_t>(MAKELPARAM(lo, hi)));
}
// Mouse coordinates of a mouse message, signed.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lp))); }

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

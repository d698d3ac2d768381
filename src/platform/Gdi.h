// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing: device contexts, GDI objects, bitmaps and text.
#include "Styles.h"
#include "Types.h"

// A paint context over the part of the window being repainted. Only valid
// inside WM_PAINT; elsewhere it draws nothing.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A context for measuring (fonts, metrics); it does not draw.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Module bitmaps and stock objects are shared: deleting them does nothing.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
int GetObject(HGDIOBJ object, int size, void* out);  // fills a BITMAP for bitmaps

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
// Sets up the system's font list on another thread at once, so that the
// first text measured or drawn finds it ready. Call once the application
// exists; it is waited for before the application ends.
void PrepareFontsAhead();
// On a context of a screen of pixel ratio 2 the bitmap has twice the pixels.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// 2 on a context of a screen drawn larger than its pixels count (a pixel
// ratio of 1.5, 2 or more, or a memory context made from one): the pictures
// twice as large are drawn there. Else 1; 0 for no context.
int ContextPixelRatio(HDC hdc);
// The context's own pixel ratio in per cent (150 on a screen drawn at 150 %);
// 0 for no context.
int ContextScalePercent(HDC hdc);
// A bitmap with the pixels of the context's own pixel ratio, all transparent
// until drawn into: copied with SRCCOPY, only what was drawn into it covers
// the target (partly where drawn partly transparent, as text's soft edges).
HBITMAP CreateTransparentBitmap(HDC hdc, int width, int height);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
UINT SetTextAlign(HDC hdc, UINT align);
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
// Width and height of a text in the selected font.
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int length, POINT* size);

BOOL DPtoLP(HDC hdc, POINT* points, int count);
BOOL LPtoDP(HDC hdc, POINT* points, int count);

// Filled with the selected brush, outlined with the selected pen; the right
// and bottom edges are excluded.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
DWORD MoveTo(HDC hdc, int x, int y);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);  // the end point is not drawn
// `length` counts bytes of UTF-8 text.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length);
// SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, BLACKNESS, WHITENESS.
// The source is a memory context with a bitmap selected; a module bitmap
// that has an @2x picture is drawn from it on a screen of pixel ratio 2.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);

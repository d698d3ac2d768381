// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Window classes, windows and their messages.
#include "Messages.h"
#include "Styles.h"
#include "Types.h"

ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);

// A registered class makes a window driven by its window procedure (WM_CREATE
// is sent inside this call; a WM_CREATE answer of -1 destroys it and gives
// null). The classes "button", "static", "edit", "listbox" and "combobox"
// make child controls; for them `menuOrId` is the control id. A top-level
// window's width and height are its outer size: its client area is that less
// a dialog frame of 4 pixels on each side, a caption of 20 and, when it has
// a menu, a menu bar of 18.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, MenuOrId menuOrId, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// SendMessage runs the window's procedure (or the control's own handling) at
// once. PostMessage queues the message; queued messages are delivered in
// order by the message loop (or a modal dialog's loop).
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Ends the message loop with this exit code once control returns to it.
void PostQuitMessage(int exitCode);
// The message loop: runs until PostQuitMessage and returns its code.
int RunMessageLoop();
// `procedure` runs each time a message loop (the main one or a modal
// dialog's) has handled every message and is about to wait for input.
void SetIdleProcedure(void (*procedure)());
// From any thread: the loop waiting for input wakes and runs the idle
// procedure again (work finished elsewhere has something to hand back).
void WakeIdleProcedure();

BOOL ShowWindow(HWND hwnd, int command);
// Asks the window manager to draw the title bar's close button or not (a
// dialog that nothing may close has none); Alt+F4 still sends WM_CLOSE.
BOOL EnableCloseButton(HWND hwnd, BOOL enable);
// Whether the title bar asks for a close button.
BOOL HasCloseButton(HWND hwnd);
// The system's short sound for a refused action (a close the window manager
// offered though nothing may close the window).
void MessageBeep();
BOOL UpdateWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns TRUE when it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetParent(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
// A dialog's outer corner goes to (x, y) and its size stays; a child window
// gets the whole rectangle; a top-level class window's frame is moved there.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

BOOL SetWindowText(HWND hwnd, LPCSTR text);
// The name a screen reader gives the window, in place of its text.
BOOL SetAccessibleName(HWND hwnd, LPCSTR name);
// Says the text to a screen reader at once, as a notification of the
// window's top-level window (the last one said stays readable there).
BOOL AnnounceForScreenReader(HWND window, LPCSTR text);
// What a screen reader says for one line of a list box, in place of its text
// (a line laid out in tab-stopped columns, say, read with its headings).
BOOL SetListItemAccessibleText(HWND list, int index, LPCSTR text);
// Copies at most size - 1 bytes (never splitting a UTF-8 character) and
// returns the number copied.
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);

BOOL GetClientRect(HWND hwnd, RECT* rect);
// Screen coordinates of the client area with the classic frame around it (a
// top-level window's as CreateWindow counts it; a dialog's the same, without
// the menu bar, or none for a dialog without a caption), whatever frame the
// desktop really draws.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// Whether a part of the rectangle at least `margin` pixels across and down
// lies on one of the screens there are now.
BOOL RectOnScreen(const RECT* rect, int margin);
// Where a top-level window of width x height opens beside `owner`: to its
// right where it fits, else to its left, inside the screen's available area.
void PlaceBeside(HWND owner, int* x, int* y, int width, int height);
BOOL ClientToScreen(HWND hwnd, POINT* point);

// Invalidation: the area is repainted at the next WM_PAINT; the class
// background is always painted there first.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);

// Timers: WM_TIMER with the id in wParam every `elapse` milliseconds until
// KillTimer or the window's end. Returns the id, 0 when no timer is free.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TimerProc proc);
BOOL KillTimer(HWND hwnd, UINT id);

HCURSOR LoadCursor(HINSTANCE instance, int cursorId);

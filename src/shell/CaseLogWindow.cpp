// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseLogWindow.h"

#include "GameNews.h"
#include "engine/TurnEngine.h"
#include "language/Translate.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"

namespace {

constexpr const char* CASE_LOG_CLASS = "VESTRELCASELOG";
constexpr int WIDTH = 760;   // outer size: a line with a motive fits
constexpr int HEIGHT = 420;
constexpr int MARGIN = 8;
constexpr int BUTTON_WIDTH = 90;
constexpr int BUTTON_HEIGHT = 26;

// ReopenCaseLogWindow starts this timer; when it fires, the keyboard goes back to KeyboardOwner,
// 250 ms after the window was shown.
constexpr UINT GIVE_BACK_TIMER = 1;
constexpr UINT GIVE_BACK_DELAY_MS = 250;

HWND Window = nullptr;
HWND List = nullptr;
HWND KeyboardOwner = nullptr;  // takes the keyboard back when the timer ends
// Follow compares this with IsGameOver(); when they differ, the whole list is filled again, so the
// end-of-game lines appear or go away.
bool ShownOver = false;  // the hands and the envelope are on the list

// Builds every line from scratch out of all events, the current case names and whether the game is
// over; both Follow and CaseLogText use it.
std::vector<std::string> Lines() {
    return CaseLogLines(CaseLogEvents(), CurrentCaseNames(), IsGameOver());
}

// New entries are added at the end, only they put into words; a new game,
// or the end with its hands, fills the list again. The newest line is
// selected, so it is in sight.
void Follow() {
    if (!List) return;
    const auto& events = CaseLogEvents();
    // The list box's own count tells how many events are already shown. No other counter is kept.
    const auto shown = static_cast<size_t>(SendMessage(List, LB_GETCOUNT, 0, 0));
    const bool over = IsGameOver();
    std::vector<std::string> lines;
    // More lines than events means a new game has begun. For example, 5 shown and 3 events clears
    // the list and adds all 3 lines, while 3 shown and 5 events adds only events 3 and 4.
    if (shown > events.size() || over != ShownOver) {
        SendMessage(List, LB_RESETCONTENT, 0, 0);
        lines = Lines();
    } else {
        const CaseNames names = CurrentCaseNames();
        for (size_t i = shown; i < events.size(); ++i) lines.push_back(CaseEventText(events[i], names));
    }
    ShownOver = over;
    for (const std::string& line : lines)
        SendMessage(List, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    const LRESULT count = SendMessage(List, LB_GETCOUNT, 0, 0);
    // Selecting the last index (count - 1) scrolls the newest line into sight. An empty list
    // selects nothing.
    if (count > 0) SendMessage(List, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
}

void Create(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    // The buttons sit in one row at the bottom of the client area, and the list fills the space
    // above them, less the margins.
    const int buttonsTop = client.bottom - MARGIN - BUTTON_HEIGHT;
    List = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP, MARGIN, MARGIN,
                        client.right - 2 * MARGIN, buttonsTop - 2 * MARGIN, hwnd, CASE_LOG_LIST_ID,
                        ProgramInstance, nullptr);
    CreateWindow("button", Tr("&Copy All"), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 client.right - 2 * (MARGIN + BUTTON_WIDTH), buttonsTop, BUTTON_WIDTH, BUTTON_HEIGHT, hwnd,
                 CASE_LOG_COPY_ID, ProgramInstance, nullptr);
    CreateWindow("button", Tr("Close"), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 client.right - MARGIN - BUTTON_WIDTH, buttonsTop, BUTTON_WIDTH, BUTTON_HEIGHT, hwnd,
                 IDCANCEL, ProgramInstance, nullptr);
    // This is a fresh list with nothing shown. If the game is already over, Follow sees a change
    // and fills in all lines, the hands included.
    ShownOver = false;
    Follow();
}

LRESULT CaseLogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            // Window is set during creation, before CreateWindow returns, so Window already names
            // the window while its children are made.
            Window = hwnd;
            Create(hwnd);
            return 0;
        case WM_COMMAND:
            // The clipboard gets CaseLogText(), which is built from the events rather than read
            // out of the list box.
            if (LOWORD(wParam) == CASE_LOG_COPY_ID) SetClipboardText(CaseLogText().c_str());
            else if (LOWORD(wParam) == IDCANCEL) DestroyWindow(hwnd);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) DestroyWindow(hwnd);
            return 0;
        case WM_TIMER:
            if (wParam == GIVE_BACK_TIMER) {
                KillTimer(hwnd, GIVE_BACK_TIMER);
                // The owner may have closed during the delay, so focus goes only to a window that
                // still exists.
                if (IsWindow(KeyboardOwner)) SetFocus(KeyboardOwner);
                KeyboardOwner = nullptr;
            }
            return 0;
        case WM_DESTROY:
            // Clearing the handles and the listener stops Follow from touching a destroyed list.
            // The next ShowCaseLogWindow then creates a new window.
            Window = List = nullptr;
            SetCaseLogListener(nullptr);
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

bool RegisterOnce() {
    // Registration happens at most once per run. If it fails, the flag stays false and the next
    // call tries again.
    static bool registered = false;
    if (registered) return true;
    WNDCLASS wc{};
    wc.lpfnWndProc = CaseLogProc;
    wc.hInstance = ProgramInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = CASE_LOG_CLASS;
    registered = RegisterClass(&wc) != 0;
    return registered;
}

}  // namespace

void ShowCaseLogWindow(HWND owner) {
    if (Window) {
        ShowWindow(Window, SW_SHOWNORMAL);
        SetFocus(List);
        return;
    }
    if (!RegisterOnce()) return;
    // Beside the main window, to its right where the screen has room.
    int x = 0, y = 0;
    PlaceBeside(owner, &x, &y, WIDTH, HEIGHT);
    // The window has no parent, so it is a top-level window placed beside the owner.
    HWND w = CreateWindow(CASE_LOG_CLASS, Tr("Case Log"), WS_CAPTION | WS_SYSMENU, x, y, WIDTH, HEIGHT,
                          nullptr, nullptr, ProgramInstance, nullptr);
    if (!w) return;
    // The listener is set only after the window exists, so each new event reaches Follow.
    SetCaseLogListener(Follow);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    SetFocus(List);
}

void ReopenCaseLogWindow(HWND owner) {
    ShowCaseLogWindow(owner);
    // Window is still null when registration or creation failed, and then no timer is set.
    if (!Window) return;
    KeyboardOwner = owner;
    SetTimer(Window, GIVE_BACK_TIMER, GIVE_BACK_DELAY_MS, nullptr);
}

HWND CaseLogWindow() { return Window; }

void CloseCaseLogWindow() {
    if (Window) DestroyWindow(Window);
}

std::string CaseLogText() {
    std::string text;
    for (const std::string& line : Lines()) text += line + "\n";
    return text;
}

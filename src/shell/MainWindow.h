// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window and everything that lives from its WM_CREATE to its
// WM_DESTROY: the modules, the brushes, the font measures, the status line
// and the five buttons under the board.
#include <cstdint>

#include "CommandIds.h"
#include "VestrelVersion.h"
#include "language/Translate.h"
#include "platform/Windows.h"
#include "services/Brushes.h"
#include "services/FontMeasures.h"
#include "services/LoadedModules.h"

inline constexpr const char* MAIN_CLASS_NAME = "VESTREL";
inline constexpr const char* MAIN_WINDOW_CAPTION = "Vestrel " VESTREL_VERSION;
inline constexpr int MAIN_WINDOW_WIDTH = 640;  // outer size; the client area is 632 x 456
inline constexpr int MAIN_WINDOW_HEIGHT = 502;
inline constexpr COLORREF MAIN_BACKGROUND = 0x007F7F7F;

inline constexpr int STATUS_LINE_ID = 3061;
inline constexpr int STATUS_FRAME_ID = 3062;
inline constexpr int MESSAGE_LINE_ID = 3063;
inline constexpr int BUTTON_COUNT = 5;
inline constexpr int ButtonIds[BUTTON_COUNT] = {CMD_ROLL_DICE, CMD_SUSPECT, CMD_ACCUSE, CMD_NOTES, CMD_DONE};
// Each with a letter of its own for Alt (the menu bar takes F, S, G and H).
// In English; the buttons show them translated.
inline constexpr const char* ButtonLabels[BUTTON_COUNT] = {N_("&Roll Dice"), N_("S&uspect"), N_("&Accuse"),
                                                           N_("&Notes"), N_("&Done!")};

// Posted to the main window by its creation after a start in place: the Case
// Log was open before it and opens again once the game is taken up.
inline constexpr UINT WM_REOPEN_CASE_LOG = WM_USER + 1;

extern HWND MainWindow;
extern HMENU MainMenu;
extern HWND StatusFrame;
extern HWND StatusLine;
extern HWND MessageLine;  // the line under the buttons (GameNews)
extern HWND RollDiceButton;
extern HWND SuspectButton;
extern HWND AccuseButton;
extern HWND NotesButton;
extern HWND DoneButton;

// Sets up the window class "VESTREL"; 0 on failure.
ATOM RegisterMainClass(HINSTANCE instance);

// The main window procedure: start-up and shut-down here, every other message
// to the part of the game that handles it.
LRESULT WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_CREATE and WM_DESTROY of the main window.
LRESULT CreateMainWindowContents(HWND hwnd);
void DestroyMainWindowContents();

// " 1 <name>     " on the status line.
void ShowHumanOnStatusLine();
// The player whose turn it is on the status line: the computer's number and
// name while its turn is under way or done, else the human's.
void ShowTurnOnStatusLine();

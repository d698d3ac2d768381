// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window and everything that lives from its WM_CREATE to its
// WM_DESTROY: the modules, the brushes, the font measures, the status line
// and the five buttons under the board.
#include <cstdint>

#include "platform/Windows.h"

inline constexpr const char* MAIN_CLASS_NAME = "VESTREL";
inline constexpr const char* MAIN_WINDOW_CAPTION = "Vestrel 1.0";
inline constexpr int MAIN_WINDOW_WIDTH = 640;  // outer size; the client area is 632 x 434
inline constexpr int MAIN_WINDOW_HEIGHT = 480;
inline constexpr COLORREF MAIN_BACKGROUND = 0x007F7F7F;

inline constexpr int STATUS_LINE_ID = 3061;
inline constexpr int STATUS_FRAME_ID = 3062;
inline constexpr int BUTTON_COUNT = 5;
inline constexpr int ButtonIds[BUTTON_COUNT] = {3034, 3035, 3036, 3037, 3038};
inline constexpr const char* ButtonLabels[BUTTON_COUNT] = {"Roll Dice", "Suspect", "Accuse", "Notes",
                                                           "Done!"};

// Menu commands
inline constexpr int CMD_HELP = 1001;
inline constexpr int CMD_ABOUT = 1002;
inline constexpr int CMD_SCORES = 1003;
inline constexpr int CMD_EXIT = 1005;
inline constexpr int CMD_NEW_GAME = 1006;
inline constexpr int CMD_UNDO_MOVE = 1008;
inline constexpr int CMD_START_GAME = 1009;
inline constexpr int CMD_SEE_HAND = 1013;
inline constexpr int CMD_OPTIONS = 1014;
inline constexpr int CMD_VIEW_SUSPECTS = 1015;
inline constexpr int CMD_VIEW_WEAPONS = 1016;
inline constexpr int CMD_VIEW_MOTIVES = 1017;
inline constexpr int CMD_VIEW_ROOMS = 1018;
// Commands the main window posts to itself
inline constexpr int CMD_BEGIN_HUMAN_TURN = 1010;
inline constexpr int CMD_PLAY_COMPUTER_TURN = 1011;
inline constexpr int CMD_END_HUMAN_MOVE = 1012;

extern HINSTANCE ProgramInstance;
extern HWND MainWindow;
extern HMENU MainMenu;
extern HINSTANCE CardSetModule;
extern HINSTANCE ScreensModule;
extern int16_t LineHeight;
extern int16_t CharWidth;
extern HWND StatusFrame;
extern HWND StatusLine;
extern HWND RollDiceButton;
extern HWND SuspectButton;
extern HWND AccuseButton;
extern HWND NotesButton;
extern HWND DoneButton;
extern HBRUSH RedBrush;
extern HBRUSH YellowBrush;
extern HBRUSH BlackBrush;
extern HBRUSH WhiteBrush;

// Sets up the window class "VESTREL"; 0 on failure.
ATOM RegisterMainClass(HINSTANCE instance);

// The main window procedure: start-up and shut-down here, every other message
// to the part of the game that handles it.
LRESULT WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_CREATE and WM_DESTROY of the main window.
LRESULT CreateMainWindowContents(HWND hwnd);
void DestroyMainWindowContents();

// Players 1..3 take the piece and the character after the one before them.
void GiveOutPiecesAndCharacters();

// " 1 <name>     " on the status line.
void ShowHumanOnStatusLine();

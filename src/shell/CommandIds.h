// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's command ids: the menu, the five buttons under the board
// and the commands it posts to itself. Automatic play presses the same ids.

// Menu commands
inline constexpr int CMD_HELP = 1001;
inline constexpr int CMD_ABOUT = 1002;
inline constexpr int CMD_SCORES = 1003;
inline constexpr int CMD_STATISTICS = 1004;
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
inline constexpr int CMD_CASE_LOG = 1100;
inline constexpr int CMD_PLAYERS = 1120;
inline constexpr int CMD_WHERE_AM_I = 1150;  // F2: the board in words
inline constexpr int CMD_HINT = 1110;
// View > Zoom: 100 %, 150 %, 200 %, 300 % (in the order of ZOOM_PERCENTS)
inline constexpr int CMD_ZOOM_FIRST = 1140;
inline constexpr int CMD_ZOOM_LAST = 1143;
inline constexpr int CMD_ANIMATE_MOVES = 1130;
inline constexpr int CMD_WATCH_GAME = 1131;
// Commands the main window posts to itself
inline constexpr int CMD_BEGIN_HUMAN_TURN = 1010;
inline constexpr int CMD_PLAY_COMPUTER_TURN = 1011;
inline constexpr int CMD_END_HUMAN_MOVE = 1012;
// Not a command anyone sends: the id the game in progress is kept under after
// each step of the human's move.
inline constexpr int CMD_STEP_TAKEN = 1019;
// Posted when a write made while the program waited failed: the box saying so.
inline constexpr int CMD_SAVING_NOTICE = 1020;
// The buttons under the board
inline constexpr int CMD_ROLL_DICE = 3034;
inline constexpr int CMD_SUSPECT = 3035;
inline constexpr int CMD_ACCUSE = 3036;
inline constexpr int CMD_NOTES = 3037;
inline constexpr int CMD_DONE = 3038;

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program and the Statistics module hand each other. The window and
// its charts live in a module of their own, opened at the first Statistics
// command, so that a start of the game never loads the chart library. The
// module reaches the program's windows and message boxes only through the
// services given here: the program's window services are one copy, in the
// program.
#include <QImage>
#include <string>

#include "platform/Types.h"

// The program's services the window uses.
struct StatisticsHost {
    int (*messageBox)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
    int (*messageBoxWithDetail)(HWND owner, LPCSTR text, LPCSTR caption, UINT type, LPCSTR detail);
    BOOL (*isWindow)(HWND hwnd);
    void (*placeBeside)(HWND owner, int* x, int* y, int width, int height);
    // Where "Export..." writes, when the program answers that itself (tests
    // do): true with the file, an empty one for "write nothing". False lets
    // the player choose in a save-file dialog.
    bool (*answerExportFile)(std::string* file);
    // The language the program speaks ("en": English), and the bytes of its
    // catalogue (empty for English). The module holds a copy of the language
    // layer of its own, which reads the same catalogue.
    std::string (*language)();
    std::string (*catalogueBytes)();
};

// The window's commands, as the module gives them.
struct StatisticsModule {
    int version;  // STATISTICS_MODULE_VERSION of the module's build
    void (*open)(const StatisticsHost* host, HWND owner, const char* historyPath, const char* player);
    void (*close)();
    // The window as painted now; with true, once the history is read and shown.
    QImage (*image)(bool waitForHistory);
    bool (*hasGames)();  // waits for the history too
};

inline constexpr int STATISTICS_MODULE_VERSION = 3;
inline constexpr const char* STATISTICS_MODULE_FILE = "vestrel-statistics.so";
inline constexpr const char* STATISTICS_MODULE_ENTRY = "VestrelStatisticsModule";

// The module's one exported name: STATISTICS_MODULE_ENTRY.
extern "C" const StatisticsModule* VestrelStatisticsModule();

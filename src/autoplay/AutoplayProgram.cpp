// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AutoplayProgram.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Autoplay.h"
#include "DialogAnswers.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"
#include "shell/Entry.h"
#include "shell/MainWindow.h"

int RunAutoplayProgram(const StartupOptions& options) {
    AutoplaySettings settings;
    settings.games = *options.autoplayGames;
    settings.level = options.level;
    settings.motives = options.motives;
    settings.interruptAfter = options.interruptAfter;
    settings.interruptAt = static_cast<int>(options.interruptAt);
    if (options.caseLogDir) {
        settings.caseLogDir = *options.caseLogDir;
        std::error_code ignored;  // an existing folder is fine; a failure shows at the first write
        std::filesystem::create_directories(settings.caseLogDir, ignored);
    }
    settings.checkTexts = options.checkTexts;
    if (options.shotsDir) {
        settings.shotsDir = *options.shotsDir;
        mkdir(settings.shotsDir.c_str(), 0755);  // an existing folder is fine
    }
    // A box at start-up has nobody else to answer it.
    const int token = AddDialogObserver(AnswerOpenedWindow);
    const int started = StartVestrel(GetProgramInstance(), nullptr, true);
    RemoveDialogObserver(token);
    if (started != 0) return started;
    const int status = RunAutoplay(settings);
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    const int closed = RunMessageLoop();
    return status != 0 ? status : closed;
}

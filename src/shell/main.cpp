// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Vestrel: the command line, the display, the Qt application, then
// the game's entry (or a screenshot run).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entry.h"
#include "autoplay/AutoplayProgram.h"
#include "autoplay/WatchGame.h"
#include "MainWindow.h"
#include "Screenshot.h"
#include "StartupOptions.h"
#include "Watching.h"
#include "model/GameRandom.h"
#include "platform/Windows.h"

namespace {

// Qt's messages while the application starts, held back until it is known
// whether the display opened.
std::vector<std::string> HeldMessages;

// Qt ends the program (status 134) when the display it was given cannot be
// opened. Until the application is up, that failure gives the same one line
// and status 2 as no display at all.
void StartingMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", DisplayNotOpenedReason(std::getenv("DISPLAY")).c_str());
        std::fflush(stderr);
        std::_Exit(2);
    }
    HeldMessages.push_back(text.toStdString());
}

void ReleaseHeldMessages() {
    qInstallMessageHandler(nullptr);
    for (const std::string& line : HeldMessages) std::fprintf(stderr, "%s\n", line.c_str());
    HeldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
    const StartupOptions options = ParseStartupOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "vestrel: %s\n%s", options.error.c_str(), StartupUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(StartupUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", MAIN_WINDOW_CAPTION);
        return 0;
    }
    if (auto reason = NoDisplayReason(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                      std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", reason->c_str());
        return 2;
    }
    qInstallMessageHandler(StartingMessages);
    QApplication app(argc, argv);
    ReleaseHeldMessages();
    if (options.seed) SetFixedSeed(*options.seed);
    if (options.screenshotFile) return RunScreenshot(options.screenshotFile->c_str());
    if (options.autoplayGames) return RunAutoplayProgram(options);
    SetGameWatcher(WatchGame);
    return VestrelMain(GetProgramInstance(), nullptr, "", SW_SHOWNORMAL);
}

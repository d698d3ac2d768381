// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Vestrel: the command line, the display, the Qt application, then
// the game's entry (or a screenshot run).
#include <unistd.h>
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entry.h"
#include "autoplay/AutoplayProgram.h"
#include "autoplay/WatchGame.h"
#include "MainWindow.h"
#include "Relaunch.h"
#include "Screenshot.h"
#include "StartZoom.h"
#include "StartupOptions.h"
#include "Watching.h"
#include "model/GameRandom.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Zoom.h"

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

// The settings file's place, found before the windowing layer starts (the
// game finds it again in its entry); empty when the program's file is unknown.
const char* SettingsPathBeforeStart() {
    char programFile[PATH_WIDTH];
    const ssize_t length = readlink("/proc/self/exe", programFile, sizeof programFile - 1);
    if (length <= 0) return "";
    programFile[length] = '\0';
    return BuildPaths(programFile) ? IniPath : "";
}

// The first start: the largest zoom at which the largest dialog fits the
// screen's available area is kept in the settings, and the program starts
// again at it when that is not 100 %.
int FitZoomToScreen(const char* iniPath) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const QRect area = screen->availableGeometry();
    const int percent = FittingZoomPercent(area.width(), area.height());
    if (*iniPath) WriteZoomSetting(iniPath, percent);
    return percent == RunningZoomPercent() ? 0 : Relaunch(percent);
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
    KeepCommandLine(argc, argv);
    const bool toolRun = options.screenshotFile || options.autoplayGames;
    const StartZoom zoom = ChooseStartZoom(options.zoomPercent, toolRun, SettingsPathBeforeStart());
    ApplyZoomScaleFactor(zoom.percent);
    qInstallMessageHandler(StartingMessages);
    QApplication app(argc, argv);
    ReleaseHeldMessages();
    if (zoom.fitToScreen)
        if (const int failed = FitZoomToScreen(IniPath)) return failed;
    if (options.seed) SetFixedSeed(*options.seed);
    if (options.screenshotFile) return RunScreenshot(options.screenshotFile->c_str());
    if (options.autoplayGames) return RunAutoplayProgram(options);
    SetGameWatcher(WatchGame);
    const int status = VestrelMain(GetProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    // A new zoom was chosen: the game in progress is saved, the settings say the zoom.
    if (TakeRelaunchRequest()) return Relaunch(std::nullopt);
    return status;
}

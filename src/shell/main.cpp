// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Vestrel: the command line, the display, the Qt application, then
// the game's entry (or a screenshot run).
#include <unistd.h>
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Entry.h"
#include "MainWindow.h"
#include "GameKeeping.h"
#include "Relaunch.h"
#include "Screenshot.h"
#include "SingleGame.h"
#include "StartZoom.h"
#include "StartupOptions.h"
#include "Watching.h"
#include "autoplay/AutoplayProgram.h"
#include "autoplay/WatchGame.h"
#include "model/GameRandom.h"
#include "platform/Gdi.h"
#include "platform/Windows.h"
#include "saving/SaveFile.h"
#include "services/Language.h"
#include "services/Paths.h"
#include "services/Zoom.h"

namespace {

// Qt's messages while the application starts, held back until it is known
// whether the display opened.
std::vector<std::string> HeldMessages;

// The display Qt is to open: the command line's -display, else $DISPLAY.
const char* DisplayName = nullptr;

// Qt ends the program (status 134) when the display it was given cannot be
// opened. Until the application is up, that failure gives the same one line
// and status 2 as no display at all.
void StartingMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", DisplayNotOpenedReason(DisplayName).c_str());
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

// The game kept in the folder is played by one copy at a time. Returns the
// exit status when this start ends here: another copy plays the game (its
// window was brought to the front, or the player is told). A second
// automatic play keeps a game of its own instead.
std::optional<int> ClaimTheGame(bool automaticPlay, bool* ownSave) {
    if (!SavedGamePath[0]) return std::nullopt;
    switch (ClaimSavedGame(SavedGamePath, !automaticPlay)) {
        case GameClaim::Ours:
        case GameClaim::NoLock:
            return std::nullopt;
        case GameClaim::Taken:
            SetSavedGameName(PrivateSavedGameName().c_str());
            *ownSave = true;
            std::fprintf(stderr,
                         "vestrel: another copy plays the game kept in this folder; this automatic play "
                         "keeps its own game apart\n");
            return std::nullopt;
        case GameClaim::Raised:
            std::fprintf(stderr, "vestrel: the game is already open; its window was brought to the front\n");
            return 0;
        case GameClaim::Unanswered:
            break;
    }
    const std::string text =
        std::string("A game of Vestrel is already open with the game kept in ") + SavedGamePath +
        ", and its window could not be brought to the front.\n\nOnly one window plays that "
        "game at a time: please go on in the open one.";
    MessageBox(nullptr, text.c_str(), "Vestrel", MB_OK | MB_ICONINFORMATION);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    StartupOptions options = ParseStartupOptions(argc, argv);
    // A wrong command line and the help are told in the player's language,
    // read again once it is known.
    if (!options.error.empty() || options.help) {
        StartLanguage(options.language, SettingsPathBeforeStart());
        options = ParseStartupOptions(argc, argv);
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "vestrel: %s\n%s", options.error.c_str(), StartupUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(StartupUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(StartupVersion().c_str(), stdout);
        return 0;
    }
    DisplayName = options.qtDisplay ? options.qtDisplay->c_str() : std::getenv("DISPLAY");
    const char* platform = options.qtPlatform ? options.qtPlatform->c_str() : std::getenv("QT_QPA_PLATFORM");
    if (auto reason = NoDisplayReason(platform, DisplayName, std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", reason->c_str());
        return 2;
    }
    KeepCommandLine(argc, argv);
    const bool toolRun = options.screenshotFile || options.autoplayGames;
    const StartZoom zoom = ChooseStartZoom(options.zoomPercent, toolRun, SettingsPathBeforeStart());
    ApplyZoomScaleFactor(zoom.percent);
    qInstallMessageHandler(StartingMessages);
    QApplication app(argc, argv);  // reads Qt's own options (-platform, -style, ...) and takes them out
    // Matches the window to its desktop entry (its icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vestrel.Vestrel"));
    PrepareFontsAhead();
    StartLanguage(options.language, IniPath);
    ReleaseHeldMessages();
    if (zoom.fitToScreen)
        if (const int failed = FitZoomToScreen(IniPath)) return failed;
    if (options.seed) SetFixedSeed(*options.seed);
    if (options.screenshotFile) return RunScreenshot(options.screenshotFile->c_str());
    const SavedGameClaimScope claim;
    bool ownSave = false;
    if (const auto ended = ClaimTheGame(options.autoplayGames.has_value(), &ownSave)) return *ended;
    if (options.autoplayGames) {
        const int status = RunAutoplayProgram(options);
        WriteSavedGameNow();  // no write of it still under way
        if (ownSave) RemoveSavedFile(SavedGamePath);  // nobody takes up a game kept apart
        return status;
    }
    SetGameWatcher(WatchGame);
    const int status = VestrelMain(GetProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    WriteSavedGameNow();  // what the last command left, before the program ends
    // A new zoom was chosen: the game in progress is saved, the settings say the zoom.
    // The new start claims the game afresh (the same process after the exec).
    if (TakeRelaunchRequest()) {
        ReleaseSavedGame();
        return Relaunch(std::nullopt);
    }
    return status;
}

// Starts Vestrel: the Qt application, the tool options, then the game's entry.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "Entry.h"
#include "MainWindow.h"
#include "Screenshot.h"
#include "StartupOptions.h"
#include "model/GameRandom.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"

int main(int argc, char** argv) {
    if (auto reason = NoDisplayReason(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                      std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", reason->c_str());
        return 2;
    }
    QApplication app(argc, argv);
    const StartupOptions options = ParseStartupOptions(argc, argv);
    if (options.seed) SetFixedSeed(*options.seed);

    if (!options.screenshotFile) return VestrelMain(GetProgramInstance(), nullptr, "", SW_SHOWNORMAL);

    // A screenshot run has nobody to answer a box: each is taken as read.
    AddDialogObserver([](const OpenedWindow& opened) {
        if (opened.kind == OpenedKind::MessageBox) PressDialogButton(opened.hwnd, IDOK);
    });
    int status = StartVestrel(GetProgramInstance(), nullptr);
    if (status != 0) return status;
    if (!SaveClientAreaPng(MainWindow, options.screenshotFile->c_str())) {
        std::fprintf(stderr, "vestrel: cannot write the screenshot %s\n", options.screenshotFile->c_str());
        DestroyWindow(MainWindow);
        return 1;
    }
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    return RunMessageLoop();
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Screenshot.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "Entry.h"
#include "MainWindow.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"

namespace {

// The picture format named by the file's extension when Qt can write it
// (".bmp" and ".ppm" are uncompressed), PNG otherwise.
QByteArray FormatFor(const QString& fileName) {
    // The suffix is lowercased before lookup, so "shot.BMP" is written as BMP; a name with no
    // extension gives an empty suffix and falls to PNG.
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix)) return suffix;
    return "png";
}

bool SaveScreenshot(const char* fileName) {
    const QImage image = GrabWindowImage(MainWindow);
    const QString name = QString::fromUtf8(fileName);
    // The format is passed explicitly, so the extension that FormatFor accepted decides the
    // encoding; a null grab fails without writing anything.
    return !image.isNull() && image.save(name, FormatFor(name).constData());
}

}  // namespace

int RunScreenshot(const char* fileName) {
    // Registered before StartVestrel, so every message box opened during start-up is answered OK
    // instead of stalling the run.
    AddDialogObserver([](const OpenedWindow& opened) {
        if (opened.kind == OpenedKind::MessageBox) PressDialogButton(opened.hwnd, IDOK);
    });
    const int status = StartVestrel(GetProgramInstance(), nullptr);
    if (status != 0) return status;
    if (!SaveScreenshot(fileName)) {
        std::fprintf(stderr, "vestrel: cannot write the screenshot %s\n", fileName);
        // On failure the window is destroyed directly and 1 is returned without running the
        // message loop.
        DestroyWindow(MainWindow);
        return 1;
    }
    // The window is closed by its usual message, and the loop's return becomes the exit status.
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    return RunMessageLoop();
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QDialog of a dialog window: its events become messages to the dialog
// procedure; Esc sends IDCANCEL, the close box and Alt+F4 WM_CLOSE (which
// becomes IDCANCEL), Enter the default button; any other key no control
// took is WM_KEYDOWN to the procedure. Tab and Shift+Tab go round the
// dialog's Tab stops (DialogNavigation.h). A dialog is never left minimized:
// some window managers offer minimize on every window whatever it asks for,
// and a minimized modal dialog would hide the whole game.
#include <QDialog>

#include "platform/Types.h"

class DialogWidget : public QDialog {
public:
    explicit DialogWidget(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    void PaintDialogFrame(HWND h);
};

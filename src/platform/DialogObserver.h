// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialog observer: tests and automatic play are told of every dialog,
// message box and help window as it opens (from inside its modal loop), and
// drive it through its controls. It is the only way to drive modal dialogs
// without a person at the keyboard.
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "Types.h"

enum class OpenedKind { Dialog, MessageBox, Help };

struct OpenedWindow {
    OpenedKind kind;
    HWND hwnd;
    std::string resourceName;  // the dialog template's name or number, when known
    std::string caption;
    std::string text;  // a message box's text
    UINT style;        // a message box's MB_ flags
};

using DialogObserverFn = std::function<void(const OpenedWindow&)>;

// Observers are called in the order they were added. Returns a token for
// RemoveDialogObserver.
int AddDialogObserver(DialogObserverFn observer);
void RemoveDialogObserver(int token);

// Clicks the control `id` of a dialog (it must be enabled and visible), or
// the button with that result id (IDOK, IDCANCEL ...) of a message box.
// Returns false when there is no such enabled button.
bool PressDialogButton(HWND dialog, int id);
// Sends WM_COMMAND with the id to the dialog procedure, as a menu or an
// accelerator would.
LRESULT SendDialogCommand(HWND dialog, int id);
// The text of a control, or the caption of the dialog for id 0.
std::string DialogItemText(HWND dialog, int id);
// The window as painted now (the client area of a class window).
QImage GrabWindowImage(HWND hwnd);
// Saves that picture as a PNG file; false when there is no picture or the
// file cannot be written.
bool SaveWindowImage(HWND hwnd, const char* fileName);
// True once EndDialog was called on the dialog (while it still exists).
bool DialogHasEnded(HWND dialog);
// Dialogs, boxes and help windows open now, the newest last.
std::vector<HWND> OpenModalWindows();

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

// Returns FALSE, leaving the clipboard as it was, when there is no clipboard or no text. Otherwise
// the text is read as UTF-8.
BOOL SetClipboardText(LPCSTR text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !text) return FALSE;
    clipboard->setText(QString::fromUtf8(text));
    return TRUE;
}

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Scores list as the player sees and clicks it in the open dialog.
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "platform/Windows.h"
#include "setup/Scores.h"

// The list widget under the middle of the Scores list of the open dialog.
inline QListWidget* ScoresListWidget(HWND dialog) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, SCORES_LIST), &r);
    POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(dialog, &middle);
    QWidget* at = QApplication::activeModalWidget()->childAt(middle.x, middle.y);
    while (at && !qobject_cast<QListWidget*>(at)) at = at->parentWidget();
    return qobject_cast<QListWidget*>(at);
}

// Clicks a line of the list, as a player does: it is selected and the
// dialog is told. False when there is no such line.
inline bool ClickScoresLine(HWND dialog, int row) {
    QListWidget* list = ScoresListWidget(dialog);
    if (!list || !list->item(row)) return false;
    const QRect line = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    return SendDlgItemMessage(dialog, SCORES_LIST, LB_GETCURSEL, 0, 0) == row;
}

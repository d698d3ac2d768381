// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputObserver.h"

#include <QApplication>
#include <QEvent>
#include <map>

namespace {

// Keyed by token; tokens only grow, so the map tells observers in the order they were added.
std::map<int, InputObserverFn> Observers;
int NextToken = 1;

// spontaneous() is false for events the program sends or posts itself, so only presses that come
// from the window system count.
bool IsPress(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return event->spontaneous();
        default:
            return false;
    }
}

class PressFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsPress(event) || Observers.empty()) return false;
        bool taken = false;
        // An observer may remove itself (or another) while it is told.
        const auto told = Observers;
        // Each observer still registered is told, even after an earlier one took the press; one
        // removed in the meantime is skipped.
        for (const auto& [token, observer] : told)
            if (Observers.count(token) && observer()) taken = true;
        return taken;
    }
};

void InstallFilterOnce() {
    static PressFilter* filter = nullptr;
    // Retried on each add until the application object exists.
    if (filter || !qApp) return;
    filter = new PressFilter;
    qApp->installEventFilter(filter);
}

}  // namespace

int AddInputObserver(InputObserverFn observer) {
    InstallFilterOnce();
    const int token = NextToken++;
    Observers[token] = std::move(observer);
    return token;
}

void RemoveInputObserver(int token) { Observers.erase(token); }

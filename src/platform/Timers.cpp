// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timers: a QTimer per (window, id), delivering WM_TIMER to the window.
#include "Testing.h"
#include "Window.h"
#include "internal/Objects.h"

namespace {
// One switch for every window; SetTimer checks it on each call.
bool TimersAvailable = true;
}

void SetTimersAvailable(bool available) { TimersAvailable = available; }

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TimerProc proc) {
    WindowObject* w = LiveWindow(hwnd);
    // Id 0 is refused, and 0 is also the failure result.
    if (!w || !w->widget || !TimersAvailable || id == 0) return 0;
    // operator[] makes an empty slot for a new id; an existing timer for this window and id is
    // reused, and disconnecting it drops the old callback, so setting a timer again replaces it
    // rather than adding a second delivery.
    QPointer<QTimer>& slot = w->timers[id];
    if (!slot) slot = new QTimer(w->widget);
    slot->disconnect();
    // Clamped because QTimer takes an int interval.
    slot->setInterval(static_cast<int>(std::min<UINT>(elapse, 0x7FFFFFFF)));
    QObject::connect(slot.data(), &QTimer::timeout, [hwnd, id, proc] {
        // A timeout after the window is gone is ignored.
        if (!LiveWindow(hwnd)) return;
        if (proc)
            proc(hwnd, WM_TIMER, id, 0);
        else
            SendMessage(hwnd, WM_TIMER, id, 0);
    });
    slot->start();
    return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return FALSE;
    auto it = w->timers.find(id);
    if (it == w->timers.end()) return FALSE;
    // The QPointer is null if the timer was already deleted with its widget; the entry is erased
    // either way.
    if (it->second) {
        it->second->stop();
        it->second->deleteLater();
    }
    w->timers.erase(it);
    return TRUE;
}

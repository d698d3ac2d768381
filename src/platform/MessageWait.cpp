// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageWait.h"

#include <QEventLoop>
#include <QTimer>
#include <vector>

namespace {

struct Wait {
    QEventLoop* loop;
    bool ended;
};
// Every wait now running, innermost last; each entry lives on its caller's stack and is erased
// before that call returns.
std::vector<Wait*> Waits;

}  // namespace

BOOL WaitMessages(UINT milliseconds) {
    QEventLoop loop;
    Wait wait{&loop, false};
    Waits.push_back(&wait);
    QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
    std::erase(Waits, &wait);
    return wait.ended ? FALSE : TRUE;
}

void EndMessageWaits() {
    // An outer wait that is ended returns only after the waits nested inside it do.
    for (Wait* wait : Waits) {
        wait->ended = true;
        wait->loop->quit();
    }
}

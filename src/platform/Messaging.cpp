// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sending and posting messages, and the message loop.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <mutex>
#include <optional>

#include "Dialogs.h"
#include "Testing.h"
#include "Window.h"
#include "internal/Objects.h"

namespace {

const QEvent::Type PostedMessageType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type QuitType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type FreeType = static_cast<QEvent::Type>(QEvent::registerEventType());

struct PostedMessage : QEvent {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    PostedMessage(HWND h, UINT m, WPARAM w, LPARAM l)
        : QEvent(PostedMessageType), hwnd(h), msg(m), wParam(w), lParam(l) {}
};

// Frees a destroyed window's object once nothing on the stack can use it,
// delivered or not.
struct FreeWindow : QEvent {
    WindowObject* w;
    explicit FreeWindow(WindowObject* o) : QEvent(FreeType), w(o) {}
    ~FreeWindow() override { delete w; }
};

std::optional<int> QuitRequest;
bool LoopRunning = false;

// One receiver for every posted message, so they keep their order.
class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == PostedMessageType) {
            auto* m = static_cast<PostedMessage*>(e);
            if (LiveWindow(m->hwnd)) SendMessage(m->hwnd, m->msg, m->wParam, m->lParam);
            return true;
        }
        if (e->type() == QuitType) {
            if (LoopRunning && QuitRequest) QCoreApplication::exit(*QuitRequest);
            return true;
        }
        if (e->type() == FreeType) return true;
        return QObject::event(e);
    }
};

Dispatcher* TheDispatcher() {
    static Dispatcher* d = new Dispatcher;
    return d;
}

}  // namespace

LRESULT CallWindow(WindowObject* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (w->kind) {
        case WindowKind::ClassWindow:
            return w->wndProc ? w->wndProc(w, msg, wParam, lParam) : DefWindowProc(w, msg, wParam, lParam);
        case WindowKind::Dialog: {
            INT_PTR r = w->dlgProc ? w->dlgProc(w, msg, wParam, lParam) : 0;
            if (r || msg == WM_CTLCOLOR || msg == WM_INITDIALOG) return r;
            if (msg == WM_CLOSE) {
                // As the Cancel button would, unless that button is disabled; the
                // procedure alone decides whether the dialog ends.
                HWND cancel = GetDlgItem(w, IDCANCEL);
                if (!cancel || IsWindowEnabled(cancel))
                    PostMessage(w, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                reinterpret_cast<LPARAM>(cancel));
                return 0;
            }
            return DefWindowProc(w, msg, wParam, lParam);
        }
        case WindowKind::Control:
            return ControlMessage(w, msg, wParam, lParam);
        case WindowKind::MessageBox:
        case WindowKind::Help:
            return DefWindowProc(w, msg, wParam, lParam);
    }
    return 0;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return 0;
    return CallWindow(w, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!LiveWindow(hwnd)) return FALSE;
    QCoreApplication::postEvent(TheDispatcher(), new PostedMessage(hwnd, msg, wParam, lParam));
    return TRUE;
}

void NotifyParent(WindowObject* control, WORD code) {
    if (!control->parent) return;
    SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(control->id, code),
                reinterpret_cast<LPARAM>(control));
}

void PostQuitMessage(int exitCode) {
    QuitRequest = exitCode;
    QCoreApplication::postEvent(TheDispatcher(), new QEvent(QuitType));
}

int RunMessageLoop() {
    if (!QuitRequest) {
        LoopRunning = true;
        QApplication::exec();
        LoopRunning = false;
    }
    int code = QuitRequest.value_or(0);
    QuitRequest.reset();
    return code;
}

// The dispatcher WakeIdleProcedure wakes, under a lock that other threads
// take too; it is forgotten as the application ends, before it goes.
// Neither is ever destroyed: a thread may still wake it while the process exits.
static std::mutex& IdleDispatcherGuard() {
    static auto* guard = new std::mutex;
    return *guard;
}
static QAbstractEventDispatcher* IdleDispatcher = nullptr;

static void ForgetIdleDispatcher() {
    const std::lock_guard lock(IdleDispatcherGuard());
    IdleDispatcher = nullptr;
}

void SetIdleProcedure(void (*procedure)()) {
    static QMetaObject::Connection connection;
    QObject::disconnect(connection);
    ForgetIdleDispatcher();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!procedure || !dispatcher) return;
    {
        const std::lock_guard lock(IdleDispatcherGuard());
        IdleDispatcher = dispatcher;
    }
    qAddPostRoutine(ForgetIdleDispatcher);
    connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [procedure] {
        // Not again from inside itself (a box it opened runs a loop of its own).
        static bool running = false;
        if (running) return;
        running = true;
        procedure();
        running = false;
    });
}

void WakeIdleProcedure() {
    const std::lock_guard lock(IdleDispatcherGuard());
    if (IdleDispatcher) IdleDispatcher->wakeUp();  // thread-safe in Qt
}

void FreeWindowObjectLater(WindowObject* w) {
    QCoreApplication::postEvent(TheDispatcher(), new FreeWindow(w));
}

void PumpMessages() {
    // A few rounds: a delivered message may post the next one.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

std::optional<int> TakeQuitRequest() {
    std::optional<int> code = QuitRequest;
    QuitRequest.reset();
    return code;
}

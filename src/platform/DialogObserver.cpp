// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Telling observers of opened dialogs and driving dialogs for them.
#include "DialogObserver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <map>

#include "Dialogs.h"
#include "Window.h"
#include "internal/Objects.h"

namespace {

// Observers by token. Tokens only grow, so map order is the order in which observers were added.
std::map<int, DialogObserverFn>& Observers() {
    static std::map<int, DialogObserverFn> observers;
    return observers;
}
// Modal windows in the order pushed. Entries may outlive their windows and are filtered when read.
std::vector<HWND>& Modals() {
    static std::vector<HWND> modals;
    return modals;
}

}  // namespace

// Tokens start at 1 and are never handed out twice.
int AddDialogObserver(DialogObserverFn observer) {
    static int next = 1;
    Observers()[next] = std::move(observer);
    return next++;
}

void RemoveDialogObserver(int token) { Observers().erase(token); }

void PushModal(HWND hwnd) { Modals().push_back(hwnd); }
// Removes every entry for the window, so a window pushed twice is cleared by one pop.
void PopModal(HWND hwnd) { std::erase(Modals(), hwnd); }

std::vector<HWND> OpenModalWindows() {
    std::vector<HWND> open;
    for (HWND h : Modals())
        if (LiveWindow(h)) open.push_back(h);
    return open;
}

// Builds the description once and passes it to each observer. Only message boxes fill in text and
// style; other kinds leave those fields at their zero values.
void NotifyOpened(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return;
    OpenedWindow info{};
    info.hwnd = hwnd;
    info.resourceName = w->resourceName;
    info.caption = WindowTextOf(w).toStdString();
    if (w->kind == WindowKind::MessageBox) {
        info.kind = OpenedKind::MessageBox;
        if (auto* box = qobject_cast<QMessageBox*>(w->widget.data())) info.text = box->text().toStdString();
        info.style = w->style;
    } else {
        info.kind = w->kind == WindowKind::Help ? OpenedKind::Help : OpenedKind::Dialog;
    }
    // A copy: an observer may add or remove observers.
    auto observers = Observers();
    for (auto& [token, fn] : observers) {
        // An observer may close the window, and then the remaining observers are skipped.
        if (!LiveWindow(hwnd)) break;
        fn(info);
    }
}

// Message box buttons are matched by their vestrelId property. A dialog's control must be a live,
// enabled, visible button, and it is clicked through BM_CLICK.
bool PressDialogButton(HWND dialog, int id) {
    WindowObject* w = LiveWindow(dialog);
    if (!w) return false;
    if (w->kind == WindowKind::MessageBox) {
        auto* box = qobject_cast<QMessageBox*>(w->widget.data());
        if (!box) return false;
        for (QAbstractButton* b : box->buttons()) {
            if (b->property("vestrelId").toInt() == id) {
                b->click();
                return true;
            }
        }
        return false;
    }
    HWND control = GetDlgItem(dialog, id);
    WindowObject* c = LiveWindow(control);
    if (!c || c->control != ControlClass::Button || !c->widget || !c->widget->isEnabled() ||
        !c->widget->isVisible())
        return false;
    SendMessage(control, BM_CLICK, 0, 0);
    return true;
}

LRESULT SendDialogCommand(HWND dialog, int id) {
    return SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::string DialogItemText(HWND dialog, int id) {
    // Id 0 names the dialog itself; a missing control gives an empty string.
    WindowObject* w = LiveWindow(id == 0 ? dialog : GetDlgItem(dialog, id));
    return w ? WindowTextOf(w).toStdString() : std::string();
}

bool DialogHasEnded(HWND dialog) {
    WindowObject* w = LiveWindow(dialog);
    // Any kind of window other than a dialog always answers false.
    return w && w->kind == WindowKind::Dialog && w->ended;
}

QImage GrabWindowImage(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget) return QImage();
    return w->widget->grab().toImage();
}

bool SaveWindowImage(HWND hwnd, const char* fileName) {
    const QImage image = GrabWindowImage(hwnd);
    // A null picture, a null name or an empty name gives false.
    if (image.isNull() || !fileName || !*fileName) return false;
    return image.save(QString::fromUtf8(fileName), "PNG");
}

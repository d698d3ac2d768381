// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Menus: a JSON menu resource becomes a QMenuBar whose items send WM_COMMAND.
#include "Menus.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "TemplateTexts.h"
#include "Window.h"
#include "internal/DeferredIcons.h"
#include "internal/Objects.h"

namespace {

// The bar's own items are depth 0, so a resource with submenus nested more than four deep below
// the bar is refused as a whole.
constexpr int MaxDepth = 4;

// Returns false on the first bad entry (not an object, id outside 0..65535, too deep); what it
// already added stays parented under into, for the caller to delete.
bool AddItems(MenuObject* m, QWidget* into, const QJsonArray& items, int depth) {
    if (depth > MaxDepth) return false;
    for (const QJsonValue& v : items) {
        if (!v.isObject()) return false;
        const QJsonObject item = v.toObject();
        if (item.value(QLatin1String("separator")).toBool()) {
            // A separator placed directly on the bar is dropped, as only a QMenu takes one here.
            if (auto* menu = qobject_cast<QMenu*>(into)) menu->addSeparator();
            continue;
        }
        const QString english = item.value(QLatin1String("text")).toString();
        const QString text = MenuText(english);
        // Any object with an "items" key becomes a submenu; its id, if any, is not read.
        if (item.contains(QLatin1String("items"))) {
            QMenu* sub = new QMenu(text, into);
            if (auto* bar = qobject_cast<QMenuBar*>(into))
                bar->addMenu(sub);
            else
                static_cast<QMenu*>(into)->addMenu(sub);
            if (!AddItems(m, sub, item.value(QLatin1String("items")).toArray(), depth + 1)) return false;
            continue;
        }
        // A missing or non-integer id reads as -1 and fails the range check.
        const int id = item.value(QLatin1String("id")).toInt(-1);
        if (id < 0 || id > 65535) return false;
        auto* action = new QAction(text, into);
        // As the menu shows it after a tab, the item's key: "&Hint\tCtrl+H".
        const qsizetype tab = english.indexOf(QLatin1Char('\t'));
        // From "&Hint\tCtrl+H" the text after the tab, Ctrl+H, becomes the shortcut; it is read
        // from the text before MenuText.
        if (tab >= 0) action->setShortcut(QKeySequence(english.mid(tab + 1), QKeySequence::PortableText));
        action->setEnabled(!item.value(QLatin1String("grayed")).toBool());
        into->addAction(action);
        // A duplicate id replaces the earlier entry, so the calls below reach only the last item
        // with that id.
        m->items[static_cast<UINT>(id)] = action;
        QObject::connect(action, &QAction::triggered, [m, id] {
            // Checked at click time, since the menu or its owner may be gone by then; lParam 0
            // marks the command as coming from a menu.
            if (LiveMenu(m) && LiveWindow(m->owner))
                SendMessage(m->owner, WM_COMMAND, static_cast<WPARAM>(id), 0);
        });
    }
    return true;
}

QAction* ItemOf(HMENU menu, UINT id, UINT flags) {
    // MF_BYPOSITION always finds no item, so the callers below return -1 or 0 for it.
    if (!LiveMenu(menu) || (flags & MF_BYPOSITION)) return nullptr;
    auto it = menu->items.find(id);
    return it == menu->items.end() ? nullptr : it->second.data();
}

}  // namespace

// Reads a menu resource; null when it is not a valid menu.
HMENU MakeMenuFromJson(const QByteArray& json) {
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A parse error or a top level that is not an object gives null; a missing "items" array
    // yields an empty bar.
    if (!doc.isObject()) return nullptr;
    DeferStandardIcons();  // the bar asks for one it shows only when its menus do not fit
    auto* m = new MenuObject;
    auto* bar = new QMenuBar;
    m->bar = bar;
    if (!AddItems(m, bar, doc.object().value(QLatin1String("items")).toArray(), 0)) {
        // Deleting the bar also deletes the submenus and actions parented under it.
        delete bar;
        delete m;
        return nullptr;
    }
    RegisterMenu(m);
    return m;
}

void AttachMenu(HMENU menu, QMainWindow* frame, HWND owner) {
    if (!LiveMenu(menu) || !frame) return;
    menu->owner = owner;
    if (auto* bar = qobject_cast<QMenuBar*>(menu->bar.data())) frame->setMenuBar(bar);
}

HMENU GetMenu(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    return w && LiveMenu(w->menu) ? w->menu : nullptr;
}

int EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    QAction* action = ItemOf(menu, id, flags);
    if (!action) return -1;
    int previous = action->isEnabled() ? static_cast<int>(MF_ENABLED) : static_cast<int>(MF_GRAYED);
    // MF_GRAYED or MF_DISABLED grays the item; flags with neither enable it.
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

int GetMenuState(HMENU menu, UINT id, UINT flags) {
    QAction* action = ItemOf(menu, id, flags);
    if (!action) return -1;
    const UINT state =
        (action->isEnabled() ? MF_ENABLED : MF_GRAYED) | (action->isChecked() ? MF_CHECKED : 0);
    return static_cast<int>(state);
}

int CheckMenuItem(HMENU menu, UINT id, UINT flags) {
    QAction* action = ItemOf(menu, id, flags);
    if (!action) return -1;
    const int previous = action->isChecked() ? static_cast<int>(MF_CHECKED) : static_cast<int>(MF_UNCHECKED);
    action->setCheckable(true);
    action->setChecked((flags & MF_CHECKED) != 0);
    return previous;
}

int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags) {
    QAction* action = ItemOf(menu, id, flags);
    if (!action) {
        // Emptied when there is room, so a missing item never leaves old text in the caller's
        // buffer.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(action->text(), buffer, size);
}

// TRUE only when the window is live and has a live menu.
BOOL DrawMenuBar(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    // The bar redraws itself whenever one of its items changes; drawing it
    // again on every call cost a full menu bar paint per step of play.
    return w && LiveMenu(w->menu) ? TRUE : FALSE;
}

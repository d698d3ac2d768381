// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of windows and of the pictures a window
// paints itself.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

#include "Window.h"
#include "internal/ControlWidgets.h"
#include "internal/Objects.h"

namespace {

// An owner-drawn static stands for a picture its parent paints: a graphic
// named by its text.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(StaticControl* control) : QAccessibleWidget(control, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? static_cast<StaticControl*>(widget())->text() : own;
    }
};

// A radio button marks only its own group, so Qt does not keep its group
// exclusive and would call it a check box: it is told as a radio button.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(RadioControl* control) : QAccessibleWidget(control, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? QString(static_cast<RadioControl*>(widget())->text()).remove(QLatin1Char('&'))
                             : own;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<RadioControl*>(widget())->isChecked();
        return s;
    }
};

// On this desktop Qt names a combo box by its value and leaves its purpose to a
// label relation: a combo the game has named says that name, its value apart.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(ComboControl* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        auto* combo = static_cast<ComboControl*>(widget());
        if (t == QAccessible::Value || (t == QAccessible::Name && combo->accessibleName().isEmpty()))
            return combo->currentText();
        return QAccessibleWidget::text(t);
    }
};

// The voice of a window: a notification whose name is the last thing said.
// Screen readers speak a notification as it shows, so every announcement
// shows it afresh; it takes no room and no input.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
    }
    QString said;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->said : QString();
    }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    if (auto* combo = dynamic_cast<ComboControl*>(object)) return new ComboAccessible(combo);
    if (auto* radio = dynamic_cast<RadioControl*>(object)) return new RadioAccessible(radio);
    auto* control = dynamic_cast<StaticControl*>(object);
    if (!control || control->Type() != SS_OWNERDRAW) return nullptr;
    return new PictureAccessible(control);
}

}  // namespace

void InstallControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

BOOL SetAccessibleName(HWND hwnd, LPCSTR name) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget) return FALSE;
    InstallControlAccessibility();  // a named combo says its name through our interface
    w->widget->setAccessibleName(FromUtf8(name));
    return TRUE;
}

BOOL AnnounceForScreenReader(HWND window, LPCSTR text) {
    WindowObject* w = LiveWindow(window);
    if (!w || !w->widget || !text) return FALSE;
    QWidget* top = w->widget->window();
    // Announcer has no meta-object of its own: findChild would take any widget for it.
    Announcer* announcer = nullptr;
    for (QObject* child : top->children())
        if ((announcer = dynamic_cast<Announcer*>(child))) break;
    if (!announcer) {
        announcer = new Announcer(top);
        announcer->show();  // once: a child made after its window shows starts hidden
    }
    announcer->said = FromUtf8(text);
    if (!QAccessible::isActive()) return TRUE;  // nobody listens: kept to be read later
    // Shown anew, named anew: a reader that listens for either hears it. The
    // events alone: the widget never really hides, so nothing is repainted.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent named(announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    return TRUE;
}

BOOL SetListItemAccessibleText(HWND list, int index, LPCSTR text) {
    WindowObject* w = LiveWindow(list);
    auto* widget = w ? qobject_cast<QListWidget*>(w->widget.data()) : nullptr;
    QListWidgetItem* item = widget && text ? widget->item(index) : nullptr;
    if (!item) return FALSE;
    item->setData(Qt::AccessibleTextRole, FromUtf8(text));
    return TRUE;
}

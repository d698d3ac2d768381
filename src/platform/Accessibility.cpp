// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of windows and of the pictures a window
// paints itself.
#include <QAccessible>
#include <QAccessibleWidget>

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

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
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
    w->widget->setAccessibleName(FromUtf8(name));
    return TRUE;
}

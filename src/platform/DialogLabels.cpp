// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/DialogLabels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "internal/DialogControls.h"

namespace {

// The name a control got from its label, to tell it from one the program set.
const char* const LabelNameProperty = "vestrelLabelName";

// Slack, in pixels, for a label's place.
constexpr int NEAR = 8;

bool NamedByLabel(WindowObject* c) {
    return c->control == ControlClass::Edit || c->control == ControlClass::ComboBox ||
           c->control == ControlClass::ListBox;
}

bool TakesFocus(WindowObject* c) {
    if (c->control == ControlClass::Static) return (c->style & WS_TABSTOP) != 0;
    return c->control != ControlClass::None && !IsGroupBox(c);
}

QString LabelText(WindowObject* c) {
    if (auto* label = qobject_cast<QLabel*>(c->widget.data())) return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(c->widget.data())) return box->title();
    return QString();
}

// The text as shown: "&&" is an ampersand, a single '&' marks the Alt letter.
QString WithoutAltMark(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        shown += text[i];
    }
    return shown.simplified();
}

bool StandsAsLabelOf(WindowObject* label, WindowObject* control) {
    const QRect l = label->widget->geometry(), c = control->widget->geometry();
    const bool sameLine = l.top() <= c.bottom() && c.top() <= l.bottom();
    if (sameLine && l.right() <= c.left() + NEAR / 2) return true;
    return l.bottom() <= c.top() + NEAR / 2 && std::abs(l.left() - c.left()) <= NEAR;
}

bool Holds(WindowObject* box, WindowObject* control) {
    return box->widget->geometry().contains(control->widget->geometry());
}

// The nearest group box before the control in the template that holds it.
WindowObject* GroupBoxAround(WindowObject* dialog, size_t index) {
    for (size_t i = index; i-- > 0;) {
        WindowObject* c = dialog->children[i];
        if (LiveWindow(c) && IsGroupBox(c) && Holds(c, dialog->children[index])) return c;
    }
    return nullptr;
}

QString NameFromLabels(WindowObject* dialog, size_t index) {
    if (index == 0) return QString();
    WindowObject* control = dialog->children[index];
    WindowObject* before = dialog->children[index - 1];
    if (!LiveWindow(before) || !before->widget) return QString();
    if (IsGroupBox(before)) return Holds(before, control) ? WithoutAltMark(LabelText(before)) : QString();
    if (!IsTextStatic(before) || !StandsAsLabelOf(before, control)) return QString();
    QString name = WithoutAltMark(LabelText(before));
    if (WindowObject* box = GroupBoxAround(dialog, index)) {
        const QString group = WithoutAltMark(LabelText(box));
        if (!group.isEmpty() && !name.isEmpty()) name = group + QLatin1Char(' ') + name;
    }
    return name;
}

void NameByLabel(WindowObject* dialog, size_t index) {
    QWidget* widget = dialog->children[index]->widget;
    const QString given = widget->property(LabelNameProperty).toString();
    if (!widget->accessibleName().isEmpty() && widget->accessibleName() != given) return;
    const QString name = NameFromLabels(dialog, index);
    if (name == widget->accessibleName()) return;
    widget->setAccessibleName(name);
    widget->setProperty(LabelNameProperty, name);
    // A combo box is told by its value; the field inside it, which has the
    // focus, carries the name.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

}  // namespace

void ConnectDialogLabels(WindowObject* dialog) {
    const std::vector<HWND>& kids = dialog->children;
    for (size_t i = 0; i + 1 < kids.size(); ++i) {
        HWND label = kids[i], next = kids[i + 1];
        if (!LiveWindow(label) || !LiveWindow(next) || !IsTextStatic(label) || (label->style & SS_NOPREFIX))
            continue;
        if (!TakesFocus(next)) continue;
        // A heading over a list is no label: only a label placed as one, or
        // one with an Alt letter, leads to the control.
        if (!StandsAsLabelOf(label, next) && !LabelText(label).contains(QLatin1Char('&'))) continue;
        if (auto* text = qobject_cast<QLabel*>(label->widget.data())) text->setBuddy(next->widget);
    }
    RenameByLabels(dialog);
}

void RenameByLabels(WindowObject* dialog) {
    for (size_t i = 0; i < dialog->children.size(); ++i)
        if (LiveWindow(dialog->children[i]) && dialog->children[i]->widget &&
            NamedByLabel(dialog->children[i]))
            NameByLabel(dialog, i);
}

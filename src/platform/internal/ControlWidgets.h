// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt widgets behind the child controls. Each asks its parent for colours
// (WM_CTLCOLOR) before it paints.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/Types.h"

class PushControl : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The default button has a dark border of its own, apart from the
    // style's focus look.
    void paintEvent(QPaintEvent* e) override;
    // In a class window the arrow keys go on to the window: only a dialog
    // moves between its buttons with them.
    void keyPressEvent(QKeyEvent* e) override;
    // In a dialog the push button with the focus is the default one.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Automatic radio buttons mark themselves within their group on a click;
// plain ones only report the click. In a dialog the arrow keys move to the
// group's next button and click it.
class RadioControl : public QRadioButton {
public:
    explicit RadioControl(bool automatic) : automatic_(automatic) { setAutoExclusive(false); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool automatic_;
};

class CheckControl : public QCheckBox {
public:
    explicit CheckControl(bool automatic) : automatic_(automatic) {}

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool automatic_;
};

// A group box's Alt letter leads to the first Tab stop after it.
class GroupControl : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

// A label's Alt letter (it has one once it labels a control) leads to the
// first Tab stop after it.
class StaticControl : public QLabel {
public:
    explicit StaticControl(DWORD type) : type_(type) {}
    DWORD Type() const { return type_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    DWORD type_;
};

// EM_LIMITTEXT limits what the user types; text the program sets stays whole
// (and, while longer than the limit, can only be shortened by the user).
class EditControl : public QLineEdit {
public:
    explicit EditControl(const QString& text);
    void SetTypingLimit(int limit);
    void SetTextWhole(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int typingLimit_ = 32767;
    void FitLimit() { setMaxLength(std::max<int>(typingLimit_, static_cast<int>(text().size()))); }
};

class ListControl : public QListWidget {
public:
    ListControl(bool sorted, bool useTabStops);
    bool sorted;
    bool useTabStops;
    std::vector<int> tabStops;    // pixels; empty = every defaultTabInterval pixels
    int defaultTabInterval = 64;  // 32 dialog units of the dialog the list is in
    int silent = 0;               // > 0 while the program itself changes the selection
    int NextTabStop(int x) const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ComboControl : public QComboBox {
public:
    explicit ComboControl(bool sorted) : sorted(sorted) {}
    bool sorted;

protected:
    void paintEvent(QPaintEvent* e) override;
};

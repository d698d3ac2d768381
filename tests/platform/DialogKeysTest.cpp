// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard of a dialog, pressed as a person would: Tab stops with one
// stop per radio group, arrow keys within a group, labels that name and lead
// to their controls, and the default push button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "platform/DialogObserver.h"
#include "platform/Window.h"
#include "platform/Windows.h"

namespace {

const char* const KeysTemplate = R"({
  "caption": "Keys", "x": 0, "y": 0, "cx": 240, "cy": 150,
  "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"],
  "controls": [
    {"type": "LTEXT", "id": 5, "text": "&Name", "x": 4, "y": 6, "cx": 30, "cy": 8},
    {"type": "EDITTEXT", "id": 10, "x": 36, "y": 4, "cx": 60, "cy": 12},
    {"type": "GROUPBOX", "id": 20, "text": "&Level", "x": 4, "y": 20, "cx": 60, "cy": 44},
    {"type": "AUTORADIOBUTTON", "id": 21, "text": "One", "x": 8, "y": 30, "cx": 50, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "AUTORADIOBUTTON", "id": 22, "text": "Two", "x": 8, "y": 40, "cx": 50, "cy": 10},
    {"type": "AUTORADIOBUTTON", "id": 23, "text": "Three", "x": 8, "y": 50, "cx": 50, "cy": 10},
    {"type": "GROUPBOX", "id": 30, "text": "&Plain", "x": 70, "y": 20, "cx": 60, "cy": 44, "style": ["WS_GROUP"]},
    {"type": "RADIOBUTTON", "id": 31, "text": "Red", "x": 74, "y": 30, "cx": 50, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "RADIOBUTTON", "id": 32, "text": "Blue", "x": 74, "y": 40, "cx": 50, "cy": 10},
    {"type": "RADIOBUTTON", "id": 33, "text": "Green", "x": 74, "y": 50, "cx": 50, "cy": 10},
    {"type": "AUTOCHECKBOX", "id": 40, "text": "&Check", "x": 140, "y": 20, "cx": 60, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "LTEXT", "id": 45, "text": "Heading", "x": 170, "y": 40, "cx": 60, "cy": 8},
    {"type": "LTEXT", "id": 49, "text": "&Items:", "x": 140, "y": 60, "cx": 60, "cy": 8},
    {"class": "listbox", "id": 50, "x": 140, "y": 70, "cx": 90, "cy": 40, "style": ["LBS_NOTIFY", "WS_BORDER", "WS_TABSTOP"]},
    {"type": "GROUPBOX", "id": 60, "text": "&Remarks", "x": 4, "y": 70, "cx": 120, "cy": 40},
    {"type": "EDITTEXT", "id": 61, "x": 10, "y": 82, "cx": 100, "cy": 12},
    {"type": "DEFPUSHBUTTON", "id": 1, "text": "&OK", "x": 20, "y": 130, "cx": 50, "cy": 14, "style": ["WS_GROUP"]},
    {"type": "PUSHBUTTON", "id": 2, "text": "Cancel", "x": 90, "y": 130, "cx": 50, "cy": 14},
    {"type": "PUSHBUTTON", "id": 3, "text": "&Apply", "x": 160, "y": 130, "cx": 50, "cy": 14}
  ]
})";

using Command = std::pair<int, int>;  // control id, notification
std::vector<Command> Commands;

INT_PTR KeysProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            CheckRadioButton(dlg, 21, 23, 22);
            return TRUE;
        case WM_COMMAND:
            // The plain radio buttons are left as they are: the procedure decides.
            Commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void RunKeys(std::function<void(HWND)> drive) {
    Commands.clear();
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return;
        // Keys, focus and Alt letters belong to the active window.
        QApplication::setActiveWindow(QApplication::activeModalWidget());
        drive(w.hwnd);
        EndDialog(w.hwnd, 0);
    });
    DialogBoxIndirect(nullptr, KeysTemplate, nullptr, KeysProc);
    RemoveDialogObserver(token);
}

QWidget* Dialog() { return QApplication::activeModalWidget(); }

// The control's own widget: the dialog's child in the control's place.
QWidget* WidgetOf(HWND dlg, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    POINT corner{r.left, r.top};
    ScreenToClient(dlg, &corner);
    const QRect place(corner.x, corner.y, r.right - r.left, r.bottom - r.top);
    for (QWidget* w : Dialog()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->geometry() == place) return w;
    ADD_FAILURE() << "no widget for " << id;
    return Dialog();
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Dialog(), static_cast<Qt::Key>(key), modifiers);
}

int FocusId() { return GetDlgCtrlID(GetFocus()); }

bool Checked(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }

TEST(DialogKeys, TabVisitsEachRadioGroupOnceAtItsCheckedButton) {
    struct Case {
        const char* what;
        std::function<void(HWND)> before;
        std::vector<int> forward;  // the focus after each Tab, from the first stop
    } cases[] = {
        {"as opened", [](HWND) {}, {22, 31, 40, 50, 61, 1, 2, 3, 10}},
        {"a plain group's checked button",
         [](HWND dlg) { CheckRadioButton(dlg, 31, 33, 33); },
         {22, 33, 40, 50, 61, 1, 2, 3, 10}},
        {"disabled and hidden controls are skipped",
         [](HWND dlg) {
             EnableWindow(GetDlgItem(dlg, 22), FALSE);
             ShowWindow(GetDlgItem(dlg, 40), SW_HIDE);
             EnableWindow(GetDlgItem(dlg, 2), FALSE);
         },
         {21, 31, 50, 61, 1, 3, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunKeys([&](HWND dlg) {
            c.before(dlg);
            SetFocus(GetDlgItem(dlg, 10));
            std::vector<int> seen;
            for (size_t i = 0; i < c.forward.size(); ++i) {
                Press(Qt::Key_Tab);
                seen.push_back(FocusId());
            }
            EXPECT_EQ(seen, c.forward);
            // Shift+Tab comes back the same way.
            std::vector<int> back;
            for (size_t i = 0; i < c.forward.size(); ++i) {
                Press(Qt::Key_Tab, Qt::ShiftModifier);
                back.push_back(FocusId());
            }
            std::vector<int> expected(c.forward.rbegin() + 1, c.forward.rend());
            expected.push_back(c.forward.back());
            EXPECT_EQ(back, expected);
        });
    }
}

TEST(DialogKeys, ArrowsMoveWithinTheGroupAndClick) {
    RunKeys([](HWND dlg) {
        // Automatic buttons: the focus moves, wrapping, and marks; the
        // procedure hears the click.
        SetFocus(GetDlgItem(dlg, 22));
        Press(Qt::Key_Down);
        EXPECT_EQ(FocusId(), 23);
        EXPECT_TRUE(Checked(dlg, 23));
        EXPECT_FALSE(Checked(dlg, 22));
        Press(Qt::Key_Right);
        EXPECT_EQ(FocusId(), 21);
        EXPECT_TRUE(Checked(dlg, 21));
        EnableWindow(GetDlgItem(dlg, 23), FALSE);
        Press(Qt::Key_Up);
        EXPECT_EQ(FocusId(), 22);  // past the disabled one
        EXPECT_TRUE(Checked(dlg, 22));
        EXPECT_EQ(Commands, (std::vector<Command>{{23, BN_CLICKED}, {21, BN_CLICKED}, {22, BN_CLICKED}}));

        // Plain buttons: the click is told, the marks are the procedure's.
        Commands.clear();
        SetFocus(GetDlgItem(dlg, 31));
        Press(Qt::Key_Left);
        EXPECT_EQ(FocusId(), 33);
        EXPECT_FALSE(Checked(dlg, 33));
        EXPECT_EQ(Commands, (std::vector<Command>{{33, BN_CLICKED}}));
    });
}

TEST(DialogKeys, LabelsNameTheirControlsAndLeadToThemByTheirAltLetters) {
    RunKeys([](HWND dlg) {
        auto name = [&](int id) {
            return QAccessible::queryAccessibleInterface(WidgetOf(dlg, id))->text(QAccessible::Name);
        };
        EXPECT_EQ(name(10), "Name");
        EXPECT_EQ(name(50), "Items:");
        EXPECT_EQ(name(61), "Remarks");
        // A name the program gives stays, whatever the label says later.
        SetAccessibleName(GetDlgItem(dlg, 61), "Own words");
        SetDlgItemText(dlg, 60, "&Notes");
        EXPECT_EQ(name(61), "Own words");
        SetDlgItemText(dlg, 5, "&Surname");
        EXPECT_EQ(name(10), "Surname");

        struct Case {
            int key;
            int focus;  // where the focus goes
        } cases[] = {
            {Qt::Key_S, 10},  // a label: its control
            {Qt::Key_I, 50},
            {Qt::Key_L, 22},  // a group box: its first stop, the checked radio button
            {Qt::Key_P, 31},
        };
        for (const Case& c : cases) {
            SetFocus(GetDlgItem(dlg, 3));
            Press(c.key, Qt::AltModifier);
            EXPECT_EQ(FocusId(), c.focus) << QKeySequence(c.key).toString().toStdString();
        }
        EXPECT_TRUE(Commands.empty());
        // A check box is clicked, a push button pressed.
        Press(Qt::Key_C, Qt::AltModifier);
        Press(Qt::Key_A, Qt::AltModifier);
        for (int wait = 0; wait < 50 && Commands.size() < 2; ++wait)
            QTest::qWait(20);  // a pressed look first
        EXPECT_EQ(Commands, (std::vector<Command>{{40, BN_CLICKED}, {3, BN_CLICKED}}));
        EXPECT_TRUE(Checked(dlg, 40));
    });
}

TEST(DialogKeys, LabelsAndGroupBoxesNeverTakeTheFocus) {
    RunKeys([](HWND dlg) {
        for (int id : {5, 20, 30, 45, 49, 60}) EXPECT_EQ(WidgetOf(dlg, id)->focusPolicy(), Qt::NoFocus) << id;
    });
}

TEST(DialogKeys, TheFocusedPushButtonIsTheDefaultAndLooksIt) {
    RunKeys([](HWND dlg) {
        auto isDefault = [&](int id) { return qobject_cast<QPushButton*>(WidgetOf(dlg, id))->isDefault(); };
        // The darkness of the button's left edge, half way down.
        auto edge = [&](int id) {
            const QImage image = GrabWindowImage(GetDlgItem(dlg, id));
            return qGray(image.pixel(1, image.height() / 2));
        };
        SetFocus(GetDlgItem(dlg, 10));
        EXPECT_TRUE(isDefault(1));
        EXPECT_FALSE(isDefault(2));
        EXPECT_LT(edge(1), 80);
        EXPECT_GT(edge(2), 120);

        SetFocus(GetDlgItem(dlg, 2));
        EXPECT_TRUE(isDefault(2));
        EXPECT_FALSE(isDefault(1));
        EXPECT_LT(edge(2), 80);
        EXPECT_GT(edge(1), 120);
        Press(Qt::Key_Return);
        EXPECT_EQ(Commands, (std::vector<Command>{{2, BN_CLICKED}}));

        // Away from the push buttons the template's default is back.
        SetFocus(GetDlgItem(dlg, 40));
        EXPECT_TRUE(isDefault(1));
        EXPECT_FALSE(isDefault(2));
        Press(Qt::Key_Return);
        EXPECT_EQ(Commands.back(), Command(1, BN_CLICKED));
    });
}

}  // namespace

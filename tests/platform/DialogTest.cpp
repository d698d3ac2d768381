// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialogs from templates, run modally offscreen and driven through the
// dialog observer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../language/MoWriter.h"
#include "language/Translate.h"
#include "platform/DialogObserver.h"
#include "platform/QtWords.h"
#include "platform/TextFit.h"
#include "platform/Windows.h"

namespace {

// The WS_GROUP style on 201, 211 and 301 starts a new radio group at each, so A, B and C form one
// group while X and "plain" stand alone. The list box is sorted and asks for notifications. The
// two push buttons carry IDOK and IDCANCEL, which ProbeProc turns into results 7 and 3.
const char* const ProbeTemplate = R"({
  "caption": "Probe", "x": 10, "y": 10, "cx": 200, "cy": 120,
  "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"],
  "controls": [
    {"type": "LTEXT", "id": 100, "text": "", "x": 4, "y": 4, "cx": 150, "cy": 10},
    {"type": "AUTORADIOBUTTON", "id": 201, "text": "A", "x": 4, "y": 20, "cx": 40, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "AUTORADIOBUTTON", "id": 202, "text": "B", "x": 4, "y": 30, "cx": 40, "cy": 10},
    {"type": "AUTORADIOBUTTON", "id": 203, "text": "C", "x": 4, "y": 40, "cx": 40, "cy": 10},
    {"type": "AUTORADIOBUTTON", "id": 211, "text": "X", "x": 60, "y": 20, "cx": 40, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "RADIOBUTTON", "id": 301, "text": "plain", "x": 60, "y": 40, "cx": 40, "cy": 10, "style": ["WS_GROUP"]},
    {"type": "AUTOCHECKBOX", "id": 401, "text": "check", "x": 110, "y": 20, "cx": 60, "cy": 10},
    {"class": "listbox", "id": 501, "x": 110, "y": 34, "cx": 80, "cy": 40, "style": ["LBS_SORT", "LBS_NOTIFY"]},
    {"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 40, "y": 100, "cx": 50, "cy": 14},
    {"type": "PUSHBUTTON", "id": 2, "text": "Cancel", "x": 110, "y": 100, "cx": 50, "cy": 14}
  ]
})";

// Command IDs in the order ProbeProc received them. RunProbe clears this, and tests compare it
// only after the dialog has ended.
std::vector<std::string> Commands;

// Commands other than IDOK and IDCANCEL are only recorded, so the dialog stays open for further
// presses. Returning FALSE for every other message leaves it to the default dialog handling.
INT_PTR ProbeProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            SetDlgItemText(dlg, 100, "opened");
            return TRUE;
        case WM_COMMAND:
            Commands.push_back(std::to_string(LOWORD(wParam)));
            if (LOWORD(wParam) == IDOK) EndDialog(dlg, 7);
            if (LOWORD(wParam) == IDCANCEL) EndDialog(dlg, 3);
            return TRUE;
        default:
            return FALSE;
    }
}

// Runs the probe dialog with `drive` called when it opens.
INT_PTR RunProbe(std::function<void(HWND)> drive) {
    // Cleared here so each test sees only the commands of its own dialog.
    Commands.clear();
    // `drive` is captured by reference. This is sound because the observer is removed before
    // RunProbe returns. Message boxes and other opened windows are ignored.
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind == OpenedKind::Dialog) drive(w.hwnd);
    });
    // Blocks until EndDialog runs, with the observer firing while the dialog is open. The result
    // is EndDialog's value, or -1 when the template is refused.
    INT_PTR result = DialogBoxIndirect(nullptr, ProbeTemplate, nullptr, ProbeProc);
    // Removed once the dialog has ended, so a later dialog cannot reach a `drive` that no longer
    // exists.
    RemoveDialogObserver(token);
    return result;
}

TEST(Dialog, ObserverReadsAControlAndPressesAButton) {
    std::string seen;
    INT_PTR result = RunProbe([&](HWND dlg) {
        // Reads the label while the dialog is still open, after ProbeProc's WM_INITDIALOG has set
        // it.
        seen = DialogItemText(dlg, 100);
        // ID 0 reads the dialog's own caption rather than a control.
        EXPECT_EQ(DialogItemText(dlg, 0), "Probe");
        EXPECT_TRUE(PressDialogButton(dlg, IDOK));
    });
    EXPECT_EQ(seen, "opened");
    EXPECT_EQ(result, 7);
    // Pressing OK sends WM_COMMAND with ID 1, which is recorded once before ProbeProc ends the
    // dialog with 7.
    EXPECT_EQ(Commands, std::vector<std::string>{"1"});
    // Once the modal loop has returned, no modal window may be left open.
    EXPECT_TRUE(OpenModalWindows().empty());
}

// Pressing 203 after 201 unchecks 201 because they share a group. 211 stays checked because its
// WS_GROUP style puts it in a separate group.
TEST(Dialog, AutomaticRadioButtonsMarkWithinTheirGroupOnly) {
    RunProbe([](HWND dlg) {
        PressDialogButton(dlg, 211);
        PressDialogButton(dlg, 201);
        PressDialogButton(dlg, 203);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 201), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 203), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 211), BST_CHECKED);  // another group
        // A plain radio button only reports the click.
        PressDialogButton(dlg, 301);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 301), BST_UNCHECKED);
        // CheckRadioButton marks 202 and clears the rest of 201..203. It sends no command, so
        // nothing is added to Commands.
        CheckRadioButton(dlg, 201, 203, 202);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 202), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 203), BST_UNCHECKED);
        PressDialogButton(dlg, 401);
        EXPECT_EQ(IsDlgButtonChecked(dlg, 401), BST_CHECKED);
        SendDialogCommand(dlg, IDCANCEL);
    });
    // Each press reports a command, including the plain radio button and the check box. Cancel
    // adds "2", and the CheckRadioButton call adds nothing.
    EXPECT_EQ(Commands, (std::vector<std::string>{"211", "201", "203", "301", "401", "2"}));
}

TEST(Dialog, DisabledButtonsCannotBePressed) {
    INT_PTR result = RunProbe([](HWND dlg) {
        EnableWindow(GetDlgItem(dlg, IDOK), FALSE);
        EXPECT_FALSE(PressDialogButton(dlg, IDOK));
        // ID 999 names no control, so the press also fails.
        EXPECT_FALSE(PressDialogButton(dlg, 999));
        EXPECT_TRUE(PressDialogButton(dlg, IDCANCEL));
    });
    // Only the Cancel press went through, and ProbeProc ends with 3 for it.
    EXPECT_EQ(result, 3);
}

// With LBS_SORT the lines are kept ignoring case as Alpha, bravo, charlie, delta. Searching from
// -1 starts at the top, and "CH" matches charlie at index 2 as a prefix, ignoring case.
TEST(Dialog, SortedListBoxFindsLinesByPrefix) {
    RunProbe([](HWND dlg) {
        for (const char* name : {"delta", "Alpha", "charlie", "bravo"})
            SendDlgItemMessage(dlg, 501, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        char line[32];
        SendDlgItemMessage(dlg, 501, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "Alpha");
        EXPECT_EQ(SendDlgItemMessage(dlg, 501, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>("CH")),
                  2);
        EXPECT_EQ(SendDlgItemMessage(dlg, 501, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>("zulu")),
                  LB_ERR);
        // No line is selected until the program selects one.
        EXPECT_EQ(SendDlgItemMessage(dlg, 501, LB_GETCURSEL, 0, 0), LB_ERR);
        SendDlgItemMessage(dlg, 501, LB_SETCURSEL, 3, 0);
        EXPECT_EQ(SendDlgItemMessage(dlg, 501, LB_GETCURSEL, 0, 0), 3);
        SendDialogCommand(dlg, IDOK);
    });
    // Selecting from the program notifies nobody.
    EXPECT_EQ(Commands, std::vector<std::string>{"1"});
}

// Broken JSON, an unknown style name, an unknown control type and a missing resource ID each fail
// with -1 before any dialog opens.
TEST(Dialog, MissingOrMalformedTemplatesGiveMinusOne) {
    EXPECT_EQ(DialogBoxIndirect(nullptr, "{ not json", nullptr, ProbeProc), -1);
    EXPECT_EQ(DialogBoxIndirect(nullptr, R"({"x":0,"y":0,"cx":10,"cy":10,"style":["WS_NOSUCH"]})", nullptr,
                                ProbeProc),
              -1);
    EXPECT_EQ(DialogBoxIndirect(
                  nullptr,
                  R"({"x":0,"y":0,"cx":10,"cy":10,"controls":[{"type":"SLIDER","x":0,"y":0,"cx":1,"cy":1}]})",
                  nullptr, ProbeProc),
              -1);
    EXPECT_EQ(DialogBox(GetProgramInstance(), 9999, nullptr, ProbeProc), -1);
}

TEST(Dialog, MessageBoxesAreObservedAndAnswered) {
    std::vector<std::string> seen;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        // Only the message box is expected to open here. Pressing IDNO in it becomes MessageBox's
        // return value.
        ASSERT_EQ(w.kind, OpenedKind::MessageBox);
        seen.push_back(w.caption + "|" + w.text);
        PressDialogButton(w.hwnd, IDNO);
    });
    EXPECT_EQ(MessageBox(nullptr, "Go on?", "QUESTION", MB_YESNO | MB_ICONQUESTION), IDNO);
    RemoveDialogObserver(token);
    EXPECT_EQ(seen, std::vector<std::string>{"QUESTION|Go on?"});
}

// A message box's buttons speak the language in use, in Qt's own words
// where Qt has them installed (German is).
TEST(Dialog, AMessageBoxsButtonsSpeakTheLanguage) {
    // Skipped where Qt's German catalogue is not installed, since the expected words come from it.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translation is not installed";
    UseQtTranslations("de");
    std::vector<std::string> buttons;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        // The button texts come from Qt's active modal widget. They are sorted below because their
        // order is not under test.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* b : box->buttons()) buttons.push_back(b->text().toStdString());
        PressDialogButton(w.hwnd, IDNO);
    });
    MessageBox(nullptr, "Go on?", "QUESTION", MB_YESNO | MB_ICONQUESTION);
    RemoveDialogObserver(token);
    // Switched back so that later tests see English buttons.
    UseQtTranslations("en");
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
}

// Set by the test before the dialog opens and read by ColouringProc while the controls paint.
COLORREF TextColour = 0;
HBRUSH Background = nullptr;

// Only control 201 (radio A) is coloured. The text colour goes onto the DC passed in wParam, and
// the returned brush paints the background. Any command ends the dialog with 1.
INT_PTR ColouringProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CTLCOLOR && GetDlgCtrlID(CtlColorWindow(lParam)) == 201) {
        SetTextColor(reinterpret_cast<HDC>(wParam), TextColour);
        return reinterpret_cast<INT_PTR>(Background);
    }
    if (msg == WM_COMMAND) return EndDialog(dlg, 1);
    return msg == WM_INITDIALOG;
}

TEST(Dialog, ControlColourComesFromTheProcedure) {
    TextColour = RGB(255, 0, 0);
    Background = CreateSolidBrush(RGB(255, 255, 255));
    QImage image;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        image = GrabWindowImage(GetDlgItem(w.hwnd, 201));
        image = GrabWindowImage(GetDlgItem(w.hwnd, 201));  // the colours settle on the first paint
        SendDialogCommand(w.hwnd, IDOK);
    });
    DialogBoxIndirect(nullptr, ProbeTemplate, nullptr, ColouringProc);
    RemoveDialogObserver(token);
    // Deleted only after the dialog has closed, because ColouringProc hands this brush out while
    // painting.
    DeleteObject(Background);
    ASSERT_FALSE(image.isNull());
    // Sampled two pixels in from the right edge on row 1, where the white brush shows rather than
    // the text.
    EXPECT_EQ(image.pixelColor(image.width() - 2, 1), QColor(Qt::white));
    bool redText = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            // The loose thresholds let smoothed edges of red text still count.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) redText = true;
        }
    EXPECT_TRUE(redText);
}

}  // namespace

namespace {

// A template's caption and control texts are shown in the language in use,
// found by their English words; what the catalogue lacks stays English.
TEST(Dialog, TemplateTextsAreShownInTheLanguageInUse) {
    Catalogue german;
    // The empty message ID carries the catalogue header and its plural rule. Only "Probe" and
    // "Cancel" are translated.
    ASSERT_TRUE(german.Read(MoBytes({{"", Header("nplurals=2; plural=(n != 1);")},
                                     {"Probe", "Sonde"},
                                     {"Cancel", "Abbrechen"}}),
                            nullptr));
    UseCatalogue(std::move(german));
    RunProbe([](HWND dlg) {
        EXPECT_EQ(DialogItemText(dlg, 0), "Sonde");
        EXPECT_EQ(DialogItemText(dlg, 2), "Abbrechen");
        // "OK" and "check" are missing from the catalogue, so they keep their English template
        // text.
        EXPECT_EQ(DialogItemText(dlg, 1), "OK");
        EXPECT_EQ(DialogItemText(dlg, 401), "check");
        PressDialogButton(dlg, IDOK);
    });
    // An empty catalogue restores English, and the second run checks that no German caption
    // remains.
    UseCatalogue(Catalogue{});
    RunProbe([](HWND dlg) {
        EXPECT_EQ(DialogItemText(dlg, 0), "Probe");
        PressDialogButton(dlg, IDOK);
    });
}

}  // namespace

namespace {

// Controls 101 to 103 hold texts too wide for their rectangles, one of them an unbreakable word.
// The list at x = 100 lies to their right and is what has to move.
const char* const CrampedTemplate = R"({
  "caption": "Cramped", "x": 10, "y": 10, "cx": 200, "cy": 120,
  "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"],
  "controls": [
    {"type": "LTEXT", "id": 100, "text": "Fits", "x": 4, "y": 4, "cx": 150, "cy": 10},
    {"type": "LTEXT", "id": 101, "text": "A sentence far too long for its two lines of room", "x": 4, "y": 16, "cx": 40, "cy": 10},
    {"type": "LTEXT", "id": 102, "text": "Unbreakablewordthatistoowide", "x": 4, "y": 28, "cx": 30, "cy": 30},
    {"type": "AUTOCHECKBOX", "id": 103, "text": "&Check with a long label", "x": 4, "y": 60, "cx": 40, "cy": 10},
    {"type": "PUSHBUTTON", "id": 104, "text": "&OK", "x": 4, "y": 72, "cx": 50, "cy": 14},
    {"class": "listbox", "id": 105, "x": 100, "y": 20, "cx": 40, "cy": 40, "style": ["WS_BORDER"]}
  ]
})";

// Fills the list as the dialog initialises, one line being much wider than the list itself.
INT_PTR CrampedProc(HWND dlg, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return FALSE;
    SendDlgItemMessage(dlg, 105, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Short"));
    SendDlgItemMessage(dlg, 105, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("A list line much wider than its list"));
    return TRUE;
}

// In a translation, a dialog whose texts do not fit makes room for them as
// it opens: each control grows as its text needs, what lies to its right
// moves over (the list stays clear of the grown texts), and the dialog grows
// with them. A text set later, too long for its control, is found cut.
TEST(Dialog, TextsMakeRoomForThemselvesAndACutOneIsFound) {
    Catalogue translation;
    // Only "Fits" is translated, yet a translation is in use, so fitting applies to every text.
    ASSERT_TRUE(translation.Read(MoBytes({{"", Header("nplurals=2; plural=(n != 1);")}, {"Fits", "Passt"}}), nullptr));
    UseCatalogue(std::move(translation));
    std::vector<ShownText> opened, later;
    RECT list{}, dialog{};
    std::vector<RECT> grown;
    // Three hundred W's, wider than control 100 can ever show.
    const std::string longer(300, 'W');
    // Records the texts and rectangles as the dialog opens, then sets the long text and records
    // the texts again. EndDialog closes it directly without sending a command.
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        opened = DialogShownTexts(w.hwnd);
        GetWindowRect(GetDlgItem(w.hwnd, 105), &list);
        GetWindowRect(w.hwnd, &dialog);
        for (int id : {101, 102, 103}) {
            RECT r{};
            GetWindowRect(GetDlgItem(w.hwnd, id), &r);
            grown.push_back(r);
        }
        SetDlgItemText(w.hwnd, 100, longer.c_str());
        later = DialogShownTexts(w.hwnd);
        EndDialog(w.hwnd, 1);
    });
    DialogBoxIndirect(nullptr, CrampedTemplate, nullptr, CrampedProc);
    RemoveDialogObserver(token);
    UseCatalogue(Catalogue{});
    ASSERT_EQ(opened.size(), 7u);
    for (const ShownText& t : opened) EXPECT_TRUE(t.fits) << t.id << " " << t.text << " " << t.needed << "/" << t.available;
    EXPECT_EQ(opened[0].text, "Passt");
    // Every grown text control must end left of the list, and the list must stay inside the
    // dialog.
    for (const RECT& r : grown) EXPECT_LT(r.right, list.left);
    EXPECT_LE(list.right, dialog.right);
    std::vector<std::string> cut;
    // After the late text only control 100 is reported cut, since setting text later does not make
    // room.
    for (const ShownText& t : later)
        if (!t.fits) cut.push_back(std::to_string(t.id) + " " + t.text);
    EXPECT_EQ(cut, std::vector<std::string>{"100 " + longer});
}

}  // namespace

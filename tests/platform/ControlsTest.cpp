// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls the game's dialogs use, inside a running dialog: combo boxes,
// edit fields, directory lists, list tab stops, colours from WM_CTLCOLOR,
// controls the procedure creates itself, and mouse clicks that reach the
// procedure through statics.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

// Dialog units place the controls the tests below reach by id. Combo 10 and list 30 sort their
// lines, and list 30 also keeps tab stops. Label 21 is the uncoloured reference beside edit 20.
// Empty static 40 and group box 41 are click targets.
const char* const ControlsTemplate = R"({
  "caption": "Controls", "x": 0, "y": 0, "cx": 260, "cy": 150,
  "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"],
  "controls": [
    {"type": "COMBOBOX", "id": 10, "x": 4, "y": 4, "cx": 80, "cy": 60, "style": ["CBS_SORT", "WS_VSCROLL", "WS_TABSTOP"]},
    {"type": "EDITTEXT", "id": 20, "x": 4, "y": 24, "cx": 80, "cy": 12},
    {"type": "LTEXT", "id": 21, "text": "WWWW", "x": 4, "y": 40, "cx": 40, "cy": 10},
    {"class": "listbox", "id": 30, "x": 100, "y": 4, "cx": 120, "cy": 40,
     "style": ["LBS_SORT", "LBS_USETABSTOPS", "WS_BORDER", "WS_VSCROLL"]},
    {"type": "LTEXT", "id": 40, "text": "", "x": 100, "y": 60, "cx": 100, "cy": 40},
    {"type": "GROUPBOX", "id": 41, "text": "Box", "x": 4, "y": 60, "cx": 80, "cy": 40},
    {"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 4, "y": 130, "cx": 40, "cy": 14},
    {"type": "PUSHBUTTON", "id": 2, "text": "Cancel", "x": 60, "y": 130, "cx": 40, "cy": 14}
  ]
})";

// One message the procedure heard. The defaulted == lets a test compare a whole expected sequence
// at once.
struct Heard {
    UINT msg;
    int a;  // command id, or x of a mouse message
    int b;  // notification code, or y of a mouse message
    bool operator==(const Heard&) const = default;
};
// Cleared by RunControls at each run and read after the dialog has ended, so it holds everything
// from one run.
std::vector<Heard> Messages;
// Made and deleted around each run by RunControls. ControlsProc hands it out while controls paint.
HBRUSH White = nullptr;
std::vector<UINT> ColourKinds;  // WM_CTLCOLOR kinds asked by control 20

// Records commands and mouse messages in Messages and ends the dialog on OK or Cancel. For
// edit-kind colour requests it answers with blue text on White. Every other message returns FALSE.
INT_PTR ControlsProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            // The low word is the control id and the high word the notification; they go into a
            // and b.
            Messages.push_back({msg, LOWORD(wParam), HIWORD(wParam)});
            // The id becomes the dialog's result, so RunControls returns IDOK or IDCANCEL.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dlg, LOWORD(wParam));
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so the coordinates stored are the ones
            // the expectations compare against.
            Messages.push_back({msg, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // Returning FALSE after recording leaves the mouse message unhandled by the procedure.
            return FALSE;
        case WM_CTLCOLOR:
            // Only control 20's kinds are recorded. The colours below still go to every control
            // that asks with CTLCOLOR_EDIT, which is why the combo box's field also turns blue.
            if (GetDlgCtrlID(CtlColorWindow(lParam)) == 20) ColourKinds.push_back(CtlColorType(lParam));
            // Other kinds, such as a static's, get FALSE and keep their default colours; label 21
            // stays without blue.
            if (CtlColorType(lParam) != CTLCOLOR_EDIT) return FALSE;
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            // Returning the brush handle as the result is how the colours reach the control.
            return reinterpret_cast<INT_PTR>(White);
        default:
            return FALSE;
    }
}

// Opens the dialog modally and lets drive act on it while it runs. If drive leaves the dialog
// open, RunControls sends Cancel so that DialogBoxIndirect returns. json lets a test swap in
// another template.
INT_PTR RunControls(std::function<void(HWND)> drive, const char* json = ControlsTemplate) {
    Messages.clear();
    ColourKinds.clear();
    White = CreateSolidBrush(RGB(255, 255, 255));
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        // Only the dialog is driven; other opened windows pass untouched.
        if (w.kind != OpenedKind::Dialog) return;
        drive(w.hwnd);
        // IsWindow is checked first because drive may already have ended the dialog, for example
        // through PressDialogButton(IDOK). The Cancel goes through ControlsProc, so it is recorded
        // as the last command.
        if (IsWindow(w.hwnd) && !DialogHasEnded(w.hwnd)) SendDialogCommand(w.hwnd, IDCANCEL);
    });
    INT_PTR result = DialogBoxIndirect(nullptr, json, nullptr, ControlsProc);
    // The observer captures drive by reference, so it must go before RunControls returns;
    // otherwise a later dialog would call a dead function.
    RemoveDialogObserver(token);
    // The brush is freed only after the dialog is gone, since painting uses it until then.
    DeleteObject(White);
    return result;
}

// For messages whose LPARAM is a string, such as CB_ADDSTRING or LB_FINDSTRING.
LRESULT Send(HWND dlg, int id, UINT msg, WPARAM wParam, const char* text) {
    return SendDlgItemMessage(dlg, id, msg, wParam, reinterpret_cast<LPARAM>(text));
}

// The zero-filled buffer reads size-1 characters at most plus the terminator. A size of 16 yields
// 15 characters, and an empty control yields "".
std::string ItemText(HWND dlg, int id, int size = 64) {
    std::vector<char> buffer(static_cast<size_t>(size));
    GetDlgItemText(dlg, id, buffer.data(), size);
    return buffer.data();
}

// Types into the control as a person would: into the widget under its middle.
void TypeInto(HWND dlg, int id, const char* text) {
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    // The middle is in screen coordinates; childAt expects coordinates in the dialog, hence the
    // conversion.
    POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(dlg, &middle);
    // The widget found may be an inner child, such as a combo box's line edit, which is the one
    // that takes the keys.
    QWidget* target = QApplication::activeModalWidget()->childAt(middle.x, middle.y);
    // A failed ASSERT here returns from TypeInto only; the calling test goes on.
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, QString::fromUtf8(text));
}

// The commands sent by one control id, in the order heard.
std::vector<Heard> CommandsOf(int id) {
    std::vector<Heard> found;
    for (const Heard& h : Messages)
        if (h.msg == WM_COMMAND && h.a == id) found.push_back(h);
    return found;
}

// True if any pixel lies within 59 of wanted in every channel, so antialiased text still counts.
// For example, (200, 40, 40) matches red: the differences are 55, 40 and 40.
bool HasColour(const QImage& image, QColor wanted) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) < 60 && std::abs(c.green() - wanted.green()) < 60 &&
                std::abs(c.blue() - wanted.blue()) < 60)
                return true;
        }
    return false;
}

// CBS_SORT ignores letter case, giving Alpha, bravo, charlie, delta.
TEST(Controls, AComboBoxSortsItsListAndKeepsItsEditText) {
    RunControls([](HWND dlg) {
        SetDlgItemText(dlg, 10, "Ada");
        for (const char* name : {"delta", "Alpha", "charlie", "bravo"}) Send(dlg, 10, CB_ADDSTRING, 0, name);
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETCOUNT, 0, 0), 4);
        char line[32];
        SendDlgItemMessage(dlg, 10, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "Alpha");
        SendDlgItemMessage(dlg, 10, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "delta");
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETLBTEXTLEN, 2, 0), 7);
        // Index 4 is one past the last line.
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(line)), CB_ERR);
        // Filling the list leaves the edit text and the (empty) selection alone.
        EXPECT_EQ(ItemText(dlg, 10), "Ada");
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETCURSEL, 0, 0), CB_ERR);
        // Selecting a line shows it in the edit field.
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_SETCURSEL, 2, 0), 2);
        EXPECT_EQ(ItemText(dlg, 10), "charlie");
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETCURSEL, 0, 0), 2);
        // CB_RESETCONTENT empties the list.
        SendDlgItemMessage(dlg, 10, CB_RESETCONTENT, 0, 0);
        EXPECT_EQ(SendDlgItemMessage(dlg, 10, CB_GETCOUNT, 0, 0), 0);
        // Text set by the program is not cut to 15 characters; the reader's buffer cuts it.
        SetDlgItemText(dlg, 10, "A name of twenty ch");
        EXPECT_EQ(ItemText(dlg, 10, 16), "A name of twent");
    });
    // The program's own changes notify nobody.
    EXPECT_TRUE(CommandsOf(10).empty());
}

// The sorted list is ada, Adalbert, Grace, Linus. A start of -1 searches from the top. Any other
// start searches from the line after it, wrapping round past the end.
TEST(Controls, FindStringMatchesABeginningInAnyLetterCase) {
    RunControls([](HWND dlg) {
        for (const char* name : {"Grace", "ada", "Adalbert", "Linus"}) Send(dlg, 10, CB_ADDSTRING, 0, name);
        struct Case {
            const char* text;
            WPARAM start;
            LRESULT found;
            LRESULT exact;
        } cases[] = {
            {"ADA", static_cast<WPARAM>(-1), 0, 0},  // "ada" begins with it, and is it
            {"adal", static_cast<WPARAM>(-1), 1, CB_ERR},
            {"ada", 0, 1, 0},    // from after line 0, around the end
            {"gRACE", 3, 2, 2},  // wraps round to the top
            {"Ada Lovelace", static_cast<WPARAM>(-1), CB_ERR, CB_ERR},
            {"", static_cast<WPARAM>(-1), 0, CB_ERR},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(Send(dlg, 10, CB_FINDSTRING, c.start, c.text), c.found)
                << c.text << " from " << c.start;
            EXPECT_EQ(Send(dlg, 10, CB_FINDSTRINGEXACT, c.start, c.text), c.exact)
                << c.text << " from " << c.start;
        }
    });
}

TEST(Controls, TypingNotifiesTheProcedureAndEditLimitsCutOnlyWhatIsTyped) {
    RunControls([](HWND dlg) {
        // Three letters give three commands from control 10, one per letter.
        TypeInto(dlg, 10, "Bea");
        EXPECT_EQ(ItemText(dlg, 10), "Bea");
        ASSERT_EQ(CommandsOf(10).size(), 3u);
        EXPECT_EQ(CommandsOf(10).front().b, CBN_EDITCHANGE);

        // A limit of 15 characters, which holds for typing only.
        SendDlgItemMessage(dlg, 20, EM_LIMITTEXT, 15, 0);
        TypeInto(dlg, 20, "Twenty characters!!!");
        EXPECT_EQ(ItemText(dlg, 20), "Twenty characte");
        ASSERT_FALSE(CommandsOf(20).empty());
        EXPECT_EQ(CommandsOf(20).back().b, EN_CHANGE);
        // Text set by the program passes the limit; only a smaller buffer cuts it.
        SetDlgItemText(dlg, 20, "Set by the program, longer");
        EXPECT_EQ(ItemText(dlg, 20), "Set by the program, longer");
        EXPECT_EQ(ItemText(dlg, 20, 16), "Set by the prog");
        // After clearing, typing is cut at 15 again, so the limit outlives the program's text.
        SetDlgItemText(dlg, 20, "");
        TypeInto(dlg, 20, "Again twenty chars!!");
        EXPECT_EQ(ItemText(dlg, 20), "Again twenty ch");
    });
}

// A classic combo box never completes inline: what is typed is what the
// field holds, whatever the list holds; the list is still there to choose from.
TEST(Controls, AnEditableComboBoxHoldsExactlyWhatIsTyped) {
    struct Case {
        const char* typed;
        const char* held;
    } cases[] = {
        {"Ann", "Ann"},    // the beginning of a listed name
        {"anna", "anna"},  // a listed name in another letter case
        {"Anna", "Anna"},  // a listed name
        {"Bo", "Bo"},      // nothing listed begins with it
    };
    // Each case opens a fresh dialog with the same three lines, so no earlier typing carries over.
    for (const Case& c : cases) {
        RunControls([&](HWND dlg) {
            for (const char* name : {"Anna", "Annabel", "Carl"}) Send(dlg, 10, CB_ADDSTRING, 0, name);
            SetDlgItemText(dlg, 10, "");
            TypeInto(dlg, 10, c.typed);
            EXPECT_EQ(ItemText(dlg, 10), c.held) << "typed " << c.typed;
            // Ends the dialog with OK before RunControls would send Cancel.
            PressDialogButton(dlg, IDOK);
        });
    }
    std::string chosen;
    RunControls([&](HWND dlg) {
        for (const char* name : {"Anna", "Annabel", "Carl"}) Send(dlg, 10, CB_ADDSTRING, 0, name);
        SetDlgItemText(dlg, 10, "");
        TypeInto(dlg, 10, "Ann");
        RECT r{};
        GetWindowRect(GetDlgItem(dlg, 10), &r);
        POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(dlg, &middle);
        // Down, pressed in the field after "Ann", chooses a line from the list, and the field then
        // shows that line.
        QTest::keyClick(QApplication::activeModalWidget()->childAt(middle.x, middle.y), Qt::Key_Down);
        chosen = ItemText(dlg, 10);
    });
    EXPECT_EQ(chosen, "Anna");
}

// A line is as wide as it is drawn, its fields at their tab stops: a
// horizontal scroll bar only for a line that does not fit.
TEST(Controls, AListShowsAHorizontalScrollBarOnlyForALineThatDoesNotFit) {
    struct Case {
        const char* line;
        bool scrollBar;
    } cases[] = {
        {"Ada\t1\t2\t3", false},  // three default stops of 32 units: well inside 120
        {"Ada\t\t\t\t\t\t\t\t\t\t\t\t9", true},
        {"A line far wider than the list it is shown in, without a stop", true},
    };
    // Each case runs in a fresh dialog holding only its one line.
    for (const Case& c : cases) {
        // Starts at the opposite of the expected value. If the drive stops at a failed ASSERT
        // before reading the bar, the check below fails instead of passing by default.
        bool shown = !c.scrollBar;
        RunControls([&](HWND dlg) {
            Send(dlg, 30, LB_ADDSTRING, 0, c.line);
            RECT r{};
            GetWindowRect(GetDlgItem(dlg, 30), &r);
            POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            ScreenToClient(dlg, &middle);
            QWidget* at = QApplication::activeModalWidget()->childAt(middle.x, middle.y);
            while (at && !qobject_cast<QListWidget*>(at)) at = at->parentWidget();
            auto* list = qobject_cast<QListWidget*>(at);
            ASSERT_NE(list, nullptr);
            QApplication::processEvents();  // the scroll bars follow the new line
            shown = list->horizontalScrollBar()->isVisible();
        });
        EXPECT_EQ(shown, c.scrollBar) << c.line;
    }
}

// Four files and a directory named to match the pattern. Only the two files ending in .vtl, in any
// letter case, may be listed. The directory is left out with flags 0.
TEST(Controls, DlgDirListListsTheMatchingFilesOnly) {
    QTemporaryDir dir;
    for (const char* name : {"starship.vtl", "Carnival.VTL", "notes.txt", "old.vtl.bak"}) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.vtl"));
    const std::string spec = (dir.path() + "/*.vtl").toStdString();
    RunControls([&](HWND dlg) {
        // This line is there before the call. A count of 2 afterwards shows that DlgDirList
        // empties the list before filling it.
        Send(dlg, 30, LB_ADDSTRING, 0, "left over");
        EXPECT_TRUE(DlgDirList(dlg, spec.c_str(), 30, 0, 0));
        ASSERT_EQ(SendDlgItemMessage(dlg, 30, LB_GETCOUNT, 0, 0), 2);
        char line[64];
        SendDlgItemMessage(dlg, 30, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
        // The sorted list ignores case, so Carnival comes before starship.
        EXPECT_STREQ(line, "Carnival.VTL");
        SendDlgItemMessage(dlg, 30, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "starship.vtl");
        // LB_FINDSTRING matches the line in another letter case.
        EXPECT_EQ(Send(dlg, 30, LB_FINDSTRING, static_cast<WPARAM>(-1), "CARNIVAL.vtl"), 0);
        EXPECT_FALSE(DlgDirList(dlg, spec.c_str(), 99, 0, 0));  // no such list
    });
}

// The colours asked for edit controls reach edit 20 and the combo box's field, but not label 21.
TEST(Controls, EditFieldsTakeTheColoursTheProcedureGivesForEditControls) {
    QImage edit, combo, label;
    RunControls([&](HWND dlg) {
        SetDlgItemText(dlg, 20, "WWWW");
        SetDlgItemText(dlg, 10, "WWWW");
        // Each grab overwrites the last, so the images kept come from the second paint.
        for (int round = 0; round < 2; ++round) {  // the colours settle on the first paint
            edit = GrabWindowImage(GetDlgItem(dlg, 20));
            combo = GrabWindowImage(GetDlgItem(dlg, 10));
            label = GrabWindowImage(GetDlgItem(dlg, 21));
        }
    });
    ASSERT_FALSE(ColourKinds.empty());
    // Edit 20 asks with the edit kind only, never another one.
    for (UINT kind : ColourKinds) EXPECT_EQ(kind, CTLCOLOR_EDIT);
    EXPECT_TRUE(HasColour(edit, Qt::blue));
    // Near the right edge, past the text, the field shows the White brush.
    EXPECT_EQ(edit.pixelColor(edit.width() - 4, edit.height() / 2), QColor(Qt::white));
    EXPECT_TRUE(HasColour(combo, Qt::blue));
    EXPECT_FALSE(HasColour(label, Qt::blue));
}

// Controls made with CreateWindow inside a running dialog act as its items: reachable by id,
// pressable, painted, and gone again once destroyed.
TEST(Controls, ButtonsAndStaticsCreatedInARunningDialog) {
    HWND button = nullptr;
    RunControls([&](HWND dlg) {
        // With a parent given, the menu argument carries the child id, here 3046.
        button = CreateWindow("button", "Shown", WS_CHILD | WS_VISIBLE, 300, 220, 100, 24, dlg, 3046, nullptr,
                              nullptr);
        HWND label = CreateWindow("static", "A sentence", WS_CHILD | WS_VISIBLE, 300, 250, 150, 16, dlg, 3052,
                                  nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(GetDlgItem(dlg, 3046), button);
        EXPECT_EQ(GetParent(button), dlg);
        EXPECT_TRUE(IsWindowVisible(button));
        EXPECT_TRUE(IsWindowVisible(label));
        EXPECT_EQ(DialogItemText(dlg, 3052), "A sentence");
        RECT r{};
        GetWindowRect(button, &r);
        POINT topLeft{r.left, r.top};
        ScreenToClient(dlg, &topLeft);
        EXPECT_EQ(topLeft.x, 300);  // pixels, not dialog units
        EXPECT_EQ(topLeft.y, 220);
        EXPECT_EQ(r.right - r.left, 100);
        // Pressing it records one BN_CLICKED from 3046.
        EXPECT_TRUE(PressDialogButton(dlg, 3046));
        // It is painted with the dialog: its label is there, and nothing beside it.
        const QImage image = GrabWindowImage(dlg);
        EXPECT_TRUE(HasColour(image.copy(300, 220, 100, 24), Qt::black));
        // The strip from x 200 to 290, just left of the button, stays free of black.
        EXPECT_FALSE(HasColour(image.copy(200, 220, 90, 24), Qt::black));
        EXPECT_TRUE(DestroyWindow(button));
        EXPECT_EQ(GetDlgItem(dlg, 3046), nullptr);
        // Once the button is destroyed the press fails and records nothing, so CommandsOf(3046)
        // below holds only the one click.
        EXPECT_FALSE(PressDialogButton(dlg, 3046));
        PressDialogButton(dlg, IDOK);
    });
    EXPECT_EQ(CommandsOf(3046), (std::vector<Heard>{{WM_COMMAND, 3046, BN_CLICKED}}));
}

TEST(Controls, MouseClicksReachTheProcedureThroughStaticsAndGroupBoxes) {
    RunControls([](HWND dlg) {
        CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 420, 160, 80, 40, dlg, 3101, nullptr, nullptr);
        // Clicks go to the dialog's QWindow at window coordinates. The expectations below take
        // these same numbers as the coordinates the procedure hears.
        QWindow* window = QApplication::activeModalWidget()->windowHandle();
        ASSERT_NE(window, nullptr);
        // Forgets whatever came before, so only the clicks are compared.
        Messages.clear();
        // The empty template static 40, the group box 41, the static made at run time.
        for (QPoint p : {QPoint(230, 150), QPoint(40, 170), QPoint(450, 180)}) {
            // A double click arrives as down, up, double click, up, which is the order expected
            // below.
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, p + QPoint(1, 1));
        }
    });
    std::vector<Heard> expected;
    for (QPoint p : {QPoint(230, 150), QPoint(40, 170), QPoint(450, 180)}) {
        const std::vector<Heard> one = {
            {WM_LBUTTONDOWN, p.x(), p.y()},         {WM_LBUTTONUP, p.x(), p.y()},
            {WM_LBUTTONDBLCLK, p.x(), p.y()},       {WM_LBUTTONUP, p.x(), p.y()},
            {WM_RBUTTONDOWN, p.x() + 1, p.y() + 1}, {WM_RBUTTONUP, p.x() + 1, p.y() + 1}};
        expected.insert(expected.end(), one.begin(), one.end());
    }
    // The trailing Cancel is the one RunControls sends, since this drive leaves the dialog open.
    expected.push_back({WM_COMMAND, IDCANCEL, 0});
    EXPECT_EQ(Messages, expected);
}

// No caption and an 8-point font. A single unsorted list at the top left has the dialog's whole
// width.
const char* const TabStopsTemplate = R"({
  "x": 0, "y": 0, "cx": 200, "cy": 60, "style": ["WS_POPUP"], "font": {"points": 8},
  "controls": [
    {"class": "listbox", "id": 30, "x": 0, "y": 0, "cx": 200, "cy": 40,
     "style": ["LBS_USETABSTOPS", "WS_BORDER"]}
  ]
})";

// Starts of the runs of dark columns in the image.
std::vector<int> DarkRuns(const QImage& image) {
    // A column counts as dark if any pixel in rows 2 to 15 has a value below 100. The x of each
    // column where a dark run begins is recorded.
    std::vector<int> starts;
    bool before = false;
    for (int x = 0; x < image.width(); ++x) {
        bool dark = false;
        // Only the band of the first line is looked at.
        for (int y = 2; y < 16 && y < image.height(); ++y)
            dark = dark || image.pixelColor(x, y).value() < 100;
        if (dark && !before) starts.push_back(x);
        before = dark;
    }
    return starts;
}

TEST(Controls, TabStopsAreDialogUnitsOfTheDialogsFontAndLinesKeepTheirTabs) {
    QImage image;
    RunControls(
        [&](HWND dlg) {
            // 30 and 60 units of 7/4 pixel: 53 and 105 pixels.
            const int stops[] = {30, 60};
            // wParam gives the count of stops in the array.
            SendDlgItemMessage(dlg, 30, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
            Send(dlg, 30, LB_ADDSTRING, 0, "W\tW\tW");
            // 5 characters means the two tabs are kept in the line, not turned into spaces.
            EXPECT_EQ(SendDlgItemMessage(dlg, 30, LB_GETTEXTLEN, 0, 0), 5);
            char line[16];
            EXPECT_EQ(SendDlgItemMessage(dlg, 30, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line)), 5);
            EXPECT_STREQ(line, "W\tW\tW");
            image = GrabWindowImage(GetDlgItem(dlg, 30));
            // The second grab is the one kept.
            image = GrabWindowImage(GetDlgItem(dlg, 30));
        },
        TabStopsTemplate);
    // Two pixels are cropped from each side to drop the border.
    const std::vector<int> runs = DarkRuns(image.copy(2, 0, image.width() - 4, image.height()));
    // Each W gives one run.
    ASSERT_EQ(runs.size(), 3u);
    // Distances are taken from the first W, so the line's left margin does not matter.
    EXPECT_EQ(runs[1] - runs[0], 53);
    EXPECT_EQ(runs[2] - runs[0], 105);
}

}  // namespace

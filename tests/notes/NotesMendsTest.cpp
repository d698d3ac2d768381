// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet always fits the screens module in use, every memo button sits
// under its own memo's column, and a notes template that cannot be laid out
// is reported instead of drawn.
#include <QFile>

#include "NotesFixture.h"
#include "ZipFixture.h"

namespace {

// Fixture for the layout tests: it can swap in a screens module holding one template, fill the
// memo list past what the sheet can show, and measure any control in the dialog's client
// coordinates.
class NotesFit : public NotesWindow {
protected:
    // Replaces the motives screens module by one holding only this notes
    // template, and turns motives on.
    void UseNotesTemplate(const std::string& json) {
        const QString file = dir.path() + "/" + MOTIVES_SCREENS_FILE;
        // The old module is deleted first, so the archive written in its place carries the single
        // 2010.json entry and nothing else.
        QFile::remove(file);
        ASSERT_TRUE(WriteZip(file, {{"2010.json", QByteArray::fromStdString(json)}}));
        UseMotives(true);
    }
    // The template's width follows the memo area: the dialog is 170 + memoAreaWidth / 2 wide and
    // control 3112 gets memoAreaWidth / 2, so 200 gives a dialog of 270 and a 3112 of 100, while
    // the memo-column test expects MeasureSheet to report the full 200 pixels. Without rooms, 3112
    // is left out, which the failing-template test calls "no memo area".
    static std::string NotesTemplate(int memoAreaWidth, bool withRooms = true) {
        std::string controls =
            R"({"type": "LTEXT", "id": 3101, "text": "", "x": 6, "y": 13, "cx": 82, "cy": 42},
               {"type": "LTEXT", "id": 3106, "text": "", "x": 90, "y": 66, "cx": 8, "cy": 42},
               {"type": "LTEXT", "id": 3107, "text": "", "x": 6, "y": 119, "cx": 82, "cy": 42},
               {"type": "LTEXT", "id": 3114, "text": "", "x": 102, "y": 4, "cx": 56, "cy": 8},
               {"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 20, "y": 253, "cx": 50, "cy": 14},
               {"type": "PUSHBUTTON", "id": 2, "text": "Cancel", "x": 90, "y": 253, "cx": 50, "cy": 14})";
        if (withRooms)
            controls += R"(, {"type": "LTEXT", "id": 3112, "text": "", "x": 166, "y": 172, "cx": )" +
                        std::to_string(memoAreaWidth / 2) + R"(, "cy": 63})";
        return R"({"caption": "Detective Notes", "x": 2, "y": 0, "cx": )" +
               std::to_string(170 + memoAreaWidth / 2) + R"(, "cy": 271, "style": ["WS_POPUP", "WS_CAPTION"],
                  "controls": [)" +
               controls + "]}";
    }
    // Memo m is shown by player 1 + m % 3, so the showers run 1, 2, 3, 1 and so on, and each memo
    // names one open card of each of the four kinds; a null result from AddMemo fails the test.
    void AddMemos(int count) {
        for (int m = 0; m < count; ++m)
            ASSERT_NE(AddMemo(static_cast<int16_t>(1 + m % 3),
                              {OpenCard(SUSPECT_FIRST, SUSPECT_COUNT), OpenCard(WEAPON_FIRST, WEAPON_COUNT),
                               OpenCard(MOTIVE_FIRST, MOTIVE_COUNT), OpenCard(ROOM_FIRST, ROOM_COUNT)}),
                      nullptr);
    }
    // GetWindowRect gives screen coordinates, so only the top-left corner is moved into the
    // dialog's client space and the size is kept. QRect's right() and bottom() are inclusive,
    // which is why callers add 1.
    static QRect ClientRectOf(HWND dialog, HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        POINT p{r.left, r.top};
        ScreenToClient(dialog, &p);
        return QRect(p.x, p.y, r.right - r.left, r.bottom - r.top);
    }
};

// On a system whose own font is as wide as the bold notes font, the width
// cannot tell the two sheets apart: after motives are switched off the
// standard sheet must still be laid out from its own template.
TEST_F(NotesFit, TheSheetIsLaidOutForTheScreensModuleInUse) {
    CharWidth = static_cast<int16_t>(NotesFontWidth());
    UseMotives(true);
    WithNotes([&](HWND dialog) {
        Grab(dialog);  // painted with motives
        PressDialogButton(dialog, IDOK);
    });
    UseMotives(false);
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT, 2);
    ASSERT_GE(room, 0);
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        const QImage image = Grab(dialog);
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            // Cards with no section in the standard layout, the motives, are skipped.
            if (g.SectionOfCard(c) < 0) continue;
            const bool own = HolderSheet()->cell[c] == 1;
            // Column 0 is the human's: yellow for a card the human holds (cell 1), black for one
            // already ruled out.
            EXPECT_EQ(image.pixelColor(g.BoxOf(c, 0)), own ? Yellow : Black) << "card " << c;
            EXPECT_EQ(image.pixelColor(g.BoxOf(c, 1)), own ? Black : White) << "card " << c;
        }
        Press(dialog, g.BoxOf(room, 1));
        PressDialogButton(dialog, IDOK);
    });
    // The room's human bit (bit 0) is already set, as its black column 0 shows, and the press in
    // column 1 adds bit 1; 0x3 results only if the click was hit-tested with the standard
    // geometry.
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[room]), 0x3) << "the click reached the room it aimed at";
}

TEST_F(NotesFit, EachMemoButtonLiesUnderItsOwnMemoAndStrikesIt) {
    UseMotives(true);
    AddMemos(30);
    std::vector<KnowledgeNode*> memos;
    for (KnowledgeNode* n = NthKnowledgeNode(0, FIRST_MEMO); n; n = n->next) memos.push_back(n);
    // A memo column is three notes-font characters wide.
    const int column = 3 * NotesFontWidth();
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, true);
        // Thirty memos are added but the template holds 28 columns, so two get neither a column
        // nor a button.
        ASSERT_GE(g.memoWidth, 28 * column) << "the template holds 28 memo columns";
        for (int i = 0; i < 28; ++i) {
            HWND button = GetDlgItem(dialog, 3117 + i);
            ASSERT_NE(button, nullptr) << "button " << i;
            const QRect r = ClientRectOf(dialog, button);
            // Button i must lie within column i, from memoX + column * i up to memoX + column * (i
            // + 1), below the last section and inside the client area.
            EXPECT_GE(r.left(), g.memoX + column * i) << "button " << i;
            EXPECT_LE(r.right() + 1, g.memoX + column * (i + 1)) << "button " << i;
            EXPECT_LE(r.bottom() + 1, g.client.bottom) << "button " << i;
            EXPECT_GE(r.top(), g.sections.back().top + g.sections.back().height) << "button " << i;
        }
        EXPECT_EQ(GetDlgItem(dialog, 3117 + 28), nullptr);
        // The player strikes memo 5 with the button under its column.
        const int x = g.memoX + column * 5 + column / 2;
        int under = 0;
        // The button is picked by where it lies, not by its id, so the strike also proves the
        // geometry.
        for (int id = 3117; id < 3117 + 28; ++id) {
            const QRect r = ClientRectOf(dialog, GetDlgItem(dialog, id));
            if (r.left() <= x && x <= r.right()) under = id;
        }
        ASSERT_TRUE(PressDialogButton(dialog, under));
        PressDialogButton(dialog, IDOK);
    });
    // Striking and then OK remove the sixth memo; the remaining nodes must be the same objects in
    // the same order.
    memos.erase(memos.begin() + 5);
    std::vector<KnowledgeNode*> left;
    for (KnowledgeNode* n = NthKnowledgeNode(0, FIRST_MEMO); n; n = n->next) left.push_back(n);
    EXPECT_EQ(left, memos);
}

TEST_F(NotesFit, MemoColumnsStopWhereTheMemoAreaEnds) {
    const int area = 200;  // pixels: room for only a few columns
    UseNotesTemplate(NotesTemplate(area));
    AddMemos(30);
    const int column = 3 * NotesFontWidth();
    // A column needs one pixel to spare: with a font 8 wide, columns of 24 give (200 - 1) / 24 =
    // 8.
    const int fit = (area - 1) / column;
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, true);
        ASSERT_EQ(g.memoWidth, area);
        for (int i = 0; i < fit; ++i) {
            HWND button = GetDlgItem(dialog, 3117 + i);
            ASSERT_NE(button, nullptr) << "button " << i;
            EXPECT_LE(ClientRectOf(dialog, button).right() + 1, g.memoX + area) << "button " << i;
        }
        // The button after the last whole column is absent although 30 memos exist.
        EXPECT_EQ(GetDlgItem(dialog, 3117 + fit), nullptr);
        // Nothing of the memos is drawn beyond the last whole column.
        const QImage image = Grab(dialog);
        // From one pixel past the last whole column to the client's right edge, each section's
        // band of height + 1 rows must hold no dark pixel.
        const int end = g.memoX + fit * column;
        for (const SheetSection& s : g.sections)
            EXPECT_EQ(
                CountPixels(image, QRect(end + 1, s.top, g.client.right - end - 1, s.height + 1), IsDark), 0);
        PressDialogButton(dialog, IDCANCEL);
    });
}

TEST_F(NotesFit, ATemplateThatCannotBeLaidOutIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        std::string json;
    };
    // Two ways to fail: a template without control 3112, and text that is not valid JSON at all.
    for (const Case& bad : {Case{"no memo area", NotesTemplate(400, false)}, Case{"not a template", "{"}}) {
        SCOPED_TRACE(bad.what);
        UseNotesTemplate(bad.json);
        // The sheets are copied first so that any change made before the failure would show.
        const Sheet holder = Cells(HolderSheet()), exclusion = Cells(ExclusionSheet());
        boxes.clear();
        // The command still returns true; the failure is told through exactly one message box, and
        // rfind at position 0 checks that its text starts with the caption and the reason.
        ASSERT_TRUE(Command(CMD_NOTES));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("Detective Notes|The notes cannot be shown", 0), 0u) << boxes[0];
        EXPECT_EQ(Cells(HolderSheet()), holder);
        EXPECT_EQ(Cells(ExclusionSheet()), exclusion);
        // No modal window may stay open after the report.
        EXPECT_TRUE(OpenModalWindows().empty());
    }
}

}  // namespace

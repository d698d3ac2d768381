// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every turn-dialog template of both screens modules holds the controls its
// procedure needs, and every place where the procedure paints a picture or a
// text, or puts a control of its own, lies inside the dialog's client area and
// under no control of the template.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"
#include "suggestions/TurnDialogControls.h"
#include "suggestions/TurnDialogSupport.h"

namespace {

struct TemplateControl {
    int id;
    PixelRect place;
};

// Edges are compared strictly, so rectangles that only touch do not overlap: a at x 0 with width
// 10 and b at x 10 give 10 < 10 false, so the result is false.
bool Overlap(PixelRect a, PixelRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What the procedure of one template needs, measured in the open dialog.
struct Needs {
    // Control ids that GetDlgItem must find in the open dialog.
    std::vector<int> controls;
    std::vector<int> absent;         // controls that must not be there
    std::vector<PixelRect> painted;  // pictures and texts the procedure draws
    std::vector<PixelRect> created;  // controls the procedure creates
    std::vector<int> mayCover;       // template controls allowed over the painted places
};

// The parameter picks the screens module: true loads the motives one, false the standard one.
class TurnDialogTemplates : public ::testing::TestWithParam<bool> {
protected:
    HINSTANCE module = nullptr;
    // Copied from GetParam in SetUp; it decides which module is loaded and whether motive cards
    // and motive controls are expected.
    bool motives = false;

    void SetUp() override {
        SetProgramFileNameForTesting(std::string(VESTREL_RUN_DIR) + "/vestrel");
        motives = GetParam();
        module = LoadLibrary(motives ? MOTIVES_SCREENS_FILE : STANDARD_SCREENS_FILE);
        // A failed load stops the test here; TearDown then frees the module only if the handle is
        // valid.
        ASSERT_TRUE(IsModuleHandle(module));
    }
    void TearDown() override {
        if (IsModuleHandle(module)) FreeLibrary(module);
        SetProgramFileNameForTesting("");
        // Handles messages left from the closed dialog before the next test.
        PumpMessages();
    }

    // The template's controls as its file states them (1 unit = 2 pixels).
    std::vector<TemplateControl> ControlsOf(int templateId) {
        // Each step runs only if the one before succeeded, so a missing template yields an empty
        // list, which Check then asserts against.
        HRSRC found = FindResource(module, MAKEINTRESOURCE(templateId), RT_DIALOG);
        HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
        const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        std::vector<TemplateControl> controls;
        if (bytes) {
            // The resource is JSON text whose "controls" array lists each control; QByteArray
            // reads the bytes only up to the first zero byte.
            const QJsonArray list = QJsonDocument::fromJson(QByteArray(bytes)).object()["controls"].toArray();
            for (const auto& v : list) {
                const QJsonObject c = v.toObject();
                // A missing id becomes -1, and every unit is doubled: x 10 with cx 40 in the file
                // becomes x 20 with width 80 pixels.
                controls.push_back(
                    {c["id"].toInt(-1),
                     {2 * c["x"].toInt(), 2 * c["y"].toInt(), 2 * c["cx"].toInt(), 2 * c["cy"].toInt()}});
            }
        }
        if (loaded) FreeResource(loaded);
        return controls;
    }

    // Opens the template with a procedure that does nothing, asks `needs` what
    // the real procedure would need in that dialog, and checks it.
    void Check(int templateId, const std::function<Needs(HWND dialog, int lineHeight)>& needsOf) {
        // The places come from the template file, not the open window, so the overlap checks test
        // what the template states.
        const std::vector<TemplateControl> controls = ControlsOf(templateId);
        ASSERT_FALSE(controls.empty()) << templateId;
        bool opened = false;
        // Every check runs in this observer while the dialog is open, before EndDialog closes it.
        const int token = AddDialogObserver([&](const OpenedWindow& w) {
            opened = true;
            RECT client{};
            GetClientRect(w.hwnd, &client);
            HDC dc = GetDC(w.hwnd);
            TEXTMETRIC tm{};
            GetTextMetrics(dc, &tm);
            ReleaseDC(w.hwnd, dc);
            // The line height comes from the dialog's device context font: tmHeight plus
            // tmExternalLeading.
            const Needs needs = needsOf(w.hwnd, tm.tmHeight + tm.tmExternalLeading);
            for (int id : needs.controls)
                EXPECT_NE(GetDlgItem(w.hwnd, id), nullptr) << templateId << " needs " << id;
            for (int id : needs.absent)
                EXPECT_EQ(GetDlgItem(w.hwnd, id), nullptr) << templateId << " has " << id;
            auto inside = [&](PixelRect r) {
                // A place passes if it starts at or after 0,0 and ends at or before the client's
                // right and bottom, so a place ending exactly on the edge is inside.
                return r.x >= 0 && r.y >= 0 && r.x + r.width <= client.right &&
                       r.y + r.height <= client.bottom;
            };
            for (PixelRect r : needs.painted) {
                EXPECT_TRUE(inside(r)) << templateId << " paints outside at " << r.x << "," << r.y;
                for (const TemplateControl& c : controls) {
                    // mayCover exempts only painted places; a created place gets no exemption and
                    // must miss every template control.
                    const bool allowed = std::count(needs.mayCover.begin(), needs.mayCover.end(), c.id) > 0;
                    EXPECT_TRUE(allowed || !Overlap(r, c.place))
                        << templateId << " control " << c.id << " covers the painting at " << r.x << ","
                        << r.y;
                }
            }
            for (PixelRect r : needs.created) {
                EXPECT_TRUE(inside(r)) << templateId << " creates a control outside at " << r.x << "," << r.y;
                for (const TemplateControl& c : controls)
                    EXPECT_FALSE(Overlap(r, c.place))
                        << templateId << " control " << c.id << " under a created one";
            }
            // Ending with 1 closes the modal loop so that RunModuleDialog returns.
            EndDialog(w.hwnd, 1);
        });
        RunModuleDialog(module, templateId, nullptr,
                        [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR { return msg == WM_INITDIALOG; });
        // Removed after the dialog returns, so the observer cannot fire for a later dialog.
        RemoveDialogObserver(token);
        // If the dialog never opened, the observer never ran and none of the needs were checked;
        // this catches that.
        EXPECT_TRUE(opened) << templateId;
    }

    std::vector<int> NameStatics() const {
        // With motives the motive name static is needed too: four statics instead of three.
        if (motives) return {SUSPECT_NAME_STATIC, WEAPON_NAME_STATIC, MOTIVE_NAME_STATIC, ROOM_NAME_STATIC};
        return {SUSPECT_NAME_STATIC, WEAPON_NAME_STATIC, ROOM_NAME_STATIC};
    }
    // Without motives the given id must be absent; with motives nothing is required to be absent.
    std::vector<int> NoMotive(int id) const { return motives ? std::vector<int>{} : std::vector<int>{id}; }
};

// A text centred on x, as wide as a card picture: the names and words the
// answer dialogs paint there fit in it.
PixelRect CentredLines(int x, int y, int lines, int lineHeight) {
    // The centre x minus half a picture width gives the left edge: x 100 with 2 lines of 16 pixels
    // gives a place from 100 minus half the width, 32 pixels tall.
    return {x - CARD_PICTURE_WIDTH / 2, y, CARD_PICTURE_WIDTH, lines * lineHeight};
}

TEST_P(TurnDialogTemplates, Suggestion) {
    Check(SUSPICION_TEMPLATE, [&](HWND, int) {
        Needs n;
        // Buttons run from the first suspect to the last room; ids from FIRST_MOTIVE_BUTTON up to
        // FIRST_ROOM_BUTTON are required only with motives.
        for (int id = FIRST_SUSPECT_BUTTON; id <= LAST_ROOM_BUTTON; ++id)
            if (motives || id < FIRST_MOTIVE_BUTTON || id >= FIRST_ROOM_BUTTON) n.controls.push_back(id);
        // Without motives, each motive button id must be missing from the dialog.
        if (!motives)
            for (int id = FIRST_MOTIVE_BUTTON; id < FIRST_ROOM_BUTTON; ++id) n.absent.push_back(id);
        n.controls.push_back(IDOK);
        n.controls.push_back(IDCANCEL);
        return n;
    });
}

TEST_P(TurnDialogTemplates, Announcement) {
    Check(PCSUSPECT_TEMPLATE, [&](HWND, int) {
        Needs n;
        n.controls = NameStatics();
        n.controls.push_back(HEADING_STATIC);
        n.controls.push_back(IDOK);
        n.absent = NoMotive(MOTIVE_NAME_STATIC);
        return n;
    });
}

TEST_P(TurnDialogTemplates, HumanShows) {
    Check(SHOWCARD_TEMPLATE, [&](HWND, int) {
        Needs n;
        n.controls = {SHOWCARD_SENTENCE};
        // Six hand slots with motives, five without; each slot paints a picture and creates a show
        // button and a seen-by control.
        for (int i = 0; i < (motives ? 6 : 5); ++i) {
            n.painted.push_back(HandSlotPicture(i, motives));
            n.created.push_back(ShowButtonPlace(i, motives));
            n.created.push_back(SeenByPlace(i, motives));
        }
        n.created.push_back(NoCardsButtonPlace(motives));
        return n;
    });
}

TEST_P(TurnDialogTemplates, ComputerShows) {
    Check(SHOWCARDPC_TEMPLATE, [&](HWND dialog, int lineHeight) {
        Needs n;
        n.controls = NameStatics();
        for (int id : {CARD_AREA_MARK, SHOWS_HEADING_STATIC, RECORD_BUTTON, IDOK}) n.controls.push_back(id);
        n.absent = NoMotive(MOTIVE_NAME_STATIC);
        // The picture and the text are both placed relative to this x; if it is not positive the
        // failure is reported, but the place checks still run.
        const int x = MeasureCardAreaX(dialog);
        EXPECT_GT(x, 0);
        n.painted.push_back(
            {x + ANSWER_PICTURE_DX, COMPUTER_SHOWS_PICTURE_Y, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT});
        // The text begins one line below NONE_TEXT_Y and is two lines tall.
        n.painted.push_back(CentredLines(x + ANSWER_TEXT_DX, NONE_TEXT_Y + lineHeight, 2, lineHeight));
        return n;
    });
}

TEST_P(TurnDialogTemplates, ComputersShowEachOther) {
    Check(SHOWCARDNDSP_TEMPLATE, [&](HWND dialog, int lineHeight) {
        Needs n;
        n.controls = NameStatics();
        for (int id : {HEADING_STATIC, RECORD_BUTTON, IDOK}) n.controls.push_back(id);
        n.absent = NoMotive(MOTIVE_NAME_STATIC);
        const int x = MeasureCardAreaX(dialog);
        EXPECT_GT(x, 0);
        n.painted.push_back(
            {x + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT});
        n.painted.push_back(CentredLines(x + ANSWER_TEXT_DX, SHOWN_TEXT_Y, 5, lineHeight));
        n.painted.push_back(CentredLines(x + ANSWER_TEXT_DX, NONE_TEXT_Y, 3, lineHeight));
        return n;
    });
}

TEST_P(TurnDialogTemplates, AccusationResult) {
    Check(ACCUSATIONSHOW_TEMPLATE, [&](HWND dialog, int) {
        Needs n;
        n.controls = {ACCUSATION_SENTENCE, IDOK};
        // Four solution pictures with motives, three without.
        for (int i = 0; i < (motives ? 4 : 3); ++i) n.painted.push_back(SolutionPicture(i));
        // The result line in its font, at its longest (a computer's name has 15 characters).
        LOGFONT font{};
        // A bold italic font at the result height is built so that the measured width matches the
        // font of the result line.
        font.lfHeight = ResultFontHeight(motives);
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
        HDC dc = GetDC(dialog);
        HFONT created = CreateFontIndirect(&font);
        HGDIOBJ previous = SelectObject(dc, created);
        int width = 0;
        for (const char* text : {"INCORRECT ... you lose", "CORRECT ... you win!", "Commander Rasko wins!"}) {
            POINT size{};
            GetTextExtentPoint(dc, text, static_cast<int>(std::char_traits<char>::length(text)), &size);
            // The widest of the three texts sets the width of the painted place.
            width = std::max<int>(width, size.x);
        }
        // The previous font goes back into the context before the created font is deleted.
        SelectObject(dc, previous);
        DeleteObject(created);
        ReleaseDC(dialog, dc);
        // The place is as tall as the font height and as wide as the widest text.
        n.painted.push_back({RESULT_TEXT_X, ResultTextY(motives), width, ResultFontHeight(motives)});
        return n;
    });
}

INSTANTIATE_TEST_SUITE_P(BothScreensModules, TurnDialogTemplates, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The instances are named by module: vtl_mot for motives, vtl_std for
                             // standard.
                             return std::string(info.param ? "vtl_mot" : "vtl_std");
                         });

}  // namespace

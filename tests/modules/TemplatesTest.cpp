// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog template the game runs opens, holds the controls its dialog
// procedure uses, keeps every control inside the dialog, and leaves room for
// what the procedure paints.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"

namespace {

// Both ends are inclusive: Range(3001, 3012) gives twelve ids.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Parts are concatenated in order, with duplicates kept.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// With markId set, the width needed is paintWidth plus the distance from the dialog window's left
// edge to that control's right edge; for 2008 this is 142 plus the right edge of 3073.
struct TemplateCase {
    std::string module;  // "" for the program's own resources
    std::string name;
    std::vector<int> controls;
    int paintWidth = 0;  // client area the procedure paints into (pixels)
    int paintHeight = 0;
    int markId = 0;  // when set, paintWidth is counted from the right edge of this control
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << (c.module.empty() ? "program" : c.module) << ":" << c.name;
}

// Each screens module contributes eight templates (2003 and 2005 to 2011), and the program
// contributes seven, for 23 cases in all.
std::vector<TemplateCase> Cases() {
    // The motives sheet adds control 3041 to the card controls.
    const auto cards = [](bool motives) {
        return motives ? std::vector<int>{3039, 3040, 3041, 3042} : std::vector<int>{3039, 3040, 3042};
    };
    std::vector<TemplateCase> cases;
    for (bool motives : {false, true}) {
        const std::string m = motives ? "vtl_mot.dll" : "vtl_std.dll";
        cases.push_back({m, "2003", {1}, motives ? 362 : 602, motives ? 352 : 176});
        cases.push_back({m, "2005",
                         Join({Range(3001, 3012),
                               motives ? Range(3013, 3018) : std::vector<int>{},
                               Range(3019, 3027),
                               {1, 2}})});
        cases.push_back({m, "2006", Join({{3073}, cards(motives), {1}})});
        cases.push_back({m, "2007", {3045}, motives ? 364 : 596, motives ? 464 : 290});
        cases.push_back({m, "2008", Join({{3073, 3044}, cards(motives), {3043, 1}}), 142, 200, 3073});
        cases.push_back({m, "2009", Join({{3073}, cards(motives), {3043, 1}}), 142, 190, 3073});
        cases.push_back(
            {m, "2010",
             Join(
                 {{3101, 3106, 3112, 3114}, motives ? std::vector<int>{3107} : std::vector<int>{}, {1, 2}})});
        cases.push_back({m, "2011", {3044, 1}, motives ? 482 : 362, 270});
    }
    cases.push_back({"", "2001",
                     Join({{3069, 3070, 3071, 3072, 3058},
                           Range(3063, 3068),
                           Range(3028, 3031),
                           Range(3001, 3006),
                           {1, 2}})});
    cases.push_back({"", "2002", {3076, 3074, 3075, 2}});
    cases.push_back({"", "2004", {1}});
    cases.push_back({"", "2012", {1}, 370, 352});
    cases.push_back({"", "2013", {1}, 602, 352});
    cases.push_back({"", "ABOUT", {1}});
    cases.push_back({"", "HINT", {3181, 3182, 3183, 3184, 1}});
    return cases;
}

// TRUE is returned only for WM_INITDIALOG, and any WM_COMMAND ends the dialog with 1, so the
// observer's IDOK makes the dialog call return 1.
INT_PTR EndAtOnce(HWND dlg, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_COMMAND) EndDialog(dlg, 1);
    return msg == WM_INITDIALOG;
}

class Templates : public ::testing::TestWithParam<TemplateCase> {
protected:
    void SetUp() override { SetProgramFileNameForTesting(std::string(VESTREL_RUN_DIR) + "/vestrel"); }
    void TearDown() override {
        SetProgramFileNameForTesting("");
        PumpMessages();
    }
};

TEST_P(Templates, HoldTheirControlsInsideTheDialog) {
    const TemplateCase& c = GetParam();
    // The program's own templates come from its instance; a screens module is loaded by its bare
    // file name from the run directory set in SetUp.
    HINSTANCE module = c.module.empty() ? GetProgramInstance() : LoadLibrary(c.module.c_str());
    ASSERT_TRUE(IsModuleHandle(module)) << c.module;
    bool opened = false;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        opened = true;
        EXPECT_EQ(w.resourceName, c.name);
        RECT client;
        GetClientRect(w.hwnd, &client);
        for (int id : c.controls) EXPECT_NE(GetDlgItem(w.hwnd, id), nullptr) << c.name << " control " << id;
        // Every control lies inside the client area.
        for (int id = -1; id < 3200; ++id) {
            HWND control = GetDlgItem(w.hwnd, id);
            if (!control) continue;
            RECT r;
            GetWindowRect(control, &r);
            // Both corners are taken in screen coordinates and converted to client coordinates, so
            // they can be compared with the client rectangle.
            POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
            ScreenToClient(w.hwnd, &topLeft);
            ScreenToClient(w.hwnd, &bottomRight);
            EXPECT_GE(topLeft.x, 0) << c.name << " control " << id;
            EXPECT_GE(topLeft.y, 0) << c.name << " control " << id;
            EXPECT_LE(bottomRight.x, client.right) << c.name << " control " << id;
            EXPECT_LE(bottomRight.y, client.bottom) << c.name << " control " << id;
        }
        int needWidth = c.paintWidth;
        if (c.markId) {
            RECT dialog, mark;
            GetWindowRect(w.hwnd, &dialog);
            GetWindowRect(GetDlgItem(w.hwnd, c.markId), &mark);
            needWidth += mark.right - dialog.left;
        }
        EXPECT_GE(client.right, needWidth) << c.name;
        EXPECT_GE(client.bottom, c.paintHeight) << c.name;
        SendDialogCommand(w.hwnd, IDOK);
    });
    // ABOUT and HINT are named templates shown through DialogBox; the numeric ones go through
    // RunModuleDialog by number.
    const bool named = c.name == "ABOUT" || c.name == "HINT";
    INT_PTR result = named ? DialogBox(module, c.name.c_str(), nullptr, EndAtOnce)
                           : RunModuleDialog(module, std::stoi(c.name), nullptr, EndAtOnce);
    RemoveDialogObserver(token);
    EXPECT_TRUE(opened);
    EXPECT_EQ(result, 1);
    // Only a module this test loaded is freed, never the program instance.
    if (!c.module.empty()) FreeLibrary(module);
}

// Taking the first seven characters gives "vtl_mot" or "vtl_std", which drops the ".dll"; gtest
// case names allow only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<TemplateCase>& info) {
    std::string module = info.param.module.empty() ? "program" : info.param.module.substr(0, 7);
    return module + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Templates, ::testing::ValuesIn(Cases()), CaseName);

// Template 2099 is absent from the standard screens, so RunModuleDialog returns -1 without running
// the procedure.
TEST(Templates, AMissingTemplateGivesMinusOne) {
    SetProgramFileNameForTesting(std::string(VESTREL_RUN_DIR) + "/vestrel");
    HINSTANCE module = LoadLibrary(STANDARD_SCREENS_FILE);
    ASSERT_TRUE(IsModuleHandle(module));
    EXPECT_EQ(RunModuleDialog(module, 2099, nullptr, EndAtOnce), -1);
    FreeLibrary(module);
    SetProgramFileNameForTesting("");
}

}  // namespace

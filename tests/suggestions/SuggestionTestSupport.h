// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real game offscreen (GameWindow) with what the suggestion tests share:
// the log of opened turn dialogs, the motives module on demand, hands and
// notes shaped by hand, screens modules with templates taken out or changed,
// and the painted pixels of a dialog.
#include <QFile>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "model/Deal.h"
#include "modules/ModuleLoading.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "shell/TurnRounds.h"
#include "suggestions/TurnDialogArgs.h"
#include "suggestions/TurnDialogControls.h"

class SuggestionGame : public GameWindow {
protected:
    // "template:player[:shower]" of every turn dialog opened, in order.
    std::vector<std::string> opened;
    // When set, turn dialogs go to it instead of the fixture's player; return
    // true when answered.
    std::function<bool(const OpenedWindow&)> onTurnDialog;
    bool motives = false;
    // When set, the suggestion dialog is answered by pressing these, then OK.
    std::vector<int> suggestionPresses;

    void SetUp() override {
        if (motives) {
            QFile ini(dir.path() + "/vestrel.ini");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[VESTREL]\nmotive=1\n");
        }
        GameWindow::SetUp();
        ASSERT_EQ(Game.UseMotives, motives ? 1 : 0);
        onDialog = [this](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog) return false;
            const TurnDialogSubject subject = OpenTurnDialogSubject();
            std::string entry = w.resourceName + ":" + std::to_string(subject.player);
            if (w.resourceName == std::to_string(SHOWCARDNDSP_TEMPLATE))
                entry += ":" + std::to_string(subject.shower);
            opened.push_back(entry);
            if (Is(w, SUSPICION_TEMPLATE) && !suggestionPresses.empty()) {
                for (int id : suggestionPresses) EXPECT_TRUE(PressDialogButton(w.hwnd, id)) << id;
                EXPECT_TRUE(PressDialogButton(w.hwnd, IDOK));
                return true;
            }
            if (!onTurnDialog || !onTurnDialog(w)) return false;
            // A test that leaves its dialog open would wait for ever: end it as a failure.
            if (!DialogHasEnded(w.hwnd)) {
                ADD_FAILURE() << "dialog " << entry << " left open";
                EndDialog(w.hwnd, 0);
            }
            return true;
        };
    }

    static std::string Name(int templateId) { return std::to_string(templateId); }
    static bool Is(const OpenedWindow& w, int templateId) { return w.resourceName == Name(templateId); }

    // The human's dialog answered by pressing these buttons, then Cancel;
    // okStates tells whether OK was enabled at opening and after each press.
    std::string okStates;
    void WatchOk(std::vector<int> presses) {
        onTurnDialog = [this, presses](const OpenedWindow& w) {
            if (!Is(w, SUSPICION_TEMPLATE)) return false;
            okStates += IsWindowEnabled(GetDlgItem(w.hwnd, IDOK)) ? '1' : '0';
            for (int id : presses) {
                PressDialogButton(w.hwnd, id);
                okStates += IsWindowEnabled(GetDlgItem(w.hwnd, IDOK)) ? '1' : '0';
            }
            PressDialogButton(w.hwnd, IDCANCEL);
            return true;
        };
    }
    // The human suggests in `room` the suspect and weapon (indices); with
    // motives the motive too.
    int16_t HumanSuggests(int16_t room, int16_t suspect, int16_t weapon, int16_t motive = 0) {
        Game.Players[0].room = room;
        suggestionPresses = {FIRST_SUSPECT_BUTTON + suspect, FIRST_WEAPON_BUTTON + weapon};
        if (Game.UseMotives) suggestionPresses.push_back(FIRST_MOTIVE_BUTTON + motive);
        const int16_t result = MakeSuggestion(MainWindow, 0);
        suggestionPresses.clear();
        return result;
    }

    // Gives player p exactly these card numbers, each seen only by p, and
    // p's sheets to match (as the deal writes them).
    static void GiveHand(int16_t p, std::vector<int16_t> cards) {
        Game.Hands[p] = Hand{};
        for (size_t i = 0; i < cards.size(); ++i) {
            Game.Hands[p].cards[i] = cards[i];
            Game.Hands[p].shownTo[i] = static_cast<int16_t>(1 << p);
        }
    }
    // Computer p's notes leave open only the envelope's card in each
    // category, so it names the envelope's suspect, weapon and motive.
    static void OnlyEnvelopeOpen(int16_t p) {
        const CardQuad& s = Game.Solution;
        const int16_t open[] = {s.suspect, int16_t(WEAPON_FIRST + s.weapon),
                                int16_t(MOTIVE_FIRST + s.motive)};
        for (int16_t c = 0; c < ROOM_FIRST; ++c) {
            const bool keepOpen = c == open[0] || c == open[1] || c == open[2];
            Holder(p)->cell[c] = keepOpen ? int16_t(0) : int16_t(p == 1 ? 3 : 2);
        }
    }

    static KnowledgeNode* Holder(int16_t p) { return Game.KnowledgeHeads[p]; }
    static KnowledgeNode* Exclusion(int16_t p) { return Game.KnowledgeHeads[p]->next; }
    static bool Excludes(int16_t p, int16_t cardIndex, int16_t shower) {
        return (ExclusionMask(Exclusion(p)->cell[cardIndex]) & (1 << shower)) != 0;
    }

    // A screens module in the program directory: the module in use with some
    // templates left out and others replaced. Returns its bare file name.
    std::string WriteScreensModule(const std::string& fileName, const std::vector<int>& leaveOut,
                                   const std::map<int, std::string>& replace = {}) {
        std::map<std::string, QByteArray> files;
        for (int id : {2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011}) {
            if (std::find(leaveOut.begin(), leaveOut.end(), id) != leaveOut.end()) continue;
            const std::string name = std::to_string(id) + ".json";
            if (replace.count(id)) {
                files[name] = QByteArray::fromStdString(replace.at(id));
                continue;
            }
            HRSRC found = FindResource(ScreensModule, MAKEINTRESOURCE(id), RT_DIALOG);
            HGLOBAL loaded = found ? LoadResource(ScreensModule, found) : nullptr;
            const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
            EXPECT_NE(bytes, nullptr) << name;
            if (bytes) files[name] = QByteArray(bytes);
            if (loaded) FreeResource(loaded);
        }
        EXPECT_TRUE(WriteZip(dir.path() + "/" + QString::fromStdString(fileName), files));
        return fileName;
    }
    // Puts that module in place of the screens module in use.
    void UseScreensModule(const std::string& fileName) {
        ReleaseModule(ScreensModule);
        ScreensModule = LoadLibrary(fileName.c_str());
        ASSERT_TRUE(IsModuleHandle(ScreensModule)) << fileName;
    }

    // The dialog as painted now.
    static QImage Painted(HWND dialog) {
        InvalidateRect(dialog, nullptr, TRUE);
        return GrabWindowImage(dialog).convertToFormat(QImage::Format_RGB32);
    }
    // The colour of the fixture card set's picture of a card number.
    static QRgb PictureColor(int16_t cardNumber) { return QColor(cardNumber * 9, 100, 200).rgb(); }
    // Pixels in the rectangle close to the colour (each channel within `tolerance`).
    static int CountNear(const QImage& image, PixelRect r, QColor color, int tolerance = 40) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height && y < image.height(); ++y)
            for (int x = r.x; x < r.x + r.width && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - color.red()) < tolerance &&
                    std::abs(c.green() - color.green()) < tolerance &&
                    std::abs(c.blue() - color.blue()) < tolerance)
                    ++n;
            }
        return n;
    }
    // A control's rectangle in the dialog's client coordinates.
    static PixelRect ControlPlace(HWND dialog, int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        POINT topLeft{r.left, r.top};
        ScreenToClient(dialog, &topLeft);
        return {topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top};
    }
};

class MotivesGame : public SuggestionGame {
protected:
    MotivesGame() { motives = true; }
};

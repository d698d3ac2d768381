// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogShots.h"

#include <QImage>
#include <cstdio>
#include <set>

#include "model/GameState.h"
#include "platform/Windows.h"

namespace {

std::string ShotsDir;
std::set<std::string> Taken;

// The dialog where the human shows a card (2007) first opens, often enough,
// with nothing to show; its hand with the "Show" buttons and the "Seen by:"
// lines (six cards with motives) is pictured as well, as <module>-2007-hand.
constexpr const char* SHOWCARD = "2007";
constexpr int FIRST_SHOW_BUTTON = 3046;

// The program's own templates; every other dialog comes from the screens module in use.
bool IsProgramTemplate(const std::string& name) {
    for (const char* own : {"2001", "2002", "2004", "2012", "2013", "ABOUT", "HINT"})
        if (name == own) return true;
    return false;
}

void Save(const QImage& image, const std::string& name) {
    const std::string file = ShotsDir + "/" + name + ".png";
    if (image.isNull() || !image.save(QString::fromStdString(file), "PNG"))
        std::fprintf(stderr, "vestrel: cannot write the picture %s\n", file.c_str());
}

}  // namespace

void SetShotsDirectory(const std::string& dir) { ShotsDir = dir; }

void ShootFirstAppearance(const OpenedWindow& opened) {
    if (ShotsDir.empty() || opened.kind != OpenedKind::Dialog || opened.resourceName.empty()) return;
    const std::string module =
        IsProgramTemplate(opened.resourceName) ? "program" : Game.UseMotives ? "vtl_mot" : "vtl_std";
    const std::string name = module + "-" + opened.resourceName;
    if (Taken.insert(name).second) Save(GrabWindowImage(opened.hwnd), name);
    if (opened.resourceName == SHOWCARD && GetDlgItem(opened.hwnd, FIRST_SHOW_BUTTON) &&
        Taken.insert(name + "-hand").second)
        Save(GrabWindowImage(opened.hwnd), name + "-hand");
}

void ShootWindow(HWND hwnd, const char* name) {
    if (!ShotsDir.empty()) Save(GrabWindowImage(hwnd), name);
}

void ShootImage(const QImage& image, const char* name) {
    if (!ShotsDir.empty()) Save(image, name);
}

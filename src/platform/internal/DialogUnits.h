// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base units of a dialog: the average character width and the height of
// its font. Dialog units are a quarter and an eighth of them, rounded.
struct DialogUnits {
    int baseX = 8;
    int baseY = 16;
    int Across(int units) const { return Scale(units, baseX, 4); }
    int Down(int units) const { return Scale(units, baseY, 8); }

private:
    static int Scale(int units, int base, int parts) {
        const long long n = static_cast<long long>(units) * base;
        return static_cast<int>(n >= 0 ? (n + parts / 2) / parts : -((-n + parts / 2) / parts));
    }
};

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog templates: JSON text parsed into a dialog and its controls.
// Positions and sizes are dialog units: a quarter of the font's average
// character width across and an eighth of its height down. Without a font of
// its own a template has the classic 8 x 16 system font's units, 2 pixels
// each way.
#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/internal/DialogUnits.h"

struct ControlTemplate {
    std::string className;  // "button", "static", "edit", "listbox", "combobox"
    int id = -1;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
};

struct DialogTemplate {
    std::string caption;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    int fontPoints = 0;    // 0: no font of its own
    std::string fontFace;  // empty: the system font's face
    std::vector<ControlTemplate> controls;
};

// Null with a reason in `error` when the text is not a valid template.
std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& json, std::string* error);

// The value of a style name ("WS_TABSTOP", "BS_AUTORADIOBUTTON" ...).
std::optional<DWORD> StyleByName(const std::string& name);

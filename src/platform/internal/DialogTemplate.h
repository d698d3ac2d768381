#pragma once
// Dialog templates: JSON text parsed into a dialog and its controls.
// Positions and sizes are dialog units (1 unit = 2 pixels).
#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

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
    std::vector<ControlTemplate> controls;
};

inline constexpr int DIALOG_UNIT_PIXELS = 2;

// Null with a reason in `error` when the text is not a valid template.
std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& json, std::string* error);

// The value of a style name ("WS_TABSTOP", "BS_AUTORADIOBUTTON" ...).
std::optional<DWORD> StyleByName(const std::string& name);

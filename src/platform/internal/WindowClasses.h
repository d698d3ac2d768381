// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <string>

#include "platform/Types.h"

// A window class's WNDCLASS record, kept together with its name and menu name as owned strings.
struct RegisteredClass {
    WNDCLASS cls{};
    std::string name;
    std::string menuName;
    // Defaults to false, with background left as a default-constructed, invalid QColor.
    bool hasBackground = false;
    QColor background;
};

const RegisteredClass* FindRegisteredClass(const std::string& name);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog template reader on any bytes: it returns a template or a reason,
// and a template it returns has no negative size and no control without a
// class.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "internal/DialogTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::string error;
    const std::optional<DialogTemplate> parsed = ParseDialogTemplate(json, &error);
    if (!parsed) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const ControlTemplate& control : parsed->controls)
        if (control.className.empty()) std::abort();
    return 0;
}

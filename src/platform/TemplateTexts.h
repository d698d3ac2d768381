// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of dialog templates and menus, in the language in use: each is
// looked up by its English words as the template holds them.
#include <QString>
#include <string>

QString TemplateText(const std::string& english);
// A menu item's label before its tab is translated; the key after it
// ("&Scores...\tCtrl+H") stays as the template gives it.
QString MenuText(const QString& english);

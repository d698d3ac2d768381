// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own words (the buttons of a message box, the file dialogs) in a
// language, from the translations Qt installs; English when it has none.
#include <string>

void UseQtTranslations(const std::string& language);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The named places of a sentence ("{card}"), read as the game's Fill reads
// them: "{{" is a brace, a "{" without a "}" after it is a brace too.
#include <set>
#include <string>
#include <string_view>

std::set<std::string> Placeholders(std::string_view sentence);

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Checks a card set as the game reads it: every name and picture present,
// every picture decodable and of its size.
#include <string>
#include <vector>

struct ModuleContents;

struct Finding {
    enum class Kind { Problem, Warning, Note };
    Kind kind;
    std::string text;  // "missing string 913 (name of suspect 4)"
};

// Problems make a set incomplete: a missing name, a missing picture, one that
// cannot be decoded or has the wrong size (a twice-size twin included).
// Warnings do not: a missing author, a name too long to be shown whole, a
// name or sentence form a language's strings lack. A note per language says
// how much of it the set has.
std::vector<Finding> CheckCardSet(const ModuleContents& set);

bool IsComplete(const std::vector<Finding>& findings);

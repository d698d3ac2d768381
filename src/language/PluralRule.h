// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A language's rule for its plural forms, as a catalogue's header states it:
//   Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);
// The expression is the C subset catalogues use: n, whole numbers,
// parentheses, ! * / % + - < > <= >= == != && || and ?:. Pure logic.
#include <cstdint>
#include <memory>
#include <string_view>

class PluralRule {
public:
    // English: one form for 1, another for every other number.
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // Reads the value of a Plural-Forms header; false (and the rule left as
    // it was) when it cannot be read.
    bool Read(std::string_view header);

    int Forms() const { return forms_; }
    // The form for n: 0 .. Forms() - 1.
    int FormFor(uint64_t n) const;

    struct Node;

private:
    int forms_ = 2;
    std::unique_ptr<Node> expression_;  // null: English
};

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plural rules as catalogues state them, for languages of every kind, and
// rules that cannot be read.
#include <gtest/gtest.h>

#include <vector>

#include "language/PluralRule.h"

namespace {

TEST(PluralRule, EachLanguagesFormsForTheNumbersThatTellThemApart) {
    const struct {
        const char* header;
        std::vector<int> forms;  // for n = 0, 1, 2, 5, 11, 21, 22, 101
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1, 1, 1}},   // German, Spanish
        {"nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1, 1, 1}},    // French
        {"nplurals=1; plural=0;", {0, 0, 0, 0, 0, 0, 0, 0}},          // one form only
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {2, 0, 1, 2, 2, 0, 1, 0}},  // three forms by the last digits
        {" nplurals = 2 ; plural = n==1 ? 0 : 1 ;", {1, 0, 1, 1, 1, 1, 1, 1}},
        {"nplurals=2; plural=n/0;", {0, 0, 0, 0, 0, 0, 0, 0}},  // no division by zero
        {"nplurals=2; plural=n+5;", {0, 0, 0, 0, 0, 0, 0, 0}},  // a form past the last is the first
    };
    const int numbers[] = {0, 1, 2, 5, 11, 21, 22, 101};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        PluralRule rule;
        ASSERT_TRUE(rule.Read(c.header));
        for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(rule.FormFor(numbers[i]), c.forms[i]) << numbers[i];
    }
}

TEST(PluralRule, ARuleThatCannotBeReadLeavesEnglish) {
    std::string deep = "nplurals=2; plural=";
    for (int i = 0; i < 100000; ++i) deep += '(';
    deep += "n";
    for (const std::string& header :
         {std::string("plural=(n != 1);"), std::string("nplurals=2;"), std::string("nplurals=9; plural=n;"),
          std::string("nplurals=2; plural=(n != 1;"), std::string("nplurals=2; plural=n ? 1;"),
          std::string("nplurals=2; plural=x;"), std::string("nplurals=2; plural=n 1;"), deep}) {
        SCOPED_TRACE(header.substr(0, 40));
        PluralRule rule;
        EXPECT_FALSE(rule.Read(header));
        EXPECT_EQ(rule.Forms(), 2);
        EXPECT_EQ(rule.FormFor(1), 0);
        EXPECT_EQ(rule.FormFor(2), 1);
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled catalogues: found texts, contexts and plural forms; damaged files
// refused with a reason and never read past.
#include <gtest/gtest.h>

#include <string>

#include "MoWriter.h"
#include "language/Catalogue.h"
#include "language/Translate.h"

namespace {

// The message "Room\x04Hall" is "Hall" in the context "Room", split by the gettext separator byte.
// Plural keys join the singular and the plural with a NUL. The explicit lengths 26 and 28 make
// std::string keep that embedded NUL.
std::string German() {
    return MoBytes({
        {"", Header("nplurals=2; plural=(n != 1);")},
        {"Your turn", "Du bist dran"},
        {"Room\x04" "Hall", "Saal"},
        {std::string("{count} card\0{count} cards", 26), std::string("{count} Karte\0{count} Karten", 28)},
        {"Not yet", ""},  // untranslated
    });
}

// The language comes from the header's Language field, which Header sets to "de".
TEST(Catalogue, FindsTextsContextsAndPluralForms) {
    Catalogue c;
    std::string why;
    ASSERT_TRUE(c.Read(German(), &why)) << why;
    EXPECT_EQ(c.Language(), "de");
    EXPECT_STREQ(c.Find("Your turn"), "Du bist dran");
    // A text with a context is found only when that context is given.
    EXPECT_EQ(c.Find("Hall"), nullptr);  // only in its context
    EXPECT_STREQ(c.Find("Hall", "Room"), "Saal");
    // The rule n != 1 gives form 0 for 1 and form 1 for 0 and 7.
    EXPECT_STREQ(c.FindPlural("{count} card", 1), "{count} Karte");
    EXPECT_STREQ(c.FindPlural("{count} card", 0), "{count} Karten");
    EXPECT_STREQ(c.FindPlural("{count} card", 7), "{count} Karten");
    // An empty translation counts as no translation.
    EXPECT_EQ(c.Find("Not yet"), nullptr);
    EXPECT_EQ(c.Find("Missing"), nullptr);
}

// After UseCatalogue, the Tr functions return the installed translation, or the English text they
// were given.
TEST(Catalogue, TheGameFallsBackToEnglish) {
    Catalogue c;
    ASSERT_TRUE(c.Read(German(), nullptr));
    UseCatalogue(std::move(c));
    // This keeps the pointer so it can be read again after the catalogue is replaced.
    const char* held = Tr("Your turn");
    EXPECT_STREQ(held, "Du bist dran");
    EXPECT_STREQ(Tr("Not yet"), "Not yet");
    EXPECT_STREQ(TrC("Room", "Hall"), "Saal");
    EXPECT_STREQ(TrN("{count} card", "{count} cards", 3), "{count} Karten");
    // With no entry, TrN picks the English singular only for 1.
    EXPECT_STREQ(TrN("{count} bead", "{count} beads", 1), "{count} bead");
    EXPECT_STREQ(TrN("{count} bead", "{count} beads", 2), "{count} beads");
    UseCatalogue(Catalogue{});  // back to English; a text found before stays readable
    EXPECT_STREQ(Tr("Your turn"), "Your turn");
    EXPECT_STREQ(held, "Du bist dran");
}

// Each damaged copy must be refused with its exact reason and leave the catalogue empty.
TEST(Catalogue, ADamagedFileIsRefusedWithItsReason) {
    const std::string good = German();
    // Returns a copy of the good bytes with a little-endian 32-bit value written at a byte offset.
    // Offset 4 is the revision, with 2 put in its upper half. Offset 8 is the message count and 12
    // is the table offset. Offsets 28 and 32 are the first original's length and position.
    auto with = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return bytes;
    };
    // The final byte of the file is the NUL closing the last translation.
    std::string noNul = good;
    noNul.back() = 'x';  // the last string's NUL
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "it is not a compiled message catalogue"},
        {"another file", "PK\x03\x04 not a catalogue at all", "it is not a compiled message catalogue"},
        {"cut in its header", good.substr(0, 10), "it is cut short"},
        {"a newer format", with(4, 2u << 16), "it is of a catalogue format this game does not know"},
        {"more messages than the file holds", with(8, 0x10000000), "its tables reach past its end"},
        {"a table past the end", with(12, 0xfffffff0), "its tables reach past its end"},
        {"a string past the end", with(28 + 4, 0x7ffffff0), "a message reaches past its end"},
        {"a length past the end", with(28, 0xfffffffe), "a message reaches past its end"},
        {"no NUL after a string", noNul, "a message reaches past its end"},
        {"an unreadable plural rule",
         MoBytes({{"", Header("nplurals=2; plural=(n != ;")}, {"a", "b"}}),
         "its plural rule cannot be read"},
        {"not UTF-8",
         MoBytes({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"a", "b"}}),
         "it is not written in UTF-8"},
    };
    // A fresh catalogue for each case shows that a failed read leaves nothing behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue catalogue;
        std::string why;
        EXPECT_FALSE(catalogue.Read(c.bytes, &why));
        EXPECT_EQ(why, c.reason);
        EXPECT_TRUE(catalogue.Empty());
        EXPECT_EQ(catalogue.Find("Your turn"), nullptr);
    }
}

// Fill replaces each {name} with the value of the matching pair, in whatever order the pairs are
// given.
TEST(Catalogue, SentencesAreFilledByName) {
    EXPECT_EQ(Fill("{player} showed you the {card} card.", {{"card", "Laser Scalpel"}, {"player", "Rook"}}),
              "Rook showed you the Laser Scalpel card.");
    // A doubled "{{" yields one literal brace, while "}}" is kept as it is. Unknown names and a
    // lone "{" are left untouched.
    EXPECT_EQ(Fill("{{literal}} {missing} {", {{"card", "x"}}), "{literal}} {missing} {");
    EXPECT_EQ(Fill("{a}{a}", {{"a", "{a}"}}), "{a}{a}");  // a value is never filled again
}

}  // namespace

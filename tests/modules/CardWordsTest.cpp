// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cards in sentences: each form from the card set's strings in the language
// in use, made from the name where the set gives none, and never an English
// form in another language's sentence.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "../language/MoWriter.h"
#include "ZipFixture.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "modules/ModuleIds.h"
#include "modules/ModuleLoading.h"
#include "platform/Testing.h"
#include "platform/Modules.h"
#include "services/CardWords.h"
#include "services/Language.h"
#include "services/LoadedModules.h"

namespace {

// Card numbers are offsets from each kind's first card. A card's name string id is
// CARD_NAME_STRING_FIRST plus that number.
constexpr int SCALPEL = WEAPON_FIRST + 4;
constexpr int MESS_HALL = ROOM_FIRST + 2;
constexpr int GRUDGE = MOTIVE_FIRST + 2;
constexpr int RASK = SUSPECT_FIRST + 1;

// Builds one "id<TAB>text" line of a card set's strings file.
std::string Line(int id, const std::string& text) { return std::to_string(id) + "\t" + text + "\n"; }

class CardWordsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    HINSTANCE before = nullptr;

    void SetUp() override {
        std::map<std::string, QByteArray> files;
        std::string english;
        for (int i = 0; i < CARD_COUNT; ++i) english += Line(CARD_NAME_STRING_FIRST + i, "Card " + std::to_string(i));
        // These lines come after the "Card n" placeholders for the same ids. The tests expect
        // "Laser Scalpel", so the later line for an id wins.
        english += Line(CARD_NAME_STRING_FIRST + SCALPEL, "Laser Scalpel") +
                   Line(CARD_NAME_STRING_FIRST + MESS_HALL, "Mess Hall") +
                   Line(CARD_NAME_STRING_FIRST + GRUDGE, "Old Grudge") +
                   Line(CARD_NAME_STRING_FIRST + RASK, "Commander Rask") +
                   Line(CARD_PHRASE_STRING_FIRST + GRUDGE, "out of an Old Grudge");  // English's own form
        files["strings.txt"] = QByteArray::fromStdString(english);
        // The German file names only three cards and gives the scalpel its own phrase. Rask has no
        // German line.
        files["strings.de.txt"] = QByteArray::fromStdString(
            Line(CARD_NAME_STRING_FIRST + SCALPEL, "Laserskalpell") +
            Line(CARD_PHRASE_STRING_FIRST + SCALPEL, "mit dem Laserskalpell") +
            Line(CARD_NAME_STRING_FIRST + MESS_HALL, "Messe") + Line(CARD_NAME_STRING_FIRST + GRUDGE, "alter Groll"));
        // Beside the strings, the set carries the full set of pictures (cards 1-27, pieces 31-34
        // and SQUARE) so that it loads.
        for (int n = 1; n <= 27; ++n) files[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
        for (int n = 31; n <= 34; ++n) files[std::to_string(n) + ".png"] = SolidPng(16, 16, Qt::red);
        files["SQUARE.png"] = SolidPng(16, 16, Qt::white);
        ASSERT_TRUE(WriteZip(dir.path() + "/words.vtl", files));
        SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
        // The global card set is saved here so TearDown can put it back after releasing the test's
        // set.
        before = CardSetModule;
        std::string problem;
        CardSetModule = LoadCardSetModule("words.vtl", &problem);
        ASSERT_TRUE(IsModuleHandle(CardSetModule)) << problem;
    }
    void TearDown() override {
        ReleaseModule(CardSetModule);
        CardSetModule = before;
        SetProgramFileNameForTesting("");
        // Going back to English with an empty catalogue keeps the German catalogue from reaching
        // later tests.
        UseLanguageCatalogue("en", Catalogue{});
    }
};

// Forms the set does not give are built from the name. Object adds "the". A weapon's phrase adds
// "with the", a room's adds "in the", and To adds "to the". The suspect's Object has no article.
// Card -1 gives "?".
TEST_F(CardWordsTest, EnglishFormsAreMadeFromTheNamesUnlessTheSetGivesThem) {
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Name), "Laser Scalpel");
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Object), "the Laser Scalpel");
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Phrase), "with the Laser Scalpel");
    EXPECT_EQ(CardWords(MESS_HALL, CardForm::Phrase), "in the Mess Hall");
    EXPECT_EQ(CardWords(MESS_HALL, CardForm::To), "to the Mess Hall");
    EXPECT_EQ(CardWords(GRUDGE, CardForm::Phrase), "out of an Old Grudge");
    EXPECT_EQ(CardWords(RASK, CardForm::Object), "Commander Rask");
    EXPECT_EQ(CardWords(-1, CardForm::Name), "?");
}

TEST_F(CardWordsTest, AnotherLanguageTakesItsOwnFormsAndTheCataloguesPatterns) {
    Catalogue german;
    // The motive's key is split after "\x04" because a hex escape takes every hex digit that
    // follows: "\x04for" would read as "\x04f" then "or".
    ASSERT_TRUE(german.Read(MoBytes({{"", Header("nplurals=2; plural=(n != 1);")},
                                     {"a room's phrase\x04in the {name}", "in der {name}"},
                                     {"a motive's phrase\x04" "for {name}", "aus {name}"}}),
                            nullptr));
    UseLanguageCatalogue("de", std::move(german));
    // Only strings.de.txt adds a language beyond the base strings, so the list holds just "de".
    EXPECT_EQ(ModuleStringLanguages(CardSetModule), std::vector<std::string>{"de"});
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Name), "Laserskalpell");
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Phrase), "mit dem Laserskalpell");  // the set's own
    EXPECT_EQ(CardWords(MESS_HALL, CardForm::Phrase), "in der Messe");        // the catalogue's pattern
    EXPECT_EQ(CardWords(GRUDGE, CardForm::Phrase), "aus alter Groll");         // not English's "out of ..."
    EXPECT_EQ(CardWords(SCALPEL, CardForm::Object), "the Laserskalpell");     // no pattern: English's
    // A card the set does not name in German is English throughout.
    EXPECT_EQ(CardWords(RASK, CardForm::Name), "Commander Rask");
    // LoadString also gives the German name when the set has one, and the English one otherwise.
    char name[64];
    LoadString(CardSetModule, CARD_NAME_STRING_FIRST + SCALPEL, name, sizeof name);
    EXPECT_STREQ(name, "Laserskalpell");  // every name the game shows
    LoadString(CardSetModule, CARD_NAME_STRING_FIRST + RASK, name, sizeof name);
    EXPECT_STREQ(name, "Commander Rask");
}

}  // namespace

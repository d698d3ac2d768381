// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's catalogues on disk: found beside the program, chosen by the
// command line, the settings and the environment; a damaged one leaves
// English; a new choice in Options waits for the restart in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "../language/MoWriter.h"
#include "language/Translate.h"
#include "services/Language.h"
#include "services/Paths.h"
#include "services/Settings.h"

namespace {

class LanguageFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string ini;

    void SetUp() override {
        ASSERT_TRUE(BuildPaths((dir.path() + "/vestrel").toStdString().c_str()));
        ini = (dir.path() + "/vestrel.ini").toStdString();
        Write("de", MoBytes({{"", Header("nplurals=2; plural=(n != 1);")}, {"&File", "&Datei"}}));
        Write("fr", MoBytes({{"", Header("nplurals=2; plural=(n > 1);", "fr")}, {"&File", "&Fichier"}}));
        Write("es", "not a catalogue at all");
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
        setenv("LANG", "C.UTF-8", 1);
    }
    void TearDown() override {
        UseLanguageCatalogue("en", Catalogue{});
        unsetenv("LANG");
    }
    void Write(const char* language, const std::string& bytes) {
        const QString folder = dir.path() + "/locale/" + language + "/LC_MESSAGES";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + "/vestrel.mo");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
};

TEST_F(LanguageFiles, TheChosenCatalogueIsFoundAndADamagedOneLeavesEnglish) {
    EXPECT_EQ(AvailableLanguages(), (std::vector<std::string>{"de", "es", "fr"}));
    EXPECT_EQ(StartLanguage(std::nullopt, ini.c_str()), "en");  // the C locale
    EXPECT_STREQ(Tr("&File"), "&File");
    setenv("LANG", "fr_CA.UTF-8", 1);
    EXPECT_EQ(StartLanguage(std::nullopt, ini.c_str()), "fr");
    EXPECT_STREQ(Tr("&File"), "&Fichier");
    EXPECT_EQ(StartLanguage(std::string("de"), ini.c_str()), "de");  // --lang over the environment
    EXPECT_STREQ(Tr("&File"), "&Datei");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartLanguage(std::string("es"), ini.c_str()), "en");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "the es catalogue cannot be read (it is not a compiled message catalogue)"),
              std::string::npos);
    EXPECT_STREQ(Tr("&File"), "&File");
}

// The help in the language when the data folder has it, else the English.
TEST_F(LanguageFiles, TheHelpIsTheLanguagesWhenThereIsOne) {
    QFile help(dir.path() + "/vestrel.de.hlp");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    const std::string folder = DataDir;
    EXPECT_EQ(StartLanguage(std::string("de"), ini.c_str()), "de");
    EXPECT_EQ(std::string(HelpPath), folder + "vestrel.de.hlp");
    EXPECT_EQ(StartLanguage(std::string("fr"), ini.c_str()), "fr");
    EXPECT_EQ(std::string(HelpPath), folder + "vestrel.hlp");
}

TEST_F(LanguageFiles, ANewChoiceInOptionsIsKeptAndWaitsForTheRestart) {
    EXPECT_EQ(StartLanguage(std::nullopt, ini.c_str()), "en");
    ASSERT_TRUE(ChooseLanguageInOptions("en", ini.c_str()));
    EXPECT_FALSE(TakeLanguageChange());  // English is spoken already
    ASSERT_TRUE(ChooseLanguageInOptions("de", ini.c_str()));
    EXPECT_TRUE(TakeLanguageChange());
    EXPECT_FALSE(TakeLanguageChange());  // taken once
    EXPECT_EQ(StartLanguage(std::nullopt, ini.c_str()), "de");  // the next start
    ASSERT_TRUE(ChooseLanguageInOptions("", ini.c_str()));      // as the desktop: English here
    EXPECT_TRUE(TakeLanguageChange());
    EXPECT_EQ(LanguageName("de"), "Deutsch");
    EXPECT_EQ(LanguageName("pt_BR"), "pt_BR");
}

}  // namespace

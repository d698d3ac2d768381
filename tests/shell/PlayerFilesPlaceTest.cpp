// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the settings and the players records go: beside the program while
// its directory can be written, else in the player's own directories.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/Profile.h"
#include "services/Paths.h"

namespace {

bool NotWritable(const char*) { return false; }

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void Set(const char* name, std::optional<std::string> value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class PlayerFilesPlace : public ::testing::Test {
protected:
    QTemporaryDir programDir, home;
    Environment env;

    void SetUp() override {
        env.Set("HOME", home.path().toStdString());
        env.Set("XDG_CONFIG_HOME", std::nullopt);
        env.Set("XDG_DATA_HOME", std::nullopt);
    }
    void TearDown() override { SetDirectoryWritableProbeForTesting(nullptr); }

    std::string Program() const { return (programDir.path() + "/vestrel").toStdString(); }
    std::string Beside(const char* name) const { return (programDir.path() + "/" + name).toStdString(); }
    std::string InHome(const char* relative) const { return (home.path() + relative).toStdString(); }
};

TEST_F(PlayerFilesPlace, AWritableProgramDirectoryKeepsThemBesideTheProgram) {
    ASSERT_TRUE(BuildPaths(Program().c_str()));
    EXPECT_FALSE(PlayerFilesArePerUser());
    EXPECT_EQ(std::string(IniPath), Beside("vestrel.ini"));
    EXPECT_EQ(std::string(RecordsPath), Beside("vtl_name.dat"));
    EXPECT_EQ(std::string(HistoryPath), Beside("vestrel-history.csv"));
    // Nothing is made in the player's home.
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/.config"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/.local"));
}

TEST_F(PlayerFilesPlace, ADirectoryThePlayerCannotWriteSendsThemToTheBaseDirectories) {
    struct Case {
        const char* what;
        std::optional<std::string> config, data;  // relative to the home
        const char *ini, *records, *history;      // expected, relative to the home
    } cases[] = {
        {"defaults", std::nullopt, std::nullopt, "/.config/vestrel/vestrel.ini",
         "/.local/share/vestrel/vtl_name.dat", "/.local/share/vestrel/vestrel-history.csv"},
        {"both set", "/cfg", "/share/", "/cfg/vestrel/vestrel.ini", "/share/vestrel/vtl_name.dat",
         "/share/vestrel/vestrel-history.csv"},
        {"relative values are ignored", "relative/cfg", "", "/.config/vestrel/vestrel.ini",
         "/.local/share/vestrel/vtl_name.dat", "/.local/share/vestrel/vestrel-history.csv"},
    };
    SetDirectoryWritableProbeForTesting(NotWritable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool absolute = c.config && !c.config->empty() && c.config->front() == '/';
        env.Set("XDG_CONFIG_HOME", c.config ? (absolute ? InHome(c.config->c_str()) : *c.config) : c.config);
        env.Set("XDG_DATA_HOME", c.data && !c.data->empty() ? InHome(c.data->c_str()) : c.data);
        ASSERT_TRUE(BuildPaths(Program().c_str()));
        EXPECT_TRUE(PlayerFilesArePerUser());
        EXPECT_EQ(std::string(IniPath), InHome(c.ini));
        EXPECT_EQ(std::string(RecordsPath), InHome(c.records));
        EXPECT_EQ(std::string(HistoryPath), InHome(c.history));
        // The help and the modules still come from the program's directory.
        EXPECT_EQ(std::string(HelpPath), Beside("vestrel.hlp"));
        EXPECT_EQ(std::string(ProgramDir), programDir.path().toStdString() + "/");
        // The folders are there for the first write; the files are not made yet.
        EXPECT_TRUE(QFileInfo(QFileInfo(QString::fromUtf8(IniPath)).path()).isDir());
        EXPECT_TRUE(QFileInfo(QFileInfo(QString::fromUtf8(RecordsPath)).path()).isDir());
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(IniPath)));
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(RecordsPath)));
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(HistoryPath)));
    }
}

TEST_F(PlayerFilesPlace, TheFirstWriteCreatesThePrivateSettingsFile) {
    SetDirectoryWritableProbeForTesting(NotWritable);
    ASSERT_TRUE(BuildPaths(Program().c_str()));
    ASSERT_TRUE(WritePrivateProfileString("VESTREL", "level", "2", IniPath));
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "level", 0, IniPath), 2);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Beside("vestrel.ini"))));
    // The folder made for it is the player's alone.
    const QFileInfo folder(QFileInfo(QString::fromUtf8(IniPath)).path());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST_F(PlayerFilesPlace, ASharedInstallationSendsThemAwayEvenWhenItCanBeWritten) {
    QFile marker(programDir.path() + "/" + SHARED_INSTALL_MARKER);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(BuildPaths(Program().c_str()));
    EXPECT_TRUE(PlayerFilesArePerUser());
    EXPECT_EQ(std::string(IniPath), InHome("/.config/vestrel/vestrel.ini"));
    EXPECT_EQ(std::string(RecordsPath), InHome("/.local/share/vestrel/vtl_name.dat"));
    EXPECT_EQ(std::string(HistoryPath), InHome("/.local/share/vestrel/vestrel-history.csv"));
}

// The installed layout: the program in PREFIX/games, its data in
// PREFIX/share/games/vestrel, found from the program's directory; data
// beside the program (a build's run directory) is used first.
TEST(DataFolder, FoundBesideTheProgramElseInTheInstallationsShareFolder) {
    QTemporaryDir prefix;
    const QString games = prefix.path() + "/games", data = prefix.path() + "/share/games/vestrel";
    ASSERT_TRUE(QDir().mkpath(games) && QDir().mkpath(data));
    auto touch = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly);
    };
    const std::string program = (games + "/vestrel").toStdString();
    const std::string installed = QFileInfo(data).canonicalFilePath().toStdString() + "/";

    // A folder without the data does not count as the data folder.
    ASSERT_TRUE(BuildPaths(program.c_str()));
    EXPECT_EQ(std::string(DataDir), installed);
    EXPECT_EQ(std::string(HelpPath), installed + "vestrel.hlp");
    EXPECT_EQ(std::string(ProgramDir), games.toStdString() + "/");

    // The installation's marker is read in its data folder.
    ASSERT_TRUE(touch(data + "/" + SHARED_INSTALL_MARKER));
    ASSERT_TRUE(BuildPaths(program.c_str()));
    EXPECT_TRUE(PlayerFilesArePerUser());

    // Data beside the program wins.
    ASSERT_TRUE(touch(games + "/vtl_std.dll"));
    ASSERT_TRUE(BuildPaths(program.c_str()));
    EXPECT_EQ(std::string(DataDir), games.toStdString() + "/");
    EXPECT_FALSE(PlayerFilesArePerUser());
}

}  // namespace

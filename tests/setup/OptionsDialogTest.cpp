// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog through the real menu: what it shows, what each choice
// changes and saves, and how a card set or screens module that does not load
// leaves the game playable.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAccessible>
#include <QListWidget>
#include <set>
#include <QTest>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "model/Deal.h"
#include "modules/ModuleLoading.h"
#include "platform/Profile.h"
#include "setup/Options.h"
#include "services/Language.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "shell/Relaunch.h"

namespace {

constexpr int LIST = 3058, NAME_BOX = 3069, MOTIVES = 3067, COLOR_CODING = 3068, AUTO_RECORD = 3066;

std::string ItemText(HWND dialog, int id) { return DialogItemText(dialog, id); }

std::vector<std::string> ListLines(HWND dialog, int id, UINT countMsg, UINT textMsg) {
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendDlgItemMessage(dialog, id, countMsg, 0, 0));
    for (int i = 0; i < count; ++i) {
        char line[1024];
        SendDlgItemMessage(dialog, id, textMsg, i, reinterpret_cast<LPARAM>(line));
        lines.emplace_back(line);
    }
    return lines;
}

// A card set whose every picture is one colour.
bool WriteOneColourCardSet(const QString& path, QColor colour) {
    std::map<std::string, QByteArray> files;
    std::string strings = "900\tPainter\n";
    for (int i = 0; i < 27; ++i) strings += std::to_string(910 + i) + "\tOther " + std::to_string(i) + "\n";
    files["strings.txt"] = QByteArray::fromStdString(strings);
    for (int n = 1; n <= 34; ++n)
        files[std::to_string(n) + ".png"] = SolidPng(n > 27 ? 16 : 112, n > 27 ? 16 : 160, colour);
    files["SQUARE.png"] = SolidPng(16, 16, colour);
    return WriteZip(path, files);
}

std::string ModuleFileName(HINSTANCE module) {
    char name[1024];
    GetModuleFileName(module, name, sizeof name);
    return name;
}

// Types into the control as a person would: into the widget under its middle.
void TypeInto(HWND dialog, int id, const char* text) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(dialog, &middle);
    QWidget* target = QApplication::activeModalWidget()->childAt(middle.x, middle.y);
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, QString::fromUtf8(text));
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class Options : public GameWindow {
protected:
    // The player's own folders are the test's, never those of the machine.
    QTemporaryDir xdgData;
    std::optional<std::string> xdgDataBefore;
    void SetUp() override {
        if (const char* before = std::getenv("XDG_DATA_HOME")) xdgDataBefore = before;
        setenv("XDG_DATA_HOME", xdgData.path().toUtf8().constData(), 1);
        GameWindow::SetUp();
    }
    void TearDown() override {
        GameWindow::TearDown();
        if (xdgDataBefore)
            setenv("XDG_DATA_HOME", xdgDataBefore->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    QString PlayerCardSets() const { return xdgData.path() + "/vestrel/cardsets/"; }

    // Chooses "&Options..." and hands the open dialog to `drive`, which ends
    // it; message boxes on the way are answered by the fixture.
    bool RunOptions(const std::function<void(HWND)>& drive) {
        bool opened = false;
        onDialog = [&](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != "2001") return false;
            opened = true;
            drive(w.hwnd);
            return true;
        };
        Command(CMD_OPTIONS);
        onDialog = nullptr;
        return opened;
    }

    // A key of the settings file, "-" when it is not there.
    static std::string Setting(const char* key) {
        char value[1024];
        GetPrivateProfileString(SETTINGS_SECTION, key, "-", value, sizeof value, IniPath);
        return value;
    }

    // Selects the list line with exactly this text; false when it is not listed.
    static bool SelectCardSet(HWND dialog, const std::string& name) {
        const auto lines = ListLines(dialog, LIST, LB_GETCOUNT, LB_GETTEXT);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == name) return SendDlgItemMessage(dialog, LIST, LB_SETCURSEL, i, 0) == LRESULT(i);
        return false;
    }

    // Selects the list line with this text as a player's click does, so that
    // the list tells the dialog; false when it is not listed.
    static bool ChooseCardSet(const std::string& name) {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QListWidget* list : window->findChildren<QListWidget*>()) {
                const auto lines = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
                if (!list->isVisible() || lines.size() != 1) continue;
                list->setCurrentItem(lines[0]);
                return true;
            }
        return false;
    }

    static std::vector<std::string> CharacterButtons(HWND dialog) {
        std::vector<std::string> names;
        for (int id = 3001; id <= 3006; ++id) names.push_back(ItemText(dialog, id));
        return names;
    }

    QString InDir(const std::string& name) const { return dir.path() + "/" + QString::fromStdString(name); }

    // Records of 34 bytes: the name zero-padded to 16 bytes, nine zero counters.
    static void WriteRecords(const std::vector<std::string>& names) {
        QByteArray bytes;
        for (const std::string& name : names) {
            QByteArray record(34, '\0');
            std::memcpy(record.data(), name.data(), std::min<size_t>(name.size(), 15));
            bytes += record;
        }
        QFile file(RecordsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static std::vector<std::string> RecordNames() {
        QFile file(RecordsPath);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::vector<std::string> names;
        for (int at = 0; at + 34 <= bytes.size(); at += 34) names.emplace_back(bytes.constData() + at);
        return names;
    }

    // The colour in the middle of room 0's picture on the board.
    QRgb RoomPicturePixel() { return Board().pixel(8 + 16 * 16 + 56, 16 * 7 + 80); }
};

TEST_F(Options, OpensWithTheSettingsInForce) {
    ASSERT_TRUE(WriteOneColourCardSet(InDir("other.vtl"), Qt::magenta));
    QFile(InDir("readme.txt")).open(QIODevice::WriteOnly);
    WriteRecords({"Zed", "xxxxx", "Amy"});
    std::strcpy(Game.PlayerName, "Zed");
    Game.PieceSetting = 33;
    Game.CharacterSetting = 4;
    Game.Level = 1;
    Game.AutoRecord = 0;
    Game.ColorCoding = 1;
    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_EQ(ListLines(d, LIST, LB_GETCOUNT, LB_GETTEXT),
                  (std::vector<std::string>{"other.vtl", "starship.vtl"}));
        EXPECT_EQ(SendDlgItemMessage(d, LIST, LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(ListLines(d, NAME_BOX, CB_GETCOUNT, CB_GETLBTEXT),
                  (std::vector<std::string>{"Amy", "Zed"}));
        EXPECT_EQ(ItemText(d, NAME_BOX), "Zed");
        EXPECT_EQ(ItemText(d, 3070), "Inspector Rook");
        EXPECT_EQ(ItemText(d, 3071), "Sergeant Wren");
        EXPECT_EQ(ItemText(d, 3072), "Agent Kestrel");
        for (int i = 0; i < 6; ++i) EXPECT_EQ(ItemText(d, 3001 + i), "Card " + std::to_string(i));
        std::string marks;
        for (int id :
             {3063, 3064, 3065, 3066, 3067, 3068, 3028, 3029, 3030, 3031, 3001, 3002, 3003, 3004, 3005, 3006})
            marks += IsDlgButtonChecked(d, id) ? '1' : '0';
        EXPECT_EQ(marks,
                  "010"
                  "001"
                  "0010"
                  "000010");
        PressDialogButton(d, IDCANCEL);
    }));
    EXPECT_FALSE(QFile::exists(IniPath));  // Cancel with no play option clicked writes nothing
}

// The language list offers the desktop's language first, then English and
// every language with a catalogue, each by its own name; OK keeps the choice
// and, as the game speaks it already, asks for no restart.
TEST_F(Options, TheLanguageChosenIsKept) {
    constexpr int LANGUAGES = 3073;
    ASSERT_TRUE(RunOptions([](HWND d) {
        const std::vector<std::string> lines = ListLines(d, LANGUAGES, CB_GETCOUNT, CB_GETLBTEXT);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "As the desktop");
        EXPECT_EQ(lines[1], "English");
        EXPECT_EQ(SendDlgItemMessage(d, LANGUAGES, CB_GETCURSEL, 0, 0), 0);
        SendDlgItemMessage(d, LANGUAGES, CB_SETCURSEL, 1, 0);
        PressDialogButton(d, IDOK);
    }));
    EXPECT_EQ(Setting(KEY_LANGUAGE), "en");
    EXPECT_FALSE(TakeRelaunchRequest());
    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, LANGUAGES, CB_GETCURSEL, 0, 0), 1);
        PressDialogButton(d, IDCANCEL);
    }));
}

// A screen reader names each field by what it is for, never by its value
// or a bare seat number.
TEST_F(Options, TheFieldsAreNamedByTheirPurpose) {
    std::set<std::pair<std::string, QAccessible::Role>> named;
    ASSERT_TRUE(RunOptions([&](HWND d) {
        std::function<void(QAccessibleInterface*, int)> collect = [&](QAccessibleInterface* at, int depth) {
            if (!at || depth > 6) return;
            named.insert({at->text(QAccessible::Name).toStdString(), at->role()});
            for (int i = 0; i < at->childCount(); ++i) collect(at->child(i), depth + 1);
        };
        collect(QAccessible::queryAccessibleInterface(QApplication::activeModalWidget()), 0);
        PressDialogButton(d, IDCANCEL);
    }));
    const std::pair<const char*, QAccessible::Role> expected[] = {
        {"Player Name", QAccessible::ComboBox},
        {"Computer player 2's name", QAccessible::EditableText},
        {"Computer player 3's name", QAccessible::EditableText},
        {"Computer player 4's name", QAccessible::EditableText},
        {"Card Set to Load", QAccessible::List},
        {"Language", QAccessible::ComboBox},
    };
    for (const auto& [name, role] : expected) EXPECT_TRUE(named.count({name, role})) << name;
}

TEST_F(Options, YellowAndTheSixthCharacterGiveTheComputersTheOnesAfterThem) {
    ASSERT_TRUE(RunOptions([](HWND d) {
        for (int id : {3031, 3006, 3065}) PressDialogButton(d, id);
        PressDialogButton(d, IDOK);
    }));
    int16_t pieces[4], characters[4];
    for (int p = 0; p < 4; ++p) pieces[p] = Game.Players[p].piece, characters[p] = Game.Players[p].character;
    EXPECT_EQ(std::vector<int16_t>(pieces, pieces + 4), (std::vector<int16_t>{34, 31, 32, 33}));
    EXPECT_EQ(std::vector<int16_t>(characters, characters + 4), (std::vector<int16_t>{5, 0, 1, 2}));
    EXPECT_EQ(Game.Level, 2);
    EXPECT_EQ(Setting(KEY_HUMAN_PIECE), "34");
    EXPECT_EQ(Setting(KEY_HUMAN_CHARACTER), "5");
    EXPECT_EQ(Setting(KEY_LEVEL), "2");
    // The human's piece is drawn in its new colour at once.
    const Square s = Where(0);
    EXPECT_EQ(QColor(Board().pixel(8 + 16 * s.col + 1, 16 * s.row + 8)), QColor(Qt::yellow));  // left of its number
}

TEST_F(Options, PlayOptionsAreSavedWhenClickedAndCancelKeepsOnlyThem) {
    ASSERT_TRUE(RunOptions([this](HWND d) {
        PressDialogButton(d, COLOR_CODING);
        EXPECT_EQ(Setting(KEY_COLCODE), "0");
        EXPECT_EQ(Game.ColorCoding, 0);
        PressDialogButton(d, COLOR_CODING);
        EXPECT_EQ(Setting(KEY_COLCODE), "1");
        PressDialogButton(d, AUTO_RECORD);
        EXPECT_EQ(Setting(KEY_AUTOREC), "0");
        PressDialogButton(d, 3065);
        PressDialogButton(d, 3030);
        SetDlgItemText(d, NAME_BOX, "Zoe");
        PressDialogButton(d, IDCANCEL);
    }));
    EXPECT_EQ(Game.ColorCoding, 1);
    EXPECT_EQ(Game.AutoRecord, 0);
    EXPECT_EQ(Game.Level, 0);
    EXPECT_EQ(Game.Players[0].piece, 31);
    EXPECT_STREQ(Game.PlayerName, "Human");
    for (const char* key : {KEY_LEVEL, KEY_HUMAN_PIECE, KEY_PLNAME1, KEY_PCNAME2, KEY_CARDSET})
        EXPECT_EQ(Setting(key), "-") << key;
}

TEST_F(Options, MotivesExchangeTheScreensAndTheCallerDealsAgain) {
    ASSERT_EQ(Game.Hands[0].cards[5], 0);
    ASSERT_TRUE(RunOptions([](HWND d) {
        PressDialogButton(d, MOTIVES);
        EXPECT_EQ(Setting(KEY_MOTIVE), "1");
        EXPECT_EQ(IsDlgButtonChecked(d, MOTIVES), 1u);
        PressDialogButton(d, IDCANCEL);
    }));
    EXPECT_EQ(Game.UseMotives, 1);
    EXPECT_TRUE(EndsWith(ModuleFileName(ScreensModule), "/vtl_mot.dll"));
    EXPECT_NE(Game.Hands[0].cards[5], 0);  // six cards each: a new deal with motives
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Options, ComputerNamesAreTakenAsTypedUpToFifteenCharacters) {
    ASSERT_TRUE(RunOptions([](HWND d) {
        SetDlgItemText(d, 3070, "");
        SetDlgItemText(d, 3071, "Robo");
        SetDlgItemText(d, 3072, "Sixteen letters!");
        PressDialogButton(d, IDOK);
    }));
    EXPECT_STREQ(Game.ComputerNames[1], "");
    EXPECT_STREQ(Game.ComputerNames[2], "Robo");
    EXPECT_STREQ(Game.ComputerNames[3], "Sixteen letters");
    EXPECT_EQ(Setting(KEY_PCNAME2), "");
    EXPECT_EQ(Setting(KEY_PCNAME3), "Robo");
    EXPECT_EQ(Setting(KEY_PCNAME4), "Sixteen letters");
}

// A record is added whenever no record has exactly the name, since results
// are counted by the exact name; "Human" and the free-slot name never are.
TEST_F(Options, PlayerNamesAreRecordedWhenNoRecordHasExactlyThatName) {
    struct Case {
        std::vector<std::string> records;
        std::string typed;
        std::vector<std::string> after;
        std::string saved;  // "plname1", "-" when not written
        std::string name;   // PlayerName afterwards
    } cases[] = {
        {{"Alexander", "xxxxx"}, "Carol", {"Alexander", "Carol"}, "Carol", "Carol"},  // into the free slot
        {{"Alexander"}, "Carol", {"Alexander", "Carol"}, "Carol", "Carol"},           // at the end
        {{"Alexander"}, "Alex", {"Alexander", "Alex"}, "Alex", "Alex"},  // beginning of a listed name
        {{"Alexander"},
         "alexander",
         {"Alexander", "alexander"},
         "alexander",
         "alexander"},  // other letter case
        {{"Alexander"}, "Alexander", {"Alexander"}, "Alexander", "Alexander"},
        {{"Alexander"}, "", {"Alexander"}, "-", "Human"},
        {{"Alexander"}, "Human", {"Alexander"}, "-", "Human"},
        {{"Alexander", "xxxxx"}, "xxxxx", {"Alexander", "xxxxx"}, "-", "Human"},
        {{"Alexander"},
         "Fifteen letters",
         {"Alexander", "Fifteen letters"},
         "Fifteen letters",
         "Fifteen letters"},
    };
    for (const Case& c : cases) {
        QFile::remove(IniPath);
        WriteRecords(c.records);
        ASSERT_TRUE(RunOptions([&](HWND d) {
            SetDlgItemText(d, NAME_BOX, c.typed.c_str());
            PressDialogButton(d, IDOK);
        }));
        EXPECT_EQ(RecordNames(), c.after) << "typed '" << c.typed << "'";
        EXPECT_EQ(Setting(KEY_PLNAME1), c.saved) << "typed '" << c.typed << "'";
        EXPECT_EQ(Game.PlayerName, c.name) << "typed '" << c.typed << "'";
        EXPECT_EQ(Status(), " 1 " + c.name + "     ");
    }
}

// The name field holds what the player types: the beginning of a listed
// name is a new player, not the listed one.
TEST_F(Options, ATypedNameIsTakenAsTypedNeverCompletedFromTheList) {
    struct Case {
        const char* typed;
        std::vector<std::string> after;
    } cases[] = {
        {"Ann", {"Anna", "Annabel", "Ann"}},
        {"anna", {"Anna", "Annabel", "anna"}},
        {"Anna", {"Anna", "Annabel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteRecords({"Anna", "Annabel"});
        ASSERT_TRUE(RunOptions([&](HWND d) {
            SetDlgItemText(d, NAME_BOX, "");
            TypeInto(d, NAME_BOX, c.typed);
            PressDialogButton(d, IDOK);
        }));
        EXPECT_STREQ(Game.PlayerName, c.typed);
        EXPECT_EQ(Setting(KEY_PLNAME1), c.typed);
        EXPECT_EQ(RecordNames(), c.after);
        EXPECT_EQ(Status(), " 1 " + std::string(c.typed) + "     ");
    }
}

TEST_F(Options, ATypedNameIsCutToFifteenCharacters) {
    WriteRecords({});
    ASSERT_TRUE(RunOptions([](HWND d) {
        SetDlgItemText(d, NAME_BOX, "Sixteen letters!");
        PressDialogButton(d, IDOK);
    }));
    EXPECT_STREQ(Game.PlayerName, "Sixteen letters");
    EXPECT_EQ(Setting(KEY_PLNAME1), "Sixteen letters");
    EXPECT_EQ(RecordNames(), std::vector<std::string>{"Sixteen letters"});
}

TEST_F(Options, WithoutASelectionTheCardSetStaysAndASelectionLoadsIt) {
    ASSERT_TRUE(WriteOneColourCardSet(InDir("other.vtl"), Qt::magenta));
    const QRgb before = RoomPicturePixel();
    ASSERT_TRUE(RunOptions([](HWND d) {
        SendDlgItemMessage(d, LIST, LB_SETCURSEL, WPARAM(-1), 0);
        PressDialogButton(d, IDOK);
    }));
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
    EXPECT_EQ(Setting(KEY_CARDSET), "-");

    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_TRUE(SelectCardSet(d, "other.vtl"));
        PressDialogButton(d, IDOK);
    }));
    EXPECT_STREQ(Game.CardSetFile, "other.vtl");
    EXPECT_EQ(Setting(KEY_CARDSET), "other.vtl");
    EXPECT_TRUE(EndsWith(ModuleFileName(CardSetModule), "/other.vtl"));
    EXPECT_NE(RoomPicturePixel(), before);
    EXPECT_EQ(QColor(RoomPicturePixel()), QColor(Qt::magenta));
    EXPECT_TRUE(boxes.empty());
}

// The player's own sets are listed with the installed ones, each name once
// (the installed set's when both folders hold it), and are chosen the same
// way; one gone by the time OK loads it is named with the folders looked in.
TEST_F(Options, ListsThePlayersOwnCardSetsWithTheInstalledOnes) {
    ASSERT_TRUE(QDir().mkpath(PlayerCardSets()));
    ASSERT_TRUE(WriteOneColourCardSet(PlayerCardSets() + "mine.vtl", Qt::magenta));
    ASSERT_TRUE(WriteOneColourCardSet(PlayerCardSets() + "Starship.vtl", Qt::cyan));
    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_EQ(ListLines(d, LIST, LB_GETCOUNT, LB_GETTEXT),
                  (std::vector<std::string>{"mine.vtl", "starship.vtl"}));
        EXPECT_EQ(SendDlgItemMessage(d, LIST, LB_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(SelectCardSet(d, "mine.vtl"));
        PressDialogButton(d, IDOK);
    }));
    EXPECT_STREQ(Game.CardSetFile, "mine.vtl");
    EXPECT_EQ(Setting(KEY_CARDSET), "mine.vtl");
    EXPECT_EQ(ModuleFileName(CardSetModule),
              QFileInfo(PlayerCardSets() + "mine.vtl").canonicalFilePath().toStdString());
    EXPECT_EQ(QColor(RoomPicturePixel()), QColor(Qt::magenta));

    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, LIST, LB_GETCURSEL, 0, 0), 0);
        EXPECT_TRUE(SelectCardSet(d, "starship.vtl"));
        PressDialogButton(d, IDOK);
    }));
    EXPECT_TRUE(EndsWith(ModuleFileName(CardSetModule), "/starship.vtl"));

    ASSERT_TRUE(RunOptions([&](HWND d) {
        ASSERT_TRUE(QFile::remove(PlayerCardSets() + "mine.vtl"));
        EXPECT_TRUE(SelectCardSet(d, "mine.vtl"));
        PressDialogButton(d, IDOK);
    }));
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Vestrel|Cards not loaded: mine.vtl: no such file in the game's "
                                       "data folder or in " +
                                       PlayerCardSets().toStdString() + "\nThe cards in play stay."});
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
}

// The character buttons name the suspects of the set chosen in the list, the
// ones in play after OK; Cancel keeps the set in play.
TEST_F(Options, ChoosingACardSetShowsItsCharacterNames) {
    ASSERT_TRUE(WriteOneColourCardSet(InDir("other.vtl"), Qt::magenta));
    QFile broken(InDir("broken.vtl"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a card set");
    broken.close();
    const std::vector<std::string> inPlay{"Card 0", "Card 1", "Card 2", "Card 3", "Card 4", "Card 5"};
    const std::vector<std::string> other{"Other 0", "Other 1", "Other 2", "Other 3", "Other 4", "Other 5"};
    ASSERT_TRUE(RunOptions([&](HWND d) {
        EXPECT_EQ(CharacterButtons(d), inPlay);
        EXPECT_TRUE(ChooseCardSet("other.vtl"));
        EXPECT_EQ(CharacterButtons(d), other);
        EXPECT_TRUE(ChooseCardSet("broken.vtl"));
        EXPECT_EQ(CharacterButtons(d), other);  // unchanged; OK would say why
        EXPECT_TRUE(ChooseCardSet("starship.vtl"));
        EXPECT_EQ(CharacterButtons(d), inPlay);
        EXPECT_TRUE(ChooseCardSet("other.vtl"));
        PressDialogButton(d, IDCANCEL);
    }));
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
    EXPECT_TRUE(EndsWith(ModuleFileName(CardSetModule), "/starship.vtl"));
    EXPECT_TRUE(boxes.empty());

    ASSERT_TRUE(RunOptions([&](HWND d) {
        EXPECT_TRUE(ChooseCardSet("other.vtl"));
        PressDialogButton(d, IDOK);
    }));
    ASSERT_TRUE(RunOptions([&](HWND d) {
        EXPECT_EQ(CharacterButtons(d), other);
        PressDialogButton(d, IDCANCEL);
    }));
}

// The card set in use is selected whatever letter case the settings spell
// its name in; a line in the very same letter case comes first.
TEST_F(Options, TheCardSetInUseIsFoundInAnyLetterCase) {
    ASSERT_TRUE(WriteOneColourCardSet(InDir("Other.vtl"), Qt::magenta));
    ASSERT_TRUE(WriteOneColourCardSet(InDir("other.vtl"), Qt::cyan));
    struct Case {
        const char* setting;
        const char* selected;  // "" for none
    } cases[] = {
        {"starship.vtl", "starship.vtl"},
        {"Starship.vtl", "starship.vtl"},
        {"STARSHIP.VTL", "starship.vtl"},
        {"other.vtl", "other.vtl"},
        {"Other.vtl", "Other.vtl"},
        {"missing.vtl", ""},
        {"starship", ""},  // the beginning of a name is not the name
    };
    for (const Case& c : cases) {
        std::strcpy(Game.CardSetFile, c.setting);
        std::string selected = "?";
        ASSERT_TRUE(RunOptions([&](HWND d) {
            const LRESULT line = SendDlgItemMessage(d, LIST, LB_GETCURSEL, 0, 0);
            selected = line == LB_ERR ? "" : ListLines(d, LIST, LB_GETCOUNT, LB_GETTEXT)[size_t(line)];
            PressDialogButton(d, IDCANCEL);
        }));
        EXPECT_EQ(selected, c.selected) << "set in use: " << c.setting;
    }
}

// A card set that does not load leaves the one in play, and its setting, as
// they were; the program stays open and the next start still finds its cards.
TEST_F(Options, ACardSetThatDoesNotLoadKeepsTheOneInPlay) {
    QFile broken(InDir("broken.vtl"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a card set");
    broken.close();
    const QRgb before = RoomPicturePixel();
    ASSERT_TRUE(RunOptions([](HWND d) {
        EXPECT_TRUE(SelectCardSet(d, "broken.vtl"));
        PressDialogButton(d, 3065);
        PressDialogButton(d, IDOK);
    }));
    EXPECT_EQ(boxes,
              std::vector<std::string>{
                  "Vestrel|Cards not loaded: broken.vtl: not a card-set archive\nThe cards in play stay."});
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
    EXPECT_EQ(Setting(KEY_CARDSET), "-");
    EXPECT_TRUE(EndsWith(ModuleFileName(CardSetModule), "/starship.vtl"));
    EXPECT_EQ(RoomPicturePixel(), before);
    EXPECT_EQ(Setting(KEY_LEVEL), "2");  // the other choices are still taken
}

// The other screens module missing: motives stay as they were (flag, box,
// setting, module) and the dialogs that need the module still open.
TEST_F(Options, AScreensModuleThatDoesNotLoadKeepsMotivesAsTheyWere) {
    ASSERT_TRUE(QFile::remove(InDir("vtl_mot.dll")));
    ASSERT_TRUE(RunOptions([this](HWND d) {
        PressDialogButton(d, MOTIVES);
        EXPECT_EQ(boxes,
                  std::vector<std::string>{"Vestrel|Screens not loaded: vtl_mot.dll\nMotives stay off."});
        EXPECT_EQ(IsDlgButtonChecked(d, MOTIVES), 0u);
        PressDialogButton(d, IDOK);
    }));
    EXPECT_EQ(Game.UseMotives, 0);
    EXPECT_EQ(Setting(KEY_MOTIVE), "-");
    EXPECT_TRUE(EndsWith(ModuleFileName(ScreensModule), "/vtl_std.dll"));

    bool handShown = false;
    onDialog = [&](const OpenedWindow& w) {
        if (w.resourceName != "2003") return false;
        handShown = true;
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    Command(CMD_START_GAME);
    EXPECT_TRUE(handShown);
    EXPECT_EQ(boxes.size(), 1u);
}

// Card-set names are kept whole: a long one is loaded and saved as it is, and
// read back whole at the next start.
TEST_F(Options, ALongCardSetNameIsKeptWhole) {
    const std::string name = "a card set with a name well past twelve letters.vtl";
    ASSERT_TRUE(WriteOneColourCardSet(InDir(name), Qt::cyan));
    ASSERT_TRUE(RunOptions([&](HWND d) {
        EXPECT_TRUE(SelectCardSet(d, name));
        PressDialogButton(d, IDOK);
    }));
    EXPECT_EQ(Game.CardSetFile, name);
    EXPECT_EQ(Setting(KEY_CARDSET), name);
    EXPECT_EQ(QColor(RoomPicturePixel()), QColor(Qt::cyan));
    ReadSettings(IniPath);
    EXPECT_EQ(Game.CardSetFile, name);
}

// A name longer than any file name is refused with a message, never cut into
// the name of another file.
TEST_F(Options, ACardSetNameTooLongForAFileIsRefused) {
    const std::string tooLong = std::string(300, 'n') + ".vtl";
    ASSERT_TRUE(RunOptions([&](HWND d) {
        const LRESULT line =
            SendDlgItemMessage(d, LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tooLong.c_str()));
        SendDlgItemMessage(d, LIST, LB_SETCURSEL, line, 0);
        PressDialogButton(d, IDOK);
    }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Vestrel|Cards not loaded: the file name is longer than 255 bytes.", 0), 0u)
        << boxes[0];
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
    EXPECT_EQ(Setting(KEY_CARDSET), "-");
}

TEST_F(Options, TheNameFieldsAreBlueOnWhite) {
    ASSERT_TRUE(RunOptions([](HWND d) {
        SetDlgItemText(d, 3070, "WWWWWWWW");
        const QImage image = GrabWindowImage(d).convertToFormat(QImage::Format_RGB32);
        RECT r;
        GetWindowRect(GetDlgItem(d, 3070), &r);
        POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
        ScreenToClient(d, &topLeft);
        ScreenToClient(d, &bottomRight);
        int blue = 0, white = 0;
        for (int y = topLeft.y + 3; y < bottomRight.y - 3; ++y)
            for (int x = topLeft.x + 3; x < bottomRight.x - 3; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 180 && c.red() < 90 && c.green() < 90) ++blue;
                if (c == Qt::white) ++white;
            }
        EXPECT_GT(blue, 20);
        EXPECT_GT(white, 200);
        PressDialogButton(d, IDCANCEL);
    }));
}

// The card sets of a program directory far longer than the classic 64
// characters are still listed.
TEST(OptionsInALongDirectory, ListsItsCardSets) {
    QTemporaryDir base;
    QString path = base.path();
    for (int i = 0; i < 4; ++i) path += "/" + QString(200, QChar('a' + i));
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_GT(path.size(), 800);
    ASSERT_TRUE(WriteCardSetFixture(path + "/starship.vtl"));
    const std::string program = (path + "/vestrel").toStdString();
    ResetGameState();
    std::strcpy(Game.CardSetFile, "starship.vtl");
    std::strcpy(Game.PlayerName, "Human");
    SetProgramFileNameForTesting(program);
    ASSERT_TRUE(BuildPaths(program.c_str()));
    SetModuleFolders({DataDir});  // as a start sets them, less the player's folder
    std::vector<std::string> lines;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        lines = ListLines(w.hwnd, LIST, LB_GETCOUNT, LB_GETTEXT);
        PressDialogButton(w.hwnd, IDCANCEL);
    });
    ShowOptionsDialog(nullptr);
    RemoveDialogObserver(token);
    SetProgramFileNameForTesting("");
    SetModuleFolders({});
    EXPECT_EQ(lines, std::vector<std::string>{"starship.vtl"});
}

}  // namespace

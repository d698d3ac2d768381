// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the main window and the turn dialogs, read
// through Qt's accessibility interfaces: every control named with a role, a
// card button or picture named by its card, a piece by its player, a notes
// cell by its player and card.
#include <QAccessible>
#include <set>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "VestrelVersion.h"
#include "notes/Notes.h"
#include "suggestions/AccusationResult.h"
#include "suggestions/Announcement.h"
#include "suggestions/RefutationDialogs.h"
#include "suggestions/SuggestionDialog.h"
#include "suggestions/TurnDialogSupport.h"

namespace {

struct Node {
    QAccessible::Role role;
    std::string name;
};

void Collect(QAccessibleInterface* at, std::vector<Node>& nodes, int depth = 0) {
    if (!at || depth > 12) return;
    nodes.push_back({at->role(), at->text(QAccessible::Name).toStdString()});
    for (int i = 0; i < at->childCount(); ++i) Collect(at->child(i), nodes, depth + 1);
}

std::vector<Node> TreeOf(QWidget* window) {
    std::vector<Node> nodes;
    Collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

bool Has(const std::vector<Node>& nodes, QAccessible::Role role, const std::string& name) {
    for (const Node& n : nodes)
        if (n.role == role && n.name == name) return true;
    return false;
}

// Controls a player works or reads a picture from: none may be nameless.
void ExpectEveryControlNamed(const std::vector<Node>& nodes) {
    const std::set<QAccessible::Role> controls = {QAccessible::PushButton, QAccessible::RadioButton,
                                                  QAccessible::CheckBox, QAccessible::Graphic};
    for (const Node& n : nodes)
        if (controls.count(n.role)) {
            EXPECT_FALSE(n.name.empty()) << "a control of role " << n.role;
        }
}

std::string CardName(int card) {
    char name[CARD_NAME_WIDTH];
    LoadCardName(static_cast<int16_t>(card), name);
    return name;
}

class AccessibleNames : public GameWindow {};

TEST_F(AccessibleNames, MainWindowNamesItsButtonsAndEachPieceByItsPlayer) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    const std::vector<Node> nodes = TreeOf(FrontWindow());
    ExpectEveryControlNamed(nodes);
    for (const char* button : {"Roll Dice", "Suspect", "Accuse", "Notes", "Done!"})
        EXPECT_TRUE(Has(nodes, QAccessible::PushButton, button)) << button;
    for (int16_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        const std::string name = seat == 0 ? Game.PlayerName : Game.ComputerNames[seat];
        bool found = false;
        for (const Node& n : nodes)
            found = found || (n.role == QAccessible::Graphic &&
                              n.name.rfind("Piece " + std::to_string(seat + 1) + ", " + name, 0) == 0);
        EXPECT_TRUE(found) << "piece " << seat + 1;
    }
    // Each piece on the board says where it stands.
    const std::string where = ", in a corridor at column " + std::to_string(Game.Players[0].col + 1) + ", row " +
                              std::to_string(Game.Players[0].row + 1);
    bool placed = false;
    for (const Node& n : nodes)
        placed = placed || (n.name.rfind("Piece 1, ", 0) == 0 && n.name.size() > where.size() &&
                            n.name.compare(n.name.size() - where.size(), where.size(), where) == 0);
    EXPECT_TRUE(placed) << where;
}

TEST_F(AccessibleNames, TurnDialogsNameTheirCardsAndCells) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    std::map<std::string, std::vector<Node>> trees;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return false;
        trees[w.resourceName] = TreeOf(QApplication::activeModalWidget());
        SendDialogCommand(w.hwnd, IDCANCEL);
        if (!DialogHasEnded(w.hwnd)) PressDialogButton(w.hwnd, IDOK);
        if (!DialogHasEnded(w.hwnd))
            for (int id = 3046; id <= 3051 && !PressDialogButton(w.hwnd, id);) ++id;
        return true;
    };
    RunSuggestionDialog(MainWindow, true);
    RunAnnouncement(MainWindow, 1, false);
    // A computer asks for a card the human holds.
    const int16_t held = CardIndexOfNumber(Game.Hands[0].cards[0]);
    Game.Suggestion = {0, 0, 0, 0};
    if (CategoryOfCard(held) == CardCategory::Suspect) Game.Suggestion.suspect = IndexInCategory(held);
    if (CategoryOfCard(held) == CardCategory::Weapon) Game.Suggestion.weapon = IndexInCategory(held);
    if (CategoryOfCard(held) == CardCategory::Room) Game.Suggestion.room = IndexInCategory(held);
    RunHumanShows(MainWindow, 1);
    ShowNotesDialog(MainWindow);

    for (const auto& [name, nodes] : trees) {
        SCOPED_TRACE(name);
        ExpectEveryControlNamed(nodes);
    }
    const auto& naming = trees[std::to_string(SUSPICION_TEMPLATE)];
    for (int card : {int(SUSPECT_FIRST), WEAPON_FIRST + 5, ROOM_FIRST + 8})
        EXPECT_TRUE(Has(naming, QAccessible::RadioButton, CardName(card)) ||
                    Has(naming, QAccessible::RadioButton, CardName(card) + ", your card"))
            << CardName(card);
    const auto& showing = trees[std::to_string(SHOWCARD_TEMPLATE)];
    EXPECT_TRUE(Has(showing, QAccessible::Graphic, CardName(held)));
    EXPECT_TRUE(Has(showing, QAccessible::PushButton, "Show " + CardName(held)));
    ASSERT_TRUE(trees.count(std::to_string(PCSUSPECT_TEMPLATE)));
    const auto& notes = trees[std::to_string(UPDATENOTES_TEMPLATE)];
    EXPECT_TRUE(Has(notes, QAccessible::Graphic,
                    std::string(Game.PlayerName) + ", " + CardName(held) + ": holds it"));
    EXPECT_TRUE(Has(notes, QAccessible::Graphic,
                    std::string(Game.ComputerNames[2]) + ", " + CardName(held) + ": ruled out"));
}

// What the hand viewer, a card viewer and the dice only draw is there as
// text too: each card by its name where it is drawn, the viewer by the kind
// it shows, the dice by their faces and total.
TEST_F(AccessibleNames, DrawnCardsAndDiceAreNamed) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    std::map<std::string, std::vector<Node>> trees;
    std::string viewerTitle;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return false;
        QWidget* dialog = QApplication::activeModalWidget();
        trees[w.resourceName] = TreeOf(dialog);
        if (w.resourceName == "2012") viewerTitle = dialog->windowTitle().toStdString();
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    ASSERT_TRUE(Command(CMD_SEE_HAND));
    ASSERT_TRUE(Command(CMD_VIEW_WEAPONS));
    const auto& hand = trees[std::to_string(SHOWHAND_TEMPLATE)];
    for (int slot = 0; slot < (Game.UseMotives ? 6 : 5); ++slot)
        if (const int card = Game.Hands[0].cards[slot]; card > 0)
            EXPECT_TRUE(Has(hand, QAccessible::Graphic, CardName(CardIndexOfNumber(card)))) << card;
    const auto& weapons = trees["2012"];
    for (int k = 0; k < WEAPON_COUNT; ++k)
        EXPECT_TRUE(Has(weapons, QAccessible::Graphic, CardName(WEAPON_FIRST + k))) << CardName(WEAPON_FIRST + k);
    EXPECT_EQ(viewerTitle.rfind("Weapons: ", 0), 0u) << viewerTitle;

    std::string diceName;
    onDialog = nullptr;
    onDice = [&](HWND dialog) {
        SetDiceFacesForTesting(3, 5);
        InvalidateRect(dialog, nullptr, TRUE);
        GrabWindowImage(dialog);  // painted as the player sees it
        diceName = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())
                       ->text(QAccessible::Name)
                       .toStdString();
        PressDialogButton(dialog, IDOK);
    };
    ThrowDice(MainWindow);
    EXPECT_EQ(diceName, "Dice: 3 and 5, 8 in all");
}

// The About box's picture and the card set's line drawn over it are there
// as text too, and so are its version, copyright, licence and art credits.
TEST_F(AccessibleNames, TheAboutBoxSaysItsVersionLicenceCreditsAndCardSet) {
    std::vector<Node> nodes;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return false;
        nodes = TreeOf(QApplication::activeModalWidget());
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    ASSERT_TRUE(Command(CMD_ABOUT));
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0].name, "About Vestrel");
    ExpectEveryControlNamed(nodes);
    for (const char* words : {"a game of deduction", "cards by", "Vestrel " VESTREL_VERSION,
                              "Copyright \xC2\xA9 " VESTREL_RELEASE_YEAR " The Vestrel developers",
                              "GNU General Public License, version 3 or later", "no warranty",
                              "Lorc, Delapouite, Skoll", "game-icons.net (CC BY 3.0)", "Microsoft"}) {
        bool said = false;
        for (const Node& n : nodes) said = said || n.name.find(words) != std::string::npos;
        EXPECT_TRUE(said) << words;
    }
}

// The answers drawn as a picture and large letters are text too: the card
// shown to you or that there was none, who showed whom, the envelope and
// the verdict.
TEST_F(AccessibleNames, AnswersAndTheEnvelopeAreNamed) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    std::vector<std::vector<Node>> trees;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return false;
        trees.push_back(TreeOf(QApplication::activeModalWidget()));
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    const std::string rook = Game.ComputerNames[1], wren = Game.ComputerNames[2];
    RunComputerAnswer(MainWindow, {0, 1, CardNumber(WEAPON_FIRST + 2)});
    RunComputerAnswer(MainWindow, {0, 1, 0});
    RunOnlookerAnswer(MainWindow, {2, 1, CardNumber(WEAPON_FIRST + 2)});
    RunOnlookerAnswer(MainWindow, {2, 1, 0});
    ShowAccusationResult(MainWindow, 0, true);
    ASSERT_EQ(trees.size(), 5u);
    EXPECT_TRUE(Has(trees[0], QAccessible::Graphic, rook + " shows you a card: " + CardName(WEAPON_FIRST + 2)));
    EXPECT_TRUE(Has(trees[1], QAccessible::Graphic, rook + " has none of these cards"));
    EXPECT_TRUE(Has(trees[2], QAccessible::Graphic, rook + " shows one of these cards to " + wren));
    EXPECT_TRUE(Has(trees[3], QAccessible::Graphic, rook + " has none of these cards"));
    for (int card : {SUSPECT_FIRST + Game.Solution.suspect, WEAPON_FIRST + Game.Solution.weapon,
                     ROOM_FIRST + Game.Solution.room})
        EXPECT_TRUE(Has(trees[4], QAccessible::Graphic, "In the envelope: " + CardName(card))) << CardName(card);
    EXPECT_TRUE(Has(trees[4], QAccessible::Graphic, "CORRECT ... you win!"));
}

}  // namespace

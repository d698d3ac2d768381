// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played with the keyboard alone: the menu's and the buttons'
// mnemonics, the arrows on the board, Tab, Space and Enter in every dialog.
#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "notes/NotesKeys.h"
#include "suggestions/TurnDialogSupport.h"

namespace {

class KeyboardGame : public GameWindow {
protected:
    int keyedDialogs = 0;
    int cardsShownByKeys = 0;
    std::vector<std::string> dialogsSeen;

    void SetUp() override {
        GameWindow::SetUp();
        onDice = [this](HWND dice) {
            for (int i = 0; i < 10; ++i) SendMessage(dice, WM_TIMER, DICE_TIMER, 0);  // time passing
            SetDiceFacesForTesting(3, 4);
            TypeKey(Qt::Key_Return);
            ++keyedDialogs;
        };
        onDialog = [this](const OpenedWindow& w) {
            if (w.kind == OpenedKind::Dialog && w.resourceName == std::to_string(DICE_TEMPLATE)) return false;
            dialogsSeen.push_back(w.kind == OpenedKind::MessageBox ? "box" : w.resourceName);
            if (w.kind == OpenedKind::Dialog && w.resourceName == std::to_string(SHOWCARD_TEMPLATE)) {
                // The Show buttons are tab stops: Tab goes to one that can be shown, Space shows it.
                const bool any = FocusedButtonText() == "Show";
                if (any) TypeKey(Qt::Key_Tab);
                TypeKey(Qt::Key_Space);
                if (any && FocusedButtonText() == "Show") ++cardsShownByKeys;
                if (!DialogHasEnded(w.hwnd)) TypeKey(Qt::Key_Return);
            } else if (w.kind == OpenedKind::Dialog &&
                       w.resourceName == std::to_string(UPDATENOTES_TEMPLATE)) {
                // The cursor to computer 2's box of the first suspect the human does not hold.
                for (int16_t i = 0; i < NotedSuspect(); ++i) TypeKey(Qt::Key_Down);
                TypeKey(Qt::Key_Right);
                TypeKey(Qt::Key_Space);
                TypeKey(Qt::Key_Return);
            } else if (w.kind == OpenedKind::Dialog && w.resourceName == std::to_string(SUSPICION_TEMPLATE)) {
                Accuse();
            } else {
                TypeKey(Qt::Key_Return);
            }
            ++keyedDialogs;
            return true;
        };
    }

    // The first suspect that is not in the human's hand (the notes' rows
    // begin with the suspects).
    static int16_t NotedSuspect() {
        for (int16_t suspect = 0; suspect < SUSPECT_COUNT; ++suspect)
            if (NthKnowledgeNode(0, HOLDER_SHEET)->cell[suspect] != 1) return suspect;
        return 0;
    }

    // Chooses the envelope's cards: a group's Alt letter, the arrows to the
    // card and Space (a group's first card is reached without a step);
    // accuses with Enter.
    void Accuse() {
        const CardQuad s = Game.Solution;
        const std::pair<Qt::Key, int> groups[] = {{Qt::Key_S, SUSPECT_FIRST + s.suspect},
                                                  {Qt::Key_W, WEAPON_FIRST + s.weapon},
                                                  {Qt::Key_R, ROOM_FIRST + s.room}};
        for (const auto& [letter, card] : groups) {
            char name[CARD_NAME_WIDTH];
            LoadCardName(static_cast<int16_t>(card), name);
            TypeKey(letter, Qt::AltModifier);
            ASSERT_TRUE(ArrowTo(name)) << name;
            TypeKey(Qt::Key_Space);
        }
        TypeKey(Qt::Key_Return);
    }

    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TypeKey(key, modifiers);
        // A button's Alt letter presses it as a click shown for a moment.
        if (modifiers & Qt::AltModifier) QTest::qWait(250);
        PumpMessages();
    }
};

TEST_F(KeyboardGame, IsPlayedWithoutTheMouse) {
    Keys(Qt::Key_G, Qt::AltModifier);  // Start Game
    ASSERT_NE(Game.Phase, GamePhase::NotStarted);
    for (int round = 0; round < 40 && Game.Phase != GamePhase::HumanBeforeRoll; ++round) PumpMessages();
    ASSERT_EQ(Game.Phase, GamePhase::HumanBeforeRoll);

    // First turn: roll, walk with the arrows, pass.
    const Square start = Where(0);
    Keys(Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(Game.Phase, GamePhase::HumanMoving);
    for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        for (int i = 0; i < 3 && Game.Phase == GamePhase::HumanMoving; ++i) Keys(arrow);
    EXPECT_GT(Game.StepsTaken + (Where(0) == start ? 0 : 1), 0) << "the arrows walked the piece";
    Keys(Qt::Key_D, Qt::AltModifier);

    // The computers play; the human answers their dialogs with keys.
    for (int i = 0; i < 400 && Game.Phase != GamePhase::HumanBeforeRoll && Game.Phase != GamePhase::Over;
         ++i) {
        if (Game.Phase == GamePhase::ComputerDone) Keys(Qt::Key_D, Qt::AltModifier);
        PumpMessages();
    }
    ASSERT_EQ(Game.Phase, GamePhase::HumanBeforeRoll) << "a computer ended the game first";

    // Second turn: the notes from the keyboard, then the accusation.
    const int16_t suspect = NotedSuspect();
    const int16_t before = NthKnowledgeNode(0, EXCLUSION_SHEET)->cell[suspect];
    Keys(Qt::Key_N, Qt::AltModifier);
    if (NthKnowledgeNode(0, HOLDER_SHEET)->cell[suspect] == 0) {
        EXPECT_EQ(NthKnowledgeNode(0, EXCLUSION_SHEET)->cell[suspect], before ^ (1 << 1))
            << "Space marked computer 2's box and Enter kept it";
    }
    Keys(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Game.Phase, GamePhase::Over);
    EXPECT_EQ(Game.Winner, 0);
    EXPECT_GT(keyedDialogs, 3);
}

}  // namespace

namespace {

class HelpKey : public GameWindow {};

TEST_F(HelpKey, F1OpensTheHelpFromTheBoard) {
    bool helpOpened = false;
    onDialog = [&](const OpenedWindow& w) {
        helpOpened = helpOpened || w.kind == OpenedKind::Help;
        return w.kind == OpenedKind::Help;
    };
    ASSERT_TRUE(QFile::copy(QString(VESTREL_RUN_DIR) + "/vestrel.hlp", dir.path() + "/vestrel.hlp"));
    TypeKey(Qt::Key_F1);
    PumpMessages();
    EXPECT_TRUE(helpOpened);
    WinHelp(MainWindow, "", HELP_QUIT, 0);
}

}  // namespace

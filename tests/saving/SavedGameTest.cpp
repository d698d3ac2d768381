// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved game: written and read back it goes on exactly as the game it
// was taken from; a damaged, cut or rule-breaking file is refused with its reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "PlayedGame.h"
#include "model/HumanMoveRules.h"
#include "model/Invariants.h"
#include "saving/GameCapture.h"
#include "saving/SaveFormat.h"

namespace {

// A game to save: its deal seed, level and motive setting, and how many turns are played before
// saving.
struct Case {
    uint32_t seed;
    int16_t level;
    int16_t motives;
    int turns;
};

// Plays `turns` turns, or to the end.
std::string PlayOn(int turns) {
    // A fresh screen is used each time, so every roll is its default 7.
    PlayedScreen screen;
    for (int t = 0; t < turns && !IsGameOver(); ++t) PlayOneTurn(screen);
    return FormatSavedGame(CaptureGame());
}

class SavedGameRoundTrip : public ::testing::TestWithParam<Case> {};

// The game is saved after c.turns turns and then played 40 turns more. The saved text is then
// restored into a cleared state and played the same 40 turns. Anything the save leaves out that
// steers later play makes the two texts differ.
TEST_P(SavedGameRoundTrip, ReadBackGoesOnExactlyAsTheGameItWasTakenFrom) {
    const Case c = GetParam();
    DealAndStart(c.seed, c.level, c.motives);
    const std::string saved = PlayOn(c.turns);
    const std::string uncut = PlayOn(40);

    std::string why;
    const auto read = ParseSavedGame(saved, &why);
    ASSERT_TRUE(read) << why;
    ResetGameState();
    ASSERT_TRUE(RestoreGame(*read, &why)) << why;
    EXPECT_EQ(FormatSavedGame(CaptureGame()), saved);
    EXPECT_EQ(PlayOn(40), uncut);
}

// The cases cover all three levels, motives on and off, and saves taken after 1 to 35 turns.
INSTANTIATE_TEST_SUITE_P(Deals, SavedGameRoundTrip,
                         ::testing::Values(Case{3, 0, 0, 1}, Case{11, 2, 1, 9}, Case{29, 1, 1, 22},
                                           Case{5, 2, 0, 35}));

// Deal seed 17 at level 1 with motives on, saved after six turns.
std::string ValidSave() {
    DealAndStart(17, 1, 1);
    return PlayOn(6);
}

// The text with its last line's checksum made right again.
std::string Resummed(std::string text) {
    // The text must contain "crc32 ": rfind would return npos, and erase would throw.
    const size_t last = text.rfind("crc32 ");
    text.erase(last);
    char crc[24];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(text));
    return text + crc;
}

// Only the first match is replaced. A text without `from` comes back unchanged, and the refusal
// expected of it would then fail.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SavedGameFile, DamagedTextIsRefusedWithItsReason) {
    const std::string good = ValidSave();
    struct Damage {
        std::string text;
        std::string why;
    };
    std::string flipped = good;
    // XOR with 1 turns a digit into its neighbour ('4' becomes '5'). The text still parses, so
    // only the checksum can catch the change.
    flipped[flipped.find("round ") + 6] ^= 1;
    // The edits with Resummed pass the checksum, so the field check itself must refuse them and
    // report the line. The last edit checks only the prefix "line ", because an added line's
    // number depends on the save's length.
    const Damage damages[] = {
        {"", "it is empty"},
        {"not a game at all\n", "it is not a saved game"},
        {good.substr(0, good.size() / 2), "it is cut short"},
        {good.substr(0, good.size() - 3), "it is cut short"},
        {flipped, "it is damaged (its checksum does not match)"},
        {Replaced(good, "vestrel-saved-game 1", "vestrel-saved-game 2"),
         "it was written by another version of the game"},
        {Resummed(Replaced(good, "\nphase ", "\nphase 9")), "it is damaged (line 12)"},
        {Resummed(Replaced(good, "\nlevel 1", "\nlevel x")), "it is damaged (line 2)"},
        {Resummed(Replaced(good, "\nmotives 1\n", "\n")), "it is damaged (line 3)"},
        {Resummed(Replaced(good, "player-name Ada", "player-name Ada with a name far too long")),
         "it is damaged (line 7)"},
        {Resummed(good.substr(0, good.rfind("crc32")) + "extras 0\ncrc32 0\n"), "it is damaged (line "},
    };
    // Only the start of the reason is compared, so a reason that goes on to give details still
    // matches.
    for (const Damage& d : damages) {
        std::string why;
        EXPECT_FALSE(ParseSavedGame(d.text, &why)) << d.why;
        EXPECT_EQ(why.substr(0, d.why.size()), d.why);
    }
}

// A linear congruential step gives the bytes, each taken from the top of the state. The valid
// first line lets the parser go past its header check, and every refusal must give a reason.
TEST(SavedGameFile, RandomBytesNeverReadAsAGame) {
    uint32_t x = 12345;
    for (int n = 0; n < 200; ++n) {
        std::string bytes = "vestrel-saved-game 1\n";
        for (int i = 0; i < 300; ++i) {
            x = x * 1103515245u + 12345u;
            bytes += static_cast<char>(x >> 24);
        }
        std::string why;
        EXPECT_FALSE(ParseSavedGame(bytes, &why));
        EXPECT_FALSE(why.empty());
    }
}

// ---- edits of a valid saved text, the checksum made right again ------------

// Field `index` (1: the first after the key) of the first line that starts
// with `line`, set to `value`.
std::string WithField(const std::string& text, const std::string& line, int index, const std::string& value) {
    // The key is searched after a newline, so the first line of the text cannot be edited. With
    // "round", 1: `at` starts just past the key, the loop skips to after the following space, and
    // the first value is replaced up to the next space or newline. For "piece 2" the 2 is part of
    // the key.
    const size_t start = text.find("\n" + line + " ") + 1;
    size_t at = start + line.size();
    for (int i = 0; i < index; ++i) at = text.find(' ', at) + 1;
    const size_t end = text.find_first_of(" \n", at);
    std::string edited = text;
    edited.replace(at, end - at, value);
    return Resummed(edited);
}

// The game changed through its record and written again: the checksum is right.
std::string Edited(const std::string& text, const std::function<void(SavedGame&)>& edit) {
    // The formatter writes the checksum itself. A text that does not read comes back as "not read:
    // …", so the test that uses it fails visibly.
    std::string why;
    std::optional<SavedGame> game = ParseSavedGame(text, &why);
    if (!game) return "not read: " + why;
    edit(*game);
    return FormatSavedGame(*game);
}

// Why the text is not taken up; empty when it is.
std::string Refusal(const std::string& text) {
    // The name "Kept" lets the edits test see that a refused restore left the game's settings as
    // they were.
    ResetGameState();
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Kept");
    std::string why;
    const std::optional<SavedGame> game = ParseSavedGame(text, &why);
    // Parsing refuses format damage and RestoreGame refuses broken rules. Each returns its own
    // reason.
    if (!game) return why;
    if (!RestoreGame(*game, &why)) return why;
    return {};
}

// Hands hold card numbers, so the index is converted before comparing.
bool HoldsCard(const SavedGame& g, int16_t player, int16_t cardIndex) {
    for (int16_t card : g.state.Hands[player].cards)
        if (card == CardNumber(cardIndex)) return true;
    return false;
}

// A memo that `shower` showed one of its cards: a card of each category,
// held by `shower` where it holds one when `truthful`, none held otherwise.
KnowledgeNode MemoOf(const SavedGame& g, int16_t shower, bool truthful) {
    // The header is the shower plus one, and each chosen cell is marked with it.
    KnowledgeNode memo{};
    memo.header = static_cast<int16_t>(shower + 1);
    ForEachCategory(g.state.UseMotives != 0, [&](CardCategory, int16_t begin, int16_t count) {
        int16_t pick = begin;
        // The scan runs downward and overwrites `pick` on every match, so it ends on the lowest
        // matching index in the category. When no card matches, `pick` stays at the category's
        // first card.
        for (int16_t c = static_cast<int16_t>(begin + count - 1); c >= begin; --c)
            if (HoldsCard(g, shower, c) == truthful) pick = c;
        memo.cell[pick] = memo.header;
    });
    return memo;
}

// The person's turn with its move open: a roll of 9, three steps walked.
std::string PersonWalking() {
    // Seed 8 at level 0 with motives off. The dice are set to 9 before the roll.
    DealAndStart(8, 0, 0);
    PlayedScreen screen;
    BeginHumanTurn();
    screen.dice = 9;
    RollDice(screen);
    // Presses are skipped once three steps are taken. The open move keeps a roll of 9 with 3 steps
    // walked, as AnOpenMoveGoesOnFromWhereThePieceStands checks.
    for (StepDirection d :
         {StepDirection::Down, StepDirection::Down, StepDirection::Down, StepDirection::Right,
          StepDirection::Right, StepDirection::Right, StepDirection::Left})
        if (Game.StepsTaken < 3) HumanArrowKey(d);
    return FormatSavedGame(CaptureGame());
}

// The person's move over in a corridor (no step walked): only notes, an accusation or passing remain.
std::string PersonAfterAMoveInTheCorridor() {
    DealAndStart(8, 0, 0);
    PlayedScreen screen;
    BeginHumanTurn();
    // The default roll of 7 is followed at once by the end of the move, so no step is walked.
    RollDice(screen);
    EndHumanMove(screen);
    return FormatSavedGame(CaptureGame());
}

// Inside the person's roll of the dice, the total thrown kept in the journal.
std::string DiceThrownInTheJournal() {
    // The saved record is set back to before the roll, with a command pending and its dice total
    // of 7 kept in the journal.
    return Edited(PersonAfterAMoveInTheCorridor(), [](SavedGame& g) {
        g.state.Phase = GamePhase::HumanBeforeRoll;
        g.pendingCommand = 1;
        JournalEntry dice = Entry(JournalKind::ThrowDice);
        dice.value = 7;
        g.journal.push_back(dice);
    });
}

// The reason given for every rule-breaking edit whose text still parses.
constexpr const char* RULES = "it breaks the rules of play";

// Each edit of a valid save is refused with a reason in the player's words;
// the game in play is then a fresh one with the settings it had.
TEST(SavedGameFile, EditsThatBreakTheRulesAreRefused) {
    const std::string turnDue = ValidSave();
    const std::string walking = PersonWalking();
    const std::string afterMove = PersonAfterAMoveInTheCorridor();
    const std::string dice = DiceThrownInTheJournal();
    // Each base is taken up as it is, and so are these edits that keep the rules.
    for (const std::string* base : {&turnDue, &walking, &afterMove, &dice}) ASSERT_EQ(Refusal(*base), "");
    // These edits change the state yet keep the rules, so each must still be taken up.
    const std::string kept[] = {
        // The turn of a computer that is out is due: it is skipped at once.
        WithField(turnDue, "piece 2", 5, "0"),
        Edited(turnDue, [](SavedGame& g) { g.state.Phase = GamePhase::ComputerDone; }),
        // Dice taken before they turned throw nothing.
        WithField(dice, "answer", 2, "0"),
        Edited(turnDue, [](SavedGame& g) { g.knowledge[3].push_back(MemoOf(g, 1, true)); }),
    };
    // An empty reason means the edited text was taken up.
    for (const std::string& text : kept) EXPECT_EQ(Refusal(text), "");
    struct Edit {
        const char* what;
        std::string text;
        std::string why;
    };
    // Each edit changes a single fact where it can, so that fact alone must cause the refusal.
    const Edit edits[] = {
        {"a card moved from one hand to another (hands 5/6/6/6)",
         Edited(turnDue,
                [](SavedGame& g) { std::swap(g.state.Hands[0].cards[5], g.state.Hands[3].cards[5]); }),
         RULES},
        {"a card in two hands",
         Edited(turnDue, [](SavedGame& g) { g.state.Hands[1].cards[0] = g.state.Hands[2].cards[0]; }), RULES},
        {"a card dealt and in the envelope",
         Edited(turnDue,
                [](SavedGame& g) {
                    for (int16_t suspect = 0; suspect < SUSPECT_COUNT; ++suspect)
                        if (suspect != g.state.Solution.suspect) g.state.Solution.suspect = suspect;
                }),
         RULES},
        {"two pieces on one corridor square",
         Edited(afterMove,
                [](SavedGame& g) {
                    // Piece 1 is moved onto piece 0's square. The occupied list is rebuilt from
                    // the three distinct squares, so only the shared square breaks the rules.
                    g.state.Players[1].col = g.state.Players[0].col;
                    g.state.Players[1].row = g.state.Players[0].row;
                    g.occupied = {{g.state.Players[0].col, g.state.Players[0].row},
                                  {g.state.Players[2].col, g.state.Players[2].row},
                                  {g.state.Players[3].col, g.state.Players[3].row}};
                }),
         RULES},
        {"a piece with no occupied flag", Edited(afterMove, [](SavedGame& g) { g.occupied.pop_back(); }),
         RULES},
        {"two players share a piece",
         Edited(turnDue, [](SavedGame& g) { g.state.Players[2].piece = g.state.Players[1].piece; }), RULES},
        {"a computer that is out has its turn under way",
         Edited(turnDue,
                [](SavedGame& g) {
                    // Computer 2's turn is marked done while that computer is out, which the rules
                    // reject.
                    g.state.Phase = GamePhase::ComputerDone;
                    g.state.CurrentPlayer = 2;
                    g.state.Players[2].inGame = 0;
                }),
         RULES},
        {"the person out of a game under way", WithField(turnDue, "piece 0", 5, "0"), RULES},
        {"no player in the game",
         Edited(turnDue,
                [](SavedGame& g) {
                    // Every player is taken out of the game at once.
                    for (PlayerRecord& p : g.state.Players) p.inGame = 0;
                }),
         RULES},
        {"the person's phase with a computer to move", WithField(afterMove, "current-player", 1, "2"), RULES},
        {"a computer's phase with the person to move", WithField(afterMove, "phase", 1, "7"), RULES},
        {"a suggestion made with the piece in a corridor", WithField(afterMove, "phase", 1, "5"), RULES},
        {"a suggestion allowed in a corridor", WithField(afterMove, "may-suggest", 1, "1"), RULES},
        {"a winner while the game goes on", WithField(turnDue, "winner", 1, "2"), RULES},
        {"round 0 in a game under way", WithField(turnDue, "round", 1, "0"), RULES},
        {"round 100000 (wider than its field)", WithField(turnDue, "round", 1, "100000"),
         "it is damaged (line 17)"},
        {"round 32768 (wider than its field)", WithField(turnDue, "round", 1, "32768"),
         "it is damaged (line 17)"},
        {"an open move with more steps than its roll", WithField(walking, "move", 3, "10"), RULES},
        {"an open move with a roll of 1", WithField(walking, "move", 2, "1"), RULES},
        {"an open move outside the person's move", WithField(afterMove, "move", 1, "1"), RULES},
        {"the walking piece inside a room off its place",
         Edited(walking,
                [](SavedGame& g) {
                    // The walking piece is set on RoomOrigin(3) during an open move.
                    g.state.Players[0].col = RoomOrigin(3).col;
                    g.state.Players[0].row = RoomOrigin(3).row;
                }),
         RULES},
        {"an undo square inside a room off the person's place",
         Edited(walking, [](SavedGame& g) { g.state.UndoSquare = RoomOrigin(3); }), RULES},
        {"a journal dice total of 1", WithField(dice, "answer", 2, "1"), "it is damaged (line "},
        {"a journal dice total of 13", WithField(dice, "answer", 2, "13"), "it is damaged (line "},
        {"a suggestion named in the journal without its cards",
         Edited(dice,
                [](SavedGame& g) {
                    // The journal claims a named suggestion but holds no entries for its cards.
                    JournalEntry named = Entry(JournalKind::NameSuggestion);
                    named.value = 1;
                    g.journal.push_back(named);
                }),
         "it is damaged (line "},
        {"a false memo in a computer's notes",
         Edited(turnDue, [](SavedGame& g) { g.knowledge[2].push_back(MemoOf(g, 1, false)); }), RULES},
        {"a computer's memo of its own showing",
         Edited(turnDue, [](SavedGame& g) { g.knowledge[2].push_back(MemoOf(g, 2, true)); }),
         "it is damaged (line "},
        {"a memo naming two rooms",
         Edited(turnDue,
                [](SavedGame& g) {
                    // Marking every room cell makes one memo name several rooms.
                    KnowledgeNode memo = MemoOf(g, 1, true);
                    for (int16_t r = ROOM_FIRST; r < CARD_COUNT; ++r) memo.cell[r] = memo.header;
                    g.knowledge[0].push_back(memo);
                }),
         "it is damaged (line "},
        {"a computer's holder sheet giving a card to the wrong player",
         Edited(turnDue,
                [](SavedGame& g) {
                    // Holder cells store the holder plus one, so 4 names player 3 as holding a
                    // card that is in hand 2.
                    g.knowledge[1][HOLDER_SHEET].cell[CardIndexOfNumber(g.state.Hands[2].cards[0])] = 4;
                }),
         RULES},
        {"a computer's exclusion sheet saying a holder lacks its card",
         Edited(turnDue,
                [](SavedGame& g) {
                    // Bit 1 says player 1 lacks a card that is in its own hand.
                    g.knowledge[3][EXCLUSION_SHEET].cell[CardIndexOfNumber(g.state.Hands[1].cards[2])] |=
                        1 << 1;
                }),
         RULES},
        {"a game that had ended", WithField(turnDue, "phase", 1, "8"), "the game had ended"},
    };
    // After each refusal the game must be a fresh one, and the name "Kept" set by Refusal must
    // survive.
    for (const Edit& e : edits) {
        EXPECT_EQ(Refusal(e.text).substr(0, e.why.size()), e.why) << e.what;
        EXPECT_EQ(Game.Phase, GamePhase::NotStarted) << e.what;
        EXPECT_EQ(std::string(Game.PlayerName), "Kept") << e.what;
    }
}

// The person's notes are beliefs: false ones are kept as they are and the game goes on.
TEST(SavedGameFile, ThePersonsFalseNotesAreKept) {
    // The save is read once here only to choose the cards that the false beliefs below misplace.
    const std::string good = ValidSave();
    std::string why;
    const SavedGame read = *ParseSavedGame(good, &why);
    // These are the first card of hand 2 and the second card of hand 3, both of which the beliefs
    // misattribute.
    const int16_t third = CardIndexOfNumber(read.state.Hands[2].cards[0]);
    const int16_t fourth = CardIndexOfNumber(read.state.Hands[3].cards[1]);
    const std::function<void(SavedGame&)> beliefs[] = {
        [&](SavedGame& g) { g.knowledge[0][EXCLUSION_SHEET].cell[third] |= 1 << 2; },
        [&](SavedGame& g) { g.knowledge[0][HOLDER_SHEET].cell[fourth] = 2; },
        [&](SavedGame& g) { g.knowledge[0][HOLDER_SHEET].cell[fourth] = IN_ENVELOPE; },
        [&](SavedGame& g) { g.knowledge[0].push_back(MemoOf(g, 3, false)); },
        [&](SavedGame& g) {
            // The memo's header is negated, which keeps a false memo in its struck form.
            KnowledgeNode struck = MemoOf(g, 1, false);
            struck.header = static_cast<int16_t>(-struck.header);
            g.knowledge[0].push_back(struck);
        },
    };
    for (const auto& belief : beliefs) {
        const std::string text = Edited(good, belief);
        ASSERT_EQ(Refusal(text), "");
        // The game formats back to the same text, so the false notes were kept unchanged.
        EXPECT_EQ(FormatSavedGame(CaptureGame()), text);
        PlayedScreen screen;
        // Twelve turns are played, and the computers' knowledge must then still be true despite
        // the person's false notes.
        for (int turn = 0; turn < 12; ++turn) PlayOneTurn(screen);
        EXPECT_TRUE(CheckComputersKnowledgeIsTrue().empty());
    }
}

// The game in play, saved and taken up again: true when it comes back exactly.
bool TakenUpExactly() {
    // The && chain stops at the first failure. The text is compared only after a successful
    // restore.
    const std::string text = FormatSavedGame(CaptureGame());
    std::string why;
    const auto read = ParseSavedGame(text, &why);
    return read && RestoreGame(*read, &why) && FormatSavedGame(CaptureGame()) == text;
}

// Every moment between the commands of played games (where the game is
// saved) is taken up again, exactly.
TEST(SavedGameFile, EveryMomentOfPlayedGamesIsTakenUp) {
    for (uint32_t seed : {2u, 13u, 40u, 77u}) {
        DealAndStart(seed, static_cast<int16_t>(seed % 3), static_cast<int16_t>(seed % 2));
        PlayedScreen screen;
        // The rolls per seed are 4, 4, 9 and 2, so the smallest total is covered too.
        screen.dice = static_cast<int16_t>(2 + seed % 11);
        // A command's bool result tells whether it ran. The round trip is checked only after
        // commands that did.
        auto after = [seed](bool done, const char* command) {
            if (done) {
                EXPECT_TRUE(TakenUpExactly())
                    << "seed " << seed << ", round " << Game.Round << ", " << command;
            }
        };
        for (int turn = 0; turn < 80 && !IsGameOver(); ++turn) {
            after(true, "turn due");
            if (Game.CurrentPlayer != 0) {
                PlayComputerTurn(screen);
                after(!IsGameOver(), "computer's turn");
                // PassTurn's result decides whether its moment is checked.
                if (!IsGameOver()) after(PassTurn(screen), "Done!");
                continue;
            }
            after(BeginHumanTurn(), "the person's turn");
            // HumanSuggests is also tried before the roll. When it cannot act, it returns false
            // and its moment is skipped.
            after(HumanSuggests(screen), "suggestion");
            if (CanRollDice()) {
                RollDice(screen);
                after(true, "dice");
                EndHumanMove(screen);
                after(true, "end of the move");
                after(HumanSuggests(screen), "suggestion");
            }
            after(PassTurn(screen), "Done!");
        }
    }
}

// A game dealt whose "Start Game" was not pressed comes back dealt as it was.
TEST(SavedGameFile, AGameNotStartedComesBackDealt) {
    // The first deal and start are followed by a reset and a second deal with seed 21 and motives
    // on. The second deal stops before StartGame, so the saved phase is NotStarted.
    DealAndStart(21, 2, 1);
    ResetGameState();
    Game.UseMotives = 1;
    Game.PieceSetting = PIECE_RED;
    SetFixedSeed(21);
    GiveOutPiecesAndCharacters();
    DealAfterOptions();
    const std::string dealt = FormatSavedGame(CaptureGame());
    // Refusal takes up the dealt text, and the next checks read the game it restored.
    ASSERT_EQ(Refusal(dealt), "");
    EXPECT_EQ(Game.Phase, GamePhase::NotStarted);
    EXPECT_EQ(FormatSavedGame(CaptureGame()), dealt);
    PlayedScreen screen;
    // The restored deal can still be started.
    EXPECT_TRUE(StartGame(screen));
    // A deal that is not whole is still refused.
    EXPECT_EQ(Refusal(Edited(dealt, [](SavedGame& g) { g.state.Hands[2].cards[0] = 0; })), RULES);
}

TEST(SavedGameFile, AnOpenMoveGoesOnFromWhereThePieceStands) {
    const std::string text = PersonWalking();
    // Both squares are read from the live game before Refusal replaces it with the restored one.
    const Square walkedTo{Game.Players[0].col, Game.Players[0].row};
    const Square undo = Game.UndoSquare;
    ASSERT_EQ(Game.StepsTaken, 3);
    ASSERT_EQ(Refusal(text), "");
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);
    EXPECT_EQ(Game.Moving, 1);
    EXPECT_EQ(Game.MoveAllowance, 9);
    EXPECT_EQ(Game.StepsTaken, 3);
    EXPECT_EQ(Game.Players[0].col, walkedTo.col);
    EXPECT_EQ(Game.Players[0].row, walkedTo.row);
    // Undo Move still knows where the piece stood before the dice.
    PlayedScreen screen;
    // UndoMove returns the piece to the square it stood on before the roll, and that square is
    // restored from the save.
    UndoMove(screen);
    EXPECT_EQ(Game.Players[0].col, undo.col);
    EXPECT_EQ(Game.Players[0].row, undo.row);
}

// Leaving a room, the piece waits on the room's door for its first step: the move is not over.
TEST(SavedGameFile, AMoveOutOfARoomStaysOpenOnTheDoor) {
    DealAndStart(8, 0, 0);
    BeginHumanTurn();
    // The piece's occupied flag is cleared before it is moved into room 3, so the flag does not
    // stay behind on its old square.
    SetPieceOccupied(0, false);
    Game.Players[0].col = HumanRoomPlace(3).col;
    Game.Players[0].row = HumanRoomPlace(3).row;
    UpdatePlayerRoom(0);
    PlayedScreen screen;
    // The roll leaves the piece on room 3's exit door before any step is taken.
    RollDice(screen);
    ASSERT_EQ(Game.Players[0].col, ExitDoor(3).col);
    ASSERT_EQ(Game.Players[0].row, ExitDoor(3).row);
    // The save is taken while the piece stands on the door, and it must be taken up as it is.
    ASSERT_EQ(Refusal(FormatSavedGame(CaptureGame())), "");
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);
    EXPECT_EQ(Game.Moving, 1);
    EXPECT_EQ(Game.Players[0].col, ExitDoor(3).col);
    EXPECT_EQ(Game.Players[0].row, ExitDoor(3).row);
}

TEST(SavedGameFile, AMoveWhoseEndWasOnItsWayEndsWhereThePieceStands) {
    // Clearing Moving while steps remain is taken up by ending the move on the square reached.
    const std::string text = Edited(PersonWalking(), [](SavedGame& g) { g.state.Moving = 0; });
    const Square walkedTo{Game.Players[0].col, Game.Players[0].row};
    ASSERT_EQ(Refusal(text), "");
    EXPECT_EQ(Game.Phase, GamePhase::HumanAfterMove);
    EXPECT_EQ(Game.Players[0].col, walkedTo.col);
    EXPECT_EQ(Game.Players[0].row, walkedTo.row);
    // The ended move leaves the occupied flag set on the piece's square.
    EXPECT_TRUE(IsOccupied(walkedTo.col, walkedTo.row));
}

}  // namespace

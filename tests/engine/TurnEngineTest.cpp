// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a turn through the engine alone: a person's seat answered by a
// scripted screen, the computers by their own reasoning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Seats.h"
#include "engine/Suggestions.h"
#include "engine/TurnEngine.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "model/Invariants.h"
#include "reasoning/ComputerMove.h"

namespace {

// A person who rolls `dice`, names the first cards of each category (or
// cancels), shows the first matching card and records everything it watches.
class ScriptedScreen : public TurnScreen {
public:
    // The value ThrowDice returns on every roll of the person; with the default 7,
    // AHumanTurnGoesThroughItsPhases expects MoveAllowance to be 7 after RollDice.
    int16_t dice = 7;
    // When true, Name returns false before touching Game.Suggestion, so both NameSuggestion and
    // NameAccusation report a cancelled choice and the test expects the phase to stay as it was.
    bool cancel = false;
    // Each callback appends a short line here. The tests compare whole lines ("hand", "wrong 1",
    // "ended") or filter them by prefix, so changing a format string changes what they match.
    std::vector<std::string> log;

    void ShowHand() override { log.push_back("hand"); }
    int16_t ThrowDice() override { return dice; }
    bool NameSuggestion() override { return Name(false); }
    bool NameAccusation() override { return Name(true); }
    void AnnounceSuggestion(int16_t p) override { log.push_back("suggests " + std::to_string(p)); }
    void AnnounceAccusation(int16_t p) override { log.push_back("accuses " + std::to_string(p)); }
    // Logs the suggester, shower and card, separated by spaces. TheHumansSuggestionAsksInTurnOrder
    // reads the first nine characters and the last character of this line, so the order of the
    // three numbers matters. It then records seat 0's lesson from this answer at the current
    // Game.Level.
    void WatchAnswer(const RefutationAnswer& a) override {
        log.push_back("watch " + std::to_string(a.suggester) + " " + std::to_string(a.shower) + " " +
                      std::to_string(a.card));
        RecordLesson(0, LessonFor(0, true, a, Game.Level), a);
    }
    // Scans the six slots of seat 0's hand in order and returns the first slot holding a suggested
    // card, or -1 when none matches.
    int16_t HumanShows(int16_t suggester) override {
        log.push_back("asked by " + std::to_string(suggester));
        for (int16_t slot = 0; slot < 6; ++slot)
            if (IsSuggested(Game.Hands[0].cards[slot])) return slot;
        return -1;
    }
    void ShowAccusationResult(int16_t p, bool right) override {
        log.push_back("verdict " + std::to_string(p) + (right ? " right" : " wrong"));
    }
    void ShowWrongAccusation(int16_t p) override { log.push_back("wrong " + std::to_string(p)); }
    void GameEnded() override { log.push_back("ended"); }

private:
    // Sets index 0 for suspect, weapon and motive. An accusation then overwrites the whole quad
    // with Game.Solution, so it names the envelope exactly. A suggestion keeps those zeros and
    // names the room the person stands in.
    bool Name(bool accusing) {
        if (cancel) return false;
        CardQuad& s = Game.Suggestion;
        s.suspect = s.weapon = 0;
        s.motive = 0;
        if (accusing) s = Game.Solution;
        else s.room = Game.Players[0].room;
        return true;
    }
    // A card value of 0 or below never matches. Otherwise the value minus one is compared with
    // each category's first index plus the suggested offset, and motives count only when
    // Game.UseMotives is set. Example: with s.suspect 0, a card of SUSPECT_FIRST + 1 gives c ==
    // SUSPECT_FIRST and matches.
    static bool IsSuggested(int16_t card) {
        const CardQuad& s = Game.Suggestion;
        const int16_t c = static_cast<int16_t>(card - 1);
        return card > 0 && (c == SUSPECT_FIRST + s.suspect || c == WEAPON_FIRST + s.weapon ||
                            c == ROOM_FIRST + s.room || (Game.UseMotives && c == MOTIVE_FIRST + s.motive));
    }
};

// Each test starts from a reset state at expert level, with seed 5 and seat 0 left to the person,
// so NewGame deals the same way on every run. TearDown clears the seed and frees the knowledge
// lists that some tests write into.
class TurnEngine : public ::testing::Test {
protected:
    ScriptedScreen screen;
    void SetUp() override {
        ResetGameState();
        SetHumanSeatPlayedByComputer(false);
        Game.Level = EXPERT;
        SetFixedSeed(5);
        GiveOutPiecesAndCharacters();
        ASSERT_TRUE(NewGame(screen));
    }
    void TearDown() override {
        SetFixedSeed(std::nullopt);
        FreeKnowledgeLists();
    }
    // Puts the human on its place in `room`, as if it had ended its last turn elsewhere.
    static void HumanInRoom(int16_t room) {
        // Clears piece 0's occupied mark before its column and row are rewritten below.
        SetPieceOccupied(0, false);
        const Square place = HumanRoomPlace(room);
        Game.Players[0].col = place.col;
        Game.Players[0].row = place.row;
        // With lastRoom at -1, the room does not count as the one the piece ended its last turn
        // in, which is why CanSuggest is expected to be true afterwards.
        Game.Players[0].lastRoom = -1;
    }
};

// Covers one human turn. No turn can begin before StartGame, StartGame shows the hand and refuses
// a second call, and a roll of 7 sets the allowance. Ending the move closes undo, and passing
// makes seat 1 due, so BeginHumanTurn and PassTurn both refuse.
TEST_F(TurnEngine, AHumanTurnGoesThroughItsPhases) {
    EXPECT_EQ(Game.Phase, GamePhase::NotStarted);
    EXPECT_FALSE(BeginHumanTurn()) << "no turn is due before the start";
    ASSERT_TRUE(StartGame(screen));
    EXPECT_EQ(screen.log, std::vector<std::string>{"hand"});
    EXPECT_FALSE(StartGame(screen)) << "a game starts once";
    ASSERT_TRUE(BeginHumanTurn());
    EXPECT_EQ(Game.Phase, GamePhase::HumanBeforeRoll);
    EXPECT_FALSE(CanSuggest()) << "the human starts in a corridor";
    RollDice(screen);
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);
    EXPECT_EQ(Game.MoveAllowance, 7);
    EXPECT_TRUE(CanUndoMove() && CanAccuse() && CanPassTurn());
    EXPECT_FALSE(CanRollDice());
    EndHumanMove(screen);
    EXPECT_EQ(Game.Phase, GamePhase::HumanAfterMove);
    EXPECT_FALSE(CanUndoMove());
    // An empty string from FirstBrokenRule means every checked rule holds; the tests use it as
    // their check of the game's invariants.
    EXPECT_EQ(FirstBrokenRule(false), "");
    ASSERT_TRUE(PassTurn(screen));
    EXPECT_EQ(Game.Phase, GamePhase::TurnDue);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_FALSE(BeginHumanTurn()) << "the turn due is a computer's";
    EXPECT_FALSE(PassTurn(screen)) << "a turn that has not begun cannot pass";
}

// A command posted before a new deal arrives after it and is dropped.
TEST_F(TurnEngine, TurnsDueBeforeANewGameAreNotPlayed) {
    ASSERT_TRUE(StartGame(screen));
    ASSERT_TRUE(NewGame(screen));
    // After the second NewGame the phase is back to NotStarted, so neither a human turn nor a
    // computer turn, even with CurrentPlayer forced to 2, may be played.
    EXPECT_FALSE(BeginHumanTurn());
    Game.CurrentPlayer = 2;
    EXPECT_FALSE(PlayComputerTurn(screen));
    EXPECT_EQ(Game.Phase, GamePhase::NotStarted);
}

TEST_F(TurnEngine, TheHumansSuggestionAsksInTurnOrderUntilACardIsShown) {
    ASSERT_TRUE(StartGame(screen));
    HumanInRoom(3);
    ASSERT_TRUE(BeginHumanTurn());
    ASSERT_TRUE(CanSuggest()) << "a room it did not end its last turn in";
    ASSERT_TRUE(HumanSuggests(screen));
    EXPECT_EQ(Game.Phase, GamePhase::HumanSuggested);
    EXPECT_FALSE(CanAccuse() || CanRollDice() || CanSuggest());
    // The answers watched: computers 1, 2, 3 in order, the last one watched showing a card or none showing.
    std::vector<std::string> watched;
    // Keeps only lines that begin with "watch"; rfind with position 0 is a prefix test.
    for (const std::string& line : screen.log)
        if (line.rfind("watch", 0) == 0) watched.push_back(line);
    ASSERT_FALSE(watched.empty());
    for (size_t i = 0; i < watched.size(); ++i) {
        // Line i must begin "watch 0 " followed by seat i + 1. Example: the second watched answer
        // must begin "watch 0 2".
        EXPECT_EQ(watched[i].substr(0, 9), "watch 0 " + std::to_string(i + 1)) << watched[i];
        const bool last = i + 1 == watched.size();
        // Every line before the last must end in the digit 0. The last must not, unless exactly
        // three answers were watched, in which case it must end in 0 as well.
        EXPECT_EQ(watched[i].back() == '0', !last || watched.size() == 3) << watched[i];
    }
    EXPECT_EQ(FirstBrokenRule(false), "");
}

TEST_F(TurnEngine, ACancelledSuggestionOrAccusationChangesNothing) {
    ASSERT_TRUE(StartGame(screen));
    HumanInRoom(3);
    ASSERT_TRUE(BeginHumanTurn());
    // With cancel set, both choices are refused, and the phase and the allowed actions must be the
    // same as before.
    screen.cancel = true;
    EXPECT_FALSE(HumanSuggests(screen));
    EXPECT_FALSE(HumanAccuses(screen));
    EXPECT_EQ(Game.Phase, GamePhase::HumanBeforeRoll);
    EXPECT_TRUE(CanSuggest() && CanAccuse() && CanRollDice());
}

TEST_F(TurnEngine, AWrongComputerIsOutAndPassesAtOnceARightOneEndsTheGame) {
    ASSERT_TRUE(StartGame(screen));
    ASSERT_TRUE(BeginHumanTurn());
    // After this pass, computer 1 is due, so the knowledge sheet edited below is the one the next
    // PlayComputerTurn reads.
    ASSERT_TRUE(PassTurn(screen));
    // Computer 1 "knows" a wrong envelope: every card but a held one placed.
    KnowledgeNode* sheet = Game.KnowledgeHeads[1];
    const CardQuad& s = Game.Solution;
    // Takes the first card in seat 2's hand as a card index. The assertion keeps it a suspect or a
    // weapon, so it can take the place of one of the envelope's two.
    const int16_t wrongSuspect = static_cast<int16_t>(CardIndexOfNumber(Game.Hands[2].cards[0]));
    ASSERT_LT(wrongSuspect, SUSPECT_COUNT + WEAPON_COUNT);
    // Every cell gets the value 3 first. Then exactly three cells are set IN_ENVELOPE: the held
    // card, the true card of the other category and the true room.
    for (int16_t c = 0; c < CARD_COUNT; ++c) sheet->cell[c] = 3;
    sheet->cell[wrongSuspect] = IN_ENVELOPE;
    // A held suspect pairs with the true weapon, and a held weapon with the true suspect. Example:
    // a held suspect gives a sheet with a wrong suspect and the right weapon and room.
    sheet->cell[wrongSuspect < SUSPECT_COUNT ? WEAPON_FIRST + s.weapon : SUSPECT_FIRST + s.suspect] = IN_ENVELOPE;
    sheet->cell[ROOM_FIRST + s.room] = IN_ENVELOPE;
    ASSERT_TRUE(PlayComputerTurn(screen));
    // The wrong computer is taken out, the phase goes straight to TurnDue for seat 2, and the last
    // thing shown is the wrong-accusation callback for seat 1.
    EXPECT_EQ(Game.Players[1].inGame, 0);
    EXPECT_EQ(Game.Phase, GamePhase::TurnDue) << "out at once, the turn passed";
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(screen.log.back(), "wrong 1");
    // Computer 2 knows the envelope.
    KnowledgeNode* knows = Game.KnowledgeHeads[2];
    // Seat 2's sheet gets the three envelope cards, so its turn is expected to end the game with
    // Winner 2 and "ended" as the last log line.
    knows->cell[SUSPECT_FIRST + s.suspect] = knows->cell[WEAPON_FIRST + s.weapon] = IN_ENVELOPE;
    knows->cell[ROOM_FIRST + s.room] = IN_ENVELOPE;
    ASSERT_TRUE(PlayComputerTurn(screen));
    EXPECT_EQ(Game.Phase, GamePhase::Over);
    EXPECT_EQ(Game.Winner, 2);
    EXPECT_EQ(screen.log.back(), "ended");
    // Once the game is over, neither passing nor starting is allowed, but options may be changed.
    EXPECT_FALSE(CanPassTurn() || CanStartGame());
    EXPECT_TRUE(CanChangeOptions());
}

// Whole games with a scripted person at seat 0: every rule holds after every
// step, and every game ends.
TEST_F(TurnEngine, WholeGamesWithAPersonAtSeatZeroKeepEveryRule) {
    // Each seed gives a new deal. The same screen is reused for every game, so its log keeps
    // growing across them.
    for (uint32_t seed : {1u, 2u, 3u}) {
        SetFixedSeed(seed);
        ASSERT_TRUE(NewGame(screen));
        ASSERT_TRUE(StartGame(screen));
        int steps = 0;
        // The loop stops after 5000 steps, so a game that never ends fails the IsGameOver check
        // below instead of hanging.
        while (!IsGameOver() && ++steps < 5000) {
            if (Game.Phase == GamePhase::TurnDue) {
                // A due turn is begun as the person's if BeginHumanTurn accepts it; otherwise it
                // is a computer's turn and is played whole.
                if (!BeginHumanTurn()) {
                    ASSERT_TRUE(PlayComputerTurn(screen));
                }
            } else if (Game.CurrentPlayer == 0 && Game.Phase == GamePhase::HumanBeforeRoll && steps > 400) {
                ASSERT_TRUE(HumanAccuses(screen));  // late in the game the person accuses
            } else if (CanSuggest()) {
                ASSERT_TRUE(HumanSuggests(screen));
            } else if (CanRollDice()) {
                RollDice(screen);
                EndHumanMove(screen);
            } else {
                ASSERT_TRUE(PassTurn(screen));
            }
            // Rules are checked after every branch; the message names the seed and step so a
            // failure can be replayed with SetFixedSeed.
            ASSERT_EQ(FirstBrokenRule(false), "") << "seed " << seed << ", step " << steps;
        }
        EXPECT_TRUE(IsGameOver()) << "seed " << seed;
    }
}

// Records every computer walk and, at the moment it is told, plays the same
// move again from the game as it stood when the piece set out: the walk must
// be the squares that move put the piece on.
class WalkCheckingScreen : public ScriptedScreen {
public:
    // walks counts the calls to ComputerWalked; roomEnds counts the walks whose last square had to
    // be appended because the replayed move ended elsewhere.
    int walks = 0;
    int roomEnds = 0;
    // Mismatches are collected as text rather than asserted at once, so one run reports all of
    // them and the test compares the list with an empty one.
    std::vector<std::string> faults;

    // Only moves of the current computer during ComputerPlaying count. Each such call shifts last_
    // into before_ and then snapshots the game and the random state, so before_ always holds the
    // state from the previous call.
    void PieceMoved(int16_t p) override {
        if (Game.Phase != GamePhase::ComputerPlaying || p != Game.CurrentPlayer) return;
        before_ = last_;
        last_ = {Game, SaveGameRandom()};
    }
    void ComputerWalked(int16_t c, const std::vector<Square>& walk, int16_t roll) override {
        ++walks;
        const Square end{Game.Players[c].col, Game.Players[c].row};
        // The walk must be non-empty and must end on the square where piece c now stands.
        if (walk.empty() || walk.back() != end) faults.push_back("the walk does not end on the piece");
        // The engine told the square before the move and again after it.
        const Snapshot now{Game, SaveGameRandom()};
        // Rewinds the game and the random state to before the move and plays it again with
        // ComputerMove. The callback collects each square passed after the start square, which
        // seeds the list.
        Game = before_.game;
        RestoreGameRandom(before_.random);
        std::vector<Square> again{{Game.Players[c].col, Game.Players[c].row}};
        const int16_t rollAgain = ComputerMove(c, [&again](Square s) { again.push_back(s); });
        // Puts the present state back so the engine carries on unaffected by the replay.
        Game = now.game;
        RestoreGameRandom(now.random);
        // When the replayed squares end elsewhere than the walk, the walk's last square is
        // appended and the walk is counted as ending in a room.
        if (again.back() != walk.back()) {
            again.push_back(walk.back());  // the place in the room it entered
            ++roomEnds;
        }
        // The whole list, start square included, must equal the walk, and the replayed roll must
        // equal the one reported.
        if (again != walk) faults.push_back("walk " + std::to_string(walks) + " is not the move's squares");
        if (rollAgain != roll) faults.push_back("walk " + std::to_string(walks) + " has another roll");
    }

private:
    struct Snapshot {
        GameState game;
        GameRandomState random;
    };
    // The two snapshots rotate on each counted PieceMoved: last_ is the newest and before_ the one
    // before it.
    Snapshot before_{}, last_{};
};

// Plays up to 600 steps in which the person only rolls and passes, while the screen checks every
// computer walk. The test also demands more than 10 walks and at least one that ends in a room.
TEST_F(TurnEngine, AComputersWalkIsTheSquaresItsMovePassedAndEndsWhereThePieceStands) {
    WalkCheckingScreen walker;
    ASSERT_TRUE(StartGame(walker));
    for (int steps = 0; !IsGameOver() && steps < 600; ++steps) {
        if (Game.Phase == GamePhase::TurnDue) {
            if (!BeginHumanTurn()) {
                ASSERT_TRUE(PlayComputerTurn(walker));
            }
        } else if (CanRollDice()) {
            RollDice(walker);
            EndHumanMove(walker);
        } else {
            ASSERT_TRUE(PassTurn(walker));
        }
    }
    EXPECT_EQ(walker.faults, std::vector<std::string>{});
    EXPECT_GT(walker.walks, 10);
    EXPECT_GT(walker.roomEnds, 0) << "some walk ends on a place in a room";
}

}  // namespace

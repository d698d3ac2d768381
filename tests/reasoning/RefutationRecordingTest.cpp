// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/RefutationRecording.h"

#include <string>

#include "ReasoningTestSupport.h"

namespace {

// Each test starts from the dealt game of ReasoningTest: a fixed seed of 7 and motives switched
// on, so the suggestions below include a motive card unless a test turns motives off.
class RefutationRecordingTest : public ReasoningTest {
protected:
    // The lessons of players 0..3 as one text: '-' nothing, 'R' refutation, 'M' memo.
    static std::string Lessons(const RefutationAnswer& answer, int16_t level, bool seatZeroHuman = true) {
        // One character is appended per seat in order 0 to 3, so position i of the text is seat
        // i's lesson. A Lesson not listed in the switch adds nothing, which leaves the text
        // shorter than four characters and fails any comparison.
        std::string text;
        for (int16_t learner = 0; learner < PLAYER_COUNT; ++learner) {
            // Only seat 0 can be passed as human. With seatZeroHuman false, every seat is judged
            // by the computer rules.
            switch (LessonFor(learner, seatZeroHuman && learner == 0, answer, level)) {
                case Lesson::Nothing:
                    text += '-';
                    break;
                case Lesson::Refutation:
                    text += 'R';
                    break;
                case Lesson::Memo:
                    text += 'M';
                    break;
            }
        }
        return text;
    }
};

// An answer reads {suggester, answerer, card shown}, where 0 means nothing was shown. For {3, 1,
// card} at expert level the text is "M-MR": the human onlooker records a memo, answerer 1 learns
// nothing, onlooker 2 records a memo and suggester 3 records the refutation. At novice level
// onlooker 2 records nothing, which gives "M--R".
TEST_F(RefutationRecordingTest, WhoRecordsWhatAtEachLevel) {
    struct Case {
        const char* situation;
        RefutationAnswer answer;
        const char* novice;
        const char* intermediate;
        const char* expert;
    };
    const int16_t card = 9;  // any card number: only shown or not counts here
    const Case cases[] = {
        // the human suggested, computer 2 answers the human
        {"computer shows the human", {0, 2, card}, "R---", "R---", "RM-M"},
        {"computer has none for the human", {0, 2, 0}, "R---", "RR-R", "RR-R"},
        // computer 1 suggested, the human answers
        {"the human shows", {1, 0, card}, "-R--", "-R--", "-RMM"},
        {"the human has none", {1, 0, 0}, "-R--", "-RRR", "-RRR"},
        // computer 3 suggested, computer 1 answers while the human watches
        {"computer shows computer", {3, 1, card}, "M--R", "M--R", "M-MR"},
        {"computer has none for computer", {3, 1, 0}, "R--R", "R-RR", "R-RR"},
    };
    // Each row is checked at all three levels. The situation text names the row that fails.
    for (const Case& c : cases) {
        EXPECT_EQ(Lessons(c.answer, NOVICE), c.novice) << c.situation;
        EXPECT_EQ(Lessons(c.answer, INTERMEDIATE), c.intermediate) << c.situation;
        EXPECT_EQ(Lessons(c.answer, EXPERT), c.expert) << c.situation;
    }
}

// For {1, 2, 5} at expert level, seat 0 now records a memo as an onlooking computer does ("MR-M").
// When no card is shown, as in {1, 2, 0}, every seat except the answerer records a refutation.
TEST_F(RefutationRecordingTest, WithoutAHumanSeatZeroLearnsAsAComputer) {
    EXPECT_EQ(Lessons({1, 2, 5}, NOVICE, false), "-R--");
    EXPECT_EQ(Lessons({1, 2, 5}, EXPERT, false), "MR-M");
    EXPECT_EQ(Lessons({1, 2, 0}, INTERMEDIATE, false), "RR-R");
    EXPECT_EQ(Lessons({2, 0, 0}, EXPERT, false), "-RRR");  // seat 0 answered: it learns nothing
}

// The same memo is checked with motives off and on. Only the motive cell depends on the setting.
TEST_F(RefutationRecordingTest, MemoMarksTheSuggestedCardsWithTheShower) {
    for (int16_t motives : {0, 1}) {
        Game.UseMotives = motives;
        Game.Suggestion = {2, 4, 1, 7};
        const int16_t before = CountMemos(3);
        // The card shown (8) is not recorded. Learner 3 did not see it, so the memo marks every
        // suggested card with header 3, which is the shower 2 plus one.
        RecordLesson(3, Lesson::Memo, {1, 2, 8});
        ASSERT_EQ(CountMemos(3), before + 1);
        const KnowledgeNode* memo = LastKnowledgeNode(3);
        EXPECT_EQ(memo->header, 3);
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            // With suspect 2, weapon 4, motive 1 and room 7, the expected indices 2, 10, 13 and 25
            // assume the categories start at 0, 6, 12 and 18.
            const bool suggested = c == 2 || c == 6 + 4 || c == 18 + 7 || (motives && c == 12 + 1);
            EXPECT_EQ(memo->cell[c], suggested ? 3 : 0) << "card " << c << " motives " << motives;
        }
    }
}

TEST_F(RefutationRecordingTest, RefutationWritesTheCardOrTheShowersAbsence) {
    Game.Suggestion = {0, 1, 2, 3};
    ForgetAll(2);
    // Seeing card index 7 shown by player 1 writes 2 into the holder cell, which is the shower
    // plus one. The cell was 0 after ForgetAll.
    RecordLesson(2, Lesson::Refutation, {2, 1, CardNumber(6 + 1)});
    EXPECT_EQ(Holder(2)->cell[7], 2);
    // When player 3 has none, its exclusion bit is set on each suggested card. Suspect 0, weapon
    // 1, motive 2 and room 3 are indices 0, 7, 14 and 21.
    RecordLesson(2, Lesson::Refutation, {2, 3, 0});
    for (int16_t c : {0, 7, 14, 21}) EXPECT_TRUE(ExclusionMask(Exclusion(2)->cell[c]) & (1 << 3)) << c;
    // Lesson::Nothing records nothing, even though the answer names a card.
    RecordLesson(2, Lesson::Nothing, {2, 3, 5});
    EXPECT_EQ(Holder(2)->cell[4], 0);
}

// In the answer {1, 2, 5}, seat 0 is the human, 1 is the suggester and 2 is the answerer. Seat 3
// is therefore the only computer onlooker and the only seat whose memo count grows.
TEST_F(RefutationRecordingTest, OnlookersAreTheOtherComputersOnly) {
    Game.Suggestion = {0, 1, 2, 3};
    int16_t memos[PLAYER_COUNT];
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) memos[p] = CountMemos(p);
    TeachComputerOnlookers({1, 2, 5}, EXPERT);
    EXPECT_EQ(CountMemos(0), memos[0]);  // the human records only by its own choice
    EXPECT_EQ(CountMemos(1), memos[1]);
    EXPECT_EQ(CountMemos(2), memos[2]);
    EXPECT_EQ(CountMemos(3), memos[3] + 1);
}

}  // namespace

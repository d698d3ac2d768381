// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check automatic play makes of every hint: each fact against the deal.
#include "GameWindowFixture.h"
#include "autoplay/Autoplay.h"
#include "autoplay/HintChecks.h"

namespace {

class HintChecks : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        onDialog = [](const OpenedWindow&) { return true; };  // the automatic player answers
    }
    static HintFact Fact(int16_t card, int16_t holder) {
        return {HintReason::LastOpenCard, card, holder, {}, 0};
    }
};

TEST_F(HintChecks, AFactIsTrueOnlyWhereTheDealPutTheCard) {
    onDialog = nullptr;  // no automatic player here: the fixture answers as a player
    Command(CMD_START_GAME);
    const int16_t envelopeRoom = ROOM_FIRST + Game.Solution.room;
    const int16_t held = CardIndexOfNumber(Game.Hands[2].cards[0]);
    const int16_t heldMotive = MOTIVE_FIRST + Game.Solution.motive;  // motives are off: no envelope card
    ASSERT_EQ(Game.UseMotives, 0);
    struct Case {
        int16_t card, holder;
        bool truth;
    };
    const Case cases[] = {
        {envelopeRoom, HINT_ENVELOPE, true},
        {envelopeRoom, 1, false},
        {held, 2, true},
        {held, 3, false},
        {held, HINT_ENVELOPE, false},
        {heldMotive, HINT_ENVELOPE, false},
        {-1, HINT_ENVELOPE, false},
        {held, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintFactIsTrue(Fact(c.card, c.holder)), c.truth) << c.card << " " << c.holder;
}

TEST_F(HintChecks, WholeGamesAskForAHintAtEveryHumanTurnAndFindNoneFalse) {
    AutoplaySettings settings;
    settings.games = 2;
    settings.level = 2;
    settings.motives = 1;
    ASSERT_EQ(RunAutoplay(settings), 0);
    const HintTally& tally = HintTallyOfRun();
    EXPECT_GT(tally.given, 0);
    EXPECT_GT(tally.facts, 0);
    EXPECT_EQ(tally.falseFacts, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "TableLogicFixture.h"
#include "core/ResourceLoader.h"
#include "table/logic/CGameHeart.h"

// The host's auto-player counts only the hands it was dealt into, so a hand
// it watches after a late join does not bring its leave forward.
TEST(AutoPlayerHands, AWatchedHandDoesNotCount) {
    AutoPlayer p(2);
    // Hand 1 is running when it enters: it looks on to the end.
    p.watchHand(1, false, false, 0.0);
    p.watchHand(1, true, false, 1.0);
    EXPECT_EQ(p.handsPlayed(), 0);
    // Hand 2 deals it in; the end counts once however many frames show it.
    p.watchHand(2, false, true, 2.0);
    p.watchHand(2, true, true, 3.0);
    p.watchHand(2, true, true, 3.1);
    EXPECT_EQ(p.handsPlayed(), 1);
    // A fold keeps it in the hand it was dealt into.
    p.watchHand(3, false, true, 4.0);
    p.watchHand(3, true, false, 5.0);
    EXPECT_EQ(p.handsPlayed(), 2);
    EXPECT_FALSE(p.done());
}

// The same from the replies: a late join on the flop, then a hand it is dealt.
TEST_F(TableLogicFixture, AutoPlayerCountsTheHandsItHoldsCardsIn) {
    AutoPlayer p(1);
    auto watch = [&p](double t) {
        const DravoGameLogic::HandState& h = logic()->getHand();
        p.watchHand(h.handNumber, h.ended, logic()->isMeInGame(), t);
    };
    feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, 50000));
    feed(R::R_USER_ENTER, R::UserBaseInfo(7, "a", 0, 1, 1, R::STATUS_PLAY));
    feed(R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_SIT));
    feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 0, 1));
    Flags in{}, ops{};
    in[1] = 1;
    Chips bets{}, stacks{};
    stacks[1] = 800;
    play(R::SceneGame(50, 100, in, bets, stacks, {300}, 1, {0, 0}, 1, {card(3, 13), card(2, 13), card(1, 5)}, ops));
    watch(0.0);
    R::End end;
    end.kind = 1;
    end.pots = {300};
    end.winners = {{1}};
    end.win[1] = 300;
    end.left[1] = 1100;
    play(R::GameEnd(end));
    watch(1.0);
    EXPECT_EQ(p.handsPlayed(), 0);
    play(twoSeatStart());
    watch(2.0);
    play(R::GameEnd(end));
    watch(3.0);
    EXPECT_EQ(p.handsPlayed(), 1);
}

// A table where no more hands come is left at once, short of the hands asked for, and a table
// that only waits between hands is not.
namespace {
class AutoPlayerLeaves : public TableLogicFixture {
protected:
    // Frames of 0.1 s for that long, the player looking at each.
    void run(AutoPlayer& p, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            m_clock += 0.1;
            p.update(m_clock);
            lm::TestKit::advance(0.1f);
        }
    }
    // One hand with user 7, to its end, the player looking on from its start.
    void playOneHand(AutoPlayer& p) {
        startTwoSeatHand();
        run(p, 0.5);
        R::End end;
        end.kind = 1;
        end.pots = {150};
        end.winners = {{0}};
        end.win[0] = 150;
        end.left[0] = 1050;
        end.left[1] = 950;
        play(R::GameEnd(end));
    }
    double m_clock = 0;
};
}  // namespace

TEST_F(AutoPlayerLeaves, WhenEveryOpponentIsOut) {
    AutoPlayer p(3);
    playOneHand(p);
    run(p, 3.0);
    EXPECT_EQ(p.handsPlayed(), 1);
    feed(R::R_USER_STATUS, R::UserStatus(7, 1, 0));  // user 7 leaves the table
    run(p, 5.0);
    EXPECT_EQ(sent(DravoGameMsg::REQ_LEFT), 0u) << "a moment alone is not the end of the table";
    run(p, 8.0);
    EXPECT_EQ(sent(DravoGameMsg::REQ_LEFT), 1u);
    EXPECT_FALSE(p.complete());
}

TEST_F(AutoPlayerLeaves, NotWhileAnOpponentSitsBetweenHands) {
    AutoPlayer p(3);
    playOneHand(p);
    run(p, 20.0);
    EXPECT_EQ(sent(DravoGameMsg::REQ_LEFT), 0u);
}

TEST_F(AutoPlayerLeaves, OnTheNetworkFailureDialog) {
    AutoPlayer p(3);
    playOneHand(p);
    run(p, 1.0);
    m_layer->displayGameCloseDialog(ResourceLoader::getInstance()->getStringByKey(CGameHeart::kFailKey));
    ASSERT_NE(dialog(), nullptr);
    run(p, 2.0);
    EXPECT_EQ(sent(DravoGameMsg::REQ_LEFT), 1u);
    EXPECT_FALSE(p.complete());
}

// Another one-button dialog is no reason to leave.
TEST_F(AutoPlayerLeaves, NotOnAnotherDialog) {
    AutoPlayer p(3);
    playOneHand(p);
    m_layer->displayDialog("something else", nullptr, false);
    run(p, 3.0);
    EXPECT_EQ(sent(DravoGameMsg::REQ_LEFT), 0u);
}

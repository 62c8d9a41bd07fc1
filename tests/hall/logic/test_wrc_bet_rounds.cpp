#include <array>
#include <vector>

#include "HallLoopFixture.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcGameProgress.h"
#include "lm/BitmapLabel.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {

using Bets = std::vector<int32_t>;

// Cards the peer judges as a banker's win.
std::array<uint8_t, 9> BankerWins() {
    for (uint32_t seed = 1;; ++seed) {
        const std::array<uint8_t, 9> cards = peer::HallScript::Deal(seed);
        if (peer::HallScript::Judge(cards).winner == 1) return cards;
    }
}

// Whole rounds: taps on the chip buttons, the areas and the bet buttons as a
// finger gives them, the bytes to the peer and back over loopback, the steps
// on the manual clock; after each round the desk's gold is the peer's account.
class HallBetRounds : public HallLoopback {
protected:
    static peer::HallScript Script(int rounds, uint16_t clock, uint16_t length) {
        peer::HallScript s = peer::HallScript::Rounds(rounds);
        s.gold = 100000;
        s.clock = clock;
        s.length = length;
        s.pushSpace = 1;
        s.bettingMs = 2500;
        s.pushMs = 500;
        s.resultMs = 2500;
        // The banker wins each round, and its side bet (area 3) in the first.
        for (peer::HallScript::Round& r : s.rounds) {
            r.cards = BankerWins();
            r.sideWins = 0;
        }
        if (!s.rounds.empty()) s.rounds[0].sideWins = 1 << 3;
        return s;
    }
    WrcDeskInfo* desk() const { return layer->getWrcDeskInfo(); }
    WrcPlayMenu* menu() const { return layer->getWrcPlayMenu(); }
    bool chip(int index) { return lm::TestKit::tapNode(layer->getWrcChipSlelect()->getChipItem(index)); }
    bool area(int a) { return lm::TestKit::tapNode(layer->getWrcChipXZRect()->getAreaItems(a)[0]); }
    bool startOf(int round) {
        return TickUntil([round] { return logic()->getRoundNumber() >= round; }, 8000);
    }
    bool bettingOpen() {
        return TickUntil([] { return logic()->getWrcStatus() == WRC_STATUS_BETTING; });
    }
    // The round settled, its steps played to the end and the collected gold counted up.
    bool settled(int rounds) {
        if (!TickUntil([rounds] { return logic()->getRoundsSettled() >= rounds; }, 8000)) return false;
        if (!TickUntil([this] { return layer->getWrcGameProgress()->isIdle(); }, 8000)) return false;
        lm::TestKit::advance(1.0);  // the count-up's eight ticks
        return true;
    }
    void expectTheDeskHoldsThePeersGold(const char* when) {
        EXPECT_EQ(desk()->getShownGold(), hall.Gold(1)) << when;
        EXPECT_EQ(logic()->getMyGameInfo().gold, hall.Gold(1)) << when;
        EXPECT_EQ(hall.Gold(1) + hall.Bank(), hall.Issued()) << when;
    }
};

TEST_F(HallBetRounds, ThreeAreasByTheButtonAReBetByTheClockAndARoundWithoutABet) {
    enter(Script(3, 8, 10));
    ASSERT_TRUE(loggedIn());

    // Round 1: 5000 on the player, 1000 twice on the banker, 10000 on a side bet; the confirm button.
    ASSERT_TRUE(startOf(1));
    ASSERT_TRUE(bettingOpen());
    ASSERT_TRUE(chip(1));
    ASSERT_TRUE(area(0));
    ASSERT_TRUE(chip(0));
    ASSERT_TRUE(area(2));
    ASSERT_TRUE(area(2));
    ASSERT_TRUE(chip(2));
    ASSERT_TRUE(area(5));
    EXPECT_EQ(desk()->getShownGold(), 100000 - 17000);
    ASSERT_TRUE(lm::TestKit::tapNode(menu()->getConfirmButton()));
    ASSERT_TRUE(hall.WaitRequests(420, 1));
    ASSERT_TRUE(TickUntil([] { return logic()->getMyXZGoldConfirm(5) == 10000; }));
    EXPECT_FALSE(menu()->getConfirmButton()->isEnabled());
    ASSERT_TRUE(settled(1));
    expectTheDeskHoldsThePeersGold("after round 1");
    EXPECT_EQ(hall.Gold(1), 100000 - 17000 + 4000) << "the banker won: 2000 back with 2000";

    // Round 2: the re-bet, confirmed by the clock.
    ASSERT_TRUE(startOf(2));
    ASSERT_TRUE(bettingOpen());
    ASSERT_TRUE(menu()->getReBetButton()->isVisible());
    ASSERT_TRUE(lm::TestKit::tapNode(menu()->getReBetButton()));
    EXPECT_TRUE(menu()->getConfirmButton()->isVisible());
    ASSERT_TRUE(TickUntil([this] { return hall.Requests(420).size() >= 2; })) << "sent when the clock ends betting";
    ASSERT_TRUE(settled(2));
    expectTheDeskHoldsThePeersGold("after round 2");

    // Round 3: no bet.
    ASSERT_TRUE(startOf(3));
    ASSERT_TRUE(bettingOpen());
    const int64_t before = hall.Gold(1);
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(hall.Gold(1), before);
    expectTheDeskHoldsThePeersGold("after round 3");

    const std::vector<peer::HallRequests::Request> bets = hall.Requests(420);
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].ints, (Bets{5000, 0, 2000, 0, 0, 10000, 0}));
    EXPECT_EQ(bets[1].ints, (Bets{5000, 0, 2000, 0, 0, 10000, 0}));
    expectNoProblems();
}

TEST_F(HallBetRounds, ALateJoinBetsAtOnce) {
    enter(Script(1, 15, 24));
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(startOf(1));
    ASSERT_TRUE(bettingOpen()) << "joined late with time left: betting at once";
    EXPECT_TRUE(layer->getWrcGameProgress()->isIdle()) << "no deal, no tips";
    ASSERT_TRUE(chip(3));  // 50000
    ASSERT_TRUE(area(1));
    ASSERT_TRUE(chip(4));  // 100000: above the 50000 left
    ASSERT_TRUE(area(1));
    EXPECT_NE(layer->getChildByTag(WrcGameLayer::kTagQuickShop), nullptr) << "the quick shop instead";
    layer->closechargeLayerCallBack();
    // The shop's lists would answer and take its spinner, which swallows the touches.
    WaitingLayer::getInstance()->dismiss();
    ASSERT_TRUE(lm::TestKit::tapNode(menu()->getConfirmButton()));
    ASSERT_TRUE(hall.WaitRequests(420, 1));
    ASSERT_TRUE(settled(1));
    expectTheDeskHoldsThePeersGold("after the late round");
    EXPECT_EQ(hall.Gold(1), 50000) << "the tie of round 1 did not come";
    ASSERT_EQ(hall.Requests(420).size(), 1u);
    EXPECT_EQ(hall.Requests(420)[0].ints, (Bets{0, 50000, 0, 0, 0, 0, 0}));
    expectNoProblems();
}

// The peer's short result phase: the next round 5 s after 404, long before the steps count
// the win in. The manual clock follows real time kScale times faster, so the peer's pauses
// (divided by kScale) keep their length in the client's time.
class HallShortResult : public HallBetRounds {
protected:
    static constexpr int kScale = 10;
    static constexpr int kRounds = 10;
    static peer::HallScript Script() {
        peer::HallScript s = HallBetRounds::Script(kRounds, 20, 24);
        s.bettingMs = 23000 / kScale;  // the clock's 20 s, then the 420 of its end and the 421
        s.pushMs = 1000 / kScale;
        s.resultMs = peer::HallScript::kShortResultMs / kScale;
        for (peer::HallScript::Round& r : s.rounds) r.sideWins = 0;
        return s;
    }
    // Frames of 1/20 s until pred holds, the manual clock kept kScale times ahead of real time.
    static bool RunUntil(const std::function<bool()>& pred, int timeoutMs) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        double shown = 0;
        while (!pred()) {
            const double real = std::chrono::duration<double>(Clock::now() - start).count();
            if (real * 1000 > timeoutMs) return false;
            if (shown < real * kScale) {
                lm::TestKit::advance(0.05);
                shown += 0.05;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }
};

TEST_F(HallShortResult, TheDeskKeepsTheAccountsGoldWhenTheNextRoundCutsTheResultShort) {
    enter(Script());
    ASSERT_TRUE(loggedIn());
    int wins = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(RunUntil([round] { return logic()->getRoundNumber() >= round; }, 8000));
        // The new round's start: no win left uncounted, the desk on the account's gold.
        EXPECT_EQ(desk()->getShownGold(), hall.Gold(1));
        EXPECT_EQ(desk()->getGoldLabel()->getString(), StringFormat::intsert(hall.Gold(1), 3, ","));
        EXPECT_EQ(layer->getWrcChipCollect()->getChildrenCount(), 0u) << "no win box left from the last round";
        ASSERT_TRUE(RunUntil([] { return logic()->getWrcStatus() == WRC_STATUS_BETTING; }, 4000));
        // 5000 on the banker, who wins every round: 10,000 back, sent by the clock's end.
        ASSERT_TRUE(chip(1));
        ASSERT_TRUE(area(2));
        EXPECT_EQ(desk()->getShownGold(), hall.Gold(1) - 5000);
        ASSERT_TRUE(RunUntil(
            [] { return logic()->getWrcStatus() == WRC_STATUS_RESULT && logic()->getMyWinGoldTmp() > 0; }, 8000));
        EXPECT_EQ(logic()->getMyWinGoldTmp(), 10000);
        wins += logic()->getMyWinGoldTmp() == 10000;
    }
    ASSERT_TRUE(
        RunUntil([] { return logic()->getRoundNumber() > kRounds || logic()->getRoundsSettled() >= kRounds; }, 8000));
    EXPECT_EQ(wins, kRounds);
    EXPECT_EQ(hall.Gold(1), 100000 + kRounds * 5000);
    EXPECT_EQ(hall.Requests(420).size(), static_cast<size_t>(kRounds));
    expectNoProblems();
}

}  // namespace

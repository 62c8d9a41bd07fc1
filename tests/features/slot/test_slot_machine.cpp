/*
 * Drives an open slot machine on a manual clock, with no server: a press queues a request, the
 * test delivers the reply as JSON, and the clock is moved until reels, locks or effects have run
 * out. The cases then read the machine's buttons, labels and child nodes, and count the requests
 * queued. Gold, pool and wager index live in the table's data, so they can be set before the
 * machine opens and can outlast it. Card pictures are checked through static functions that need
 * no machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlotFixture.h"
#include "features/slot/SlotBigWin.h"
#include "lm/AtlasLabel.h"
#include "lm/SoundEngine.h"
#include "lm/Sprite.h"
#include "lm/TestKit.h"
#include "table/logic/GameDialog.h"

// The machine on the manual clock: its presses, the requests they queue, the server's
// results, the jackpot figure and the card pictures.
namespace {

using B = DravoSlot::Button;

class SlotMachine : public SlotFixture {
protected:
    // A started round's reels rolled to their end (the right reel takes 1.5 s and a bounce).
    void startRound(int a = 0x1C, int b = 0x2A, int type = 2) {
        // The press must come before the reply, since it registers the callback. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(press(machine()->getButton(B::kStart)));
        deliver(startReply(a, b, type));
        lm::TestKit::advance(1.8f);
    }
    // Makes one full change on reel 0 (left) or 1 (right): press, reply, roll, then the wait for
    // the lock, so a second change can follow directly.
    void change(int reel, int card, int type) {
        ASSERT_TRUE(press(machine()->getButton(reel == 0 ? B::kChangeLeft : B::kChangeRight)));
        deliver(changeReply(reel, card, type));
        lm::TestKit::advance(1.8f);
        lm::TestKit::advance(2.1f);  // the change lock
    }
    // A missing label gives a text no label would show, so a comparison fails with a readable
    // message instead of a crash.
    std::string label(int tag) const {
        auto* l = dynamic_cast<lm::AtlasLabel*>(machine()->getChildByTag(tag));
        return l ? l->getString() : "<none>";
    }
    // The cost label sits inside the tip node, and the tip goes away when no change is offered;
    // the result is then empty.
    std::string costShown() const {
        lm::Node* tip = machine()->getChildByTag(DravoSlot::kTagChangeCost);
        auto* l = tip ? dynamic_cast<lm::AtlasLabel*>(tip->getChildByTag(DravoSlot::kTagAmount)) : nullptr;
        return l ? l->getString() : "";
    }
};

TEST_F(SlotMachine, OpensAtItsTagAndOrderAsTheInitReplyAsks) {
    ASSERT_NE(openMachine(), nullptr);
    EXPECT_EQ(machine()->getTag(), 160);
    EXPECT_EQ(machine()->getLocalZOrder(), 150);
    EXPECT_EQ(label(DravoSlot::kTagWager), "100");
    EXPECT_TRUE(machine()->getButton(B::kStart)->isVisible());
    EXPECT_FALSE(machine()->getButton(B::kStop)->isVisible());
    EXPECT_FALSE(machine()->isChangeOffered());
    EXPECT_EQ(m_layer->getLayerStack().size(), 0u) << "the machine is not on the pop-up stack";
    EXPECT_EQ(lm::SoundEngine::instance().isMusicPlaying(), true);
}

TEST_F(SlotMachine, ADoubleStartWithinTwoSecondsSendsOneRequest) {
    openMachine();
    ASSERT_TRUE(press(machine()->getButton(B::kStart)));
    lm::TestKit::advance(1.0f);
    ASSERT_TRUE(press(machine()->getButton(B::kStart)));
    EXPECT_EQ(sentCount("SlotsStartReq"), 1u);
    EXPECT_NE(lastSent("SlotsStartReq").find("\"wager\":100"), std::string::npos);
    lm::TestKit::advance(1.1f);
    // This press comes 2.1 s after the first but only 1.1 s after the second, so a press the lock
    // swallowed does not start the lock anew.
    ASSERT_TRUE(press(machine()->getButton(B::kStart)));
    EXPECT_EQ(sentCount("SlotsStartReq"), 2u) << "the lock lasts 2 s";
}

TEST_F(SlotMachine, ChangeCostsForWager1000AndNoChangeAfterTwo) {
    openMachine({100, 500, 1000});
    ASSERT_TRUE(press(machine()->getButton(B::kWagerUp)));
    ASSERT_TRUE(press(machine()->getButton(B::kWagerUp)));
    EXPECT_EQ(machine()->getWager(), 1000);
    startRound();
    EXPECT_TRUE(machine()->getButton(B::kStop)->isEnabled());
    EXPECT_TRUE(machine()->isChangeOffered());
    // The first change costs one and a half wagers, 1000 * 3 / 2 = 1500, and the second costs the
    // wager itself, 1000. After two changes the offer and its tip disappear, while collecting
    // stays possible.
    EXPECT_EQ(machine()->getChangeCost(), 1500);
    EXPECT_EQ(costShown(), "1500");
    change(0, 0x05, 0);
    EXPECT_EQ(machine()->getChangeCost(), 1000);
    EXPECT_EQ(costShown(), "1000");
    EXPECT_EQ(machine()->getCurCard(0), 0x05);
    change(1, 0x15, 3);
    EXPECT_FALSE(machine()->isChangeOffered());
    EXPECT_EQ(machine()->getChildByTag(DravoSlot::kTagChangeCost), nullptr);
    EXPECT_TRUE(machine()->getButton(B::kStop)->isEnabled());
    EXPECT_NE(lastSent("SlotsChangeReq").find("\"index\":1"), std::string::npos);
}

TEST_F(SlotMachine, Wager333CostsFirst499) {
    openMachine({333});
    startRound();
    // Half as much again of 333 is 499.5; the cost is a whole number, rounded down.
    EXPECT_EQ(machine()->getChangeCost(), 499);
}

TEST_F(SlotMachine, AChangeOfNoSuchReelRollsNothingAndLeavesCollectEnabled) {
    openMachine();
    startRound();
    ASSERT_TRUE(press(machine()->getButton(B::kChangeLeft)));
    deliver(changeReply(5, 0x33, 1));
    // No clock step stands between the reply and these checks: with no reel to roll, collect has
    // to be usable at once, or the round could not be ended.
    EXPECT_TRUE(machine()->getButton(B::kStop)->isVisible());
    EXPECT_TRUE(machine()->getButton(B::kStop)->isEnabled());
    EXPECT_EQ(machine()->getChangeCost(), 100) << "one change counted: the next costs the wager";
}

TEST_F(SlotMachine, ClosingWithARoundOpenCollectsOnceAndTheEndReplyToasts) {
    openMachine();
    startRound();
    ASSERT_TRUE(machine()->isRoundOpen());
    ASSERT_TRUE(lm::TestKit::tapNode(machine()->getCloseButton()));
    // The closed machine is looked up only after a frame has passed.
    lm::TestKit::frame();
    EXPECT_EQ(machine(), nullptr);
    EXPECT_EQ(sentCount("SlotsEndReq"), 1u);
    // The reply arrives when the machine is already gone, so the layer still has to hear it and
    // toast the win.
    deliver(endReply(3, 2500));
    EXPECT_NE(toastText().find("2500"), std::string::npos);
    EXPECT_FALSE(lm::SoundEngine::instance().isMusicPlaying()) << "the music stops with the machine";
}

TEST_F(SlotMachine, ClosingIdleSendsNothing) {
    openMachine();
    machine()->dismiss();
    EXPECT_EQ(sentCount("SlotsEndReq"), 0u);
}

TEST_F(SlotMachine, ALoweredWagerSurvivesClosingAndReopening) {
    openMachine({100, 500, 1000});
    press(machine()->getButton(B::kWagerUp));
    press(machine()->getButton(B::kWagerUp));
    press(machine()->getButton(B::kWagerDown));
    // Two steps up and one down lead from index 0 over 1 and 2 back to 1, which is 500. The index
    // outlives the machine, so the reopened one starts from it and not from the lowest wager.
    EXPECT_EQ(machine()->getWager(), 500);
    m_layer->slotDismiss();
    lm::TestKit::frame();
    ASSERT_EQ(machine(), nullptr);
    m_layer->displaySlot();
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(machine()->getWager(), 500);
    EXPECT_EQ(label(DravoSlot::kTagWager), "500");
}

TEST_F(SlotMachine, TheWagerIndexAfterAShorterListAndNoWagersSendNothing) {
    openMachine({100, 500, 1000});
    press(machine()->getButton(B::kWagerUp));
    press(machine()->getButton(B::kWagerUp));
    m_layer->SlotUpGrade();
    deliver(R"({"type":"SlotsGradeRsp","succ":0,"emsg":"ok","wagers":[200,400]})");
    // The list shrinks from three to two while index 2 is chosen: the index falls to 1, the new
    // last entry, and the machine shows 400.
    EXPECT_EQ(machine()->getWagerIndex(), 1);
    EXPECT_EQ(machine()->getWager(), 400);
    press(machine()->getButton(B::kWagerDown));
    EXPECT_EQ(machine()->getWager(), 200);
    // With no wagers at all the start sends nothing.
    m_layer->slotDismiss();
    lm::TestKit::frame();
    // The index goes back to 0 before the machine opens with an empty list, where no index names a
    // wager.
    m_layer->getSlotData()->setMyXZLevel(0);
    openMachine({});
    ASSERT_NE(machine(), nullptr);
    press(machine()->getButton(B::kStart));
    EXPECT_EQ(sentCount("SlotsStartReq"), 0u);
}

TEST_F(SlotMachine, ShortfallsOpenTheChargeDialogsAndSendNothing) {
    openMachine({100, 500, 5000});
    // One short of the minimum gold of 1000. This is checked even though the chosen wager is only
    // 100, and the dialog names the minimum.
    setGold(999);
    press(machine()->getButton(B::kStart));
    EXPECT_EQ(m_layer->getChargeType(), 4);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {1000}));
    // Reset by hand, so the next shortfall can show that it leaves the charge type alone.
    m_layer->setChargeType(0);
    // 1200 passes the minimum of 1000 but does not cover the wager of 5000 chosen next, so the
    // second check is the one that stops the start.
    setGold(1200);
    press(machine()->getButton(B::kWagerUp));
    press(machine()->getButton(B::kWagerUp));
    // Longer than the 2 s start lock, so the next press is refused for its gold and not swallowed
    // by the lock.
    lm::TestKit::advance(2.1f);
    press(machine()->getButton(B::kStart));
    EXPECT_EQ(m_layer->getChargeType(), 0) << "the wager's shortfall keeps the charge type";
    EXPECT_EQ(dialog()->getText(), TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {5000}));
    EXPECT_EQ(sentCount("SlotsStartReq"), 0u);
    // At the top step with levels left: the upgrade dialog, then too few gems.
    setGold(1000000);
    logic()->getMyGameInfo().gems = 5;
    // The index already stands on the last of three wagers, so a further step up asks about an
    // upgrade instead of moving.
    press(machine()->getButton(B::kWagerUp));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), "Raise the bets?");
    // Called directly, once with 5 gems and once with 50: too few gems open the charge dialog and
    // send nothing, enough gems send one request.
    machine()->xzUpGradeCheck();
    EXPECT_EQ(m_layer->getChargeType(), 5);
    EXPECT_EQ(dialog()->getText(), text("game_gem_not_enough"));
    EXPECT_EQ(sentCount("SlotsGradeReq"), 0u);
    logic()->getMyGameInfo().gems = 50;
    machine()->xzUpGradeCheck();
    EXPECT_EQ(sentCount("SlotsGradeReq"), 1u);
    // A change the gold does not cover.
    press(machine()->getButton(B::kWagerDown));
    press(machine()->getButton(B::kWagerDown));
    startRound();
    // Set after the round has started, because a start reply may bring its own gold. At wager 100
    // the first change costs 150, so 149 is one short.
    setGold(149);
    press(machine()->getButton(B::kChangeLeft));
    EXPECT_EQ(sentCount("SlotsChangeReq"), 0u);
    EXPECT_EQ(dialog()->getText(), TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {150}));
}

TEST_F(SlotMachine, TheEndShowsTheWinOrTheFlash) {
    openMachine();
    startRound();
    press(machine()->getButton(B::kStop));
    EXPECT_EQ(sentCount("SlotsEndReq"), 1u);
    deliver(endReply(3, 300));
    EXPECT_FALSE(machine()->isRoundOpen());
    lm::Node* win = machine()->getChildByTag(DravoSlot::kTagWinGold);
    ASSERT_NE(win, nullptr);
    auto* amount = dynamic_cast<lm::AtlasLabel*>(win->getChildByTag(DravoSlot::kTagAmount));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "300");
    EXPECT_NE(machine()->getChildByTag(DravoSlot::kTagWinLight), nullptr);
    EXPECT_TRUE(machine()->getButton(B::kStart)->isVisible());
    EXPECT_TRUE(machine()->getButton(B::kWagerUp)->isVisible());
    // The win display removes itself after a while; the next round starts without it.
    lm::TestKit::advance(4.0f);
    EXPECT_EQ(machine()->getChildByTag(DravoSlot::kTagWinGold), nullptr);
    startRound();
    press(machine()->getButton(B::kStop));
    deliver(endReply(0, 0));
    // A round without a win shows a short flash in place of the amount, gone within 0.2 s.
    EXPECT_NE(machine()->getChildByTag(DravoSlot::kTagEndFlash), nullptr);
    lm::TestKit::advance(0.2f);
    EXPECT_EQ(machine()->getChildByTag(DravoSlot::kTagEndFlash), nullptr);
}

TEST_F(SlotMachine, TheHandTypeBarStandsAtItsRow) {
    openMachine();
    startRound(0x1C, 0x2A, 4);
    lm::Node* bar = machine()->getChildByTag(DravoSlot::kTagBarA);
    ASSERT_NE(bar, nullptr);
    // Each hand type has a row 30 units high above a base of 128; type 4 gives 128 + 120 = 248.
    EXPECT_EQ(bar->getPosition(), lm::Vec2(253, 128 + 30 * 4));
    lm::TestKit::advance(0.5f);  // three flips: bar A shows
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(machine()->getChildByTag(DravoSlot::kTagBarB)->isVisible());
}

// One step of the jackpot test. The steps share one machine, so each starts from the figure the
// step before it left.
struct PoolStep {
    const char* name;
    long long amount;
    float seconds;      // clock moved after it
    int shown;          // figure then
    const char* label;  // label then
};

TEST_F(SlotMachine, TheJackpotFigureJumpsOrCounts) {
    // Set before opening: the machine shows this pool at once, while later rises may be counted
    // up.
    data()->setBigWinGold(1000);
    openMachine();
    ASSERT_EQ(machine()->getShownPool(), 1000);
    const std::vector<PoolStep> steps = {
        {"up by 30: at once", 1030, 0, 1030, "1030"},
        {"up by 70: counted one per 0.1 s", 1100, 0.35f, 1033, "1033"},
        {"... until it reaches the figure", 1100, 7.0f, 1100, "1100"},
        {"above the cap: counts towards 999,999,999", 5000000000LL, 0.55f, 1105, "1105"},
        {"down: at once", 900, 0, 900, "900"},
    };
    for (const PoolStep& s : steps) {
        SCOPED_TRACE(s.name);
        // The third step repeats 1100, already the target, so it is not set again and the count
        // simply runs on. The count adds one per 0.1 s: 0.35 s takes 1030 to 1033, 7 s more would
        // pass 1100 but stops there, and 0.55 s of the next step gives 1105.
        if (s.amount != machine()->getTargetPool() || s.amount == 900 || s.amount == 1030)
            machine()->setBigWinGold(s.amount);
        lm::TestKit::advance(s.seconds);
        EXPECT_EQ(machine()->getShownPool(), s.shown);
        EXPECT_EQ(label(DravoSlot::kTagPool), s.label);
    }
    machine()->setBigWinGold(5000000000LL);
    // The cap applies to the target as well as to the figure shown.
    EXPECT_EQ(machine()->getTargetPool(), DravoSlot::kPoolCap);
}

TEST_F(SlotMachine, AnInitPoolAboveTwoToThe32IsCapped) {
    // Cut to 32 bits this value would be 5; the cap has to be applied to the full 64-bit number.
    m_layer->getSlotData()->setBigWinGold(4294967296LL + 5);
    openMachine();
    EXPECT_EQ(machine()->getShownPool(), DravoSlot::kPoolCap);
    EXPECT_EQ(label(DravoSlot::kTagPool), "999999999");
}

TEST_F(SlotMachine, PoolPushesRedrawAnOpenMachine) {
    data()->setBigWinGold(1190);
    openMachine();
    // The pool rises by 10, from 1190 to 1200, a step small enough to be shown without counting,
    // so no clock step is needed.
    deliver(R"({"type":"OGPStartPush","goldpool":"1200","pokers":[1,61]})");
    EXPECT_EQ(label(DravoSlot::kTagPool), "1200");
    auto* card = dynamic_cast<lm::Sprite*>(machine()->getChildByTag(DravoSlot::kTagPoolCard1));
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->getScale(), 0.46f);
    EXPECT_EQ(card->getPosition(), lm::Vec2(248, 388));
    deliver(R"({"type":"OGPChangePush","goldpool":"1210"})");
    EXPECT_EQ(label(DravoSlot::kTagPool), "1210");
}

TEST_F(SlotMachine, TheJackpotAwardShowsTheOverlayOnce) {
    openMachine();
    deliver(R"({"type":"OGPAwardPush","gold":"5000000000"})");
    lm::Node* win = machine()->getChildByTag(DravoSlot::kTagBigWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getLocalZOrder(), 65);
    lm::Node* plate = win->getChildByTag(SlotBigWin::kTagPlate);
    auto* amount = plate ? dynamic_cast<lm::AtlasLabel*>(plate->getChildByTag(SlotBigWin::kTagPlateAmount)) : nullptr;
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "5000000000");
    // A second award while the overlay stands must not stack another one on top.
    deliver(R"({"type":"OGPAwardPush","gold":"7"})");
    size_t overlays = 0;
    // The comparison yields 0 or 1, so the sum is the number of children with that tag.
    for (lm::Node* c : machine()->getChildren()) overlays += c->getTag() == DravoSlot::kTagBigWin;
    EXPECT_EQ(overlays, 1u);
}

// An empty parts list means the card must have no child nodes at all, and largeAt is then not
// looked at.
struct CardCase {
    int card;
    std::string face;
    std::vector<std::string> parts;  // rank, small mark, large mark
    lm::Vec2 largeAt;
};

// Returns an empty name for a null node as well as for one that is no sprite, so a missing part
// fails the comparison instead of crashing.
std::string frameOf(const lm::Node* n) {
    auto* s = dynamic_cast<const lm::Sprite*>(n);
    return s ? s->getFrameName() : "";
}

TEST_F(SlotMachine, CardPictures) {
    const std::vector<CardCase> cases = {
        {0, "lhj_pk_bg1.png", {}, {}},
        {0x1C, "lhj_pk_bg.png", {"ABlack12.png", "lhj_mhIcon1.png", "lhj_mhIcon6.png"}, {14, 6}},
        {0x2A, "lhj_pk_bg.png", {"ARed10.png", "lhj_heartIcon1.png", "lhj_heartIcon2.png"}, {31, 9}},
        {0x01, "lhj_pk_bg.png", {"ARed1.png", "lhj_fkIcon1.png", "lhj_fkIcon2.png"}, {31, 9}},
        {0x3B, "lhj_pk_bg.png", {"ABlack11.png", "lhj_htIcon1.png", "lhj_htIcon5.png"}, {14, 6}},
        {0x45, "lhj_pk_bg.png", {}, {}},
    };
    // The high hex digit picks the mark and colour, the low one the rank: 0x1C is digit 1 with
    // rank 12, so ABlack12 and the mhIcon marks. Ranks 11 and 12 here have a picture of their own
    // as large mark, at (14, 6); ranks 1 and 10 use the plain one at (31, 9). Card 0 has a
    // different face, and 0x45, whose high digit 4 has no mark, stays blank.
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.card);
        lm::Sprite* s = DravoSlot::getBigPoker(c.card);
        EXPECT_EQ(s->getFrameName(), c.face);
        if (c.parts.empty()) {
            EXPECT_TRUE(s->getChildren().empty());
            continue;
        }
        EXPECT_EQ(frameOf(s->getChildByTag(DravoSlot::kTagCardRank)), c.parts[0]);
        EXPECT_EQ(s->getChildByTag(DravoSlot::kTagCardRank)->getPosition(), lm::Vec2(8, 78));
        EXPECT_EQ(frameOf(s->getChildByTag(DravoSlot::kTagCardSmallMark)), c.parts[1]);
        EXPECT_EQ(s->getChildByTag(DravoSlot::kTagCardSmallMark)->getPosition(), lm::Vec2(11, 55));
        EXPECT_EQ(frameOf(s->getChildByTag(DravoSlot::kTagCardLargeMark)), c.parts[2]);
        EXPECT_EQ(s->getChildByTag(DravoSlot::kTagCardLargeMark)->getPosition(), c.largeAt);
    }
    EXPECT_FLOAT_EQ(DravoSlot::getSmallPoker(0x1C)->getScale(), 0.46f);
}

TEST_F(SlotMachine, NoFramesLoadedCrashNothing) {
    // Removed after SetUp has loaded them: sprites must still be created without a picture, or the
    // code that places and rolls them would meet null.
    lm::FrameCache::instance().removeAllFrames();
    for (int card : {0, 0x1C, 0x2A, 0x45}) EXPECT_NE(DravoSlot::getBigPoker(card), nullptr);
    ASSERT_NE(openMachine(), nullptr);
    startRound();
    EXPECT_TRUE(machine()->getButton(B::kStop)->isEnabled());
    deliver(R"({"type":"OGPAwardPush","gold":"5"})");
    EXPECT_NE(machine()->getChildByTag(DravoSlot::kTagBigWin), nullptr);
}

TEST_F(SlotMachine, LampsAlternateSlowlyThenFastWhileRolling) {
    openMachine();
    std::vector<lm::Node*> lamps;
    // Lamps are found by their picture and kept in child order, so the positions checked below
    // depend on the order in which the machine holds them.
    for (lm::Node* c : machine()->getChildren())
        if (frameOf(c) == "lhj_light_01b.png") lamps.push_back(c);
    ASSERT_EQ(lamps.size(), 30u);
    EXPECT_EQ(lamps[0]->getPosition(), lm::Vec2(198, 447));
    EXPECT_EQ(lamps[13]->getPosition(), lm::Vec2(574, 429));
    EXPECT_EQ(lamps[27]->getPosition(), lm::Vec2(198, 386));
    EXPECT_EQ(lamps[29]->getPosition(), lm::Vec2(187, 429));
    // By 0.65 s the even lamp is dark and the odd one lit; by 1.25 s the pair has swapped.
    lm::TestKit::advance(0.65f);
    EXPECT_FALSE(lamps[0]->isVisible());
    EXPECT_TRUE(lamps[1]->isVisible());
    lm::TestKit::advance(0.6f);
    EXPECT_TRUE(lamps[0]->isVisible());
    EXPECT_FALSE(lamps[1]->isVisible());
}

}  // namespace

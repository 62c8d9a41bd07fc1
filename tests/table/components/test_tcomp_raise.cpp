/*
 * Checks how the raise panel turns call, cap, pot and stack into a minimum, three presets and a
 * slider amount, and which action it then sends. initJZGold sets the range, the slider or a preset
 * button picks an amount in it, and confirming sends OP_ADD with that amount or OP_ALLIN at the
 * top. The panel sends through the menu, which takes one action per turn, so the tests open a new
 * turn before each send. Blinds are 10 and 20 unless a test changes them, and they set the
 * rounding steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/MenuItem.h"
#include "table/components/CGameControlSlider.h"
#include "table/components/CGamePlayMenuJiaZhu.h"

namespace {

class RaisePanelTest : public TableCompFixture {
protected:
    // The blinds must be set before initJZGold, because the minimum raise and the rounding are
    // worked out from them.
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1}, 1000);
        m_panel = m_menu->getJZMenu();
        m_panel->setMZGold(10, 20);
    }
    // The digits the preset button shows (the whole amount below 1,000).
    std::string presetText(int i) const {
        // The text sits two levels down: the holder's first child is a row, and the row's first
        // child is the label. A missing level gives an empty string, so the comparison fails
        // instead of the test crashing.
        lm::Node* holder = m_panel->getPresetLabel(i);
        if (!holder || holder->getChildrenCount() == 0) return {};
        lm::Node* row = holder->getChildren()[0];
        return row->getChildrenCount() ? lm::TestKit::textOf(row->getChildren()[0]) : std::string();
    }
    std::vector<int> presets() const { return {m_panel->getPreset(0), m_panel->getPreset(1), m_panel->getPreset(2)}; }
    // A local turn that leaves the panel as set up (no raise offered by the
    // menu itself), so its confirm may send the one action of the turn.
    void newTurn() {
        // Offers only fold and call. With OP_ADD in the mask the menu would set up a raise of its
        // own and overwrite the range under test.
        MSG_UserStartOP t;
        t.opMask = OP_GIVEUP | OP_FOLLOW;
        m_menu->startOperate(&t);
    }
    CGamePlayMenuJiaZhu* m_panel = nullptr;
};

// Amounts that go into initJZGold and what must come out. When offered is false, presets and
// minimum are not compared.
struct BandCase {
    long long pot, hand;
    int call, cap;
    bool offered;
    std::vector<int> presets;
    int minimum;
};

TEST_F(RaisePanelTest, PresetsByStackBand) {
    // With P as the pot, the presets are P, 2P, 4P above 4P; P/2, P, 2P above 2P; P/4, P/2, P
    // above P; and big blind, P/4, P/2 above P/4. They are floored to the big blind and held
    // between minimum and cap. The minimum is the call plus one big blind, so a call of 300 gives
    // 320.
    const std::vector<BandCase> cases = {
        {200, 1000, 0, 1000, true, {200, 400, 800}, 20},     // above 4P
        {200, 500, 0, 500, true, {100, 200, 400}, 20},       // above 2P
        {200, 300, 0, 300, true, {40, 100, 200}, 20},        // above P; P/4 = 50 floors to 40
        {200, 100, 0, 100, true, {20, 40, 100}, 20},         // above P/4: the big blind first
        {200, 50, 0, 50, false, {}, 0},                      // at P/4: no panel
        {200, 1000, 300, 1000, true, {320, 400, 800}, 320},  // P below the minimum raise: held at it
        {200, 1000, 0, 500, true, {200, 400, 500}, 20},      // 4P above the stack: held at it
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hand) + " / " + std::to_string(c.pot) + " call " + std::to_string(c.call));
        // A new panel for each case, so nothing carries over from the one before and a maximum of
        // 0 proves that a refused call wrote nothing.
        CGamePlayMenuJiaZhu* p = CGamePlayMenuJiaZhu::create();
        p->setMZGold(10, 20);
        ASSERT_EQ(p->initJZGold(c.call, c.cap, c.pot, c.hand), c.offered);
        if (!c.offered) {
            EXPECT_EQ(p->getMaxGold(), 0);  // untouched
            continue;
        }
        EXPECT_EQ(std::vector<int>({p->getPreset(0), p->getPreset(1), p->getPreset(2)}), c.presets);
        EXPECT_EQ(p->getMinGold(), c.minimum);
        EXPECT_EQ(p->getMaxGold(), c.cap);
        EXPECT_EQ(p->getAllInGold(), c.cap);
        EXPECT_EQ(p->getCurGold(), c.minimum);
        EXPECT_FLOAT_EQ(p->getSlider()->getValue(), 0);
    }
}

TEST_F(RaisePanelTest, ReadsThePotAndTheLocalStackFromTheTable) {
    m_pots->setTotalDiChi(200);
    // The two-argument form takes the pot from m_pots and the stack from the local player: 200 and
    // 1000, the same band as the first case of the table above.
    ASSERT_TRUE(m_panel->initJZGold(0, 1000));
    EXPECT_EQ(presets(), std::vector<int>({200, 400, 800}));
    EXPECT_EQ(presetText(0), "200");
    EXPECT_EQ(presetText(2), "800");
    // 2P and 4P of a large pot pass 32 bits; the band is still chosen right.
    m_pots->setTotalDiChi(1500000000LL);
    m_seats->getPlayerByViewId(0)->setHandChip(2000000000);
    ASSERT_TRUE(m_panel->initJZGold(0, 2000000000));
    // The stack of 2,000,000,000 is above P but below 2P = 3,000,000,000, so the presets are P/4,
    // P/2 and P. In 32 bits, 4P would wrap to 1,705,032,704, which is below the stack, and the top
    // band would be picked by mistake.
    EXPECT_EQ(presets(), std::vector<int>({375000000, 750000000, 1500000000}));
}

TEST_F(RaisePanelTest, SliderAmountIsQuadraticAndFlooredToTheSmallBlind) {
    ASSERT_TRUE(m_panel->initJZGold(0, 1000, 200, 1000));
    CGameControlSlider* s = m_panel->getSlider();
    struct {
        float v;
        // The amount is min + (max - min) x v², floored to 10. For 0.5 that is 20 + 980 x 0.25 =
        // 265, so 260; for 0.9 it is 813.8, so 810; for 0.1 it is 29.8, so 20.
        int amount;
    } cases[] = {{0.f, 20}, {0.5f, 260}, {1.f, 1000}, {0.1f, 20}, {0.9f, 810}};
    for (const auto& c : cases) {
        s->setValue(c.v);
        EXPECT_EQ(m_panel->getCurGold(), c.amount) << c.v;
    }
    // Confirm below the top sends the raise; at the top, all-in.
    s->setValue(0.5f);
    newTurn();
    m_panel->jiaZhuConfirm();
    s->setValue(1.f);
    EXPECT_TRUE(s->isValueMax());
    newTurn();
    m_panel->jiaZhuConfirm();
    const auto ops = sentOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].op, OP_ADD);
    EXPECT_EQ(ops[0].amount, 260);
    EXPECT_EQ(ops[1].op, OP_ALLIN);
    // An all-in carries no amount; the operation alone says it.
    EXPECT_EQ(ops[1].amount, 0);
}

TEST_F(RaisePanelTest, TopOfAStackThatIsNoMultipleSendsAllIn) {
    ASSERT_TRUE(m_panel->initJZGold(0, 1005, 200, 1005));
    m_panel->getSlider()->setValue(1.f);
    // 1005 floors to 1000 even with the slider at its top. The action must still be all-in, so it
    // cannot depend on the shown amount reaching the cap.
    EXPECT_EQ(m_panel->getCurGold(), 1000);
    newTurn();
    m_panel->jiaZhuConfirm();
    ASSERT_EQ(sentOps().size(), 1u);
    EXPECT_EQ(sentOps()[0].op, OP_ALLIN);
}

TEST_F(RaisePanelTest, PresetButtonsSendAtOnce) {
    // The stack of 1000 puts the presets at 200, 400 and 800, and the cap of 500 pulls the last
    // down to 500.
    ASSERT_TRUE(m_panel->initJZGold(0, 500, 200, 1000));
    // One turn per tap: each tap is the turn's one action.
    auto tapInATurn = [this](int button) {
        newTurn();
        m_panel->display();
        // A frame has to pass after display() before the button is tapped.
        lm::TestKit::frame();
        return lm::TestKit::tapNode(m_panel->getButton(button));
    };
    ASSERT_TRUE(tapInATurn(1));  // 400
    ASSERT_TRUE(tapInATurn(2));  // 800 held at the stack: all-in
    ASSERT_TRUE(tapInATurn(3));  // all-in
    const auto ops = sentOps();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].op, OP_ADD);
    EXPECT_EQ(ops[0].amount, 400);
    EXPECT_FLOAT_EQ(m_panel->getSlider()->getValue(), 1.f);
    EXPECT_EQ(ops[1].op, OP_ALLIN);
    EXPECT_EQ(ops[2].op, OP_ALLIN);
    for (const auto& o : ops) EXPECT_LE(o.amount, 500);
}

TEST_F(RaisePanelTest, BlindsOfZeroAreNoDivisor) {
    m_panel->setMZGold(0, 0);
    ASSERT_TRUE(m_panel->initJZGold(15, 1000, 300, 1000));
    // 300 is between a half and a quarter of the stack of 1000, so the presets are P/2, P and 2P.
    // With no big blind there is no step to floor to.
    EXPECT_EQ(presets(), std::vector<int>({150, 300, 600}));
    EXPECT_EQ(m_panel->getMinGold(), 15);
    m_panel->getSlider()->setValue(0.5f);
    // 985 / 4 is integer division, 246, which gives 261. The panel's 15 + 985 x 0.25 = 261.25
    // loses its fraction in the same way.
    EXPECT_EQ(m_panel->getCurGold(), 15 + 985 / 4);
    EXPECT_EQ(m_panel->formatJZBTGold(333), 333);
    EXPECT_EQ(m_panel->formatJZSlideGold(333), 333);
}

TEST_F(RaisePanelTest, MinimumEqualToMaximumStandsAtTheTop) {
    // Call plus big blind is 1010, above the cap of 1000, so the minimum is held at 1000. The
    // range is then a single amount, and the slider has to stand at its top for a confirm to mean
    // all-in.
    ASSERT_TRUE(m_panel->initJZGold(990, 1000, 200, 1000));
    EXPECT_EQ(m_panel->getMinGold(), 1000);
    EXPECT_EQ(m_panel->getMaxGold(), 1000);
    EXPECT_TRUE(m_panel->getSlider()->isValueMax());
    EXPECT_EQ(m_panel->getCurGold(), 1000);
    EXPECT_EQ(presets(), std::vector<int>({1000, 1000, 1000}));
    newTurn();
    // Calls the handler directly with the first preset button as sender. That preset equals the
    // cap, so it sends all-in and not a raise of 1000.
    m_panel->jiaZhuMenuCB(m_panel->getButton(0));
    newTurn();
    m_panel->jiaZhuConfirm();
    const auto ops = sentOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].op, OP_ALLIN);
    EXPECT_EQ(ops[1].op, OP_ALLIN);
}

TEST_F(RaisePanelTest, FormatsHoldTheirRange) {
    ASSERT_TRUE(m_panel->initJZGold(30, 1000, 200, 1000));  // min 50
    // Presets floor to the big blind of 20, so 130 becomes 120. The slider format below floors to
    // the small blind of 10, so 75 becomes 70 and not 60.
    EXPECT_EQ(m_panel->formatJZBTGold(130), 120);
    EXPECT_EQ(m_panel->formatJZBTGold(15), 50);  // below the big blind: lifted to the minimum
    EXPECT_EQ(m_panel->formatJZBTGold(5000), 1000);
    EXPECT_EQ(m_panel->formatJZSlideGold(57), 50);
    EXPECT_EQ(m_panel->formatJZSlideGold(75), 70);
}

TEST_F(RaisePanelTest, LayoutAndOutsideTouch) {
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_EQ(m_panel->getSlider()->getPosition(), lm::Vec2(50, 86));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m_panel->getButton(i)->getPosition(), lm::Vec2(150, 108 + 58.f * i));
    EXPECT_EQ(m_panel->getConfirmButton()->getPosition(), lm::Vec2(m_panel->getContentSize().width / 2, 38));
    m_panel->display();
    lm::TestKit::frame();
    // A tap outside the panel closes it and sends nothing, so the turn's action is not spent.
    lm::TestKit::tap(lm::Vec2(5, 470));
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_TRUE(sentOps().empty());
}

TEST_F(RaisePanelTest, SliderDragFollowsTheTrack) {
    CGameControlSlider* s = CGameControlSlider::create();
    ASSERT_NE(s, nullptr);
    // Anchored at its lower left corner and placed at (100, 100), so the touch points below can be
    // worked out from the slider's own sizes.
    s->setAnchorPoint(lm::Vec2(0, 0));
    s->setPosition(100, 100);
    m_scene->addChild(s, 100);
    lm::TestKit::frame();
    const float h = s->getTrackHeight();
    ASSERT_GT(h, 0);
    const float thumbH = s->getThumb()->getContentSize().height;
    const float x = 100 + s->getContentSize().width / 2;
    // Half a thumb above the bottom is the thumb's centre at rest, so touching there reads 0. Half
    // a track higher reads 0.5.
    ASSERT_TRUE(lm::TestKit::touchBegan(lm::Vec2(x, 100 + thumbH / 2)));
    EXPECT_FLOAT_EQ(s->getValue(), 0);
    EXPECT_TRUE(s->getSelectedThumb()->isVisible());
    lm::TestKit::touchMoved(lm::Vec2(x, 100 + thumbH / 2 + h / 2));
    EXPECT_NEAR(s->getValue(), 0.5f, 1e-4);
    EXPECT_NEAR(s->getThumb()->getPositionY(), h / 2, 1e-3);
    // The release point counts too, and a y of 900 is held at the top value. There the maximum tip
    // takes the place of the ordinary one.
    lm::TestKit::touchEnded(lm::Vec2(x, 900));
    EXPECT_TRUE(s->isValueMax());
    EXPECT_TRUE(s->getMaxTip()->isVisible());
    EXPECT_FALSE(s->getTip()->isVisible());
    EXPECT_FALSE(s->getSelectedThumb()->isVisible());
    // Disabling halves the thumb's opacity and makes the slider refuse new touches.
    s->setEnabled(false);
    EXPECT_EQ(s->getThumb()->getOpacity(), 128);
    EXPECT_FALSE(lm::TestKit::touchBegan(lm::Vec2(x, 110)));
}

}  // namespace

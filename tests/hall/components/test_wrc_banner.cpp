/*
 * Checks the timed messages over the table: the biggest winner, the result banner and the tips
 * that open, close or wait for betting. Each display call adds tagged child nodes that animate and
 * later remove themselves, so the tests look nodes up by tag, advance the clock and count what is
 * left. One test goes through the whole result sequence instead of calling the display directly.
 */
#include <string>
#include <vector>

#include "HallSceneFixture.h"

namespace {

class WrcBanner : public HallSceneFixture {
protected:
    WrcGameWin* win() const { return m_layer->getWrcGameWin(); }
    WrcGameTip* tip() const { return m_layer->getWrcGameTip(); }
    // Fills only the fields of the biggest winner and leaves the rest of the record at its
    // defaults.
    static WrcRoundResult result(int32_t id, int32_t face, uint8_t gender) {
        WrcRoundResult r;
        r.bigWinnerId = id;
        r.bigWinnerFace = face;
        r.bigWinnerGender = gender;
        r.bigWinnerName = "Ann";
        r.bigWinnerWin = 12345;
        return r;
    }
};

TEST_F(WrcBanner, NoBiggestWinnerShowsNothing) {
    win()->winLight();
    // Id 0 alone means that there is no winner; the face, name and amount are filled in and must
    // still not appear.
    win()->displayBigWinner(result(0, 2, 1));
    EXPECT_EQ(win()->getChildrenCount(), 0u);
}

// Faces 1 to 6 map to the picture one lower, so 6 gives lobby_head_5. The faces 0 and 7 lie
// outside and fall back by gender: picture 0 for gender 0, picture 3 for the genders 1 and 2.
TEST_F(WrcBanner, TheWinnersHead) {
    struct Case {
        int face, gender;
        const char* frame;
    };
    for (const Case& c :
         {Case{1, 0, "lobby_head_0.png"}, Case{6, 0, "lobby_head_5.png"}, Case{7, 0, "lobby_head_0.png"},
          Case{0, 1, "lobby_head_3.png"}, Case{7, 2, "lobby_head_3.png"}})
        EXPECT_EQ(WrcGameWin::headFrame(c.face, c.gender), c.frame) << c.face << " " << c.gender;
}

TEST_F(WrcBanner, TheBiggestWinnerForFourSeconds) {
    win()->displayBigWinner(result(9, 7, 0));
    lm::Node* head = win()->getChildByTag(WrcGameWin::kTagHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(head), "lobby_head_0.png");
    EXPECT_EQ(head->getPosition(), lm::Vec2(400, 240 + 35));
    EXPECT_EQ(lm::TestKit::textOf(win()->getChildByTag(WrcGameWin::kTagName)), "Ann");
    lm::Node* amount = win()->getChildByTag(WrcGameWin::kTagAmount);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getOpacity(), 0);
    // The digits are the last child of the amount node, so the order in which its parts are added
    // matters here.
    EXPECT_EQ(lm::TestKit::textOf(amount->getChildren().back()), "12345");
    lm::TestKit::advance(0.5);
    EXPECT_EQ(amount->getOpacity(), 255);
    EXPECT_NE(win()->getChildByTag(WrcGameWin::kTagLight), nullptr);
    // Together with the 0.5 s above this makes 4.1 s, just past the end of the display. The node
    // pointers taken earlier must not be used from here on.
    lm::TestKit::advance(3.6);
    EXPECT_EQ(win()->getChildrenCount(), 0u) << "cleared after 4 s";
}

TEST_F(WrcBanner, StepElevenReadsTheResultRecord) {
    login();
    feed(404, R::RoundResult(Areas{}, 0, 77, "Bob", 5000));
    // Steps 5 to 10 first.
    lm::TestKit::advance(3.0 + 3.5 + 3.5 + 2.5 + 2.0 + 3.0 + 0.1);
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_BIG_WINNER);
    EXPECT_EQ(lm::TestKit::textOf(win()->getChildByTag(WrcGameWin::kTagName)), "Bob");
}

TEST_F(WrcBanner, TheStartTipGoesWhenTheStopTipComes) {
    tip()->xzStartTip();
    lm::Node* bar = tip()->getChildByTag(WrcGameTip::kTagBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 0.2f);
    EXPECT_EQ(lm::TestKit::frameNameOf(tip()->getChildByTag(WrcGameTip::kTagText)), "wrc_ts_02.png");
    lm::TestKit::advance(0.5);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 1.0f);
    EXPECT_EQ(tip()->getChildByTag(WrcGameTip::kTagText)->getPosition(), lm::Vec2(400, 240));
    tip()->xzStopTip();
    // One tip consists of a bar and a text. Four children would mean that the start tip had stayed
    // underneath.
    EXPECT_EQ(tip()->getChildrenCount(), 2u) << "the start tip removed first";
    EXPECT_EQ(lm::TestKit::frameNameOf(tip()->getChildByTag(WrcGameTip::kTagText)), "wrc_ts_01.png");
    lm::TestKit::advance(1.8 + 0.7);
    EXPECT_EQ(tip()->getChildrenCount(), 0u);
}

TEST_F(WrcBanner, TheStartTipClearsItself) {
    tip()->xzStartTip();
    lm::TestKit::advance(1.5 + 0.3);
    // The start tip is still whole at 1.8 s and gone at 2.0 s, which pins its end to that window.
    EXPECT_EQ(tip()->getChildrenCount(), 2u);
    lm::TestKit::advance(0.2);
    EXPECT_EQ(tip()->getChildrenCount(), 0u);
}

TEST_F(WrcBanner, TheWaitTipLiesOverWhatIsShown) {
    tip()->xzStopTip();
    tip()->waitTip();
    // Unlike the stop tip, which clears first, the wait tip adds its two nodes to the two already
    // there.
    EXPECT_EQ(tip()->getChildrenCount(), 4u);
    lm::TestKit::advance(3.0 + 0.45);
    EXPECT_EQ(tip()->getChildrenCount(), 0u);
}

TEST_F(WrcBanner, TheResultBanner) {
    WrcGameConfig config;
    config.areaKind[6] = 7;
    WrcRoundResult r;
    r.areaOutcome[0] = 1;
    r.areaOutcome[6] = 1;
    win()->displayWin(r, config);
    EXPECT_EQ(lm::TestKit::frameNameOf(win()->getChildByTag(WrcGameWin::kTagText)), "wrc_js_02.png");
    lm::Node* side = win()->getChildByTag(WrcGameWin::kTagSideText);
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->getChildrenCount(), 2u);
    EXPECT_EQ(lm::TestKit::frameNameOf(side->getChildren()[0]), "wrc_js_05.png");
    // A record with no outcome set counts as a tie. It is shown while the first banner is still
    // up, so finding the new frame under the same tag means that the old text was replaced.
    WrcRoundResult tie;
    win()->displayWin(tie, config);
    EXPECT_EQ(lm::TestKit::frameNameOf(win()->getChildByTag(WrcGameWin::kTagText)), "wrc_js_07.png");
    lm::TestKit::advance(2.6);
    EXPECT_EQ(win()->getChildrenCount(), 0u);
}

}  // namespace

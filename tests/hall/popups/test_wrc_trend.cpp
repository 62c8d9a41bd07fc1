/*
 * Feeds trends (410) and round ends (401) and compares the road that the history data builds from
 * them, first in the data and then as icons on the panel. Codes 1 and 2 are the two winners and 0
 * is a tie. Two limits work side by side: up to 29 codes are kept as the list of winners, and the
 * road shows the last 10 columns built from them. A round end moves the road only after a trend
 * has been received, so the order of feeding matters.
 */
#include <string>
#include <vector>

#include "HallChatFixture.h"
#include "hall/popups/WrcHistoryLayer.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcTrend : public HallChatFixture {
protected:
    void SetUp() override {
        HallChatFixture::SetUp();
        login();
    }
    static WrcHistoryData* trend() { return logic()->getGameHistoryData(); }
    // The road as columns of flags, empty cells left out.
    static std::vector<std::vector<int>> road() {
        // Empty columns are dropped too, so an index into the result counts filled columns and not
        // places on the board.
        std::vector<std::vector<int>> out;
        for (int c = 0; c < WrcHistoryData::kColumns; ++c) {
            std::vector<int> column;
            for (int r = 0; r < WrcHistoryData::kRows; ++r)
                if (int f = trend()->roadAt(c, r)) column.push_back(f);
            if (!column.empty()) out.push_back(column);
        }
        return out;
    }
    // Starts with 1 and changes at every step, so each code opens a column of its own: 29 codes
    // make 29 columns, the last holding a 1.
    static std::vector<uint8_t> alternating(int n) {
        std::vector<uint8_t> v;
        for (int i = 0; i < n; ++i) v.push_back(i % 2 ? 2 : 1);
        return v;
    }
    // Counts the icons by tag, since the background has other children such as the close button.
    // The panel must be open.
    int drawn() const {
        lm::Node* bg = m_layer->getHistoryLayer()->getChildByTag(WrcHistoryLayer::kTagBg);
        int n = 0;
        for (lm::Node* c : bg->getChildren()) n += c->getTag() == WrcHistoryLayer::kTagIcon;
        return n;
    }
};

TEST_F(WrcTrend, TheRoadOfAReceivedTrend) {
    struct Case {
        const char* name;
        std::vector<uint8_t> codes;
        std::vector<std::vector<int>> road;
        int kept;
    };
    // A repeated winner extends its column, a change starts a new one, and a tie is stored as 3 in
    // the current column: 1,1,0,2,2,1 becomes {1,1,3}, {2,2}, {1}. A column holds 6, so the
    // seventh 1 goes into the next column. A tie with nothing before it gets its own column.
    const std::vector<Case> all = {
        {"runs, ties joining them", {1, 1, 0, 2, 2, 1}, {{1, 1, 3}, {2, 2}, {1}}, 6},
        {"a run longer than a column", {1, 1, 1, 1, 1, 1, 1}, {{1, 1, 1, 1, 1, 1}, {1}}, 7},
        {"a first tie", {0, 2}, {{3}, {2}}, 2},
        {"29 columns keep the last 10", alternating(29), {{2}, {1}, {2}, {1}, {2}, {1}, {2}, {1}, {2}, {1}}, 10},
        {"nothing", {}, {}, 0},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        // All rows go to the same layer, so each trend must fully replace the one before; the
        // empty row at the end shows that the old road is cleared.
        feed(410, R::History(c.codes));
        EXPECT_TRUE(trend()->getGetDataFinished());
        EXPECT_EQ(road(), c.road);
        // The first number counts the cells left on the road, the second the codes received: for
        // 29 alternating codes they are 10 and 29.
        EXPECT_EQ(trend()->getHistoryNum(), c.kept);
        EXPECT_EQ(trend()->getNewHistoryNum(), static_cast<int>(c.codes.size()));
    }
}

TEST_F(WrcTrend, AtMostTheLastTwentyNineCodesAreKept) {
    std::vector<uint8_t> codes;
    for (int i = 0; i < 40; ++i) codes.push_back(static_cast<uint8_t>(i % 3));
    feed(410, R::History(codes));
    ASSERT_EQ(trend()->getNewHistoryNum(), 29);
    // 40 codes less the 29 kept drops the first 11, so the list starts at index 11.
    EXPECT_EQ(winners(), std::vector<int32_t>(codes.begin() + 11, codes.end()));
    // 255 is the highest count that the one-byte field can carry. The 29 ones that remain fill a
    // first column of 6.
    std::vector<uint8_t> many(255, 1);
    feed(410, R::History(many));
    EXPECT_EQ(trend()->getNewHistoryNum(), 29) << "a count of 255 fits the list";
    EXPECT_EQ(road()[0].size(), 6u);
}

TEST_F(WrcTrend, EachRoundEndAfterATrendMovesTheRoad) {
    // The last argument is the winner of the round. With no trend held there is nothing to extend,
    // and the data must not count as received.
    feed(401, round(2, 10, 15, 2));
    EXPECT_FALSE(trend()->getGetDataFinished());
    EXPECT_TRUE(road().empty()) << "a round end before any trend changes nothing";
    const std::vector<uint8_t> codes = alternating(29);
    feed(410, R::History(codes));
    feed(401, round(2, 10, 15, 0));
    // 29 codes plus the new one would be 30, so the first falls out and the tie takes the last
    // place.
    std::vector<int32_t> want(codes.begin() + 1, codes.end());
    want.push_back(0);
    EXPECT_EQ(winners(), want) << "the 30th result drops the oldest";
    // 10 cells stood on the road and the tie adds one. The last column held a 1 and becomes {1,
    // 3}, so there are still 10 columns.
    EXPECT_EQ(trend()->getAddNewHistoryNum(), 11) << "the tie joins the last column";
    EXPECT_EQ(road().back(), (std::vector<int>{1, 3}));
    EXPECT_EQ(road().size(), 10u);
}

TEST_F(WrcTrend, ThePanelAsksOnceUnderTheSpinnerAndDrawsOneRoad) {
    m_layer->displayHistoryLayer();
    ASSERT_NE(m_layer->getHistoryLayer(), nullptr);
    EXPECT_EQ(sent(410), 1u);
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    // Steps just past the time-out with no answer given: the spinner goes, and the panel stays
    // open for an answer that comes late.
    lm::TestKit::advance(WrcHistoryLayer::kTimeOut + 0.05);
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown()) << "at most 2 s";
    EXPECT_EQ(drawn(), 0);
    feed(410, R::History({1, 1, 2, 0, 2}));
    EXPECT_EQ(drawn(), 5);
    feed(410, R::History({2, 1}));
    // 5 + 2 icons would show here if the old ones were not removed first.
    EXPECT_EQ(drawn(), 2) << "the second trend replaces the first road";
    lm::Node* bg = m_layer->getHistoryLayer()->getChildByTag(WrcHistoryLayer::kTagBg);
    std::vector<std::string> frames;
    for (lm::Node* c : bg->getChildren())
        if (c->getTag() == WrcHistoryLayer::kTagIcon) frames.push_back(lm::TestKit::frameNameOf(c));
    // Code 2 draws the first picture and code 1 the second, in the order of the road.
    EXPECT_EQ(frames, (std::vector<std::string>{"wrc_jf_a1.png", "wrc_jf_a3.png"}));
    // The close button; the next opening draws the held road without asking.
    lm::Node* close = lm::TestKit::findByTag(bg, WrcHistoryLayer::kTagClose);
    // The menu and the item inside it carry the same tag, so the item is looked up below the menu.
    ASSERT_TRUE(lm::TestKit::tapNode(close->getChildByTag(WrcHistoryLayer::kTagClose)));
    EXPECT_EQ(m_layer->getHistoryLayer(), nullptr);
    EXPECT_TRUE(m_layer->getLayerStack().empty());
    m_layer->displayHistoryLayer();
    // Still the one request from the first opening: a held trend is drawn at once, so no spinner
    // is needed either.
    EXPECT_EQ(sent(410), 1u);
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    EXPECT_EQ(drawn(), 2);
    lm::TestKit::tap(lm::Vec2(10, 10));
    EXPECT_EQ(m_layer->getHistoryLayer(), nullptr) << "a touch outside closes it";
}

}  // namespace

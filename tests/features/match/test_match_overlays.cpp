/*
 * Feeds ranking and hand-end records to the game logic, or calls the table layer's display
 * functions, then checks which overlay hangs under the layer by tag and what it shows.
 * sortRecord() packs a ranking as bytes and reads it back, so the decoding in MSG_MatchSort is
 * exercised too. Animated overlays are stepped with TestKit::advance(), so a test picks the moment
 * at which it looks. The MatchEnd tests add a tournament room first and rely on the end showing
 * once per visit, until beginVisit() starts a new one.
 */
#include <algorithm>

#include "TableCompFixture.h"
#include "core/ResourceLoader.h"
#include "features/match/MatchEndLayer.h"
#include "features/match/MatchGameKill.h"
#include "features/match/MatchRankLayer.h"
#include "features/match/MatchRoomRank.h"
#include "features/match/MatchStartTip.h"
#include "lm/Label.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_MatchSort.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"

namespace {

constexpr int kTagKill = 41;
constexpr int kTagStart = 50;
constexpr int kTagRank = 130;

// A ranking record built from its byte layout: rank bytes at 8, figures at 17, rewards at 53.
MSG_MatchSort sortRecord(const std::vector<int>& ranks, int32_t killGold = 0, bool over = false,
                         const std::string& promotion = "") {
    // The zero fill matters: a chair beyond the given ranks keeps rank 0 and is left out of the
    // ranking list.
    std::vector<uint8_t> b(MSG_MatchSort::kSize, 0);
    // Writes the low byte first. The value is made unsigned before the shift, so a negative figure
    // is split by its bit pattern; 9876543 (0x96B43F) becomes 3F B4 96 00.
    auto put32 = [&](size_t at, int32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
    };
    // Chair c gets figure 1000 * (c + 1) and reward 1234567 + c, so a value on screen tells which
    // chair it came from: chair 3 has 4,000 and 1,234,570. Pass at most nine ranks, since a tenth
    // would land on byte 17, where the figures begin.
    for (size_t c = 0; c < ranks.size(); ++c) {
        b[8 + c] = static_cast<uint8_t>(ranks[c]);
        put32(17 + 4 * c, 1000 * static_cast<int32_t>(c + 1));
        put32(53 + 4 * c, 1234567 + static_cast<int32_t>(c));
    }
    put32(89, killGold);
    b[93] = over ? 1 : 0;
    if (!promotion.empty()) {
        b[94] = 1;
        put32(100, 777777);
        for (size_t i = 0; i < promotion.size() && i < 31; ++i) b[112 + i] = static_cast<uint8_t>(promotion[i]);
    }
    MSG_MatchSort out;
    EXPECT_TRUE(MSG_MatchSort::read(b.data(), b.size(), out));
    return out;
}

struct MatchOverlays : TableCompFixture {
    MatchRankLayer* rankList() const { return dynamic_cast<MatchRankLayer*>(m_layer->getChildByTag(kTagRank)); }
    std::vector<int> rowUsers() const {
        std::vector<int> ids;
        MatchRankLayer* r = rankList();
        for (int i = 0; r && i < r->getCurRankPlayer(); ++i) ids.push_back(r->getRow(i).userId);
        return ids;
    }
};

TEST_F(MatchOverlays, RanksListSeatedPlayersInRankThenChairOrder) {
    struct Case {
        const char* what;
        std::vector<int> seated;
        std::vector<int> ranks;
        std::vector<int> users;
    };
    // User ids are 10000 plus the chair. In the tie case rank 1 is chair 1 and rank 2 is chair 3,
    // then chairs 0 and 2 share rank 3 and keep chair order, which gives 10001, 10003, 10000,
    // 10002. In the third case rank 7 exceeds the six seats and its player is dropped.
    const Case cases[] = {
        {"rank order, unranked chair left out", {0, 1, 2, 3, 4, 5}, {2, 1, 0}, {10001, 10000}},
        {"a tie goes by chair", {0, 1, 2, 3, 4, 5}, {3, 1, 3, 2}, {10001, 10003, 10000, 10002}},
        {"a rank above the seat count", {0, 1, 2, 3, 4, 5}, {7, 1}, {10001}},
        {"a ranked empty chair is skipped", {0, 2, 3, 4, 5}, {2, 1, 3}, {10000, 10002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one layer, so the ranking and the players of the case before must go
        // first. A player left in chair 1 would spoil the last case, which needs that chair empty.
        m_layer->removeChildByTag(kTagRank, true);
        m_layer->cleanGameLayer(kTagRank);
        for (int chair = 0; chair < 6; ++chair) logic()->getSeatViews().userLeft(chair);
        seatAll(6, -1, c.seated);
        logic()->gamePlayMatchSort(sortRecord(c.ranks, 9876543));
        m_layer->displayMatchRank();
        ASSERT_NE(rankList(), nullptr);
        EXPECT_EQ(rowUsers(), c.users);
    }
    EXPECT_EQ(lm::TestKit::textOf(rankList()->getPanel()->getChildByTag(MatchRankLayer::kTagKillGold)), "9,876,543");
}

TEST_F(MatchOverlays, RowShowsFiguresAndLightsTheOwnRow) {
    seatAll(6, -1, {0, 1, 2});
    logic()->getMyGameInfo().userId = 10000;
    logic()->gamePlayMatchSort(sortRecord({1, 2}));
    m_layer->displayMatchRank();
    ASSERT_NE(rankList(), nullptr);
    lm::TableView* table = rankList()->getTable();
    ASSERT_NE(table, nullptr);
    lm::Node* own = table->cellAtIndex(0)->getChildByTag(1);
    lm::Node* other = table->cellAtIndex(1)->getChildByTag(1);
    EXPECT_NE(own->getChildByTag(MatchRoomRank::kRowHighlight), nullptr);
    EXPECT_EQ(other->getChildByTag(MatchRoomRank::kRowHighlight), nullptr);
    EXPECT_EQ(lm::TestKit::textOf(own->getChildByTag(MatchRoomRank::kRowFirst)), "1,000");
    EXPECT_EQ(lm::TestKit::textOf(other->getChildByTag(MatchRoomRank::kRowGold)), "1,234,568");
    // Opened once, on the list of pop-ups; the close button takes it off.
    m_layer->displayMatchRank();
    rankList()->close();
    EXPECT_EQ(rankList(), nullptr);
}

TEST_F(MatchOverlays, BountyShowsGroupedFigureAndGoesAfterItsAnimation) {
    seatAll(6, 0, {0, 1, 2});
    m_layer->displayMatchKill(1, 1234567);
    MatchGameKill* kill = dynamic_cast<MatchGameKill*>(m_layer->getChildByTag(kTagKill));
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->getChildByTag(MatchGameKill::kTagFigure), nullptr);  // the blades first
    lm::TestKit::advance(0.45);
    ASSERT_NE(kill->getChildByTag(MatchGameKill::kTagFigure), nullptr);
    EXPECT_EQ(lm::TestKit::textOf(kill->getChildByTag(MatchGameKill::kTagFigure)), "1,234,567");
    // A second bounty while one runs shows nothing.
    m_layer->displayMatchKill(2, 500);
    EXPECT_EQ(m_layer->getChildByTag(kTagKill), kill);
    EXPECT_EQ(kill->getBounty(), 1234567);
    // By now 3.35 have passed in total and the overlay has removed itself. The check goes by tag
    // because kill may no longer point to a live node.
    lm::TestKit::advance(2.9);
    EXPECT_EQ(m_layer->getChildByTag(kTagKill), nullptr);
}

TEST_F(MatchOverlays, NoBountyShowsNoFigureAndStillGoes) {
    seatAll(6, 0, {0, 1});
    // Zero and a negative amount both leave the figure out. The second round also needs the first
    // overlay gone, because a bounty that comes while one runs shows nothing.
    for (int bounty : {0, -5}) {
        SCOPED_TRACE(bounty);
        m_layer->displayMatchKill(1, bounty);
        MatchGameKill* kill = dynamic_cast<MatchGameKill*>(m_layer->getChildByTag(kTagKill));
        ASSERT_NE(kill, nullptr);
        lm::TestKit::advance(1.0);
        EXPECT_EQ(kill->getChildByTag(MatchGameKill::kTagFigure), nullptr);
        lm::TestKit::advance(2.3);
        EXPECT_EQ(m_layer->getChildByTag(kTagKill), nullptr);
    }
}

TEST_F(MatchOverlays, StartBannerShowsOnceAndFadesAway) {
    m_layer->displayMatchStart();
    lm::Node* tip = m_layer->getChildByTag(kTagStart);
    ASSERT_NE(dynamic_cast<MatchStartTip*>(tip), nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 35);
    m_layer->displayMatchStart();
    size_t banners = 0;
    // Counts the children, because getChildByTag() returns a single node and would hide a
    // duplicate.
    for (lm::Node* n : m_layer->getChildren()) banners += n->getTag() == kTagStart;
    EXPECT_EQ(banners, 1u);
    lm::TestKit::advance(1.2);
    EXPECT_NE(m_layer->getChildByTag(kTagStart), nullptr);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(m_layer->getChildByTag(kTagStart), nullptr);
}

// Table tests with tournament 30 set up, so that the end pop-up has an entry and a service cost to
// check before playing again.
struct MatchEnd : MatchOverlays {
    void SetUp() override {
        MatchOverlays::SetUp();
        GameRoomInfo room;
        room.kind = GameRoomInfo::kMatch;
        room.gameId = 30;
        // Entry and service pass the 32-bit range together.
        room.json = "{\"apply\":2000000000,\"service\":1000000000}";
        GameData::getInstance()->addRoomInfo(&room);
        GameData::getInstance()->matchEntrySetting(30, false);
        for (const char* f : {"game_bs_end_mc_0a.png", "game_bs_end_mc_0b.png", "game_bs_end_txt_1.png",
                              "game_bs_end_txt_2.png", "game_bs_end_mc_2.png", "game_bs_end_mc_3.png"})
            addFrame(f, 40, 40);
    }
    MatchEndLayer* end() const { return dynamic_cast<MatchEndLayer*>(m_layer->getChildByTag(135)); }
    lm::Node* item(int tag) const {
        return end() ? lm::TestKit::findByTagPath(end()->getPanel(), {MatchEndLayer::kTagMenu, tag}) : nullptr;
    }
    std::string toast() const {
        auto* label = dynamic_cast<lm::Label*>(SceneOverlay::find(ComToastText::kTag));
        return label ? label->getString() : "";
    }
};

TEST_F(MatchEnd, PlaceRewardAndButtonFromTheUsersChair) {
    struct Case {
        int chair;
        std::vector<int> ranks;
        std::string promotion;
        const char* suffix;
        const char* right;
        std::string reward;
    };
    const Case cases[] = {
        {0, {2, 1, 3, 4}, "", "game_bs_end_mc_0a.png", "game_bs_end_txt_2.png", "1,234,567"},
        {3, {2, 1, 4, 3}, "Gold Cup", "game_bs_end_mc_0b.png", "game_bs_end_txt_1.png", "1,234,570"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chair);
        // Starts a fresh visit for each case, since the end shows once per visit and the second
        // case would otherwise open nothing.
        logic()->beginVisit();
        m_layer->removeChildByTag(135, true);
        m_layer->cleanGameLayer(135);
        for (int chair = 0; chair < 6; ++chair) logic()->getSeatViews().userLeft(chair);
        logic()->getSeatViews().meStandUp();
        seatAll(6, c.chair, {0, 1, 2, 3});
        logic()->gamePlayMatchSort(sortRecord(c.ranks, 0, true, c.promotion));
        ASSERT_NE(end(), nullptr);
        EXPECT_EQ(end()->getMatchSort(), c.ranks[static_cast<size_t>(c.chair)]);
        EXPECT_EQ(frameOf(end()->getPanel()->getChildByTag(MatchEndLayer::kTagSuffix)), c.suffix);
        EXPECT_EQ(lm::TestKit::textOf(end()->getPanel()->getChildByTag(MatchEndLayer::kTagReward)), c.reward);
        EXPECT_EQ(end()->getJJMatch(), !c.promotion.empty());
        EXPECT_EQ(end()->getJJMatchName(), c.promotion);
        lm::Node* right = item(MatchEndLayer::kItemRight);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(frameOf(right->getChildByTag(MatchEndLayer::kTagLabel)), c.right);
    }
    // The promotion button joins it and the pop-up stays.
    lm::TestKit::tapNode(item(MatchEndLayer::kItemRight));
    // The loop ended on the case with a promotion, so the right button sends 4010 here; without
    // one the same button plays again and sends 4060.
    EXPECT_EQ(sentCount(4010), 1);
    EXPECT_NE(end(), nullptr);
}

TEST_F(MatchEnd, AStoodUpUserKeepsTheChairOfTheVisitAndTheEndShowsOnce) {
    seatAll(6, 3, {0, 1, 2, 3});
    logic()->gamePlayMatchSort(sortRecord({1, 2, 3, 4}));
    EXPECT_EQ(end(), nullptr);  // not over yet
    logic()->getSeatViews().meStandUp();
    // The place read for chair 3 is now 5, not the 4 of the first record, and the reward is still
    // that chair's 1234570, though the user no longer sits there.
    logic()->gamePlayMatchSort(sortRecord({1, 2, 3, 5}, 0, true));
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->getMatchSort(), 5);
    EXPECT_EQ(end()->getCurReward(), 1234570);
    end()->close();
    logic()->gamePlayMatchSort(sortRecord({1, 2, 3, 5}, 0, true));
    EXPECT_EQ(end(), nullptr);
}

TEST_F(MatchEnd, PlayAgainNeedsTheWholeEntryInSixtyFourBits) {
    seatAll(6, 0, {0, 1});
    logic()->gamePlayMatchSort(sortRecord({1, 2}, 0, true));
    ASSERT_NE(end(), nullptr);
    // Entry and service make 3000000000, so this is one short. In 32 bits the sum would wrap to
    // -1294967296 and this gold would seem to be enough.
    UserData::getInstance()->setGold(2999999999LL);
    lm::TestKit::tapNode(item(MatchEndLayer::kItemRight));
    EXPECT_EQ(sentCount(4060), 0);
    EXPECT_NE(end(), nullptr);
    EXPECT_EQ(toast(), ResourceLoader::getInstance()->getStringByKey("game_match_gold_lack_dis"));
    UserData::getInstance()->setGold(3000000000LL);
    lm::TestKit::tapNode(item(MatchEndLayer::kItemRight));
    EXPECT_EQ(sentCount(4060), 1);
    EXPECT_EQ(end(), nullptr);
}

TEST_F(MatchEnd, AKnockOutHandShowsItsBountyThenTheEndOnce) {
    seatAll(6, 0, {0, 1, 2});
    MSG_GameEnd hand;
    hand.endKind = 1;
    hand.win[2] = 300;
    hand.bounty[2] = 4500;
    hand.bounty[4] = 9;  // a later chair: only the first one shows
    logic()->gamePlayEnd(hand);
    // The record that ends the tournament comes while the hand's steps run: the end waits for them.
    logic()->gamePlayMatchSort(sortRecord({2, 3, 1}, 0, true));
    EXPECT_EQ(end(), nullptr);
    bool killShown = false;
    // At most 200 steps of 0.1, so an end that never comes fails the test instead of hanging it.
    // The steps are short against the bounty's run of about 3, so it cannot slip by between two
    // looks.
    for (int i = 0; i < 200 && !end(); ++i) {
        lm::TestKit::advance(0.1);
        if (auto* kill = dynamic_cast<MatchGameKill*>(m_layer->getChildByTag(kTagKill))) {
            killShown = true;
            EXPECT_EQ(kill->getBounty(), 4500);
        }
    }
    EXPECT_TRUE(killShown);
    ASSERT_NE(end(), nullptr);
    const std::vector<GameProcessStep>& steps = queue.getHistory();
    // The bounty must follow the end of the hand directly, and it takes one step in the history
    // although two chairs carry a bounty.
    const auto kill = std::find(steps.begin(), steps.end(), PROCESS_MATCH_KILL);
    ASSERT_NE(kill, steps.end());
    EXPECT_EQ(*(kill - 1), PROCESS_END_NO_SHOWDOWN);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), PROCESS_MATCH_KILL), 1);
    end()->close();
    // A new visit (play again) clears the end: the old record does not reopen it.
    logic()->beginVisit();
    // This record is not final, so an end showing after it could come from the earlier one alone.
    logic()->gamePlayMatchSort(sortRecord({2, 3, 1}));
    lm::TestKit::advance(1.0);
    EXPECT_EQ(end(), nullptr);
}

// shareCode() is called without a layer, so no fixture is needed. First and second place have
// codes of their own; place 5 gets 30.
TEST(MatchEndShare, CodesByPlace) {
    EXPECT_EQ(MatchEndLayer::shareCode(1), 28);
    EXPECT_EQ(MatchEndLayer::shareCode(2), 29);
    EXPECT_EQ(MatchEndLayer::shareCode(5), 30);
}

}  // namespace

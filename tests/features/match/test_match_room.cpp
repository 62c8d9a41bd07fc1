/*
 * Opens the tournament room and checks its strip, its tiles, joining a tournament and the way back
 * out. Tournaments are added before openRoom(), so that the room has tiles for them. A tap on a
 * tile compares the user's gold with entry plus service: enough leads to the game scene, too
 * little to a dialog that can open the shop. The back key takes off an open pop-up first and
 * leaves for the lobby once the room's stack is empty, so the stack is checked along with the
 * children. Tests run TestKit::frame() after a scene change before they look at the new scene.
 */
#include <climits>

#include "MatchRoomFixture.h"
#include "features/match/MatchRoomHelp.h"
#include "features/match/MatchRoomRank.h"
#include "features/match/MatchRoomUserInfo.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/ScrollView.h"
#include "lobby/shop/ShopLayer.h"
#include "net/ComMsgReceiver.h"

namespace {

lm::Vec2 mid(lm::Node* n) {
    const lm::Rect b = lm::TestKit::worldBox(n);
    return lm::Vec2(b.getMidX(), b.getMidY());
}

using MatchRoom = MatchRoomTest;

lm::Node* menuItem(MatchRoomLayer* r, int item) {
    return lm::TestKit::findByTagPath(r, {MatchRoomLayer::kTagMenu, item});
}
void press(MatchRoomLayer* r, int item) {
    auto* i = dynamic_cast<lm::MenuItem*>(menuItem(r, item));
    ASSERT_NE(i, nullptr) << item;
    i->activate();
}

TEST_F(MatchRoom, StripShowsTheUserAndPlaceFiftyWithThePlusMark) {
    addTournament(30, 5000, 500);
    MatchRoomLayer* r = openRoom();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagGold), "123,456");
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagGem), "7,890");
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagWinCount), "0");
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagPlace), "50");
    EXPECT_TRUE(r->getChildByTag(MatchRoomLayer::kTagPlus)->isVisible());
    // The room starts at 50 with the plus mark, but a place set to 50 hides it. The mark then
    // stands for a place beyond fifty, and 51 brings it back.
    r->setMyPlace(50);
    EXPECT_FALSE(r->getChildByTag(MatchRoomLayer::kTagPlus)->isVisible());
    r->setMyPlace(51);
    EXPECT_TRUE(r->getChildByTag(MatchRoomLayer::kTagPlus)->isVisible());
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagPlace), "51");
    EXPECT_EQ(ComMsgReceiver::getInstance()->getFeePushOwner(), r);
}

TEST_F(MatchRoom, TilesArePlacedByTheirCount) {
    const float w = lm::Stage::instance().getDisplaySize().width;
    // Positions by number of tiles: two stand 320 apart and three 260. A fourth tournament gets no
    // tile, so the last row repeats the one for three.
    const std::vector<std::vector<float>> expected = {{},
                                                      {w / 2 - 112},
                                                      {w / 2 - 272, w / 2 + 48},
                                                      {w / 2 - 372, w / 2 - 112, w / 2 + 148},
                                                      {w / 2 - 372, w / 2 - 112, w / 2 + 148}};
    for (int n = 0; n <= 4; ++n) {
        // Each round starts with no rooms; otherwise the tournaments of the rounds before would
        // add to this one's count.
        GameData::getInstance()->clearRooms();
        for (int i = 0; i < n; ++i) addTournament(30 + i, 1000, 100);
        MatchRoomLayer* r = openRoom();
        ASSERT_NE(r, nullptr);
        std::vector<float> xs;
        for (MatchRoomView* t : tiles(r)) {
            xs.push_back(t->getPositionX());
            EXPECT_EQ(t->getPositionY(), MatchRoomLayer::kTileY);
        }
        EXPECT_EQ(xs, expected[static_cast<size_t>(n)]) << n;
        if (n > 0) {
            EXPECT_EQ(tiles(r)[0]->getGameID(), 30);
        }
    }
}

TEST_F(MatchRoom, EnterGoldIsAddedInSixtyFourBits) {
    // Entry and service add up to 4294967294, which in 32 bits would wrap to -2 and let a user
    // without gold join. The gold set below is 4294967293, one short.
    addTournament(31, INT_MAX, INT_MAX);
    MatchRoomLayer* r = openRoom();
    ASSERT_EQ(tiles(r).size(), 1u);
    EXPECT_EQ(tiles(r)[0]->getEnterGold(), 2LL * INT_MAX);
    EXPECT_EQ(tiles(r)[0]->getRoomType(), 1);
    UserData::getInstance()->setGold(2LL * INT_MAX - 1);
    lm::TestKit::tapNode(tiles(r)[0]);
    ASSERT_NE(r->getDialog(), nullptr);  // short by one: no wrap lets it join
    EXPECT_EQ(room(), r);
}

struct BadgeCase {
    int amount;
    const char* figure;
    bool unit;
};

TEST_F(MatchRoom, BadgesShowThousands) {
    // Amounts from 1000 up are cut to whole thousands and get the unit mark: 1500 shows 1, not 2,
    // while 999 stays as it is.
    for (const BadgeCase& c : {BadgeCase{999, "999", false}, {1000, "1", true}, {1500, "1", true}}) {
        lm::Node* badge = MatchRoomView::getJoinGoldSpr(c.amount);
        EXPECT_EQ(lm::TestKit::textOf(badge->getChildByTag(2)), c.figure) << c.amount;
        EXPECT_EQ(badge->getChildByTag(3) != nullptr, c.unit) << c.amount;
        if (c.unit) EXPECT_EQ(lm::TestKit::frameNameOf(badge->getChildByTag(3)), "game_play_bisai_k.png");
    }
    // Below 1000 the returned node is the label itself and has no children; the one for 2000 holds
    // its figure under tag 1 and the unit under tag 2.
    lm::Node* small = MatchRoomView::getRewardGoldSpr(999);
    EXPECT_EQ(lm::TestKit::textOf(small), "999");
    EXPECT_TRUE(small->getChildren().empty());
    lm::Node* big = MatchRoomView::getRewardGoldSpr(2000);
    EXPECT_EQ(lm::TestKit::textOf(big->getChildByTag(1)), "2");
    EXPECT_EQ(lm::TestKit::frameNameOf(big->getChildByTag(2)), "game_play_bisai_number_e2.png");
}

TEST_F(MatchRoom, GoldEqualToEntryAndServiceJoinsAndTheRoomGoes) {
    // 100000 + 23456 is exactly the user's 123456, so equal gold has to be enough.
    addTournament(30, 100000, 23456);
    UserData::getInstance()->setGold(123456);
    MatchRoomLayer* r = openRoom();
    ASSERT_EQ(tiles(r).size(), 1u);
    lm::TestKit::tapNode(tiles(r)[0]);
    lm::TestKit::frame();
    EXPECT_EQ(room(), nullptr);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(dynamic_cast<DravoGameLayer*>(game()->getChildByTag(GameScene::kTableTag)), nullptr);
    EXPECT_EQ(GameData::getInstance()->getEnterGameType(), 1);
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 30);
    EXPECT_FALSE(GameData::getInstance()->getBreakReturnMatch());
}

TEST_F(MatchRoom, ShortGoldOffersTheShopAndTheBackKeyFollowsTheStack) {
    addTournament(30, 100000, 23457);  // one more than the gold
    MatchRoomLayer* r = openRoom();
    MatchRoomView* tile = tiles(r)[0];
    // A release outside keeps the highlight and does nothing.
    lm::TestKit::touchBegan(mid(tile));
    EXPECT_TRUE(tile->getChildByTag(MatchRoomView::kTagHighlight)->isVisible());
    lm::TestKit::touchEnded(lm::Vec2(1, 1));
    EXPECT_TRUE(tile->getChildByTag(MatchRoomView::kTagHighlight)->isVisible());
    EXPECT_EQ(r->getDialog(), nullptr);

    // A release on the tile clears the highlight and, with 123457 needed against 123456, opens the
    // dialog.
    lm::TestKit::tapNode(tile);
    EXPECT_FALSE(tile->getChildByTag(MatchRoomView::kTagHighlight)->isVisible());
    GameDialog* dialog = r->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), text("game_gold_Lack_tip"));
    EXPECT_FALSE(dialog->getKeyCanClose());
    lm::TestKit::pressBack();  // consumed, the dialog stays
    EXPECT_EQ(r->getDialog(), dialog);
    EXPECT_EQ(room(), r);

    ASSERT_TRUE(dialog->press(GameDialog::kTagConfirm));
    EXPECT_EQ(r->getDialog(), nullptr);
    EXPECT_NE(dynamic_cast<ShopLayer*>(r->getChildByTag(MatchRoomLayer::kTagShop)), nullptr);
    // The stack holds the shop alone; the confirmed dialog has left no entry on it.
    EXPECT_EQ(roomStack(r), std::vector<int>{60});
    EXPECT_TRUE(counted("epay_6"));

    // A payment: the strip's gold in its short form, and the open shop.
    UserData::getInstance()->setGold(2500000000LL);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagGold), UserData::getInstance()->getGoldDisplay());
    // 2500000000 is above the signed 32-bit range. It is shortened to thousandths of a billion,
    // where the strip of a new room groups the digits, as in 123,456.
    EXPECT_EQ(textAt(r, MatchRoomLayer::kTagGold), "2.500B");

    lm::TestKit::pressBack();
    EXPECT_EQ(r->getChildByTag(MatchRoomLayer::kTagShop), nullptr);
    EXPECT_TRUE(roomStack(r).empty());
    lm::TestKit::pressBack();  // nothing open: the lobby
    lm::TestKit::frame();
    EXPECT_NE(dynamic_cast<MainScene*>(lm::Stage::instance().getCurrentScene()), nullptr);
}

TEST_F(MatchRoom, BackKeyRemovesEachPopupWithoutItsClose) {
    MatchRoomLayer* r = openRoom();
    // Pairs a pop-up's tag with the action that opens it. The cases run in one room, so the back
    // key has to clear the stack before the next one opens.
    const struct {
        int tag;
        std::function<void()> open;
    } cases[] = {
        {MatchRoomLayer::kTagRank, [] { reply(topList(3, 8)); }},
        {MatchRoomLayer::kTagUserInfo, [] { reply(userInfo(kUserId)); }},
        {MatchRoomLayer::kTagHelp, [r] { r->displayHelp(); }},
    };
    for (const auto& c : cases) {
        c.open();
        ASSERT_NE(r->getChildByTag(c.tag), nullptr) << c.tag;
        EXPECT_EQ(roomStack(r), std::vector<int>{c.tag});
        lm::TestKit::pressBack();
        EXPECT_EQ(r->getChildByTag(c.tag), nullptr) << c.tag;
        EXPECT_TRUE(roomStack(r).empty());
        EXPECT_EQ(room(), r);
    }
}

TEST_F(MatchRoom, EveryPopupIsJournalled) {
    // The journal is a shared instance, so entries of earlier tests are dropped before the room
    // opens; the room's own entry is expected first.
    lm::Journal::instance().clear();
    MatchRoomLayer* r = openRoom();
    reply(topList(2, 8));
    std::vector<std::string> names;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
        if (e.kind == "popup")
            for (const auto& f : e.fields)
                if (f.key == "name") names.push_back(f.value.s);
    EXPECT_EQ(names, (std::vector<std::string>{"MatchRoomLayer", "MatchRoomRank"}));
    (void)r;
}

TEST_F(MatchRoom, TournamentFromTheHallReturnsToTheRoomAndItsBackKeyToTheLobby) {
    addTournament(30, 5000, 500);
    // With true as the second argument, leaving the table is expected to lead back to the
    // tournament room.
    EventController::getInstance()->enterMatchGame(30, true);
    lm::TestKit::frame();
    ASSERT_NE(game(), nullptr);
    auto* table = dynamic_cast<DravoGameLayer*>(game()->getChildByTag(GameScene::kTableTag));
    ASSERT_NE(table, nullptr);
    table->exitGameEnd();
    lm::TestKit::frame();
    MatchRoomLayer* r = room();
    ASSERT_NE(r, nullptr);
    // No pop-up is open in the room it returned to, so one press goes straight to the lobby.
    lm::TestKit::pressBack();
    lm::TestKit::frame();
    EXPECT_NE(dynamic_cast<MainScene*>(lm::Stage::instance().getCurrentScene()), nullptr);
}

}  // namespace

/*
 * Exercises the widgets around a table's desk: the button menu, the blinds plates, the sit-down
 * control with its waiting line, and the dealer bubble. A test creates a widget, adds it to the
 * fixture's layer under the widget's own tag, drives it by taps or direct calls, then looks up
 * child nodes by tag to see what was built. Actions that leave the widget are checked through the
 * calls recorded by CGameTableLink, the payment entries or the count of sent messages. Modes and
 * rooms are set in the shared GameData, and recorded counts add up within a test, so the order of
 * steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "core/ResourceLoader.h"
#include "features/slot/DravoSlotData.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "state/NormalRoomInfo.h"
#include "table/components/CGameDeskInfo.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/GameDeskGirlChat.h"
#include "table/components/GameDeskSitDown.h"

namespace {

class DeskTest : public TableCompFixture {
protected:
    // The parent layer is set before the menu joins the tree, and one frame runs before it is
    // handed back. NormalButtonsOpenTheirScreens taps a button straight away and has no frame of
    // its own.
    CGameDeskMenu* makeMenu() {
        CGameDeskMenu* m = CGameDeskMenu::create();
        m->setParentLayer(m_layer);
        m_layer->addChild(m, CGameDeskMenu::kZOrder, CGameDeskMenu::kTag);
        lm::TestKit::frame();
        return m;
    }
    // "d:<text>" for glyph labels, frame names for pictures, in row order.
    static std::vector<std::string> partsOf(const lm::Node* row) {
        std::vector<std::string> out;
        for (const lm::Node* c : row->getChildren()) {
            // The prefix keeps drawn text apart from picture names, so one list can check both the
            // kind and the order of the parts.
            if (auto* a = dynamic_cast<const lm::AtlasLabel*>(c))
                out.push_back("d:" + a->getString());
            else
                out.push_back(lm::TestKit::frameNameOf(c));
        }
        return out;
    }
    // Reads only the children of the inner menu node, so red points and labels attached to the
    // desk menu itself never show up in the list. The inner node must exist, as it is used without
    // a check.
    std::vector<int> buttonTags(CGameDeskMenu* m) const {
        std::vector<int> tags;
        for (const lm::Node* c : m->getChildByTag(CGameDeskMenu::kTagMenu)->getChildren()) tags.push_back(c->getTag());
        return tags;
    }
    // Registers a room and makes it the current one. The id given to the room and the id selected
    // at the end must be the same, or the entry gold would not belong to the current room.
    void setRoom(int entryGold) {
        auto* room = new NormalRoomInfo();
        room->setGameId(77);
        room->setEg(entryGold);
        GameData::getInstance()->addNormalRoom(room);
        // Gives up the reference that came with new; the room is not touched here afterwards.
        room->release();
        GameData::getInstance()->setCurRoomGameId(77);
    }
};

TEST_F(DeskTest, ThreeButtonSetsByMode) {
    using B = CGameDeskMenu;
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    CGameDeskMenu* normal = makeMenu();
    // Comparing whole vectors checks the order of the buttons and the absence of extra ones, not
    // just that each exists.
    EXPECT_EQ(buttonTags(normal), std::vector<int>({B::kBack, B::kRoom, B::kCup, B::kExchange, B::kSlot, B::kRoomChat,
                                                    B::kLottery, B::kMarket}));
    // The cup button is part of the normal set but starts hidden; setCupNew(true) is what shows it
    // in the next test.
    EXPECT_FALSE(normal->getCupButton()->isVisible());
    // Anchor (0, 1) is the button's top left corner, so it sits 8 from the left edge and 10 below
    // the top whatever the display size.
    EXPECT_EQ(normal->getButton(B::kBack)->getPosition(), lm::Vec2(8, v.height - 10));
    EXPECT_EQ(normal->getButton(B::kBack)->getAnchorPoint(), lm::Vec2(0, 1));
    EXPECT_EQ(normal->getButton(B::kExchange)->getPosition(), lm::Vec2(v.width - 15, v.height - 10));
    EXPECT_EQ(normal->getButton(B::kMarket)->getAnchorPoint(), lm::Vec2(1, 0));
    EXPECT_EQ(frameOf(normal->getButton(B::kSlot)), "menu_slot.png");
    ASSERT_NE(normal->getLotteryLabel(), nullptr);
    normal->setCKNums(3);
    EXPECT_EQ(normal->getLotteryLabel()->getString(), "3");

    GameData::getInstance()->setEnterGameType(1);
    // The mode is read when the buttons are built, so a changed flag needs this call. It replaces
    // the old set, which makes button pointers fetched earlier unusable; the test looks each one
    // up again.
    normal->initMenuCommon();
    EXPECT_EQ(buttonTags(normal), std::vector<int>({B::kBack, B::kMatchHelp, B::kRoomChat, B::kMarket}));
    EXPECT_EQ(normal->getButton(B::kMatchHelp)->getContentSize(), lm::Size(72, 68));
    EXPECT_EQ(normal->getCupButton(), nullptr);
    normal->displayCupMenu();  // no cup button here: nothing

    // The game type is still 1 here, so this also shows that the tutorial flag wins over the match
    // set.
    GameData::getInstance()->setNewHandTeach(true);
    normal->initMenuCommon();
    EXPECT_EQ(buttonTags(normal), std::vector<int>({B::kBack, B::kPokerType}));
    EXPECT_EQ(normal->getButton(B::kPokerType)->getPosition(), lm::Vec2(28, 80));
    // The tutorial set has neither a cup nor a lottery button, so these calls must leave no red
    // point or rank label behind. Rank 2 would be accepted in the normal set.
    normal->setCupNew(true);
    normal->setCKredPoint(true);
    normal->displayMenuMatchSort(2);
    EXPECT_EQ(normal->getChildByTag(B::kTagCupRed), nullptr);
    EXPECT_EQ(normal->getChildByTag(B::kTagLotteryRed), nullptr);
    EXPECT_EQ(normal->getChildByTag(B::kTagMatchSort), nullptr);
    // The buttons were rebuilt since the last frame, so another one runs before they are tapped.
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(normal->getButton(B::kPokerType)));
    ASSERT_TRUE(lm::TestKit::tapNode(normal->getButton(B::kBack)));
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kPokerTypeHelp), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kBackConfirm), 1);
}

TEST_F(DeskTest, NormalButtonsOpenTheirScreens) {
    using B = CGameDeskMenu;
    CGameDeskMenu* m = makeMenu();
    ASSERT_TRUE(lm::TestKit::tapNode(m->getButton(B::kMarket)));
    // The button's entry 6, then the quick gold purchase's entry of the charge type (10 when none was set).
    const std::vector<StatisticsInfos>& entries = DataStatistics::getInstance()->getPayEnterList();
    // Stops the test here if the count differs, since both entries are indexed below.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "epay_6");
    EXPECT_EQ(entries[1].name, "epay_10");
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kQuickBuyGold), 1);
    // The shop now covers the table; the other buttons are pressed in code.
    // Outside a normal room there is no slot data: the button does nothing.
    m->menuSlot();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlotInitReq), 0);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlot), 0);
    // Creates the slot data the button needs. It is not initialised yet, so the first press asks
    // for that and opens nothing.
    m_layer->initNormalRoomInfo();
    m->menuSlot();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlotInitReq), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlot), 0);
    // Once initialised, a press opens the slot screen and sends no second request, so the request
    // count stays at 1.
    m_layer->getSlotData()->setInitSuccess(true);
    m->menuSlot();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlot), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kSlotInitReq), 1);
    GameData::getInstance()->setCurRoomGameId(42);
    m->menuRoomCB();
    ASSERT_FALSE(CGameTableLink::getLayerCalls().empty());
    EXPECT_EQ(CGameTableLink::getLayerCalls().back().call, CGameTableLink::kRoomList);
    // The room list call carries the current room's id, here the 42 set just before.
    EXPECT_EQ(CGameTableLink::getLayerCalls().back().arg, 42);
    m->menuExchangeCB();
    m->menuRoomChatCB();
    m->menuRoomLotteryCB();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kBuyIn), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kTalkChat), 1);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kLottery), 1);
    // The cup button shows with its red point.
    m->setCupNew(true);
    EXPECT_TRUE(m->getCupButton()->isVisible());
    lm::Node* red = m->getChildByTag(B::kTagCupRed);
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->isVisible());
    // The red point is hidden, not removed, so the pointer taken above is still good to check.
    m->setCupNew(false);
    EXPECT_FALSE(red->isVisible());
    m->displayCupMenu();
    EXPECT_TRUE(m->getCupMenuDisplay());
    m->menuCup();
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kCupList), 1);
    m->setCKredPoint(true);
    EXPECT_EQ(m->getChildByTag(B::kTagLotteryRed)->getPosition(), lm::Vec2(140, 48));
    EXPECT_EQ(m->getTestNum(), 1);
}

TEST_F(DeskTest, MatchSortOnlyForRanksOneToSix) {
    CGameDeskMenu* m = makeMenu();
    // 0 and 7 lie just outside the accepted ranks 1 to 6, and neither may create the label.
    m->displayMenuMatchSort(0);
    m->displayMenuMatchSort(7);
    EXPECT_EQ(m->getChildByTag(CGameDeskMenu::kTagMatchSort), nullptr);
    m->setMatchRank(4);  // no label yet: nothing
    m->displayMenuMatchSort(3);
    lm::Node* sort = m->getChildByTag(CGameDeskMenu::kTagMatchSort);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(m->getMatchRankLabel()->getString(), "3");
    m->hideMatchSort();
    EXPECT_FALSE(sort->isVisible());
    // Hiding keeps the node, and a new rank shows the same one again with its text changed from 3
    // to 6. The upper limit 6 is accepted.
    m->displayMenuMatchSort(6);
    EXPECT_TRUE(sort->isVisible());
    EXPECT_EQ(m->getMatchRankLabel()->getString(), "6");
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(sort->getChildren()[0]));
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kMatchRank), 1);
}

TEST_F(DeskTest, BlindsTexts) {
    // 1500 splits into 1 thousand, drawn as a digit and a picture, and the remaining 500.
    EXPECT_EQ(partsOf(CGameDeskInfo::getMZGoldTxt(1500)),
              std::vector<std::string>({"d:1", "game_number_mangzhu_qian.png", "d:500"}));
    // 1050 is 1 thousand and 50; unlike the 500 above, this rest is not drawn. 999 has no full
    // thousand and stays plain digits.
    EXPECT_EQ(partsOf(CGameDeskInfo::getMZGoldTxt(1050)),
              std::vector<std::string>({"d:1", "game_number_mangzhu_qian.png"}));
    EXPECT_EQ(partsOf(CGameDeskInfo::getMZGoldTxt(999)), std::vector<std::string>({"d:999"}));
    // The match version counts in millions here: 1050000 gives 1, and the remaining 50000 is not
    // drawn.
    EXPECT_EQ(partsOf(CGameDeskInfo::getMatchMZGoldTxt(1050000)),
              std::vector<std::string>({"d:1", "game_number_dichi_match_m.png"}));
    CGameDeskInfo* info = CGameDeskInfo::create();
    m_layer->addChild(info, CGameDeskInfo::kZOrder, CGameDeskInfo::kTag);
    info->setNormalInfo(6, 0, 20);
    info->displayNormalInfo();
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagBlinds), nullptr);  // a value below 1
    info->setNormalInfo(6, 10, 20);
    info->displayNormalInfo();
    lm::Node* plate = info->getChildByTag(CGameDeskInfo::kTagBlinds);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(frameOf(plate->getChildren()[0]), "game_number_mangzhu.png");
    // The last part of the plate shows the first argument of setNormalInfo, here 6.
    EXPECT_EQ(lm::TestKit::textOf(plate->getChildren().back()), "6");
    // Displaying again with unchanged values must leave the existing plate in place.
    info->displayNormalInfo();
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagBlinds), plate);
    info->setMatchWaitInfo(3);
    info->setMatchWaitInfo(2);
    info->setMatchMZInfo(100, 200);
    EXPECT_NE(info->getChildByTag(CGameDeskInfo::kTagMatchWait), nullptr);
    EXPECT_NE(info->getChildByTag(CGameDeskInfo::kTagMatchBlinds), nullptr);
    info->displayWaitNextGame();
    info->displayWaitNextGame();
    int waits = 0;
    // Counts the nodes by hand because a lookup by tag returns a single node and would not reveal
    // a duplicate from the second call.
    for (const lm::Node* c : info->getChildren()) waits += c->getTag() == CGameDeskInfo::kTagWaitNext;
    EXPECT_EQ(waits, 1);
    // Clears the blinds and the match texts but leaves the wait for the next game, which has its
    // own clear call.
    info->clearDeskMiddleInfo();
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagBlinds), nullptr);
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagMatchWait), nullptr);
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagMatchBlinds), nullptr);
    EXPECT_NE(info->getChildByTag(CGameDeskInfo::kTagWaitNext), nullptr);
    info->clearWaitNextGame();
    EXPECT_EQ(info->getChildByTag(CGameDeskInfo::kTagWaitNext), nullptr);
}

TEST_F(DeskTest, SittingDownNeedsTheRoomsEntryGold) {
    // Loaded first because the dialog text is compared with a string looked up by key.
    ResourceLoader::getInstance()->loadStringResource("strings.xml");
    setRoom(5000);
    GameDeskSitDown* sit = GameDeskSitDown::create();
    m_layer->addChild(sit, GameDeskSitDown::kZOrder, GameDeskSitDown::kTag);
    sit->displayMenu();
    // One gold short of the 5000 entry: no sit-down message goes out and a dialog appears instead.
    // Confirming it leads to the quick gold purchase.
    CGameTableLink::getMyGameInfo().gold = 4999;
    lm::TestKit::frame();
    ASSERT_TRUE(lm::TestKit::tapNode(sit->getChildByTag(GameDeskSitDown::kTagMenu)->getChildren()[0]));
    EXPECT_EQ(sentCount(4056), 0);
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kDialog), 1);
    EXPECT_EQ(CGameTableLink::getDialogText(), ResourceLoader::getInstance()->getStringByKey("notice_join_tips3"));
    EXPECT_TRUE(CGameTableLink::confirmDialog());
    EXPECT_EQ(CGameTableLink::countLayerCalls(CGameTableLink::kQuickBuyGold), 1);
    // Exactly the entry gold is enough, so the limit is inclusive.
    CGameTableLink::getMyGameInfo().gold = 5000;
    sit->menuSitDown();
    EXPECT_EQ(sentCount(4056), 1);
    CGameTableLink::getMyGameInfo().gold = 5000000000LL;  // above 32 bits: enough
    sit->menuSitDown();
    EXPECT_EQ(sentCount(4056), 2);
    ResourceLoader::cleanup();
}

TEST_F(DeskTest, WaitingLine) {
    GameDeskSitDown* sit = GameDeskSitDown::create();
    m_layer->addChild(sit, GameDeskSitDown::kZOrder, GameDeskSitDown::kTag);
    // With a count of 1 the seat frame is offered; the larger count below replaces it with the
    // line display.
    sit->setWaitPlayer(1);
    EXPECT_NE(sit->getChildByTag(GameDeskSitDown::kTagSitFrame), nullptr);
    // The count is shown as at most 99, so 150 reads 99.
    sit->setWaitPlayer(150);
    EXPECT_EQ(sit->getChildByTag(GameDeskSitDown::kTagSitFrame), nullptr);
    EXPECT_NE(sit->getChildByTag(GameDeskSitDown::kTagAuto), nullptr);
    EXPECT_EQ(lm::TestKit::textOf(sit->getChildByTag(GameDeskSitDown::kTagLineCount)), "99");
    EXPECT_EQ(sit->getChildByTag(GameDeskSitDown::kTagWait), nullptr);
    // Before the status is SIT_WAITING this call adds no spinner, just as the waiting node is
    // absent above.
    sit->displayWaitingSit();
    EXPECT_EQ(sit->getChildByTag(GameDeskSitDown::kTagSpinner), nullptr);
    sit->setStatus(SIT_WAITING);
    // The count is set again after the status change, and the waiting text then shows it.
    sit->setWaitPlayer(4);
    EXPECT_EQ(lm::TestKit::textOf(sit->getChildByTag(GameDeskSitDown::kTagWaitCount)), "4");
    // A negative count is shown as 0.
    sit->setWaitPlayer(-3);
    EXPECT_EQ(lm::TestKit::textOf(sit->getChildByTag(GameDeskSitDown::kTagWaitCount)), "0");
    sit->setWaitPlayer(4);
    sit->displayWaitingSit();
    EXPECT_NE(sit->getChildByTag(GameDeskSitDown::kTagSpinner), nullptr);
    sit->clear();
    EXPECT_EQ(sit->getChildrenCount(), 0u);
}

TEST_F(DeskTest, DealerBubbleClosesUnlessLongTime) {
    GameDeskGirlChat* chat = GameDeskGirlChat::create();
    m_layer->addChild(chat, GameDeskGirlChat::kZOrder, GameDeskGirlChat::kTag);
    chat->setChatCountent("Good luck");
    EXPECT_EQ(lm::TestKit::textOf(chat->getChildByTag(GameDeskGirlChat::kTagText)), "Good luck");
    // The two steps add up to 5.1 seconds, so the bubble must still be there at 4.9 and gone by
    // 5.1.
    lm::TestKit::advance(4.9);
    EXPECT_NE(m_layer->getChildByTag(GameDeskGirlChat::kTag), nullptr);
    lm::TestKit::advance(0.2);
    // Looks in the layer instead of using the chat pointer, which may no longer be valid once the
    // bubble has removed itself.
    EXPECT_EQ(m_layer->getChildByTag(GameDeskGirlChat::kTag), nullptr);
    GameDeskGirlChat* stay = GameDeskGirlChat::create();
    m_layer->addChild(stay, GameDeskGirlChat::kZOrder, GameDeskGirlChat::kTag);
    // Set before the text, so the bubble is already in this mode when its content arrives. It then
    // outlasts 10 seconds, about twice the normal time, and goes only on dismiss().
    stay->setLongTimeMode(true);
    stay->setChatCountent("Wait");
    lm::TestKit::advance(10);
    EXPECT_NE(m_layer->getChildByTag(GameDeskGirlChat::kTag), nullptr);
    stay->dismiss();
    EXPECT_EQ(m_layer->getChildByTag(GameDeskGirlChat::kTag), nullptr);
}

}  // namespace

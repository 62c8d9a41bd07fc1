/*
 * Checks the announcement dialog's action button, which turns an action id into a lobby dialog, a
 * tournament, a poker table or nothing. A test decodes a post, puts the dialog on the hub and its
 * layer stack, triggers the action and then looks at the hub's children, the stack, the toast and
 * the scene about to be entered. Lobby actions close the announcement first, whereas game actions
 * leave it in place. Since the hub, game data and stage outlive a single case, the loops reset
 * them between cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "app/GameScene.h"
#include "lm/ScrollView.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/NoticeLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "protocol/SystemPostPush.h"
#include "state/GameRoomInfo.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

class NoticeTest : public lobbytest::LobbyDialogTest {
protected:
    // Does by hand what showing the dialog needs: add it under tag 1025 and push that tag, so that
    // closing has an entry to pop. The info text goes in unescaped.
    NoticeLayer* Open(int actionId, const std::string& info = "Hello") {
        Json json("{\"type\":\"SystemPostPush\",\"info\":\"" + info + "\",\"tips\":\"tip\",\"actionName\":\"Go\"," +
                  "\"actionId\":" + std::to_string(actionId) + "}");
        post.decode(json.root);
        NoticeLayer* notice = NoticeLayer::create(&post);
        EXPECT_NE(notice, nullptr);
        hub->addChild(notice, 1000, 1025);
        hub->pushLayerStack(1025);
        return notice;
    }
    // A tournament room with its entry fee and service charge.
    static void AddMatchRoom(int gameId, int apply, int service) {
        // Fee and charge sit in the room's JSON, so a large service value gets through as plain
        // decimal text.
        GameRoomInfo room;
        room.kind = GameRoomInfo::kMatch;
        room.gameId = gameId;
        const std::string json = "{\"apply\":" + std::to_string(apply) + ",\"service\":" + std::to_string(service) +
                                 ",\"award\":1,\"cleargold\":1}";
        room.json = json;
        GameData::getInstance()->addRoomInfo(&room);
    }
    // A member, so the pointer given to create stays valid through the test. Each Open decodes
    // over the previous post.
    SystemPostPush post;
};

struct ActionCase {
    int actionId;
    int tag;               // the dialog opened on the hub
    const char* typeName;  // its class
    int page;              // its page or tab
};

// Friend and profile dialogs have no page and give -1, which can't be mistaken for page 0.
int PageOf(lm::Node* node) {
    if (ShopLayer* shop = dynamic_cast<ShopLayer*>(node)) return shop->getPage();
    if (RewardLayer* reward = dynamic_cast<RewardLayer*>(node)) return reward->getPage();
    if (RankLayer* rank = dynamic_cast<RankLayer*>(node)) return rank->getPage();
    return -1;
}

TEST_F(NoticeTest, EachLobbyActionClosesTheAnnouncementAndOpensItsDialog) {
    // Several ids share a target: 10001, 10002 and 10005 all lead to shop page 0. Id 10011 is left
    // out because it has no action.
    const std::vector<ActionCase> cases = {
        {10001, 1005, "ShopLayer", 0},   {10002, 1005, "ShopLayer", 0},   {10003, 1005, "ShopLayer", 1},
        {10004, 1005, "ShopLayer", 2},   {10005, 1005, "ShopLayer", 0},   {10006, 1010, "FriendLayer", -1},
        {10007, 1015, "RewardLayer", 0}, {10008, 1015, "RewardLayer", 1}, {10009, 1020, "RankLayer", 0},
        {10010, 1020, "RankLayer", 1},   {10012, 1020, "RankLayer", 0},   {10013, 1000, "ProfileLayer", -1},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.actionId));
        // The stack is compared as a whole below, so leftovers would fail the case.
        hub->cleanLayerStack();
        NoticeLayer* notice = Open(c.actionId);
        notice->enterByActionId();
        EXPECT_EQ(hub->getChildByTag(1025), nullptr);
        lm::Node* dialog = hub->getChildByTag(c.tag);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->typeName(), c.typeName);
        EXPECT_EQ(dialog->getLocalZOrder(), 1000);
        EXPECT_EQ(PageOf(dialog), c.page);
        // Tag 1025 must be popped before the dialog's own tag goes on; otherwise the stack would
        // hold both.
        EXPECT_EQ(hub->getLayerStack(), std::deque<int>{c.tag});
        // Shop, reward and rank come up in several cases, so the old dialog goes first; the lookup
        // by tag could find it instead of the new one.
        hub->removeChildByTag(c.tag, true);
        lm::ReleasePool::instance().drain();
    }
}

TEST_F(NoticeTest, AnUnknownActionDoesNothing) {
    // Ids next to the valid ones: 10000 and 10014 around the lobby range, 10011 in its gap, 20000
    // and 20005 around the game actions.
    for (int id : {0, 10000, 10011, 10014, 20000, 20005, 20010, -1}) {
        hub->cleanLayerStack();
        NoticeLayer* notice = Open(id);
        // Counted with the announcement already added, so an unchanged number means nothing was
        // opened or closed.
        const size_t children = hub->getChildrenCount();
        notice->enterByActionId();
        EXPECT_EQ(hub->getChildByTag(1025), notice) << id;
        EXPECT_EQ(hub->getLayerStack(), std::deque<int>{1025}) << id;
        EXPECT_EQ(hub->getChildrenCount(), children) << id;              // no dialog opened
        EXPECT_EQ(lm::Stage::instance().getNextScene(), nullptr) << id;  // no scene entered
        notice->dismiss();
    }
}

TEST_F(NoticeTest, ATournamentActionNeedsTheFeeAndTheServiceInGold) {
    // The limits are the sums 10500, 52000 and 2147683647. Each is tried with one gold less, which
    // is refused, and with the exact amount, which enters. In signed 32 bits the third sum would
    // wrap to -2147283649 and let anyone in.
    AddMatchRoom(71, 10000, 500);
    AddMatchRoom(72, 50000, 2000);
    AddMatchRoom(73, 200000, 2147483647);  // together past 32 bits
    struct Case {
        int actionId;
        long long gold;
        const char* toast;  // null: enters
        int gameId;
    };
    const std::vector<Case> cases = {
        {20002, 10499, "notice_join_tips2", 0},
        {20003, 51999, "notice_join_tips2", 0},
        {20004, 2147683646LL, "notice_join_tips2", 0},
        {20004, 2147683647LL, nullptr, 73},
        {20003, 52000, nullptr, 72},
        {20002, 10500, nullptr, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.actionId) + " gold " + std::to_string(c.gold));
        // Cleared so that an id from an earlier entry can't pass for this case's.
        GameData::getInstance()->setEnterGameID(0);
        UserData::getInstance()->setGold(c.gold);
        NoticeLayer* notice = Open(c.actionId);
        notice->enterByActionId();
        // Never closed first: after a tip it stays, a scene change takes it away.
        EXPECT_EQ(hub->getChildByTag(1025), notice);
        if (c.toast) {
            EXPECT_EQ(ToastText(), Text(c.toast));
            EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 0);
            EXPECT_EQ(lm::Stage::instance().getNextScene(), nullptr);
        } else {
            EXPECT_EQ(GameData::getInstance()->getEnterGameType(), 1);
            EXPECT_EQ(GameData::getInstance()->getEnterGameID(), c.gameId);
            EXPECT_NE(dynamic_cast<GameScene*>(lm::Stage::instance().getNextScene()), nullptr);
            // Back to the lobby scene for the next case.
            lm::Stage::instance().replaceScene(m_scene);
            TestKit::frame();
        }
        notice->dismiss();
    }
}

TEST_F(NoticeTest, AMissingTournamentShowsItsTipAndAPokerActionEntersATable) {
    // No tournament room is added here. The gold is ample, so the tip has to be the one for a
    // missing room and not the one for too little gold.
    UserData::getInstance()->setGold(1000000);
    NoticeLayer* notice = Open(20003);
    notice->enterByActionId();
    EXPECT_EQ(ToastText(), Text("notice_join_tips1"));
    EXPECT_EQ(hub->getChildByTag(1025), notice);
    // Dismissed before the next one opens, so tag 1025 stays unique on the hub.
    notice->dismiss();
    notice = Open(20001);
    notice->enterByActionId();
    EXPECT_EQ(GameData::getInstance()->getEnterGameType(), 0);
    EXPECT_NE(dynamic_cast<GameScene*>(lm::Stage::instance().getNextScene()), nullptr);
    EXPECT_EQ(hub->getChildByTag(1025), notice);
}

TEST_F(NoticeTest, ALongAnnouncementStartsAtItsFirstLineAndTheCloseButtonPops) {
    std::string info;
    // About 1000 characters, enough to make the text taller than the view.
    for (int i = 0; i < 40; ++i) info += "line of the announcement ";
    NoticeLayer* notice = Open(10001, info);
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(
        notice->getChildByTag(NoticeLayer::kTagPanel)->getChildByTag(NoticeLayer::kTagScroll));
    ASSERT_NE(view, nullptr);
    const float height = view->getContainer()->getContentSize().height;
    EXPECT_GT(height, NoticeLayer::kViewHeight);
    // The offset is measured from the bottom, so showing the top needs a negative value. With a
    // view of 200 and a text of 500 it would be -300, while 0 would show the last lines.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, NoticeLayer::kViewHeight - height);
    lm::Node* close = TestKit::findByTagPath(notice, {NoticeLayer::kTagClose, NoticeLayer::kTagClose});
    ASSERT_NE(close, nullptr);
    // Activated directly, so the check does not depend on where the button is drawn.
    dynamic_cast<lm::MenuItem*>(close)->activate();
    EXPECT_EQ(hub->getChildByTag(1025), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
}

}  // namespace

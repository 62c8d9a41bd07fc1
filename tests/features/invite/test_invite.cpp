#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "core/ResourceLoader.h"
#include "features/invite/GameInviteFriendLayer.h"
#include "features/invite/GameInviteMeTip.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/SpriteItem.h"
#include "lm/TestKit.h"
#include "net/SocketWrapper.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"

// Friend invitations at the table: the invite pop-up over the server's list (5350 ..
// 5353), the invitation (5400, 5401) and the banner of an incoming one (5403).
namespace {

constexpr int kTagInvite = 121;
constexpr int kTagInviteMe = 122;
using F = GameInviteFriendLayer;
using B = InviteMeBanner;

class TableInvite : public TableLogicFixture {
protected:
    // The local user gets id 1, the id the banner tests address. The requests of the login and a
    // toast left over from before are cleared, so that what a test finds was caused by the test.
    void SetUp() override {
        TableLogicFixture::SetUp();
        login(6, {{0, 1}});
        logic()->clearSentRequests();
        SceneOverlay::remove(ComToastText::kTag);
    }
    // Ids run from 100, so index 3 is friend 103. The last field, the face id, cycles through 1 to
    // 6: index 2 has face 3, index 6 has face 1 again.
    static std::vector<R::Friend> friends(int n) {
        std::vector<R::Friend> out;
        for (int i = 0; i < n; ++i) out.push_back({100 + i, "friend" + std::to_string(i), 0, 1 + i % 6});
        return out;
    }
    // The whole exchange of one list: 5351, 5352, 5353.
    static void list(const std::vector<R::Friend>& fs, size_t extra = 0) {
        feed(R::R_INVITE_LIST_START, {});
        // An empty list sends no 5352 at all, only the start and the end.
        if (!fs.empty()) {
            Bytes b = R::InviteFriends(fs);
            // The extra bytes follow the last whole record, where a reader that trusts the message
            // length would look for one more friend.
            b.resize(b.size() + extra, 0x5a);
            feed(R::R_INVITE_LIST, b);
        }
        feed(R::R_INVITE_LIST_END, {});
    }
    F* invitePopup() const { return dynamic_cast<F*>(m_layer->getChildByTag(kTagInvite)); }
    GameInviteMeTip* banner() const { return dynamic_cast<GameInviteMeTip*>(m_layer->getChildByTag(kTagInviteMe)); }
    static lm::MenuItem* item(lm::Node* root, std::initializer_list<int> path) {
        return dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTagPath(root, path));
    }
    // The menu and the item in it carry the same tag, so the search finds the menu first and the
    // item is then taken from its children. An index without a friend gives null.
    static lm::MenuItem* friendItem(F* p, int i) {
        lm::Node* menu = lm::TestKit::findByTag(p->getChildByTag(F::kTagGrid), F::kTagFirstFriend + i);
        return menu ? dynamic_cast<lm::MenuItem*>(menu->getChildByTag(F::kTagFirstFriend + i)) : nullptr;
    }
    // An ASSERT leaves only the function it stands in: when the button is missing, this helper
    // returns and the calling test goes on.
    static void send(F* p) {
        lm::MenuItem* s = item(p, {F::kTagSendMenu, F::kTagSend});
        ASSERT_NE(s, nullptr);
        s->activate();
    }
    std::vector<TableRequest> sentOf(uint32_t command) const {
        std::vector<TableRequest> out;
        for (const TableRequest& r : logic()->getSentRequests())
            if (r.command == command) out.push_back(r);
        return out;
    }
    // Reads four bytes, lowest first: 67 00 00 00 in hex gives 103. Data that is too short throws
    // from at() instead of being read past its end, and the top byte is made unsigned so that its
    // shift cannot run into a sign bit.
    static int32_t i32(const std::vector<uint8_t>& d, size_t at) {
        return static_cast<int32_t>(d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 |
                                    static_cast<uint32_t>(d.at(at + 3)) << 24);
    }
    static std::string toast() {
        auto* label = dynamic_cast<lm::Label*>(SceneOverlay::find(ComToastText::kTag));
        return label ? label->getString() : "<none>";
    }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
    static void press(GameInviteMeTip* b, int tag) {
        lm::MenuItem* i = item(b, {B::kTagBg, tag, tag});
        ASSERT_NE(i, nullptr);
        i->activate();
    }
};

TEST_F(TableInvite, SevenFriendsAndAStrayTailGiveTwoRows) {
    m_layer->displayInviteFriend();
    F* p = invitePopup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sent(5350), 1u);
    EXPECT_TRUE(p->getIsWaiting());
    list(friends(7), 5);
    EXPECT_EQ(logic()->getGameInviteFriendData()->getInviteFriendNum(), 7);
    EXPECT_FALSE(p->getIsWaiting());
    EXPECT_EQ(p->getChildByTag(F::kTagSpinner), nullptr);
    // Five friends fill a row, so seven need two: 0 to 4 and 5 to 6.
    EXPECT_EQ(p->numberOfCellsInTableView(nullptr), 2);
    for (int i = 0; i < 7; ++i) EXPECT_NE(friendItem(p, i), nullptr) << i;
    EXPECT_EQ(friendItem(p, 7), nullptr);
    // Friend 5 opens the second row at the first place.
    EXPECT_FLOAT_EQ(lm::TestKit::worldPosition(friendItem(p, 5)).x, lm::TestKit::worldPosition(friendItem(p, 0)).x);
    EXPECT_LT(lm::TestKit::worldPosition(friendItem(p, 5)).y, lm::TestKit::worldPosition(friendItem(p, 0)).y);
    // Face id 3 takes the third built-in head.
    auto* image = dynamic_cast<lm::SpriteItem*>(friendItem(p, 2));
    ASSERT_NE(image, nullptr);
    lm::Node* head = lm::TestKit::findByTagPath(image->getNormalImage(), {F::kTagItemHead, F::kTagItemHead});
    EXPECT_EQ(lm::TestKit::frameNameOf(head), "lobby_head_2.png");
}

TEST_F(TableInvite, SendWaitsForTheListAndInvitesTheSelectedFriend) {
    // The list is complete before the pop-up exists, so no 5353 comes later to end the waiting;
    // the clock has to do it.
    list(friends(7));
    m_layer->displayInviteFriend();
    F* p = invitePopup();
    ASSERT_NE(p, nullptr);
    send(p);
    EXPECT_EQ(sent(5400), 0u);
    EXPECT_EQ(invitePopup(), p);
    // The send above was dropped without closing the pop-up. After this step the stored list is
    // shown and a send counts.
    lm::TestKit::advance(0.55);
    EXPECT_FALSE(p->getIsWaiting());
    friendItem(p, 3)->activate();
    EXPECT_EQ(p->getSelectFriendIndx(), 3);
    EXPECT_NE(lm::TestKit::findByTag(friendItem(p, 3), F::kTagItemCheck), nullptr);
    EXPECT_EQ(lm::TestKit::findByTag(friendItem(p, 0), F::kTagItemCheck), nullptr);
    send(p);
    const std::vector<TableRequest> invites = sentOf(5400);
    ASSERT_EQ(invites.size(), 1u);
    ASSERT_EQ(invites[0].data.size(), 49u);
    // The friend's id fills the last four of the 49 bytes, 45 to 48. It is the id, 103, and not
    // the selected index 3.
    EXPECT_EQ(i32(invites[0].data, 45), 103);
    EXPECT_EQ(toast(), text("game_invite_friend_tip"));
    EXPECT_EQ(invitePopup(), nullptr);
}

TEST_F(TableInvite, SendWithoutFriendsToastsAndCloses) {
    m_layer->displayInviteFriend();
    F* p = invitePopup();
    ASSERT_NE(p, nullptr);
    list({});
    EXPECT_NE(p->getChildByTag(F::kTagNoFriendTip), nullptr);
    send(p);
    EXPECT_EQ(sent(5400), 0u);
    EXPECT_EQ(toast(), text("game_invite_no_friend_tip"));
    EXPECT_EQ(invitePopup(), nullptr);
}

TEST_F(TableInvite, ResultFivePassesTheInvitationToTheLobbyServer) {
    SocketWrapper* socket = SocketWrapper::getInstance();
    // The socket wrapper is shared by the whole process and may already hold texts, so only the
    // growth of its queue is checked.
    const size_t before = socket->queuedLobbyTexts();
    feed(R::R_INVITE_RESULT, R::InviteResult(103, 30, 4));
    EXPECT_EQ(socket->queuedLobbyTexts(), before);
    feed(R::R_INVITE_RESULT, R::InviteResult(103, 45, 5));
    ASSERT_EQ(socket->queuedLobbyTexts(), before + 1);
    const std::string text = socket->queuedLobbyTextList().back();
    // The time-out of 45 shows that the text was built from the second result, not from the 30 of
    // the first. The match also fixes the order of the fields.
    EXPECT_NE(text.find(R"("type":"inviteReq","friendId":103,"timeout":45)"), std::string::npos) << text;
}

TEST_F(TableInvite, AnInvitationForSomeoneElseShowsNothing) {
    // The third argument is the invited user: 2 here, while the local user is 1.
    feed(R::R_INVITE_ME, R::InviteMe(900, 7, 2, "pal", "room", 15));
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(TableInvite, TheBannerClosesItselfAtItsTimeOut) {
    feed(R::R_INVITE_ME, R::InviteMe(900, 7, 1, "pal", "room", 15));
    ASSERT_NE(banner(), nullptr);
    // 14.9 and then 15.1 seconds enclose the 15 of the message. Running out of time sends no
    // refusal.
    lm::TestKit::advance(14.9);
    EXPECT_NE(banner(), nullptr);
    lm::TestKit::advance(0.2);
    EXPECT_EQ(banner(), nullptr);
    EXPECT_EQ(sent(5402), 0u);
}

TEST_F(TableInvite, RefuseSendsOneRefusalAndCloses) {
    feed(R::R_INVITE_ME, R::InviteMe(900, 7, 1, "pal", "room", 15));
    GameInviteMeTip* b = banner();
    ASSERT_NE(b, nullptr);
    b->refuseInvite();
    b->refuseInvite();
    EXPECT_EQ(sent(5402), 1u);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(TableInvite, AcceptLeavesOnceShutsOtherExitsAndFollowsTheShownInviter) {
    feed(R::R_INVITE_ME, R::InviteMe(900, 7, 1, "pal", "room", 15));
    GameInviteMeTip* b = banner();
    ASSERT_NE(b, nullptr);
    // A second invitation while the first is shown does not redirect it.
    feed(R::R_INVITE_ME, R::InviteMe(901, 8, 1, "other", "room", 15));
    EXPECT_EQ(banner(), b);
    press(b, B::kTagAccept);
    press(b, B::kTagAccept);
    EXPECT_EQ(sent(4007), 1u);
    EXPECT_TRUE(m_layer->isExiting());
    // Back key and exitGame are the other ways out. While the accepted exit is under way they must
    // neither send a second 4007 nor open a dialog.
    lm::TestKit::pressBack();
    m_layer->exitGame();
    EXPECT_EQ(sent(4007), 1u);
    EXPECT_EQ(m_layer->getDialog(), nullptr);
    // Past the old time-out the banner is still there: accepting cancelled it.
    GameData* g = GameData::getInstance();
    lm::TestKit::advance(1.0);
    EXPECT_FALSE(g->getFollowFriend());
    lm::TestKit::advance(0.15);
    EXPECT_TRUE(g->getFollowFriend());
    // User 7 and game 900 belong to the first invitation; 8 and 901 would mean that the second had
    // replaced it.
    EXPECT_EQ(g->getFollowUserID(), 7);
    EXPECT_EQ(g->getEnterGameID(), 900);
}

}  // namespace

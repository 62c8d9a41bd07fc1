/*
 * Opens the list of online users and works the red-packet button on it, then plays the
 * announcements of packets sent by others. The count of users comes from 360 and the records from
 * the sequence 371, 372, 373; the two are independent, and the packet sum uses the count. A list
 * that is current is not asked for again, and a round result (404) makes it stale. The helper
 * enter() builds a fresh hall on each call, so one test can run through several configurations.
 */
#include <string>
#include <vector>

#include "HallChatFixture.h"
#include "hall/popups/WrcHongBao.h"
#include "hall/popups/WrcUserListLayer.h"
#include "lm/TableView.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcUsers : public HallChatFixture {
protected:
    void SetUp() override {
        HallChatFixture::SetUp();
        // The rows' heads are frames of this sheet. A failure here ends the test before its body
        // runs.
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("lobby_head.plist"));
    }
    // Signed in with 50,000 gold, the configuration, n users online.
    void enter(const Config& config, int32_t online) {
        // The new layer comes first, so a panel or dialog from an earlier call in the same test is
        // gone before the next configuration arrives.
        newLayer();
        login();
        feed(304, loginConfig(config));
        feed(360, R::OnlineNum(online));
    }
    // Plays a complete answer: 371 empties the list, 372 brings the records in one block, and 373
    // sorts them and marks the list as current.
    static void list(const std::vector<Bytes>& users) {
        Bytes all;
        for (const Bytes& u : users) all.insert(all.end(), u.begin(), u.end());
        feed(371, {});
        feed(372, all);
        feed(373, {});
    }
    WrcUserListLayer* panel() const { return m_layer->getUserListLayer(); }
    // Null when the table holds no cell for that index. The panel itself must be open.
    lm::Node* row(int index) const {
        auto* view = dynamic_cast<lm::TableView*>(panel()->getChildByTag(WrcUserListLayer::kTagList));
        return view ? view->cellAtIndex(index) : nullptr;
    }
    // The name's tag grows with the row, so a caller adds the index: the name in row 1 is under
    // kTagName + 1.
    std::string rowText(int index, int tag) const {
        lm::Node* r = row(index);
        return r ? lm::TestKit::textOf(lm::TestKit::findByTag(r, tag)) : "";
    }
    // The menu and its item share one tag, hence the two lookups. Gives false when the button was
    // not created, as with packets switched off.
    bool pressSend() const {
        lm::Node* menu = panel()->getChildByTag(WrcUserListLayer::kTagSend);
        return menu && lm::TestKit::tapNode(menu->getChildByTag(WrcUserListLayer::kTagSend));
    }
};

TEST_F(WrcUsers, OpeningAsksForTheCountAndAStaleListUnderTheSpinner) {
    enter(Config(), 3);
    logic()->clearSentRequests();
    m_layer->displayUserListLayer();
    EXPECT_EQ(sent(360), 1u);
    EXPECT_EQ(sent(370), 1u);
    EXPECT_TRUE(WaitingLayer::getInstance()->isShown());
    // The records arrive with 500, 2,000 and 1,000 gold, so the panel must show bob, cy, ann: the
    // richest first.
    list({R::User(5, "ann", 0, 1, 500), R::User(6, "bob", 0, 4, 2000), R::User(7, "cy", 1, 0, 1000)});
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown()) << "373 refreshes the open list";
    EXPECT_EQ(rowText(0, WrcUserListLayer::kTagName), "bob");
    EXPECT_EQ(rowText(1, WrcUserListLayer::kTagName + 1), "cy");
    EXPECT_EQ(rowText(2, WrcUserListLayer::kTagName + 2), "ann");
    EXPECT_EQ(rowText(0, WrcUserListLayer::kTagGold), "2,000");
    EXPECT_EQ(row(0)->getTag(), 299);
    // A face id counts from 1 and the frames from 0, so face 4 is head 3 and ann's face 1 is head
    // 0. Cy has face 0, which means no picture, and the gender decides.
    EXPECT_EQ(lm::TestKit::frameNameOf(lm::TestKit::findByTag(row(0), WrcUserListLayer::kTagHead)), "lobby_head_3.png")
        << "face id 4";
    EXPECT_EQ(lm::TestKit::frameNameOf(lm::TestKit::findByTag(row(1), WrcUserListLayer::kTagHead)), "lobby_head_3.png")
        << "no picture, gender 1";
    EXPECT_EQ(lm::TestKit::frameNameOf(lm::TestKit::findByTag(row(2), WrcUserListLayer::kTagHead)), "lobby_head_0.png");
    // One picture request per record.
    for (const auto& u : logic()->getUserListData()->getUserListAllInfo()) EXPECT_EQ(u->pictureAsked, 1) << u->userId;
    m_layer->getUserListLayer()->dismiss();
    logic()->clearSentRequests();
    m_layer->displayUserListLayer();
    // The count is asked for at each opening, the list only when it is stale.
    EXPECT_EQ(sent(360), 1u);
    EXPECT_EQ(sent(370), 0u) << "a current list is not asked for";
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    // The round result makes the list stale without emptying it, so the panel can show the old
    // records while it waits.
    feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
    m_layer->getUserListLayer()->dismiss();
    m_layer->displayUserListLayer();
    EXPECT_EQ(sent(370), 1u) << "stale after a round result";
    lm::TestKit::advance(WrcUserListLayer::kTimeOut + 0.05);
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown()) << "no answer: the spinner goes after 1 s";
    EXPECT_EQ(rowText(0, WrcUserListLayer::kTagName), "bob") << "the records held from before";
}

TEST_F(WrcUsers, TheRedPacketsConfirmationCountsOthersInSixtyFourBits) {
    struct Case {
        int32_t perUser, online;
        const char* dialog;  // "" none
        const char* toastKey;
    };
    // The user is taken off the count: 5 online at 10,000 each gives 4 x 10,000 = 40,000. 3 x
    // 2,000,000,000 is 6,000,000,000, beyond the 2,147,483,647 of a signed 32-bit number. With 1
    // or 0 online nobody else is there, so a toast takes the place of the dialog.
    const std::vector<Case> all = {
        {10000, 5, "Send 40,000 gold to 4 players?", ""},
        {2000000000, 4, "Send 6,000,000,000 gold to 3 players?", ""},
        {10000, 1, "", "wrc_send_hb_no_player"},
        {10000, 0, "", "wrc_send_hb_no_player"},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.dialog);
        Config config;
        config.hongBaoGold = c.perUser;
        enter(config, c.online);
        // One record against as many as 5 online: the number of players in the dialog must come
        // from the count and not from the length of the list.
        list({R::User(5, "ann", 0, 1, 500)});
        m_layer->displayUserListLayer();
        ASSERT_TRUE(pressSend());
        EXPECT_EQ(dialogText(), c.dialog);
        EXPECT_EQ(toastText(), *c.toastKey ? text(c.toastKey) : "");
        // Lets a toast run out before the next case reads it.
        lm::TestKit::advance(4);
    }
    EXPECT_EQ(WrcUserListLayer::confirmText(2000000000, 4), "Send 6,000,000,000 gold to 3 players?");
}

TEST_F(WrcUsers, TooLittleUsableGoldAndPacketsOff) {
    Config config;
    // One more than the 50,000 gold of the login, so the button answers with a toast. The second
    // round below sets the limit to 50,000 itself, and the dialog opens.
    config.hongBaoLeast = 50001;
    enter(config, 5);
    list({});
    m_layer->displayUserListLayer();
    ASSERT_TRUE(pressSend());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(toastText(), TableText::fillTexts(text("wrc_send_hb_gold_lack_tips"), {"50,001"}));
    EXPECT_EQ(lm::TestKit::textOf(panel()->getChildByTag(WrcUserListLayer::kTagTip)),
              TableText::fillTexts(text("wrc_send_hb_tip"), {"10,000"}));
    lm::TestKit::advance(4);
    config.hongBaoLeast = 50000;
    enter(config, 5);
    list({});
    m_layer->displayUserListLayer();
    ASSERT_TRUE(pressSend());
    EXPECT_NE(dialog(), nullptr) << "equality passes";
    Config off;
    // With packets off the button and its tip are not created at all, so there is nothing to
    // press.
    off.hongBaoOff = 1;
    enter(off, 5);
    m_layer->displayUserListLayer();
    EXPECT_EQ(panel()->getChildByTag(WrcUserListLayer::kTagSend), nullptr);
    EXPECT_EQ(panel()->getChildByTag(WrcUserListLayer::kTagTip), nullptr);
    EXPECT_TRUE(panel()->getforbidHB());
}

TEST_F(WrcUsers, ThreeAnnouncementsPlayThreeAnimationsTheSenderOnlyToasts) {
    login();
    // Four announcements arrive at once and three are queued for playing: the user's own gives a
    // toast instead. The first play starts right away, which is why the count is 3 and the plays
    // are 1.
    feed(362, R::HongBao(7, "from 7"));
    feed(362, R::HongBao(kMe, "mine"));
    feed(362, R::HongBao(8, "from 8"));
    feed(362, R::HongBao(9, "from 9"));
    EXPECT_EQ(toastText(), text("wrc_send_hb_gold_ok"));
    auto* hb = dynamic_cast<WrcHongBao*>(m_layer->getChildByTag(WrcGameLayer::kTagHongBao));
    ASSERT_NE(hb, nullptr);
    EXPECT_EQ(m_layer->gethongBaoNums(), 3);
    EXPECT_EQ(hb->getPlays(), 1);
    EXPECT_NE(hb->getChildByTag(WrcHongBao::kTagPacket), nullptr);
    // Each step goes slightly past the length of one play, so the next has started but not ended:
    // the plays run one after another and never together.
    for (int play = 2; play <= 3; ++play) {
        lm::TestKit::advance(WrcHongBao::kPlaySeconds + 0.05);
        EXPECT_EQ(hb->getPlays(), play);
    }
    // After the third the number must stay at 3. The animation node remains on the hall with its
    // children removed.
    lm::TestKit::advance(WrcHongBao::kPlaySeconds + 0.05);
    EXPECT_EQ(hb->getPlays(), 3);
    EXPECT_TRUE(m_layer->getisHongBaoOn());
    EXPECT_TRUE(hb->getChildren().empty());
    EXPECT_EQ(logic()->getWrcChatDataPtr()->getRoomChatItems().size(), 4u) << "everybody gets the system line";
}

}  // namespace

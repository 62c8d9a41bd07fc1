/*
 * Runs the hall's chat, red packets and user list against a scripted peer over loopback. What a
 * player types or taps goes out as a request, and the tests wait until the peer's answer has
 * changed the session's chat data, the gold or the layer. Lines are compared as text from the
 * shared history, and the peer's own records of requests and gold are checked against the client.
 * Login comes first in each test, because the rest needs a session.
 */
#include <cstring>
#include <string>
#include <vector>

#include "HallLoopFixture.h"
#include "TableTestClient.h"
#include "hall/components/WrcChatAction.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "hall/popups/WrcHongBao.h"
#include "hall/popups/WrcUserListLayer.h"
#include "lm/EditBox.h"
#include "lm/FrameCache.h"
#include "lm/ScrollView.h"
#include "platform/JavaSide.h"
#include "state/UserData.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcChatLoopback : public HallLoopback {
protected:
    // The chat's picture frames are loaded before a panel or bubble asks for them. Id 1 matches
    // the user that the scripts give the game layer, which makes that user's lines my own.
    void SetUp() override {
        HallLoopback::SetUp();
        lm::FrameCache::instance().addFramesFromFile("chatEmojiRes.plist");
        lm::FrameCache::instance().addFramesFromFile("game_chat.plist");
        UserData::getInstance()->setId(1);
    }
    static peer::HallScript Script(int32_t user, const std::string& name) {
        // No rounds by default; the test with the bots puts in six of its own.
        peer::HallScript s = peer::HallScript::Rounds(0);
        s.keySwitch = false;
        s.myUserId = user;
        s.myName = name;
        return s;
    }
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        // Id, name and text go into one string, so a single comparison covers the sender as well
        // as the words.
        for (const WrcChatMsgItem* l : logic()->getWrcChatDataPtr()->getRoomChatItems())
            out.push_back(std::to_string(l->getUserId()) + " " + l->getName() + ": " + l->getContent());
        return out;
    }
    static bool hasLine(const std::string& line) {
        for (const std::string& l : lines())
            if (l == line) return true;
        return false;
    }
    static peer::Bytes LoginBody() {
        // The body is 61 bytes, zero but for two set bytes and the 32-byte session key at offset
        // 8. It serves the client that logs in without a game layer.
        peer::Bytes d(61, 0);
        d[0] = 2;
        d[4] = 40;
        std::memcpy(d.data() + 8, kSessionKey, 32);
        return d;
    }
};

TEST_F(WrcChatLoopback, ASentTextComesBackAsMyOwnLineOnTheRight) {
    enter(Script(1, "dravo"));
    ASSERT_TRUE(loggedIn());
    layer->displayChatLayer();
    WrcChatLayer* panel = layer->getChatLayer();
    ASSERT_NE(panel, nullptr);
    panel->getEditBox()->simulateInput("hello hall", true);
    // The history gets the line when it comes back from the peer, so the wait is for the line and
    // not for the send. The send closes the panel, so the old panel pointer must not be used from
    // here on; the history is read from a newly opened one.
    ASSERT_TRUE(TickUntil([] { return hasLine("1 dravo: hello hall"); }));
    EXPECT_EQ(layer->getChatLayer(), nullptr) << "the panel closed after the send";
    layer->displayChatLayer();
    lm::Node* p = layer->getChatLayer()->getChildByTag(WrcChatLayer::kTagPanel);
    auto* view = dynamic_cast<lm::ScrollView*>(p->getChildByTag(WrcChatLayer::kTagHistory));
    ASSERT_NE(view, nullptr);
    lm::Node* bubble = view->getContainer()->getChildren().at(0);
    EXPECT_EQ(bubble->getAnchorPoint(), lm::Vec2(1, 0)) << "mine on the right";
    ASSERT_EQ(hall.Requests(323).size(), 1u);
    EXPECT_EQ(hall.Requests(323)[0].text, "hello hall");
    expectNoProblems();
}

TEST_F(WrcChatLoopback, TheBotsLinesReachTheHistoryAndTheDesk) {
    peer::HallScript s = Script(1, "dravo");
    s.rounds = peer::HallScript::Rounds(6).rounds;
    // Phases of 60 and 20 ms let the six rounds pass quickly.
    s.bettingMs = 60;
    s.resultMs = 20;
    s.botLines = peer::HallScript::BotChat();
    enter(s);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(TickUntil([] { return logic()->getWrcChatDataPtr()->getRoomChatItems().size() >= 6; }, 8000));
    // The lines differ in kind: plain text, a red packet notice under id 0, a voice message, an
    // emoji, a voice message whose stamp is no number, and an emoji number without a picture,
    // which leaves the text empty.
    const std::vector<std::string> got = lines();
    EXPECT_EQ(got[0], "901 Amelia: good luck everyone");
    EXPECT_EQ(got[1], "0 Lorix: Fay sent a red packet");
    EXPECT_EQ(got[2], "902 Boris: data:audio/amr;timestamp:1700000001,base64,AAAA");
    EXPECT_EQ(got[3], "903 Chen: /dravo_emoji:05");
    EXPECT_EQ(got[4], "904 Dana: data:audio/amr;timestamp:../x,base64,AAAA");
    EXPECT_EQ(got[5], "905 Emil: ") << "emoji 99 names no emoji";
    auto* hb = dynamic_cast<WrcHongBao*>(layer->getChildByTag(WrcGameLayer::kTagHongBao));
    ASSERT_NE(hb, nullptr);
    EXPECT_EQ(hb->getPlays(), 1) << "another's packet plays";
    EXPECT_FALSE(layer->getChatPop()->getChildren().empty()) << "on the desk";
    const platform::CallLog& log = platform::JavaSide::instance().log();
    // The line with the stamp ../x stays in the history, so the history cannot show how it was
    // handled. The logged platform calls can: no save or play may have it as first argument.
    for (const platform::JavaCall& c : log.calls()) {
        if (c.name == "recorder.save" || c.name == "recorder.play") {
            EXPECT_NE(c.args.at(0), "../x") << "the unsafe stamp is neither saved nor played";
        }
    }
    expectNoProblems();
}

TEST_F(WrcChatLoopback, ARedPacketChargesTheSenderAndReachesASecondClient) {
    int logins = 0;
    // The script goes by the order of logins: the first becomes user 1, a later one user 2. The
    // layer must therefore be logged in before the second client sends its login, or the two would
    // swap users.
    hall.SetScript([&logins](const peer::HallRequests::Request&) {
        return logins++ == 0 ? Script(1, "dravo") : Script(2, "other");
    });
    layer = WrcGameLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 0, 6);
    ASSERT_TRUE(loggedIn());
    TableTestClient second(kBuiltinKey, kSessionKey);
    ASSERT_TRUE(second.Connect(frames.port()));
    ASSERT_TRUE(second.Send(0, 300, LoginBody()));
    // The last frame's command is checked as well, because a list that is not empty does not yet
    // prove that 305 came.
    const std::vector<peer::Frame> login = second.Until([](const peer::Frame& f) { return f.command == 305; });
    ASSERT_FALSE(login.empty());
    ASSERT_EQ(login.back().command, 305u);

    layer->displayUserListLayer();
    ASSERT_TRUE(TickUntil([] { return logic()->getUserListData()->getUserListNum() == 40; }));
    EXPECT_EQ(logic()->getUserListData()->getonlinenum(), 40);
    // The list layer can be there while the waiting spinner still is, and the spinner swallows
    // touches, so the tap waits for both conditions.
    ASSERT_TRUE(TickUntil([this] { return layer->getUserListLayer() && !WaitingLayer::getInstance()->isShown(); }));
    lm::Node* menu = layer->getUserListLayer()->getChildByTag(WrcUserListLayer::kTagSend);
    ASSERT_NE(menu, nullptr);
    // The menu and the button inside it carry the same tag, hence the second lookup with kTagSend.
    ASSERT_TRUE(lm::TestKit::tapNode(menu->getChildByTag(WrcUserListLayer::kTagSend)));
    ASSERT_NE(layer->getDialog(), nullptr);
    // Of the 40 on the list the sender is left out, and 39 players at 1000 each make 39,000.
    EXPECT_EQ(layer->getDialog()->getText(), "Send 39,000 gold to 39 players?");
    ASSERT_TRUE(lm::TestKit::tapNode(layer->getDialog()->getButton(GameDialog::kTagConfirm)));
    EXPECT_EQ(layer->getUserListLayer(), nullptr);
    ASSERT_TRUE(TickUntil([] { return logic()->getMyGameInfo().gold == 100000 - 39000; }));
    EXPECT_TRUE(hasLine("0 Lorix: dravo sent a red packet of 39000"));
    // The peer's books must agree with the client: 100000 - 39000 = 61000 on the account, and the
    // 39000 in the bank.
    EXPECT_EQ(hall.Gold(1), 61000);
    EXPECT_EQ(hall.Bank(), 39000) << "the gold went to the bank";
    const std::vector<peer::Frame> got = second.Until([](const peer::Frame& f) { return f.command == 362; });
    ASSERT_FALSE(got.empty());
    ASSERT_EQ(got.back().command, 362u);
    EXPECT_EQ(TableTestClient::I32(got.back().data, 0), 1) << "the sender";
    expectNoProblems();
}

}  // namespace

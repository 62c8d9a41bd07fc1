/*
 * Taps the loudspeaker bar, types a line into the edit box that opens and checks what comes of it:
 * a 345 request, a toast or a dialog. The limits are written into the 304 record and measured
 * against the 50,000 gold of the login. A last test goes the other way and delivers a received
 * message through the message queue to the bar. The message control is a shared instance, so the
 * send table cancels the bar's pending callback before each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "HallChatFixture.h"
#include "core/ResourceLoader.h"
#include "hall/popups/WrcSpeakerLayer.h"
#include "lm/EditBox.h"
#include "lm/Label.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"

// The hall's loudspeaker bar: its place, the send rules of the hall's login configuration
// through a tap and the return key, and its line without a tick.
namespace {

std::string str(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

class WrcSpeaker : public HallChatFixture {
protected:
    void SetUp() override {
        HallChatFixture::SetUp();
        newLayer();
        login();  // 50,000 gold
    }
    WrcSpeakerLayer* bar() const { return m_layer->getWrcSpeaker(); }
    // Null while the bar is not being edited, so the tests also use it to see whether the box has
    // opened or closed.
    lm::EditBox* box() const { return dynamic_cast<lm::EditBox*>(bar()->getChildByTag(SpeakerBar::kTagEdit)); }
    // 304 with the loudspeaker at 93, 97, 101.
    static void config(int32_t blocked, int32_t least, int32_t price) {
        // Starts from the default configuration and overwrites three neighbouring four-byte
        // fields, so the other settings keep their defaults.
        Bytes b = loginConfig(Config());
        put(b, 93, blocked);
        put(b, 97, least);
        put(b, 101, price);
        feed(304, b);
    }
    // Taps the middle of the bar in world coordinates, so the touch takes the route of a player's
    // finger and no handler is called directly.
    bool tapBar() const {
        const lm::Rect r = lm::TestKit::worldBox(bar());
        return lm::TestKit::tap(lm::Vec2(r.getMidX(), r.getMidY()));
    }
};

TEST_F(WrcSpeaker, StandsAtTheTopLeftUnderItsTag) {
    ASSERT_NE(bar(), nullptr);
    // The height is measured from the top edge, so the expected place follows whatever display
    // size the test runs with.
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    EXPECT_FLOAT_EQ(bar()->getPositionX(), 88);
    EXPECT_FLOAT_EQ(bar()->getPositionY(), v.height - 38);
    EXPECT_FLOAT_EQ(bar()->getContentSize().width, 520);
}

// An empty placeholder leaves that check out, but an empty toast or dialog means that none may be
// showing.
TEST_F(WrcSpeaker, SendTable) {
    const std::string tip = str("game_speaker_tip_2"), tip3 = str("game_speaker_tip_3");
    struct Case {
        const char* name;
        bool configured;
        int32_t blocked, least, price;
        std::string placeholder, toast, dialog;
        bool sends;
    };
    // The rows sit around 50,000 gold. A least of 50,001 fails by one and the dialog names 50001;
    // a least of 10,000 passes but the price of 60,000 does not, so the dialog names 60000; a
    // price of exactly 50,000 sends.
    const Case cases[] = {
        {"before the configuration", false, 0, 0, 0, str("edit_input_tips"), "", "", true},
        {"blocked", true, 1, 0, 0, str("edit_input_tips"), str("game_dj_fail_1"), "", false},
        {"below the least gold", true, 0, 50001, 2, TableText::fillNumbers(str("game_speaker_tip_1"), {2}), "",
         tip + "50001" + tip3, false},
        {"between the least gold and the price", true, 0, 10000, 60000, "", "", tip + "60000" + tip3, false},
        {"at the price", true, 0, 0, 50000, "", "", "", true},
    };
    MsgControl* mc = MsgControl::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unconfigured row has to come first: the layer is shared by all rows, and once a 304
        // has been fed the later ones build on it.
        if (c.configured) config(c.blocked, c.least, c.price);
        logic()->clearSentRequests();
        // Drops the callback that an earlier sending row left waiting, so a count of 1 below
        // belongs to this row.
        mc->cancelSendSpeakerMsg(bar(), protocol_selector(SpeakerBar::gameMsgNotice));
        ASSERT_TRUE(tapBar());
        ASSERT_NE(box(), nullptr);
        if (!c.placeholder.empty()) EXPECT_EQ(box()->getPlaceHolder(), c.placeholder);
        // The true stands for the return key, which is what submits the line.
        box()->simulateInput("hello hall", true);
        EXPECT_EQ(sent(345), c.sends ? 1u : 0u);
        // The answer is awaited only when something was sent; a refused line must leave no
        // callback behind.
        EXPECT_EQ(mc->callbackCount("SendSpeakerMessageRsp"), c.sends ? 1u : 0u);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(dialogText(), c.dialog);
        if (dialog()) m_layer->dialogDismiss();
        // The box closes shortly after the return key whether the line was sent or refused.
        lm::TestKit::advance(0.25);
        EXPECT_EQ(box(), nullptr);
        // Lets the toast run out, since the next row may expect none.
        lm::TestKit::advance(3);
    }
}

TEST_F(WrcSpeaker, TheLastLineStaysWithoutATick) {
    SpeakerMsg* m = new SpeakerMsg();
    m->setMsgClass(1);
    m->setSenderName("ann");
    m->setMsgContent("hello hall");
    MsgControl* mc = MsgControl::getInstance();
    // Dispatching puts the notice in the queue; the loop below hands it on until the queue is
    // empty, and only then does the bar have its line.
    mc->dispatchProtocol(new CCProtocol(CCProtocol::kJson, "SpeakerMessageNotice", m, CCProtocol::kSpeakerMsg));
    while (mc->queuedJson() > 0) mc->controlDispatcher(0);
    lm::Node* line = bar()->getChildByTag(SpeakerBar::kTagLine);
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getPositionX(), 36);
    lm::TestKit::advance(10);
    // The same node must still be there after 10 s, so the line was neither removed nor rebuilt.
    EXPECT_EQ(bar()->getChildByTag(SpeakerBar::kTagLine), line);
    // The bar may have no horn, but one that exists must not be left hidden.
    EXPECT_TRUE(bar()->getChildByTag(SpeakerBar::kTagHorn) == nullptr ||
                bar()->getChildByTag(SpeakerBar::kTagHorn)->isVisible());
}

}  // namespace

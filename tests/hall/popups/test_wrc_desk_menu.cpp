/*
 * Drives the menu by touches on a manual clock and reads the outcome from the requests sent, the
 * toasts and the panels of the layer. Every test starts signed in, configured and with an empty
 * request list, so sent() counts only what the test itself caused. hold() does a whole press;
 * tests that look at the menu in the middle of one begin, advance and end the touch themselves.
 * The invitation tests leave the menu aside and call the banner found under tag 150.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "HallChatFixture.h"
#include "core/Audio.h"
#include "hall/popups/WrcDeskMenu.h"
#include "hall/popups/WrcInviteMeTip.h"
#include "lm/MenuItem.h"
#include "lm/Prefs.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"

// The hall's desk menu: its buttons open the panels, the microphone held records a voice
// message (324) with a 10 s pause after each, touches beside it reach the desk; and the
// hall's invitation banner (381).
namespace {

class HallDeskMenu : public HallChatFixture {
protected:
    void SetUp() override {
        // The volumes this test sets go to a file of this process, not the work folder.
        lm::Prefs::instance().setPath(::testing::TempDir() + "hall_menu_prefs_" + std::to_string(::getpid()) + ".txt");
        // Comes after the path is set, so that whatever the base set-up reads or writes already
        // uses that file.
        HallChatFixture::SetUp();
        login();
        Config c;
        feed(R::R_LOGIN_CONFIG, loginConfig(c));
        logic()->clearSentRequests();
    }
    WrcDeskMenu* menu() const { return m_layer->getWrcDeskMenu(); }
    lm::Vec2 micCentre() const {
        const lm::Rect r = lm::TestKit::worldBox(menu()->getChildByTag(WrcDeskMenu::kTagMic));
        return lm::Vec2(r.getMidX(), r.getMidY());
    }
    // Holds the microphone for that long on the manual clock, then lets go.
    void hold(double seconds) {
        lm::TestKit::touchBegan(micCentre());
        lm::TestKit::advance(seconds);
        lm::TestKit::touchEnded(micCentre());
    }
    void press(int tag) {
        // The path goes through the menu node to the item. A tag that leads to something other
        // than a menu item gives null and fails here instead of crashing at activate().
        auto* item = dynamic_cast<lm::MenuItem*>(lm::TestKit::findByTagPath(menu(), {WrcDeskMenu::kTagMenu, tag}));
        ASSERT_NE(item, nullptr) << tag;
        item->activate();
    }
    bool overlay() const { return menu()->getGameVoiceLayer() != nullptr; }
};

TEST_F(HallDeskMenu, TheButtonsOpenTheTrendTheUsersAndTheChat) {
    ASSERT_NE(menu(), nullptr);
    press(WrcDeskMenu::kTagTrend);
    EXPECT_NE(m_layer->getHistoryLayer(), nullptr);
    press(WrcDeskMenu::kTagPeople);
    EXPECT_NE(m_layer->getUserListLayer(), nullptr);
    press(WrcDeskMenu::kTagChat);
    EXPECT_NE(m_layer->getChatLayer(), nullptr);
}

TEST_F(HallDeskMenu, ATapRecordsNothingAHoldSendsOnceAndTheNextWaitsTenSeconds) {
    ASSERT_NE(menu(), nullptr);
    // 0.2 s is too short to start a recording, so neither the overlay nor a request appears.
    hold(0.2);
    EXPECT_EQ(sent(324), 0u);
    EXPECT_FALSE(overlay());
    lm::TestKit::touchBegan(micCentre());
    EXPECT_TRUE(menu()->getChildByTag(WrcDeskMenu::kTagMicPressed)->isVisible());
    lm::TestKit::advance(3.0);
    EXPECT_TRUE(overlay());
    lm::TestKit::touchEnded(micCentre());
    EXPECT_FALSE(menu()->getChildByTag(WrcDeskMenu::kTagMicPressed)->isVisible());
    EXPECT_EQ(sent(324), 1u);
    lm::TestKit::advance(0.1);
    EXPECT_FALSE(overlay());
    // Only 0.1 s after the send, so the pause is still running: the touch gives a toast, and even
    // a 3 s hold records nothing.
    lm::TestKit::touchBegan(micCentre());
    EXPECT_EQ(toastText(), ResourceLoader::getInstance()->getStringByKey("chat_time_wait"));
    lm::TestKit::advance(3.0);
    lm::TestKit::touchEnded(micCentre());
    EXPECT_EQ(sent(324), 1u);
    EXPECT_FALSE(overlay());
    // Brings the time since the send to 0.1 + 3 + 7 = 10.1 s, just past the pause.
    lm::TestKit::advance(7.0);
    EXPECT_FALSE(menu()->getRecordTimeWait());
}

TEST_F(HallDeskMenu, AnEightSecondHoldSendsOnceAtTheFifthTick) {
    ASSERT_NE(menu(), nullptr);
    lm::TestKit::touchBegan(micCentre());
    // Recording begins a moment after the touch, so the fifth tick falls between 5.0 and 5.5 s,
    // not at 5.0.
    lm::TestKit::advance(5.0);
    EXPECT_EQ(sent(324), 0u);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(sent(324), 1u);
    EXPECT_TRUE(overlay());
    lm::TestKit::advance(2.5);
    // The message has gone already, so letting go must only take the overlay down. Sending here as
    // well would deliver it twice.
    lm::TestKit::touchEnded(micCentre());
    EXPECT_EQ(sent(324), 1u);
    lm::TestKit::advance(0.1);
    EXPECT_FALSE(overlay());
}

TEST_F(HallDeskMenu, VoiceOffAndShortGoldAreToasted) {
    ASSERT_NE(menu(), nullptr);
    Config off;
    off.voiceOpen = 0;
    feed(R::R_LOGIN_CONFIG, loginConfig(off));
    hold(1.0);
    EXPECT_EQ(toastText(), ResourceLoader::getInstance()->getStringByKey("chat_not_open"));
    Config rich;
    // One more than the player's 50000, the smallest amount that refuses.
    rich.voiceGold = 50001;
    feed(R::R_LOGIN_CONFIG, loginConfig(rich));
    hold(1.0);
    EXPECT_EQ(toastText(),
              TableText::fillNumbers(ResourceLoader::getInstance()->getStringByKey("chat_gold_lack_tips"), {50001}));
    EXPECT_EQ(sent(324), 0u);
}

TEST_F(HallDeskMenu, ATouchBesideTheMenuReachesTheDesk) {
    ASSERT_NE(menu(), nullptr);
    lm::Node* desk = lm::Node::create();
    int began = 0;
    lm::TouchListener* l = lm::TouchListener::create();
    // The lambda counts in a local variable, so the listener must not be touched after this test
    // returns. Returning true claims the touch.
    l->onBegan = [&](const lm::Touch&) {
        ++began;
        return true;
    };
    desk->addTouchListener(l);
    // Just below the menu (z 21).
    m_layer->addChild(desk, 20);
    const lm::Size s = lm::Stage::instance().getDisplaySize();
    lm::TestKit::tap(lm::Vec2(s.width / 2, s.height / 2));
    EXPECT_EQ(began, 1);
}

TEST_F(HallDeskMenu, TheMenuRemovedWhileRecordingRestoresTheVolumes) {
    ASSERT_NE(menu(), nullptr);
    // Two different volumes, so that restoring one into the other would show.
    Audio::getInstance()->setMusicVolume(0.7f);
    Audio::getInstance()->setEffectsVolume(0.6f);
    lm::TestKit::touchBegan(micCentre());
    lm::TestKit::advance(1.0);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.f);
    // The finger is never lifted, so the volumes can come back only through the removal itself.
    // The unfinished recording is dropped, not sent.
    m_layer->removeChild(menu());
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getEffectVolume(), 0.6f);
    EXPECT_EQ(sent(324), 0u);
}

TEST_F(HallDeskMenu, AcceptingTheHallTipTwiceLeavesOnceAndFollowsTheShownInviter) {
    feed(R::R_INVITE_ME, R::InviteMe(700, 9, kMe, "pal", "hall", 15));
    auto* tip = dynamic_cast<WrcInviteMeTip*>(m_layer->getChildByTag(150));
    ASSERT_NE(tip, nullptr);
    // Arrives while the first banner is up and must not change it: accepting still leads to user 9
    // in game 700, not to 10 in 701.
    feed(R::R_INVITE_ME, R::InviteMe(701, 10, kMe, "other", "hall", 15));
    tip->acceptInvite();
    tip->acceptInvite();
    EXPECT_EQ(sent(321), 1u);
    EXPECT_TRUE(m_layer->isExiting());
    // Leaving is already under way, so a direct exit must not send a second 321 either.
    m_layer->exitGame();
    EXPECT_EQ(sent(321), 1u);
    // The target is read only after this wait, once the exit has had time to run.
    lm::TestKit::advance(1.15);
    EXPECT_EQ(GameData::getInstance()->getFollowUserID(), 9);
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 700);
}

TEST_F(HallDeskMenu, RefusingTheHallTipSendsOneRefusal) {
    feed(R::R_INVITE_ME, R::InviteMe(700, 9, kMe, "pal", "hall", 15));
    auto* tip = dynamic_cast<WrcInviteMeTip*>(m_layer->getChildByTag(150));
    ASSERT_NE(tip, nullptr);
    // The refusal goes out as a 380 and the banner is removed in the same call, with no clock step
    // between.
    tip->refuseInvite();
    EXPECT_EQ(sent(380), 1u);
    EXPECT_EQ(m_layer->getChildByTag(150), nullptr);
}

}  // namespace

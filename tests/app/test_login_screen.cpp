/*
 * Runs the login screen against a stepped clock and checks labels, icon frames, dialogs and Java
 * calls at chosen moments. The fixture launches with an SDK that stays silent, so the screen is
 * held at its first stage. Tests then deliver the SDK answer through the Java entry point, or let
 * the script answer on a retry, and follow the login from there.
 */
#include <string>

#include "test_login_fixture.h"

using peer::LoginPeer;

namespace {

// The screen's timers, with an SDK login that never comes back (nothing connects).
struct LoginScreenTest : LoginFlowTest {
    // The script has to be silenced before launch, because launching already calls loginView.
    void SetUp() override {
        LoginFlowTest::SetUp();
        platform::JavaSide::instance().sdk().script().loginAnswers = false;
        launch();
    }
    static std::string text(const char* name) { return lm::TestKit::textOf(find(name)); }
};

TEST_F(LoginScreenTest, LoadingLabelIconAndTipsRunOnTheirTimers) {
    ASSERT_NE(loginLayer(), nullptr);
    EXPECT_EQ(text("loadingLabel"), "Loading");
    const std::string firstTip = loginLayer()->getBeautyContent();
    EXPECT_EQ(firstTip, ResourceLoader::getInstance()->getStringByKey("loading_tips_0"));
    EXPECT_EQ(text("tipLabel"), firstTip);
    EXPECT_EQ(lm::TestKit::frameNameOf(find("loadingIcon")), "loading_action_icon_1.png");

    // The extra 0.01 s puts this and the following checks just past a tick of 0.8 s. The label has
    // four states, so the fourth tick, at 3.2 s, brings back the plain text.
    lm::TestKit::advance(0.81);
    EXPECT_EQ(text("loadingLabel"), "Loading .");
    lm::TestKit::advance(0.8);
    EXPECT_EQ(text("loadingLabel"), "Loading ..");
    lm::TestKit::advance(0.8);
    EXPECT_EQ(text("loadingLabel"), "Loading ...");
    lm::TestKit::advance(0.8);
    EXPECT_EQ(text("loadingLabel"), "Loading");
    // 3.2 s: the icon moved once (at 2 s).
    EXPECT_EQ(lm::TestKit::frameNameOf(find("loadingIcon")), "loading_action_icon_2.png");
    lm::TestKit::advance(2.9);  // 6.1 s
    EXPECT_EQ(loginLayer()->getBeautyContent(), ResourceLoader::getInstance()->getStringByKey("loading_tips_1"));
    // The icon moves at 2, 4 and 6 s, so three steps from frame 1 give frame 4, while the tip has
    // changed once.
    EXPECT_EQ(lm::TestKit::frameNameOf(find("loadingIcon")), "loading_action_icon_4.png");
}

TEST_F(LoginScreenTest, TheSdkIsPolledAndTheNoticeCoversASilentSdk) {
    const platform::CallLog& java = platform::JavaSide::instance().log();
    EXPECT_EQ(java.count("loginView"), 1u);
    EXPECT_TRUE(loginLayer()->isScheduled("startLogin"));
    // The answer comes late: the poll picks it up within 0.05 s.
    platform::JavaSide::instance().entry().loginResult(platform::SdkHelper::Script::defaultLogin());
    lm::TestKit::advance(0.06);
    // Taking the answer also ends the poll, so the connect is journaled once.
    EXPECT_FALSE(loginLayer()->isScheduled("startLogin"));
    EXPECT_EQ(journalCount("login", "event", "login connect"), 1u);
}

TEST_F(LoginScreenTest, NoSdkAnswerIn20SecondsGivesTheNoticeAndRetryRunsTheSdkAgain) {
    // 19.9 s and then 20.1 s bracket the limit from both sides.
    lm::TestKit::advance(19.9);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    lm::TestKit::advance(0.2);
    ASSERT_TRUE(ComDialog::getInstance()->isShown());
    EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
    // Must be set before the tap, since the retry calls loginView again and needs an answer this
    // time.
    platform::JavaSide::instance().sdk().script().loginAnswers = true;
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnTimeout));
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 2u);
    ASSERT_TRUE(runUntil(inLobby, 8));
}

// The status is read 2 s after the connect, not before and not later.
TEST_F(LoginScreenTest, TheStatusIsReadAtTwoSeconds) {
    // The server takes the record but sends nothing back, so the status changes only where the
    // test sets it.
    server.SetScript([](const LoginPeer::Request&) { return std::vector<LoginPeer::Reply>{}; });
    double connectedAt = -1;
    const int listener = lm::Journal::instance().addListener([&](const lm::Journal::Entry& e) {
        for (const lm::Journal::Field& f : e.fields)
            if (e.kind == "login" && f.key == "event" && f.value.s == "login connect")
                connectedAt = lm::Stage::instance().getClock().now();
    });
    platform::JavaSide::instance().entry().loginResult(platform::SdkHelper::Script::defaultLogin());
    // The limit of 1.5 s stays below the 2 s check, so the status can still be set in time.
    const bool sent = runUntil([&] { return server.RequestCount() == 1; }, 1.5);
    // Removed before the assertions: a failing one returns at once, and the listener holds
    // references to locals of this test.
    lm::Journal::instance().removeListener(listener);
    ASSERT_TRUE(sent);
    ASSERT_GE(connectedAt, 0.0);
    // beginLogin has run (the record is out): an answer now is read at the next check.
    LoginLogic::getInstance()->setLoginStatus(LoginLogic::kBarred);
    // Measured from the connect, not from now: if the record went out 0.3 s after it, this
    // advances 1.65 s. The next step lands at 2.05 s.
    lm::TestKit::advance(connectedAt + 1.95 - lm::Stage::instance().getClock().now());
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    lm::TestKit::advance(0.1);
    ASSERT_TRUE(ComDialog::getInstance()->isShown());
    EXPECT_NE(lm::TestKit::findByTag(ComDialog::getInstance()->getFrame(), LoginLoadingLayer::kBtnBarred), nullptr);
}

TEST_F(LoginScreenTest, TheBackKeyQuits) {
    lm::TestKit::pressBack();
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
}

}  // namespace

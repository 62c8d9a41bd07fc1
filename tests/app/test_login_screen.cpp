#include <string>

#include "test_login_fixture.h"

namespace {

// The screen's timers, with an SDK login that never comes back (nothing connects).
struct LoginScreenTest : LoginFlowTest {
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
    EXPECT_EQ(lm::TestKit::frameNameOf(find("loadingIcon")), "loading_action_icon_4.png");
}

TEST_F(LoginScreenTest, TheSdkIsPolledAndTheNoticeCoversASilentSdk) {
    const platform::CallLog& java = platform::JavaSide::instance().log();
    EXPECT_EQ(java.count("loginView"), 1u);
    EXPECT_TRUE(loginLayer()->isScheduled("startLogin"));
    // The answer comes late: the poll picks it up within 0.05 s.
    platform::JavaSide::instance().entry().loginResult(platform::SdkHelper::Script::defaultLogin());
    lm::TestKit::advance(0.06);
    EXPECT_FALSE(loginLayer()->isScheduled("startLogin"));
    EXPECT_EQ(journalCount("login", "event", "login connect"), 1u);
}

TEST_F(LoginScreenTest, NoSdkAnswerIn20SecondsGivesTheNoticeAndRetryRunsTheSdkAgain) {
    lm::TestKit::advance(19.9);
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    lm::TestKit::advance(0.2);
    ASSERT_TRUE(ComDialog::getInstance()->isShown());
    EXPECT_EQ(dialogText(), ResourceLoader::getInstance()->getStringByKey("login_load_tips1"));
    platform::JavaSide::instance().sdk().script().loginAnswers = true;
    ASSERT_TRUE(tapDialogButton(LoginLoadingLayer::kBtnTimeout));
    EXPECT_EQ(platform::JavaSide::instance().log().count("loginView"), 2u);
    ASSERT_TRUE(runUntil(inLobby, 8));
}

TEST_F(LoginScreenTest, TheBackKeyQuits) {
    lm::TestKit::pressBack();
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
}

}  // namespace

/*
 * Drives the settings dialog, and the help dialog opened from it, with button tags, simulated
 * touches and the back key, and checks what reaches Audio, Settings and the hub. OpenSettings puts
 * a new layer on the fixture's hub and pushes its tag on the layer stack; the two go together, and
 * closing takes both away again. A volume set in one step of a test is the start of the next.
 * Restart shows whether a switch was stored and not just held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/ScrollView.h"
#include "lobby/dialogs/HelpLayer.h"
#include "lobby/dialogs/SettingLayer.h"

namespace {

using lm::TestKit;

class SettingsTest : public lobbytest::LobbyDialogTest {
protected:
    // The settings as a new start reads them from the user-defaults file.
    static Settings* Restart() {
        // The old instance has to go before the reload, and init() then fills the new one, so what
        // a test reads afterwards comes from the stored preferences. A Settings pointer taken
        // before this call is stale; use the one returned.
        Settings::cleanup();
        // EXPECT and not ASSERT: the fatal macros return without a value, so they compile only in
        // functions that return void. The same goes for OpenSettings.
        EXPECT_TRUE(lm::Prefs::instance().reload());
        Settings::getInstance()->init();
        return Settings::getInstance();
    }
    SettingLayer* OpenSettings() {
        SettingLayer* layer = SettingLayer::create();
        EXPECT_NE(layer, nullptr);
        // The number 1030 is both the child's tag and the stack entry pushed next; the back key
        // test finds the layer by it and sees both disappear.
        hub->addChild(layer, 1000, 1030);
        hub->pushLayerStack(1030);
        return layer;
    }
};

// Presses of one button from a starting volume, and the volumes after each press.
struct StepCase {
    const char* name;
    float start;
    int button;
    // One entry for each press, so the length sets how often the button is pressed. A repeated
    // last value, as in 0.1, 0.0, 0.0, checks that a press at the end changes nothing.
    std::vector<float> after;
};

TEST_F(SettingsTest, VolumeStepsLandOnTwoDecimalsAndStopAtTheirEnds) {
    const int MD = SettingLayer::kTagMusicDown, MU = SettingLayer::kTagMusicUp;
    const int ED = SettingLayer::kTagEffectsDown, EU = SettingLayer::kTagEffectsUp;
    // A press moves the volume by 0.1. Near zero the two differ: music goes from 0.05 to 0,
    // effects stay at 0.05. Upwards 0.95 ends at 1.0 and not 1.05. The long runs from 0.7 catch
    // rounding drift, as EXPECT_FLOAT_EQ allows practically no remainder beside an expected 0.
    const std::vector<StepCase> cases = {
        {"music down from 0", 0.0f, MD, {0.0f}},
        {"effects down from 0", 0.0f, ED, {0.0f}},
        {"music down from 0.05", 0.05f, MD, {0.0f}},
        {"effects down from 0.05", 0.05f, ED, {0.05f}},
        {"music down from 0.3", 0.3f, MD, {0.2f, 0.1f, 0.0f, 0.0f}},
        {"effects down from 0.3", 0.3f, ED, {0.2f, 0.1f, 0.0f, 0.0f}},
        {"music down from 0.7", 0.7f, MD, {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}},
        {"effects down from 0.7", 0.7f, ED, {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f}},
        {"music up from 0", 0.0f, MU, {0.1f, 0.2f}},
        {"effects up from 0.05", 0.05f, EU, {0.15f, 0.25f}},
        {"music up from 0.95", 0.95f, MU, {1.0f, 1.0f}},
        {"effects up from 1", 1.0f, EU, {1.0f}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool music = c.button == MD || c.button == MU;
        Audio* audio = Audio::getInstance();
        if (music)
            audio->setMusicVolume(c.start);
        else
            audio->setEffectsVolume(c.start);
        // Opened after the volume is set, and anew for each row, so the layer meets the start
        // value as an existing volume.
        SettingLayer* layer = OpenSettings();
        for (size_t i = 0; i < c.after.size(); ++i) {
            layer->pressButton(c.button);
            const float now = music ? audio->getMusicVolume() : audio->getEffectVolume();
            EXPECT_FLOAT_EQ(now, c.after[i]) << "press " << i + 1;
            EXPECT_FLOAT_EQ(
                layer->getSliderValue(music ? SettingLayer::kTagMusicSlider : SettingLayer::kTagEffectsSlider), now);
        }
        layer->dismiss();
    }
}

TEST_F(SettingsTest, SlidersSetTheirVolumeAsTheyStand) {
    SettingLayer* layer = OpenSettings();
    layer->controlValueChanged(SettingLayer::kTagMusicSlider, 0.05f);
    layer->controlValueChanged(SettingLayer::kTagEffectsSlider, 0.33f);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.05f);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getEffectVolume(), 0.33f);
    // The music one, not the effects one, took the first value.
    layer->pressButton(SettingLayer::kTagMusicDown);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getEffectVolume(), 0.33f);
}

TEST_F(SettingsTest, ASliderFollowsADragAndSetsItsVolume) {
    Audio* audio = Audio::getInstance();
    audio->setMusicVolume(0.5f);
    audio->setEffectsVolume(0.5f);
    SettingLayer* layer = OpenSettings();
    lm::Node* panel = layer->getChildByTag(SettingLayer::kTagPanel);
    struct Case {
        int slider;
        bool music;
    };
    for (const Case& c : {Case{SettingLayer::kTagMusicSlider, true}, Case{SettingLayer::kTagEffectsSlider, false}}) {
        SCOPED_TRACE(c.slider);
        // Read anew in each pass: the first one leaves the music at 1.0, so in the second the
        // untouched volume is 1.0 and no longer 0.5.
        const float before = c.music ? audio->getEffectVolume() : audio->getMusicVolume();
        const lm::Rect box = TestKit::worldBox(panel->getChildByTag(c.slider));
        // Turns a share of the slider's width into a world point at half its height: for a box
        // from x 100 with width 200, 0.4 gives x 180. A share above 1 lies to the right of the
        // box.
        auto at = [&](float share) {
            return lm::Vec2(box.origin.x + share * box.size.width, box.origin.y + box.size.height / 2);
        };
        // Down at 10 %, dragged through 40 % to 80 %: the thumb and the volume follow.
        TestKit::touchBegan(at(0.1f));
        EXPECT_NEAR(c.music ? audio->getMusicVolume() : audio->getEffectVolume(), 0.1f, 1e-4);
        TestKit::touchMoved(at(0.4f));
        EXPECT_NEAR(layer->getSliderValue(c.slider), 0.4f, 1e-4);
        TestKit::touchMoved(at(0.8f));
        TestKit::touchEnded(at(0.8f));
        EXPECT_NEAR(c.music ? audio->getMusicVolume() : audio->getEffectVolume(), 0.8f, 1e-4);
        EXPECT_NEAR(layer->getSliderValue(c.slider), 0.8f, 1e-4);
        // The other volume stays as it was.
        EXPECT_FLOAT_EQ(c.music ? audio->getEffectVolume() : audio->getMusicVolume(), before);
        // A drag past the end stops at 1.
        TestKit::touchBegan(at(0.5f));
        // The touch began on the slider, so it keeps the drag even though 1.3 lies outside its
        // box.
        TestKit::touchMoved(at(1.3f));
        TestKit::touchEnded(at(1.3f));
        EXPECT_FLOAT_EQ(c.music ? audio->getMusicVolume() : audio->getEffectVolume(), 1.0f);
    }
    // A touch beside the sliders moves neither.
    TestKit::touchBegan(lm::Vec2(20, 20));
    TestKit::touchEnded(lm::Vec2(20, 20));
    // Both volumes stand at 1 from the passes above, so a slider that took this touch at a lower
    // value would show.
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->getEffectVolume(), 1.0f);
}

TEST_F(SettingsTest, SwitchesFlipByTouchAndSurviveARestart) {
    ASSERT_TRUE(Settings::getInstance()->getReceiveVoice());
    ASSERT_TRUE(Settings::getInstance()->getReceiveSpeaker());
    SettingLayer* layer = OpenSettings();
    lm::Node* panel = layer->getChildByTag(SettingLayer::kTagPanel);
    TestKit::tapNode(panel->getChildByTag(SettingLayer::kTagVoiceSwitch));
    EXPECT_FALSE(layer->getReceiveVoice());
    EXPECT_TRUE(layer->getReceiveSpeaker());
    EXPECT_EQ(TestKit::frameNameOf(panel->getChildByTag(SettingLayer::kTagVoiceSwitch)), "");
    // Three taps, on to off to on to off: an odd number ends switched, and the way back is used
    // too.
    TestKit::tapNode(panel->getChildByTag(SettingLayer::kTagSpeakerSwitch));
    TestKit::tapNode(panel->getChildByTag(SettingLayer::kTagSpeakerSwitch));
    TestKit::tapNode(panel->getChildByTag(SettingLayer::kTagSpeakerSwitch));
    EXPECT_FALSE(layer->getReceiveSpeaker());
    // A restart reads them back from the user defaults.
    Settings* restarted = Restart();
    EXPECT_FALSE(restarted->getReceiveVoice());
    EXPECT_FALSE(restarted->getReceiveSpeaker());
    layer->dismiss();
    SettingLayer* again = OpenSettings();
    EXPECT_FALSE(again->getReceiveVoice());
    // The opposite change: a switch turned on again has to be stored just as one turned off.
    TestKit::tapNode(again->getChildByTag(SettingLayer::kTagPanel)->getChildByTag(SettingLayer::kTagVoiceSwitch));
    EXPECT_TRUE(Restart()->getReceiveVoice());
}

TEST_F(SettingsTest, HelpOpensOnTheHubAndClosesThroughTheStack) {
    SettingLayer* layer = OpenSettings();
    layer->pressButton(SettingLayer::kTagHelp);
    // The cast gives null for a missing child and for one of another type, so one check covers
    // both.
    HelpLayer* help = dynamic_cast<HelpLayer*>(hub->getChildByTag(1031));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), 1000);
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{1030, 1031}));
    EXPECT_EQ(help->getTab(), 0);
    // Tab 3 shows two pictures, the view at the top of them.
    lm::Node* panel = help->getChildByTag(HelpLayer::kTagPanel);
    TestKit::tapNode(panel->getChildByTag(HelpLayer::kTagFirstTab + 3));
    EXPECT_EQ(help->getTab(), 3);
    EXPECT_FALSE(panel->getChildByTag(HelpLayer::kTagFirstTab + 3)->isVisible());
    EXPECT_TRUE(panel->getChildByTag(HelpLayer::kTagFirstTab)->isVisible());
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(panel->getChildByTag(HelpLayer::kTagScroll));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 2u);
    // The offset places the container's lower edge, so the top shows at view height minus content
    // height: 400 over 1000 would give -600.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, HelpLayer::kViewHeight - view->getContainer()->getContentSize().height);
    help->dismiss();
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{1030}));
    EXPECT_EQ(hub->getChildByTag(1031), nullptr);
    layer->dismiss();
    EXPECT_TRUE(hub->getLayerStack().empty());
}

TEST_F(SettingsTest, TheBackKeyRemovesTheHelpFromTheHubThenTheSettings) {
    SettingLayer* layer = OpenSettings();
    layer->pressButton(SettingLayer::kTagHelp);
    ASSERT_NE(dynamic_cast<HelpLayer*>(hub->getChildByTag(1031)), nullptr);
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    EXPECT_EQ(hub->getChildByTag(1031), nullptr);
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{1030}));
    // The same object as before: the first press leaves the settings layer in place and does not
    // reopen it.
    EXPECT_EQ(hub->getChildByTag(1030), layer);
    hub->onKeyReleased(LobbyLayer::kKeyBack);
    EXPECT_EQ(hub->getChildByTag(1030), nullptr);
    EXPECT_TRUE(hub->getLayerStack().empty());
}

TEST_F(SettingsTest, LikeUsOpensTheLikePage) {
    SettingLayer* layer = OpenSettings();
    layer->pressButton(SettingLayer::kTagLikeUs);
    EXPECT_EQ(JavaCalls("openLikePage"), 1u);
}

}  // namespace

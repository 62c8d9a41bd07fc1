/*
 * Builds a touch-blocking panel of six rows and keeps three places in agreement: the control on
 * screen, the copy held in the layer, and the value in Audio or Settings. A volume change, by drag
 * or step button, goes to Audio first, and what Audio then reports is put back into the slider.
 * The two switches are plain pictures without callbacks, so their presses are found by hit-testing
 * where a touch ends, while the buttons arrive by tag. The switch states have to be loaded before
 * the panel is built, because its pictures are chosen from them.
 */
#include "lobby/dialogs/SettingLayer.h"

#include <cmath>

#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/ColorLayer.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/HelpLayer.h"
#include "lobby/dialogs/VolumeSlider.h"
#include "lobby/hub/LobbyLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Size kSliderSize(260, 20);
constexpr float kStep = 0.1f;

// Rounds to the nearest hundredth, so that float noise does not pile up over repeated steps: 0.7 -
// 0.1 comes out slightly under 0.6 and is brought back to 0.6.
float twoDecimals(float v) { return std::round(v * 100.0f) / 100.0f; }

}  // namespace

// Returns null when init fails, so callers have to check the result or hand it to something that
// accepts null, as the hub's placeDialog does.
SettingLayer* SettingLayer::create() {
    SettingLayer* layer = new SettingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The order matters: dimBehind yields the window size that initPanel centres the panel with, and
// the two switch states pick the pictures initPanel shows.
bool SettingLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("SettingLayer");
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) { onTouchEnded(t); });
    Settings* settings = Settings::getInstance();
    m_receiveVoice = settings->getReceiveVoice();
    m_receiveSpeaker = settings->getReceiveSpeaker();
    initPanel();
    return true;
}

// Draws the fixed part of one row: strip, divider and caption; the controls are added later by
// initPanel at the same y. The divider lies 25 under the row's centre, so the row at 330 has its
// line at 305, above the next row at 275. m_panel must already exist.
void SettingLayer::addRow(float y, const char* key) {
    lm::Sprite* bg = MyGuiUtils::spriteOr("setting_9patch.png", lm::Size(620, 46));
    bg->setAnchorPoint(kMiddle);
    bg->setPosition(m_panel->getContentSize().width / 2, y);
    m_panel->addChild(bg, 1);
    MyGuiUtils::addImageWithFrameName(m_panel, "setting_divide.png",
                                      lm::Vec2(m_panel->getContentSize().width / 2, y - 25), kMiddle, 1, -1);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(50, y), ResourceLoader::getInstance()->getStringByKey(key), 24,
                         lm::Color3(255, 255, 255), kMiddleLeft, -1, 2);
}

void SettingLayer::initPanel() {
    m_panel = MyGuiUtils::spriteOr("dialog_bg.png", lm::Size(680, 420));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    MyGuiUtils::addImageWithFrameName(m_panel, "setting_title.png", lm::Vec2(panel.width / 2, panel.height - 20),
                                      kMiddle, 3, -1);
    // Shared by the close cross and the menu buttons; the tag given to each is what tells them
    // apart in pressButton.
    auto press = [this](lm::Object* sender) { menuCallback(sender); };
    MyGuiUtils::addCloseCross(this, m_panel->getPosition(), panel, press, kTagClose, 20);

    // Row centres in panel coordinates, 55 apart. The two arrays run in parallel, and the controls
    // below take their height from the same entries, so a new row needs a value in both arrays and
    // a new loop bound.
    const float rows[] = {330, 275, 220, 165, 110, 55};
    const char* keys[] = {"setting_bg_music",     "setting_bg_voice", "setting_play_voice",
                          "setting_play_speaker", "setting_help",     "setting_rank_me"};
    for (int i = 0; i < 6; ++i) addRow(rows[i], keys[i]);

    Audio* audio = Audio::getInstance();
    // One entry per volume row: the tags of its two step buttons and slider, its height, and the
    // volume Audio holds now. The loop below builds both rows from it.
    const struct {
        int down, up, slider;
        float y, value;
    } volumes[] = {{kTagMusicDown, kTagMusicUp, kTagMusicSlider, rows[0], audio->getMusicVolume()},
                   {kTagEffectsDown, kTagEffectsUp, kTagEffectsSlider, rows[1], audio->getEffectVolume()}};
    for (const auto& v : volumes) {
        MyGuiUtils::addMenu(m_panel, lm::Vec2(300, v.y),
                            MyGuiUtils::spriteOr("setting_voice_down.png", lm::Size(40, 40)), nullptr, press, v.down,
                            kMiddle, 5);
        if (VolumeSlider* slider = VolumeSlider::create(kSliderSize)) {
            slider->setAnchorPoint(kMiddleLeft);
            slider->setPosition(330, v.y);
            // Copied because the handler runs long after the loop, when v and the table no longer
            // exist.
            const int tag = v.slider;
            slider->addHandler(
                [this, tag](lm::Object* sender, unsigned) {
                    if (VolumeSlider* moved = dynamic_cast<VolumeSlider*>(sender))
                        controlValueChanged(tag, moved->getValue());
                },
                lm::Control::ValueChanged);
            m_panel->addChild(slider, 5, v.slider);
        }
        // The up button stands 30 past the slider's right end: 330 + 260 + 30 = 620.
        MyGuiUtils::addMenu(m_panel, lm::Vec2(330 + kSliderSize.width + 30, v.y),
                            MyGuiUtils::spriteOr("setting_voice_up.png", lm::Size(40, 40)), nullptr, press, v.up,
                            kMiddle, 5);
        // Has to follow addChild, since setSlider looks the slider up in the panel by its tag. It
        // moves the thumb without an event, so opening the dialog does not write the volume back
        // to Audio.
        setSlider(v.slider, v.value);
    }

    // The switches carry a tag but no callback: onTouchEnded finds them by that tag and tests
    // their boxes, and the change methods use it to swap the picture.
    lm::Sprite* voice = MyGuiUtils::spriteOr(switchFrame(m_receiveVoice), lm::Size(90, 36));
    voice->setAnchorPoint(kMiddle);
    voice->setPosition(560, rows[2]);
    m_panel->addChild(voice, 5, kTagVoiceSwitch);
    lm::Sprite* speaker = MyGuiUtils::spriteOr(switchFrame(m_receiveSpeaker), lm::Size(90, 36));
    speaker->setAnchorPoint(kMiddle);
    speaker->setPosition(560, rows[3]);
    m_panel->addChild(speaker, 5, kTagSpeakerSwitch);

    MyGuiUtils::addMenu(m_panel, lm::Vec2(560, rows[4]), MyGuiUtils::spriteOr("setting_btn_in_1.png", lm::Size(60, 40)),
                        lm::Sprite::createWithFrameName("setting_btn_in_2.png"), press, kTagHelp, kMiddle, 5);
    MyGuiUtils::addMenu(m_panel, lm::Vec2(560, rows[5]), MyGuiUtils::spriteOr("setting_btn_in_1.png", lm::Size(60, 40)),
                        lm::Sprite::createWithFrameName("setting_btn_in_2.png"), press, kTagLikeUs, kMiddle, 5);
    // The help row: a touch ending anywhere on it opens the help too.
    m_helpRow = lm::Node::create();
    // An invisible node with the size of a row strip, kept in a member because it has no tag to be
    // found by. The button in the same row also leads to openHelp, which ignores a second call
    // while the help is shown.
    m_helpRow->setContentSize(lm::Size(620, 46));
    m_helpRow->setAnchorPoint(kMiddle);
    m_helpRow->setPosition(panel.width / 2, rows[4]);
    m_panel->addChild(m_helpRow, 0);
}

// Under one step the music goes straight to silence: 0.35 gives 0.25, but 0.05 gives 0.
float SettingLayer::musicDown(float volume) { return volume >= kStep ? twoDecimals(volume - kStep) : 0.0f; }

// Under one step the effects volume stays as it is: 0.05 remains 0.05, where musicDown would give
// 0.
float SettingLayer::effectsDown(float volume) { return volume >= kStep ? twoDecimals(volume - kStep) : volume; }

// Rounds first and then caps at full volume: 0.3 gives 0.4, while 0.95 gives 1.05 and so 1.
float SettingLayer::volumeUp(float volume) {
    const float up = twoDecimals(volume + kStep);
    return up > 1.0f ? 1.0f : up;
}

// Stores the value before looking for the control, so getSliderValue answers even without a panel
// or slider. A tag other than the music slider's lands in the effects field. The slider's setValue
// sends no event, so this cannot loop back into controlValueChanged.
void SettingLayer::setSlider(int tag, float value) {
    (tag == kTagMusicSlider ? m_musicSlider : m_effectsSlider) = value;
    if (!m_panel) return;
    if (VolumeSlider* slider = dynamic_cast<VolumeSlider*>(m_panel->getChildByTag(tag))) slider->setValue(value);
}

float SettingLayer::getSliderValue(int sliderTag) const {
    return sliderTag == kTagMusicSlider ? m_musicSlider : m_effectsSlider;
}

// Runs inside the slider's own touch handling. The volume is read back after it is set, so the
// thumb and the stored copy show what Audio kept, not what was asked for. Other tags are ignored.
void SettingLayer::controlValueChanged(int sliderTag, float value) {
    Audio* audio = Audio::getInstance();
    if (sliderTag == kTagMusicSlider) {
        audio->setMusicVolume(value);
        setSlider(sliderTag, audio->getMusicVolume());
    } else if (sliderTag == kTagEffectsSlider) {
        audio->setEffectsVolume(value);
        setSlider(sliderTag, audio->getEffectVolume());
    }
}

void SettingLayer::menuCallback(lm::Object* sender) {
    if (lm::Node* item = dynamic_cast<lm::Node*>(sender)) pressButton(item->getTag());
}

// A step starts from Audio's present volume and not from the slider's copy, then shows the volume
// Audio reports afterwards. Unknown tags do nothing.
void SettingLayer::pressButton(int tag) {
    Audio* audio = Audio::getInstance();
    switch (tag) {
        case kTagClose:
            // This can destroy the dialog, so no member may be used after it.
            dismiss();
            break;
        case kTagHelp:
            openHelp();
            break;
        case kTagLikeUs:
            CppCallJava::getInstance()->openFBLikePage();
            break;
        case kTagMusicDown:
            audio->setMusicVolume(musicDown(audio->getMusicVolume()));
            setSlider(kTagMusicSlider, audio->getMusicVolume());
            break;
        case kTagMusicUp:
            audio->setMusicVolume(volumeUp(audio->getMusicVolume()));
            setSlider(kTagMusicSlider, audio->getMusicVolume());
            break;
        case kTagEffectsDown:
            audio->setEffectsVolume(effectsDown(audio->getEffectVolume()));
            setSlider(kTagEffectsSlider, audio->getEffectVolume());
            break;
        case kTagEffectsUp:
            audio->setEffectsVolume(volumeUp(audio->getEffectVolume()));
            setSlider(kTagEffectsSlider, audio->getEffectVolume());
            break;
        default:
            break;
    }
}

// Flips the state, hands it to Settings at once, and then changes the picture. The state changes
// even if the sprite is not found.
void SettingLayer::changeVoiceState() {
    m_receiveVoice = !m_receiveVoice;
    Settings::getInstance()->setReceiveVoice(m_receiveVoice);
    if (lm::Sprite* s = dynamic_cast<lm::Sprite*>(m_panel->getChildByTag(kTagVoiceSwitch)))
        s->setSpriteFrame(switchFrame(m_receiveVoice));
}

void SettingLayer::changeSpeakerState() {
    m_receiveSpeaker = !m_receiveSpeaker;
    Settings::getInstance()->setReceiveSpeaker(m_receiveSpeaker);
    if (lm::Sprite* s = dynamic_cast<lm::Sprite*>(m_panel->getChildByTag(kTagSpeakerSwitch)))
        s->setSpriteFrame(switchFrame(m_receiveSpeaker));
}

// The children's boxes are in panel space, so the touch is converted before it is tested. The
// first box that holds the point wins, and a touch that ends outside all three does nothing.
void SettingLayer::onTouchEnded(const lm::Touch& touch) {
    const lm::Vec2 p = m_panel->toLocal(touch.getLocation());
    auto inside = [&](lm::Node* node) { return node && node->getBoundingBox().containsPoint(p); };
    if (inside(m_panel->getChildByTag(kTagVoiceSwitch))) {
        changeVoiceState();
    } else if (inside(m_panel->getChildByTag(kTagSpeakerSwitch))) {
        changeSpeakerState();
    } else if (inside(m_helpRow)) {
        openHelp();
    }
}

// Does nothing without a hub or while a help viewer is already on it.
void SettingLayer::openHelp() {
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub || hub->getChildByTag(kTagHelpLayer)) return;
    // The help sits on the hub, so that the back key closes it there.
    if (HelpLayer* help = HelpLayer::create()) {
        // Adding it under this tag and pushing the same tag belong together: the back key takes
        // the top tag from the stack and removes the hub's child that bears it.
        hub->addChild(help, 1000, kTagHelpLayer);
        hub->pushLayerStack(kTagHelpLayer);
    }
}

// Takes the dialog's tag off the hub's stack if it is on top, then removes the dialog. False
// leaves the user bar as it is, for nothing here changes what it shows.
void SettingLayer::dismiss() { LobbyLayer::closeDialog(this, false); }

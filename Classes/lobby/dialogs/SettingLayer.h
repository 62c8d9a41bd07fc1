#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm

// The settings dialog (tag 1030 on the hub): music and effects volume by slider (208 and
// 209 follow a touch) and by steps of 0.1, the voice and loudspeaker switches, the help
// viewer and the like page.
class SettingLayer : public lm::Layer {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagClose = 200;
    static constexpr int kTagHelp = 201;
    static constexpr int kTagVoiceSwitch = 202;
    static constexpr int kTagSpeakerSwitch = 203;
    static constexpr int kTagMusicDown = 204;
    static constexpr int kTagMusicUp = 205;
    static constexpr int kTagEffectsDown = 206;
    static constexpr int kTagEffectsUp = 207;
    static constexpr int kTagMusicSlider = 208;
    static constexpr int kTagEffectsSlider = 209;
    static constexpr int kTagLikeUs = 210;
    // The help viewer on the hub.
    static constexpr int kTagHelpLayer = 1031;

    static SettingLayer* create();
    bool init() override;
    const char* typeName() const override { return "SettingLayer"; }

    void dismiss();
    // The buttons, by the pressed item's tag.
    void menuCallback(lm::Object* sender);
    void pressButton(int tag);
    // A slider moved to the value (0 to 1).
    void controlValueChanged(int sliderTag, float value);
    float getSliderValue(int sliderTag) const;
    void changeVoiceState();
    void changeSpeakerState();
    bool getReceiveVoice() const { return m_receiveVoice; }
    bool getReceiveSpeaker() const { return m_receiveSpeaker; }

    // One press of a step button; volumes stay on two decimals so that steps do not drift.
    static float musicDown(float volume);
    static float effectsDown(float volume);
    static float volumeUp(float volume);

private:
    SettingLayer() = default;
    void onTouchEnded(const lm::Touch& touch);
    void initPanel();
    void addRow(float y, const char* key);
    void setSlider(int tag, float value);
    void openHelp();
    static const char* switchFrame(bool on) { return on ? "setting_switch_on.png" : "setting_switch_off.png"; }

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    bool m_receiveVoice = true;
    bool m_receiveSpeaker = true;
    float m_musicSlider = 0;
    float m_effectsSlider = 0;
    lm::Node* m_panel = nullptr;
    lm::Node* m_helpRow = nullptr;
};

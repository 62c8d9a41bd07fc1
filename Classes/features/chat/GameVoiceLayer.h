#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

class VoiceOverlayOwner;

// The full-screen overlay while a voice message records: a microphone and the seconds
// 1 to 4; the fifth tick ends the recording, sends it and shows the time limit. It
// swallows every touch. Its owner removes it when the finger is lifted.
class GameVoiceLayer : public lm::Layer {
public:
    enum { kTagBg = 101, kTagMic = 102, kTagSeconds = 103, kTagLimit = 104, kTagLimitText = 105 };
    static constexpr int kLastCount = 3;  // the tick after 4 seconds ends the recording

    static GameVoiceLayer* create();
    bool init() override;
    ~GameVoiceLayer() override;
    const char* typeName() const override { return "GameVoiceLayer"; }

    virtual VoiceOverlayOwner* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(VoiceOverlayOwner* owner) { m_parentLayer = owner; }

    void displaySpeakResult(float dt);
    void dismiss() { removeFromParent(); }
    int getSecondCount() const { return m_count; }

private:
    GameVoiceLayer() = default;
    void initBackgroundBg();

    VoiceOverlayOwner* m_parentLayer = nullptr;
    lm::Size m_screen;
    lm::Size m_bgSize;
    int m_count = 0;
};

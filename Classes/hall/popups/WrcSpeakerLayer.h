#pragma once

#include "features/speaker/SpeakerBar.h"

class WrcGameLayer;

// The hall's loudspeaker bar: the latest loudspeaker line; a tap opens the input that
// sends a paid line. No task line and no tick.
class WrcSpeakerLayer : public SpeakerBar {
public:
    static constexpr float kWidth = 520;
    static constexpr float kLeft = 88;

    static WrcSpeakerLayer* create();
    const char* typeName() const override { return "WrcSpeakerLayer"; }

    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

protected:
    WrcSpeakerLayer() : SpeakerBar(kWidth, kWidth - 80) {}
    bool init() override;
    Rules rules() const override;
    void sendGameRequest() override;
    void toast(const std::string& text, float size) override;
    void goldShortage(const std::string& text) override;

private:
    WrcGameLayer* m_parentLayer = nullptr;
};

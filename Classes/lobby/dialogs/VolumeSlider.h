#pragma once

#include "lm/Control.h"

namespace lm {
class Sprite;
class Touch;
}  // namespace lm

// The settings' horizontal volume slider: a track and a thumb; a touch on it takes the
// thumb to the finger and a drag follows it, the value (0 to 1) running with the thumb
// along the track. Each change by touch is a ValueChanged event.
class VolumeSlider : public lm::Control {
public:
    static VolumeSlider* create(const lm::Size& size);

    // Moves the thumb without an event.
    void setValue(float value);
    float getValue() const { return m_value; }
    lm::Sprite* getThumb() const { return m_thumb; }
    const char* typeName() const override { return "VolumeSlider"; }

protected:
    VolumeSlider() = default;
    bool initSlider(const lm::Size& size);
    bool onTouchBegan(const lm::Touch& touch) override;
    void onTouchMoved(const lm::Touch& touch) override;
    void onTouchEnded(const lm::Touch& touch) override;

private:
    void follow(const lm::Touch& touch);

    float m_value = 0;
    lm::Sprite* m_thumb = nullptr;
};

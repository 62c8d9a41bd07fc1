/*
 * Turns a touch position into a value from 0 to 1 and keeps the thumb at the matching place on the
 * track. The three touch methods all go through follow, which lets setValue clamp and store the
 * value and then sends the event if the stored value changed. Calls to setValue from outside skip
 * that event, so a listener may set the slider from its own handler.
 */
#include "lobby/dialogs/VolumeSlider.h"

#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "utils/MyGuiUtils.h"

VolumeSlider* VolumeSlider::create(const lm::Size& size) {
    VolumeSlider* slider = new VolumeSlider();
    if (!slider->initSlider(size)) {
        slider->release();
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool VolumeSlider::initSlider(const lm::Size& size) {
    if (!lm::Control::init()) return false;
    setContentSize(size);
    lm::Sprite* track = MyGuiUtils::spriteOr("setting_slider_bg.png", size);
    track->setAnchorPoint(lm::Vec2(0, 0.5f));
    track->setPosition(0, size.height / 2);
    // Stretches the picture to the slider's width: a 130 wide picture on a 260 wide slider gets
    // scale 2. A picture without width keeps scale 1, which avoids a division by zero.
    track->setScaleX(track->getContentSize().width > 0 ? size.width / track->getContentSize().width : 1);
    addChild(track, 0);
    m_thumb = MyGuiUtils::spriteOr("setting_slider_thumb.png", lm::Size(24, 24));
    m_thumb->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    addChild(m_thumb, 1, 1);
    // Needs the content size and the thumb, so it comes last.
    setValue(0);
    return true;
}

// Clamps, stores and places the thumb: 0.25 on a slider 260 wide puts it at x 65.
void VolumeSlider::setValue(float value) {
    if (!(value >= 0)) value = 0;  // NaN too
    if (value > 1) value = 1;
    m_value = value;
    m_thumb->setPosition(value * getContentSize().width, getContentSize().height / 2);
}

bool VolumeSlider::onTouchBegan(const lm::Touch& touch) {
    if (!canTakeTouch()) return false;
    // The thumb stands half out at both ends: touches there count too.
    const lm::Vec2 p = getTouchLocation(touch);
    // The margin is half the thumb. With a 24 x 24 thumb on a 260 x 20 slider, x from -12 to 272
    // and y from -12 to 32 are accepted.
    const float wx = m_thumb->getContentSize().width / 2, wy = m_thumb->getContentSize().height / 2;
    const lm::Size s = getContentSize();
    if (p.x < -wx || p.x > s.width + wx || p.y < -wy || p.y > s.height + wy) return false;
    setSelected(true);
    follow(touch);
    return true;
}

void VolumeSlider::onTouchMoved(const lm::Touch& touch) { follow(touch); }

void VolumeSlider::onTouchEnded(const lm::Touch& touch) {
    follow(touch);
    setSelected(false);
}

// The comparison uses the clamped value, so a drag past the end reports once and then stays quiet:
// x 312 on a width of 260 gives 1.2, stored as 1, and going further changes nothing.
void VolumeSlider::follow(const lm::Touch& touch) {
    const float width = getContentSize().width;
    const float value = width > 0 ? getTouchLocation(touch).x / width : 0;
    const float before = m_value;
    setValue(value);
    if (m_value != before) sendActionsForControlEvents(ValueChanged);
}

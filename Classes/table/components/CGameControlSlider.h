/*
 * Keeps two sets of limits for the slider: the full range fixes how a value maps to the thumb's
 * height, while the allowed range narrows what a drag can reach. Setting either bound of the full
 * range resets the allowed range, so the bounds go first and the allowed limits after them.
 * Instances come from create(), since the constructor is protected.
 */
#pragma once

#include <string>

#include "lm/Control.h"

namespace lm {
class Sprite;
}

// The raise panel's vertical slider: the track runs upward from the bottom,
// the value follows the thumb linearly between the minimum and maximum, and a
// tip beside the thumb carries the amount (one tip at the maximum, another
// below it).
class CGameControlSlider : public lm::Control {
public:
    static CGameControlSlider* create();
    static CGameControlSlider* create(const std::string& bg, const std::string& progress, const std::string& thumb);
    static CGameControlSlider* create(const std::string& bg, const std::string& progress, const std::string& thumb,
                                      const std::string& selectedThumb);

    // Clamps to the full range, so code may set a value that a drag could not reach.
    void setValue(float v);
    float getValue() const { return m_value; }
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float getMinimumValue() const { return m_min; }
    float getMaximumValue() const { return m_max; }
    // Leaves the current value alone; the new limit first shows at the next drag.
    void setMinimumAllowedValue(float v) { m_minAllowed = v; }
    void setMaximumAllowedValue(float v) { m_maxAllowed = v; }
    // Exact comparison works for clamped values, because setValue() then stores m_max itself.
    bool isValueMax() const { return m_value == m_max; }
    // Replaces only the amount drawn in the tip; the slider's value does not follow it.
    void setJZGold(long long amount);
    void setEnabled(bool on) override;

    float getTrackHeight() const { return m_trackHeight; }
    lm::Sprite* getThumb() const { return m_thumb; }
    lm::Sprite* getSelectedThumb() const { return m_selThumb; }
    lm::Sprite* getProgress() const { return m_progress; }
    lm::Sprite* getMaxTip() const { return m_tipMax; }
    lm::Sprite* getTip() const { return m_tip; }
    lm::Sprite* getAmountHolder() const { return m_holder; }
    const char* typeName() const override { return "CGameControlSlider"; }

protected:
    CGameControlSlider() = default;
    ~CGameControlSlider() override;
    bool initSlider(const std::string& bg, const std::string& progress, const std::string& thumb,
                    const std::string& selectedThumb);
    bool onTouchBegan(const lm::Touch& t) override;
    void onTouchMoved(const lm::Touch& t) override;
    void onTouchEnded(const lm::Touch& t) override;
    void onTouchCancelled(const lm::Touch& t) override;

private:
    void layout();
    float valueForY(float y) const;
    void dragTo(const lm::Touch& t);

    float m_value = 0, m_min = 0, m_max = 1, m_minAllowed = 0, m_maxAllowed = 1;
    lm::Sprite* m_thumb = nullptr;
    lm::Sprite* m_selThumb = nullptr;
    lm::Sprite* m_progress = nullptr;
    lm::Sprite* m_bg = nullptr;
    // Not retained, unlike the four sprites above: these live as long as the node tree holds them.
    lm::Sprite* m_tipMax = nullptr;
    lm::Sprite* m_tip = nullptr;
    lm::Sprite* m_holder = nullptr;
    // The distance the thumb can travel, not the height of the background.
    float m_trackHeight = 0;
    float m_progressFullH = 0;
};

#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Touch;
}
class DravoGameLayer;
class GameDJData;

// The see-through target choice (the table's tag 82): a dark overlay marking
// every other seat in the hand that may still be seen through. A seat pressed
// and released on itself asks for one of its two cards at random; any tap
// closes the overlay. The marks are those of the moment it opened.
class GameDJTSMode : public lm::Layer {
public:
    static constexpr int kTag = 82;
    static constexpr int kViews = 9;
    static constexpr int kTagMark = 10;   // + view: the pulsing ring
    static constexpr int kTagArrow = 20;  // + view: the bouncing arrow

    static GameDJTSMode* create(DravoGameLayer* parent);
    bool init() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // The request for the seat at view v (after the checks and the cost rule).
    void selectPlayer(int view);
    // Forgets tag 82 on the table's stack and leaves.
    void dismiss();

    bool isSelectable(int view) const { return view >= 0 && view < kViews && m_selectable[view]; }
    const lm::Rect& getSeatRect(int view) const { return m_rect[view >= 0 && view < kViews ? view : 0]; }
    const char* typeName() const override { return "GameDJTSMode"; }

protected:
    GameDJTSMode() = default;

private:
    void initBg();
    void initTSPlayer();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    DravoGameLayer* m_parentLayer = nullptr;
    int m_seatCount = 0;
    GameDJData* m_data = nullptr;
    bool m_selectable[kViews] = {};
    bool m_pressed[kViews] = {};
    lm::Rect m_rect[kViews];
};

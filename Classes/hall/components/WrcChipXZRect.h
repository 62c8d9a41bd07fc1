#pragma once

#include <vector>

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;
namespace lm {
class Menu;
class MenuItem;
class Object;
}  // namespace lm

// The touch layer of the seven betting areas painted on the desk: a tap
// places one chip of the chosen value on its area within the usable gold and
// the area's limit. It shows each area's label and payout ratio and lights
// the winning areas at the round's end. Child tag 15.
class WrcChipXZRect : public lm::Node {
public:
    enum {
        kTagMenu = 1,
        kTagLightBase = 10,  // + area
        kTagLabelBase = 20,
        kTagRatioBase = 30,
        kTagItemBase = 50,
    };
    static constexpr int kBlinks = 8;

    static WrcChipXZRect* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    void initXZRectMenu();
    void initXZRectInfo();
    // On the game configuration: the two side labels by their kinds and the seven ratios.
    void gameEnterInit();
    void setXZRectWinType(int area, int kind);
    void setXZRectRatio(int area, float ratio);
    // The ratio's integer part as "%d".
    static std::string getRatioNum(float ratio);
    // The area tap, from the touch item of the area.
    void XZMenuCallBack(lm::Object* item);
    // The round's end: the areas I won blink, and the win or lose sound.
    void gameEndWinLight();
    void XZRectLightStart(int area);
    void nodeClear(lm::Node* node);

    lm::Menu* getMenu() const { return m_menu; }
    // The touch items of an area (two for areas 0, 2, 3 and 6).
    std::vector<lm::MenuItem*> getAreaItems(int area) const;
    int getBlinkCount(int area) const;
    const char* typeName() const override { return "WrcChipXZRect"; }

protected:
    WrcChipXZRect() = default;

private:
    void XZRectLightRun(int area);

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Vec2 m_centre;
    int m_blinks[7] = {};
    lm::Menu* m_menu = nullptr;
};

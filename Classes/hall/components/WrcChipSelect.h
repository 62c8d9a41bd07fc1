#pragma once

#include "hall/logic/WrcConst.h"
#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;
namespace lm {
class Menu;
class MenuItem;
class Sprite;
}  // namespace lm

// The row of five chip buttons under the desk with the configuration's chip
// values; the chosen chip stands out and blinks while betting is open, and
// chips can be chosen only then. Child tag 25.
class WrcChipSelect : public lm::Node {
public:
    enum {
        kTagChipBase = 10,  // + button
        kTagLight = 50,
        kTagItemBase = 100,
        kTagMenu = 200,
    };
    static constexpr int kStartIndex = 2;

    static WrcChipSelect* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    int getCurSlelectChipIndx() const { return m_current; }
    void setCurSlelectChipIndx(int index) { m_current = index; }

    void initAllChip();
    // On the game configuration: each button shows the picture of its value.
    void gameEnterInit();
    // From the touch item 100 + index; the current chip again is silent.
    void selectChipIndx(int index);
    // The home place of a button (where a bet chip starts its flight).
    lm::Vec2 getSelectChipPoint(int index) const;
    void setSelectMode(bool on);
    void setChipSelectPostion();
    void setChipNonePostion();
    void setChipLight(bool on);

    lm::Menu* getMenu() const { return m_menu; }
    lm::MenuItem* getChipItem(int index) const;
    lm::Sprite* getChip(int index) const;
    lm::Vec2 getCurrentPlace(int index) const;
    int getSideMark(int index) const;
    bool isSelectMode() const { return m_selectMode; }
    const char* typeName() const override { return "WrcChipSelect"; }

protected:
    WrcChipSelect() = default;

private:
    static bool validIndex(int index) { return index >= 0 && index < kWrcChipCount; }
    void placeChip(int index, lm::Sprite* chip);

    WrcGameLayer* m_parentLayer = nullptr;
    int m_current = kStartIndex;
    lm::Size m_visible;
    lm::Vec2 m_home[kWrcChipCount];
    lm::Vec2 m_place[kWrcChipCount];
    int m_mark[kWrcChipCount] = {};
    lm::Menu* m_menu = nullptr;
    bool m_selectMode = false;
};

#pragma once

#include "lm/Node.h"

namespace lm {
class Menu;
class MenuItem;
class Object;
}  // namespace lm
class DravoGameLayer;

// A small gift button beside each occupied seat but the local player's; it opens the
// present chooser for that player.
class CGamePlayerGiftMenu : public lm::Node {
public:
    static constexpr int kTag = 47;
    static constexpr int kZOrder = 11;
    static constexpr int kItemTag0 = 10;  // + view
    static constexpr int kViews = 9;
    static constexpr float kOffset = 41;

    static CGamePlayerGiftMenu* create();
    bool init() override;
    const char* typeName() const override { return "CGamePlayerGiftMenu"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // At the table login, a sit-down and a status change. View 0 is left as it is.
    void refreashMenuPosition();
    void setMenuVisible(int view, bool visible);
    // Hides all nine (desk clear).
    void clean();
    void requestPlayerGift(lm::Object* item);
    lm::MenuItem* getItem(int view) const;
    lm::Menu* getMenu() const { return m_menu; }
    // Whether the seat of a view lies on the right-hand side at that seat count.
    static bool isRightSeat(int view, int seatCount);

private:
    CGamePlayerGiftMenu() = default;

    DravoGameLayer* m_parentLayer = nullptr;
    lm::MenuItem* m_items[kViews] = {};
    lm::Menu* m_menu = nullptr;
};

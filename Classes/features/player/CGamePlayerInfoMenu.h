#pragma once

#include "lm/Node.h"

namespace lm {
class MenuItem;
class Object;
}  // namespace lm
class DravoGameLayer;

// Nine invisible buttons over the seats: a tap asks the lobby for that player's profile,
// which opens the player card.
class CGamePlayerInfoMenu : public lm::Node {
public:
    static constexpr int kTag = 6;
    static constexpr int kZOrder = 7;
    static constexpr int kItemTag0 = 10;  // + view
    static constexpr int kViews = 9;
    static constexpr float kItemWidth = 82, kItemHeight = 106;

    static CGamePlayerInfoMenu* create();
    bool init() override;
    ~CGamePlayerInfoMenu() override;
    const char* typeName() const override { return "CGamePlayerInfoMenu"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // Places each item on its seat; only the table's seats are shown (the table login).
    void refreashMenuPosition();
    void requestPlayerInfo(lm::Object* item);
    void playerInfoNotice(lm::Object* message);
    lm::MenuItem* getItem(int view) const;

private:
    CGamePlayerInfoMenu() = default;

    DravoGameLayer* m_parentLayer = nullptr;
    lm::MenuItem* m_items[kViews] = {};
};

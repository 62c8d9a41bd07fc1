#pragma once

#include "table/logic/CGameHeart.h"

class WrcGameLayer;

// The hall's keep-alive: the table's heartbeat node with the hall's request
// 100 as its sender; its failure shows the hall layer's game-close dialog.
class WrcHeart : public CGameHeart {
public:
    static WrcHeart* create();
    bool init() override;
    void setParentLayer(WrcGameLayer* layer);
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    const char* typeName() const override { return "WrcHeart"; }

    // The hall's keep-alive request with the session key, through the session.
    static bool sendHallHeart();

private:
    WrcHeart() = default;
    WrcGameLayer* m_parentLayer = nullptr;
};

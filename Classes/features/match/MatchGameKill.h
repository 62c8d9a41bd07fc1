#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

class DravoGameLayer;

// The bounty of a knock-out at a tournament table: two blades close on the winner's seat, the
// emblem and the bounty figure rise there and fly to the top-right corner; gone after 3.2 s.
class MatchGameKill : public lm::Node {
public:
    static constexpr int kTagFigure = 5;
    static constexpr float kLifeTime = 3.2f;

    static MatchGameKill* create();
    bool init() override;
    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    void start(int view, int bounty);
    void goldDisplay();
    void dismiss();
    void fireDisplay() {}
    int getBounty() const { return m_bounty; }
    const char* typeName() const override { return "MatchGameKill"; }

private:
    DravoGameLayer* m_parentLayer = nullptr;
    int32_t m_bounty = 0;
    lm::Vec2 m_pos;
};

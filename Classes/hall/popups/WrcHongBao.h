#pragma once

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;
namespace lm {
class Sprite;
}  // namespace lm

// The red-packet animation (child tag 55 of the hall layer): the packet drops in, bursts
// into three pieces, and a coin flies off to the desk; at its end the hall layer plays
// the next announced packet (hongBaoDisOK).
class WrcHongBao : public lm::Node {
public:
    enum { kTagPacket = 10 };
    // From start to actionFinish.
    static constexpr float kPlaySeconds = 0.2f + 0.1f + 0.4f + 0.3f + 0.1f + 0.6f + 0.1f + 0.2f;

    static WrcHongBao* create();
    bool init() override;
    const char* typeName() const override { return "WrcHongBao"; }

    virtual WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    void start();
    void animation1();
    void animation2();
    void actionFinish();
    // Stops its actions and removes its pieces.
    void clear();
    // The animations started (tests and the host's log).
    int getPlays() const { return m_plays; }

protected:
    WrcHongBao() = default;

private:
    lm::Sprite* piece(const char* frame, const lm::Vec2& anchor, const lm::Vec2& at, int z, int tag = -1);

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    int m_plays = 0;
};

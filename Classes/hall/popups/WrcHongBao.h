#pragma once

#include "hall/popups/WrcStandIn.h"

// The red-packet animation (child tag 55). Until it is built: the least
// stand-in, which plays for a fixed time and then tells the hall layer
// (hongBaoDisOK), so notices in a row play one after the other.
class WrcHongBao : public WrcStandIn {
public:
    static constexpr float kPlaySeconds = 2.0f;
    static WrcHongBao* create() { return make<WrcHongBao>("WrcHongBao"); }
    void start();
    int getPlays() const { return m_plays; }
    const char* typeName() const override { return "WrcHongBao"; }

private:
    int m_plays = 0;
};

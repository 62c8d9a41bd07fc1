#pragma once

#include "features/FeatureStandIn.h"

// The rate pop-up (tag 1056). Until it is built: the least dialog.
class RateMeLayer : public FeatureStandIn {
public:
    static RateMeLayer* create() { return make<RateMeLayer>("RateMeLayer"); }
    const char* typeName() const override { return "RateMeLayer"; }
    // 0: opened by the hub, with no owner to call back.
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }

private:
    int m_type = 0;
};

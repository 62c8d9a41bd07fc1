#pragma once

#include "features/FeatureStandIn.h"

// The wheel of fortune (tag 1032). Until it is built: the least dialog; like the real one
// it tells the hub what it won when it goes.
class BigWheelLayer : public FeatureStandIn {
public:
    static BigWheelLayer* create() { return make<BigWheelLayer>("BigWheelLayer"); }
    const char* typeName() const override { return "BigWheelLayer"; }
    ~BigWheelLayer() override;
    void setWonGold(int gold) { m_wonGold = gold; }

private:
    int m_wonGold = 0;
};

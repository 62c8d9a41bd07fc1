#pragma once

#include "features/FeatureStandIn.h"

// The ranking dialog (tag 1020). Until it is built: the least dialog with what the hub calls.
class RankLayer : public FeatureStandIn {
public:
    static RankLayer* create() { return make<RankLayer>("RankLayer"); }
    const char* typeName() const override { return "RankLayer"; }
    void initTopMenu(long tab) { m_tab = tab; }
    long getTab() const { return m_tab; }
    void updateRedPoint() { ++m_redPointUpdates; }
    int getRedPointUpdates() const { return m_redPointUpdates; }

private:
    long m_tab = 0;
    int m_redPointUpdates = 0;
};

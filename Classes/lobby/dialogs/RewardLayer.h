#pragma once

#include "features/FeatureStandIn.h"

// The reward dialog: tasks, VIP, high VIP (tag 1015). Until it is built: the least dialog
// with what the hub and the activity details call.
class RewardLayer : public FeatureStandIn {
public:
    static RewardLayer* create() { return make<RewardLayer>("RewardLayer"); }
    const char* typeName() const override { return "RewardLayer"; }
    void initTopMenu(int tab) { m_tab = tab; }
    int getTab() const { return m_tab; }
    // The red points from UserData.
    void updateRedPoint() { ++m_redPointUpdates; }
    int getRedPointUpdates() const { return m_redPointUpdates; }
    void reNewTableView() {}

private:
    int m_tab = 0;
    int m_redPointUpdates = 0;
};

#pragma once

#include "features/FeatureStandIn.h"

// The lobby settings (tag 1030). Until it is built: the least dialog, named, closing through the hub.
class SettingLayer : public FeatureStandIn {
public:
    static SettingLayer* create() { return make<SettingLayer>("SettingLayer"); }
    const char* typeName() const override { return "SettingLayer"; }
};

#pragma once

#include "features/FeatureStandIn.h"

// The quit pop-up (tag 1055, not on the hub's stack). Until it is built: the least dialog
// that posts the click statistics when it opens and whose quit button ends the app.
class QuitLayer : public FeatureStandIn {
public:
    static constexpr int kQuitTag = 201;

    static QuitLayer* create();
    const char* typeName() const override { return "QuitLayer"; }

private:
    friend class FeatureStandIn;
    QuitLayer() = default;
};

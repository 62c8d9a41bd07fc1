#pragma once

#include <functional>
#include <string>

#include "lm/Layer.h"

// The least pop-up of a table feature that is not built yet (shop, chat,
// slot machine, lottery, cups, tournament screens, bankruptcy relief,
// invitations, player card): a named, touch-swallowing layer with a close
// action. The table layer opens it under the feature's tag.
class TableFeatureStandIn : public lm::Layer {
public:
    static TableFeatureStandIn* create(const std::string& name);
    // Run once when the pop-up closes (the opener forgets its tag).
    void setCloseCallback(std::function<void()> cb) { m_onClose = std::move(cb); }
    void dismiss();
    const char* typeName() const override { return "TableFeatureStandIn"; }

protected:
    TableFeatureStandIn() = default;

private:
    std::function<void()> m_onClose;
};

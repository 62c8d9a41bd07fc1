#pragma once

#include <functional>
#include <string>

#include "lm/Layer.h"

// The shared body of the table's pop-ups that are not built yet (shop, chat,
// slot machine, lottery, cups, tournament screens, bankruptcy relief,
// invitations, player card), each under its own class: a named,
// touch-swallowing layer with a close action. The table layer opens them
// under their tags.
class TableFeatureStandIn : public lm::Layer {
public:
    // Run once when the pop-up closes (the opener forgets its tag).
    void setCloseCallback(std::function<void()> cb) { m_onClose = std::move(cb); }
    void dismiss();
    const char* typeName() const override { return "TableFeatureStandIn"; }

protected:
    TableFeatureStandIn() = default;
    // Builds a pop-up of that class under that name; null when it fails.
    template <class Popup>
    static Popup* make(const std::string& name) {
        Popup* p = new Popup();
        if (!p->initStandIn(name)) {
            p->release();
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    bool initStandIn(const std::string& name);

private:
    std::function<void()> m_onClose;
};

#pragma once

#include <functional>
#include <utility>

#include "features/FeatureStandIn.h"

// The lobby shop (tag 1005 on the hub), also opened over the table. Until it is built:
// the least dialog with what its openers call. With a selector set, its close runs the
// selector, which removes it; else it closes itself.
class ShopLayer : public FeatureStandIn {
public:
    static ShopLayer* create() { return make<ShopLayer>("ShopLayer"); }
    const char* typeName() const override { return "ShopLayer"; }

    // Shows the page of the tab (0 the gem packages).
    void initTopMenu(int tab) { m_tab = tab; }
    int getTab() const { return m_tab; }
    void setSelector(std::function<void()> selector) { m_selector = std::move(selector); }
    // A payment arrived: the lists are asked again.
    void chargeRefresh() { ++m_chargeRefreshes; }
    int getChargeRefreshes() const { return m_chargeRefreshes; }

    void dismiss() override {
        if (!m_selector) {
            FeatureStandIn::dismiss();
            return;
        }
        std::function<void()> selector = m_selector;
        selector();
    }

private:
    int m_tab = 0;
    int m_chargeRefreshes = 0;
    std::function<void()> m_selector;
};

#pragma once

#include "features/FeatureStandIn.h"

// The hall's quick gold shop (tab 0 gold, 1 gems). Until it is built: the least pop-up, named, with a close action.
class WrcShopLayer : public FeatureStandIn {
public:
    static WrcShopLayer* create() { return make<WrcShopLayer>("WrcShopLayer"); }
    static WrcShopLayer* create(int tab) {
        WrcShopLayer* s = create();
        if (s) s->m_tab = tab;
        return s;
    }
    int getTab() const { return m_tab; }
    // The shop's close button runs the selector.
    void setSelector(std::function<void()> cb) { setCloseCallback(std::move(cb)); }
    void updateUserInfoGold(const std::string& gold) { m_gold = gold; }
    void updateUserInfoGem(const std::string& gems) { m_gems = gems; }
    const std::string& getGoldText() const { return m_gold; }
    const std::string& getGemText() const { return m_gems; }
    const char* typeName() const override { return "WrcShopLayer"; }

private:
    int m_tab = 0;
    std::string m_gold;
    std::string m_gems;
};

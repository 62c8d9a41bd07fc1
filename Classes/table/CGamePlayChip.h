#ifndef DRAVO_TABLE_CGAMEPLAYCHIP_H
#define DRAVO_TABLE_CGAMEPLAYCHIP_H

#include <cstdint>

#include "lm/Node.h"

class CGamePlayerManage;

// Placeholder until the chips land: one seat's bet in front of it, kept as a
// number with its view; nothing is drawn or thrown yet.
class CGamePlayChip : public lm::Node {
public:
    static CGamePlayChip* create();

    virtual CGamePlayerManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayerManage* logic) { m_parentLogic = logic; }
    virtual int getPlayerViewID() const { return m_viewId; }
    virtual void setPlayerViewID(int view) { m_viewId = view; }

    void changeViewID(int view) { m_viewId = view; }
    void setGold(int32_t gold) { m_gold = gold; }
    int32_t getGold() const { return m_gold; }
    void throwChip() { m_display = m_gold > 0; }
    void addChip(int32_t gold) {
        m_gold = gold;
        m_display = gold > 0;
    }
    void setDisplay(bool show) { m_display = show; }
    bool isDisplayed() const { return m_display; }
    void clear() {
        m_gold = 0;
        m_display = false;
    }
    const char* typeName() const override { return "CGamePlayChip"; }

private:
    CGamePlayChip() = default;
    CGamePlayerManage* m_parentLogic = nullptr;
    int m_viewId = -1;
    int32_t m_gold = 0;
    bool m_display = false;
};

#endif

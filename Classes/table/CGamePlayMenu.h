#ifndef DRAVO_TABLE_CGAMEPLAYMENU_H
#define DRAVO_TABLE_CGAMEPLAYMENU_H

#include "lm/Node.h"

// Placeholder until the action menu lands: counts the offers of the
// card-change prop button.
class CGamePlayMenu : public lm::Node {
public:
    static CGamePlayMenu* create();
    void displayMenuDJHP() { ++m_djhpShown; }
    int getDJHPShownCount() const { return m_djhpShown; }
    const char* typeName() const override { return "CGamePlayMenu"; }

private:
    CGamePlayMenu() = default;
    int m_djhpShown = 0;
};

#endif

/*
 * Declares the hand type banner, whose create prepares a hidden back and whose startDisplay plays
 * the animation for the stored type. The methods per type can be called alone, but they bring in
 * just the banner; uncovering the back is bgAnima's part.
 */
#pragma once

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class Sprite;
}
class CGamePlayEnd;

// The full-width banner naming the winning hand type (1..10).
class CGamePlayEndWinType : public lm::Node {
public:
    // The holder's tag is used on this node, the star's on the banner picture.
    enum { kTagHolder = 2, kTagStar = 3 };
    static CGamePlayEndWinType* create(CGamePlayEnd* parent, int type);

    virtual CGamePlayEnd* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayEnd* logic) { m_parentLogic = logic; }

    bool init() override;
    // Stores the number only; a banner already shown stays until startDisplay runs again.
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    void startDisplay();
    void bgAnima();
    void singleAnima();
    void dounbleAnima();
    void twoDoubleAnima();
    void threeAnima();
    void shunziAnima();
    void tonghuaAnima();
    void huluAnima();
    void fourAnima();
    void thshunAnima();
    void hjthsAnima();
    // Banner frame of a type; null outside 1..10.
    static const char* bannerFrame(int type);
    lm::Sprite* getBack() const { return m_back; }
    const char* typeName() const override { return "CGamePlayEndWinType"; }

protected:
    CGamePlayEndWinType() = default;

private:
    void bannerAnima(const char* frame);

    CGamePlayEnd* m_parentLogic = nullptr;
    lm::Vec2 m_centre;
    // Null until init has run, and bgAnima uses it untested.
    lm::Sprite* m_back = nullptr;
    int m_type = 0;
};

#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Layer.h"

class DravoGameLayer;

// The cup award screen at a hand's end: the cup turning in its light, the level's stars,
// the cup's name and the gold won. It closes after kLifeSeconds or at the next hand
// (`clear`), and in a normal room the cup then flies to the cup button.
class GameCupLayer : public lm::Layer {
public:
    static constexpr int kTag = 45;
    static constexpr int kZOrder = 32;
    static constexpr int kFirstCup = 1;
    static constexpr int kLastCup = 27;
    static constexpr int kMaxStars = 5;
    static constexpr float kLifeSeconds = 6.f;
    static constexpr float kGoldDelay = 1.f;
    enum {
        kTagBg = 1,
        kTagLight = 2,
        kTagCup = 3,
        kTagName = 4,
        kTagShare = 5,
        kTagGold = 10,
        kTagGoldAmount = 11,
        kTagStar0 = 20,  // 20 + star
    };

    static GameCupLayer* create(int cupId, int gold, int level);
    bool init(int cupId, int gold, int level);
    const char* typeName() const override { return "GameCupLayer"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* p) { m_parentLayer = p; }
    virtual int getCupID() const { return m_cupId; }
    virtual void setCupID(int v) { m_cupId = v; }
    virtual int getCupGold() const { return m_cupGold; }
    virtual void setCupGold(int v) { m_cupGold = v; }
    virtual int getCupLevel() const { return m_cupLevel; }
    virtual void setCupLevel(int v) { m_cupLevel = v; }

    void cupDisplay();
    void goldDisplay();
    void shareFBMenuCallback();
    // Closes the screen; in a normal room the cup flies to its button first.
    void clear();

    // The stars drawn for a level: at most five, none below one.
    static int starsFor(int level);
    // The cup's own frame of that pattern, or the fallback when the sheet has none.
    static std::string cupFrame(const char* pattern, int cupId, const char* fallback);

private:
    GameCupLayer() = default;
    void addGoldLine(float w, float h);

    DravoGameLayer* m_parentLayer = nullptr;
    int m_cupId = 0;
    int m_cupGold = 0;
    int m_cupLevel = 0;
    lm::Size m_visibleSize;
    bool m_cleared = false;
};

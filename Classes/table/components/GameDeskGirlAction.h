#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

class DravoGameLayer;

// The dealer girl above the table, drawn from parts so that eyes, mouth, hands and arm move
// on their own; a short random idle action every 20 to 25 seconds.
class GameDeskGirlAction : public lm::Layer {
public:
    static constexpr int kTag = 1;
    static constexpr int kZOrder = 1;
    static constexpr int kTagBody = 1100, kTagHair = 1101, kTagEyes = 1102, kTagMouth = 1103, kTagHands = 1104,
                         kTagArm = 1105;
    // The flying heart, a child of the table layer.
    static constexpr int kTagHeart = 2, kZHeart = 26;
    static constexpr int kIdleBase = 20, kIdleSpread = 6;

    static GameDeskGirlAction* create();
    bool init() override;
    const char* typeName() const override { return "GameDeskGirlAction"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // One idle action, then the next after 20 + rand % 6 seconds, for ever.
    void startAction();
    void girlAction(int type);
    void nodeClear(lm::Node* node);
    // The seconds until the next idle action, as last drawn.
    int getLastInterval() const { return m_lastInterval; }

private:
    GameDeskGirlAction() = default;
    // Runs the animation on the part after the delay, when both exist.
    void play(int partTag, const char* animation, float delay);
    void flyHeart();

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_screen;
    int m_lastInterval = 0;
};

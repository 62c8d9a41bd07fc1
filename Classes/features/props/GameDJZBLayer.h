#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Sprite;
class Touch;
}  // namespace lm
class DravoGameLayer;
class GameDJData;
class GameDJInfo;

// The divination pop-up (the table's tag 83): a sphere flies from the board's
// next slot to the centre (0.3 s), then the confirmation with its magic circle
// and drifting stars; the use button asks for the coming board cards. Until
// the sphere lands the pop-up has no size, so any release closes it.
class GameDJZBLayer : public lm::Layer {
public:
    static constexpr int kTag = 83;
    static constexpr int kWidth = 484;
    static constexpr int kHeight = 342;
    static constexpr float kAppear = 0.3f;
    static constexpr int kStars = 5, kTagStar = 10;
    static constexpr int kSparks = 3, kTagSpark = 20;
    static constexpr int kTagMenu = 30, kTagUse = 31, kTagClose = 32;
    static constexpr int kTagCircle = 40, kTagGlow = 41, kTagSphere = 42, kTagSphereLight = 43;
    static constexpr int kStarPoints = 16;
    // Where the stars drift to (pop-up coordinates), one picked at random each time.
    static const lm::Vec2 kStarPoint[kStarPoints];

    static GameDJZBLayer* create(DravoGameLayer* parent);
    ~GameDJZBLayer() override;
    bool init() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // The use: refused when used up, else the cost rule; closes.
    void menuZB();
    // Forgets tag 83 on the table's stack and leaves.
    void close();
    // Builds the pop-up around the sphere (the end of the opening).
    void layerDisplay();
    // Sends a star or a spark (by its tag) back to the centre and off again.
    void starNew(lm::Node* node);
    bool isTouchInside(const lm::Touch& touch) const;
    bool isDisplayed() const { return m_displayed; }
    const char* typeName() const override { return "GameDJZBLayer"; }

protected:
    GameDJZBLayer() = default;

private:
    void magicAppear();
    void initBg();
    void initZBCardInfo();
    void initZBCardMenu();
    void initZBMagic();
    void flyStar(lm::Node* star, int index);
    void flySpark(lm::Node* spark, int index);
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    DravoGameLayer* m_parentLayer = nullptr;
    GameDJData* m_data = nullptr;
    GameDJInfo* m_info = nullptr;  // retained while open
    lm::Sprite* m_sphere = nullptr;
    lm::Vec2 m_centre{242, 171};
    lm::Size m_visible;
    bool m_displayed = false;
};

#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Sprite;
class Touch;
}  // namespace lm
class DravoGameLayer;
class GameDJData;
class GameDJInfo;

// The see-through card choice for one target (the table's tag 81): card 0 or
// 1, pressed and released on itself, asks to see that card. The table has its
// opener, but no screen calls it.
class GameDJTSLayer : public lm::Layer {
public:
    static constexpr int kTag = 81;
    static constexpr int kWidth = 482;
    static constexpr int kHeight = 340;
    static constexpr int kTagShadow = 8;

    static GameDJTSLayer* create(int32_t userId);
    ~GameDJTSLayer() override;
    bool init() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    void lookCard(int index);
    void lookCard_0() { lookCard(0); }
    void lookCard_1() { lookCard(1); }
    void cardPressShadow(int index, bool show);
    bool isTouchInside(const lm::Touch& touch) const;
    // Forgets tag 81 on the table's stack and leaves.
    void close();

    int32_t getUserId() const { return m_userId; }
    // In the parent's coordinates.
    lm::Rect getCardRect(int index) const;
    const char* typeName() const override { return "GameDJTSLayer"; }

protected:
    GameDJTSLayer() = default;

private:
    void initBg();
    void initTSCardInfo();
    void initTSCardMenu();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    DravoGameLayer* m_parentLayer = nullptr;
    GameDJData* m_data = nullptr;
    GameDJInfo* m_info = nullptr;  // retained while open
    int32_t m_userId = 0;
    lm::Sprite* m_shadow = nullptr;
    bool m_pressed[2] = {false, false};
};

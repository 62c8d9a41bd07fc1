#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm
class DravoGameLayer;
class LobbyLayer;
class OtherMessagePush;

// The consecutive-login reward pop-up (no tag): five day cards from the pushed settings, ticks
// on the days collected, today's card marked and ringed, and the claim, which goes to the
// screen that opened the pop-up.
class EverydayReward : public lm::Layer {
public:
    enum {
        kTagPanel = 100,
        kTagCard0 = 101,
        kClaimTag = 106,
        kTagGold = 107,
        kTagGoldAmount = 109,
        kTagCaption0 = 110,
        kTagToday = 115,
        kTagTick = 116,
        kTagZhanbu = 121,
        kTagZhanbuCount = 122,
        kTagToushi = 123,
        kTagToushiCount = 124,
        kTagHuanpai = 125,
        kTagHuanpaiCount = 126,
        kTagRing = 127,
    };
    static constexpr int kDays = 5;
    // The gold above which a day shows the big gold picture.
    static constexpr int kBigGold = 2000;

    static EverydayReward* create();
    bool init() override;
    const char* typeName() const override { return "EverydayReward"; }

    virtual LobbyLayer* getLobbyLayer() const { return m_lobby; }
    virtual void setLobbyLayer(LobbyLayer* lobby) { m_lobby = lobby; }
    virtual DravoGameLayer* getGameLayer() const { return m_game; }
    virtual void setGameLayer(DravoGameLayer* game) { m_game = game; }
    // The claim, then the pop-up goes.
    void dismiss(lm::Object* sender);
    bool isTouchInside(const lm::Touch& touch) const;

    // The centre x of day k on the panel.
    static float dayX(int k) { return 88.0f + 120.0f * k; }

private:
    EverydayReward() = default;
    void initBg();
    void initContent();
    void cardBlinkAction(int streak);

    OtherMessagePush* m_push = nullptr;
    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    LobbyLayer* m_lobby = nullptr;
    DravoGameLayer* m_game = nullptr;
};

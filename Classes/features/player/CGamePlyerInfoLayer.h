#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Object;
class Sprite;
class Label;
}  // namespace lm
class DravoGameLayer;
class GetUserInfoRsp;

// The player card opened from a seat: the profile the table logic holds, with quick
// presents and a friend request for another player while the local player sits.
class CGamePlyerInfoLayer : public lm::Layer {
public:
    static constexpr float kWidth = 676, kHeight = 420;
    enum {
        kTagHead = 10,
        kTagVip,
        kTagGender,
        kTagName,
        kTagSign,
        kTagGold,
        kTagGems,
        kTagWinRate,
        kTagDailyWin,
        kTagTitle,
        kTagCupCount,
        kTagCup0 = 30,   // + place, 3 places
        kTagGift0 = 40,  // + present, 5 presents
        kTagGiftCount0 = 50,
        kTagButtons = 60,  // the menu of the buttons
        kTagQuick0 = 100,  // + present
        kTagPresent = 110,
        kTagAddFriend = 111,
        kTagClose = 112,
    };

    static CGamePlyerInfoLayer* create();
    bool init() override;
    const char* typeName() const override { return "CGamePlyerInfoLayer"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual int getSelGift() const { return m_selGift; }
    virtual void setSelGift(int gift) { m_selGift = gift; }

    void close();
    void menuQuickPresent(lm::Object* sender);
    void buyGiftCallBack(lm::Object* sender);
    void menuAddFriend();
    void menuPresent() {}
    // Built, though no button of the card calls it.
    void menuKick();

private:
    CGamePlyerInfoLayer() = default;
    void initBg();
    void initUserHead();
    void initBaseInfo();
    void initCup();
    void initPresent();
    void initTitle();
    void initMenuButton();
    bool isMe() const;
    bool addImageWithFrameName(const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                               int tag = -1);
    lm::Label* addTxT(const std::string& text, const lm::Vec2& pos, float size, const lm::Color3& colour,
                      const lm::Vec2& anchor, int z, int tag = -1);

    DravoGameLayer* m_parentLayer = nullptr;
    int m_selGift = -1;
    const GetUserInfoRsp* m_info = nullptr;
};

#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm
class GetUserInfoRsp;

// Another user's card, opened from the friend list (tag 1012, with the remove or add
// button) or from the rankings (tag 1021, no button). It asks for the user's data itself.
class FriendInfoLayer : public lm::Layer {
public:
    enum {
        kTagBody = 100,
        kTagClose = 200,
        kTagHeadFrame = 101,
        kTagHead = 102,
        kTagRemove = 103,
        kTagNickname = 104,
        kTagVip = 108,
        kTagGold = 111,
        kTagGems = 112,
        kTagLocation = 113,
        kTagSign = 120,
        kTagWinRate = 122,
        kTagDailyWin = 128,
        kTagFigures = 133,
        kTagGender = 134,
        kTagAdd = 135,
        kTagTitle = 137,
        kTagCup0 = 250,
        kTagGift0 = 400,
        kTagGiftCount0 = 500,
    };

    static FriendInfoLayer* create(int userId);
    bool init(int userId);
    ~FriendInfoLayer() override;
    const char* typeName() const override { return "FriendInfoLayer"; }

    virtual lm::Node* getUpLayer() const { return m_upLayer; }
    virtual void setUpLayer(lm::Node* layer) { m_upLayer = layer; }
    // 1: the add button; otherwise the remove button.
    void setStrangerButton(int stranger);
    void menuCallback(lm::Object* sender);
    void dismiss();
    void friendInfoNotice(lm::Object* message);
    int getUserId() const { return m_userId; }
    const GetUserInfoRsp* getUserInfo() const { return m_info; }

private:
    FriendInfoLayer() = default;
    void initFriendInfo();
    void renewFriendInfo();
    void downUserHeadRsp(lm::Node* body);
    // The friend list that opened the card, when it did.
    void refreshOpenerList();

    lm::Size m_winSize;
    lm::Node* m_upLayer = nullptr;
    GetUserInfoRsp* m_info = nullptr;
    int m_userId = 0;
};

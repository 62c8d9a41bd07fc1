/*
 * Keeps the wheel dialog's state and reaches its parts through child tags instead of a member for
 * each node. A WheelSpin member holds the motion, while the layer itself holds the level, the gold
 * won, the request state and the wheel list. Outside code builds it through create(), enters
 * through the public callbacks and reads the state through const getters; the steps of a spin stay
 * private.
 */
#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lobby/dialogs/WheelSpin.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm
class GetWheelListRsp;

// The lobby's wheel of fortune (tag 1032): three paid levels and the free one, a spin that
// turns at once while the server draws, brakes onto the sector it chose and shows the prize.
class BigWheelLayer : public lm::Layer {
public:
    // A name ending in 0 is the first tag of a run, and the distance to the next value is the room
    // it has. kTagTab0 owns 1012 to 1014, one for each paid level, and kTagStar0 owns 1535 to
    // 1541. Lengthening a run means moving the later values up, or a lookup by tag could find the
    // wrong node; kTagCoin0 comes last, so its run can grow.
    enum {
        kTagPulse = 1001,
        kTagBg = 1002,
        kTagPointer = 1003,
        kTagPointerTip = 1004,
        kTagWheel = 1005,
        kTagHighlight = 1006,
        kTagLight = 1007,
        kTagColour = 1008,
        kTagGold = 1009,
        kTagGems = 1010,
        kTagClose = 1011,
        kTagTab0 = 1012,
        kTagFreeOverlay0 = 1015,
        kTagLevelIcon0 = 1018,
        kTagCost0 = 1021,
        kTagSpin = 1024,
        kTagSector0 = 1025,
        kTagPrize0 = 1126,
        kTagEffect0 = 1328,
        kTagEffectBox0 = 1429,
        kTagShop = 1530,
        kTagGlow = 1534,
        kTagStar0 = 1535,
        kTagCountdown = 1542,
        kTagFreeSpin = 1543,
        kTagFirstRun = 1544,
        kTagBigWin = 1545,
        kTagSmallWinBanner = 1546,
        kTagSmallWinRays = 1547,
        kTagSmallWinAmount = 1548,
        kTagCoin0 = 1549,
    };
    // Follows the paid levels 0 to 2, so it has no slot in the runs of three tags: kTagTab0 + 3 is
    // 1015, which is already kTagFreeOverlay0.
    static constexpr int kFreeLevel = 3;
    static constexpr float kTimeOut = 15.0f;
    static constexpr float kLeastFullSpeed = 3.0f;
    static constexpr float kResultPoll = 0.2f;
    static constexpr float kBigWinShown = 4.0f;

    static BigWheelLayer* create();
    bool init() override;
    ~BigWheelLayer() override;
    const char* typeName() const override { return "BigWheelLayer"; }

    void menuCallback(lm::Object* sender);
    void wheelRspNotify(lm::Object* message);
    void CallBackToPay(lm::Object* sender);
    void closeShopLayerCallBack();
    void BigWheelQuitYes(lm::Object* sender);

    int getLevel() const { return m_level; }
    int getGoldWon() const { return m_goldWon; }
    bool getBigAward() const { return m_bigAward; }
    int getRequestState() const { return m_requestState; }
    bool isStop() const { return m_spin.isStop(); }
    const WheelSpin& getSpin() const { return m_spin; }
    // Starts out null, so test the result before using it.
    GetWheelListRsp* getWheelList() const { return m_wheelList; }
    lm::Node* getWheel() const { return getChildByTag(kTagWheel); }

private:
    BigWheelLayer() = default;
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void initBg();
    void initBigWheelLayer();
    void updateWheelInfor(int level);
    void updateConsumeInfo();
    void updateBigWheelInfor();
    void updateCJBtnState(bool enabled);
    void updateCJSpriteState(bool still);
    void updateBGAction(bool running);
    void disBtnAction(int level, bool ready);
    void updateFirstRunMarker(bool shown);
    void listenServerCallBack();
    void callRun();
    void callStop(float delay);
    void stopRun();
    void startStopRun();
    void StopRunEnd();
    void cancelStop();
    void run();
    void startRunTimeOut();
    void jiantouStartAction();
    void jiantouStopAction();
    void jiantouActionCallBack();
    void disWinAction();
    void starActionCallBack();
    void dispBigWin(int amount);
    void disBigSmallWin(int amount);
    void goldActionCallBack(lm::Node* coin);
    void updateFreeBWTime();
    void spinReply(const struct cJSON* root);
    void freeSpinReply(const struct cJSON* root);
    void recordPopup(const char* name, int tag);

    lm::Size m_winSize;
    GetWheelListRsp* m_wheelList = nullptr;
    int m_level = 0;
    int m_goldWon = 0;
    bool m_bigAward = false;
    unsigned m_spinSound = 0;
    int m_requestState = 0;
    int m_touchedTab = 0;
    // Held by value, which is why WheelSpin.h is included in full while GetWheelListRsp is only
    // declared.
    WheelSpin m_spin;
};

#pragma once

#include <memory>
#include <string>

#include "core/AppProperty.h"
#include "features/pay/PayPopupOwner.h"
#include "lm/Layer.h"

namespace lm {
class Touch;
}
enum class PayChannel;

// The bankruptcy relief pop-up (the table's tag 138; the hall's WrcBankruptLayer, 151): a countdown to a
// present of gold, taken when it runs out, and a charge offer of a gem package. The owner
// game layer holds the record it shows and sends the take (1) or the decline (0), which
// goes exactly once per pop-up: the take when the time is up, the decline on close.
class GameBankruptLayer : public lm::Layer {
public:
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 386;
    static constexpr int kTagCountdownCaption = 5;
    static constexpr int kTagClock = 6;
    static constexpr int kTagCountdown = 7;
    static constexpr int kTagPresent = 8;
    static constexpr int kTagOffer = 9;
    static constexpr int kTagChargePrice = 10;
    static constexpr int kTagFirstChargeMark = 11;
    static constexpr int kTagDoubleMark = 12;
    static constexpr int kTagOneTimeMark = 13;
    static constexpr int kTagMenu = 300;
    static constexpr int kTagCharge = 201;
    static constexpr int kTagClose = 200;
    // The pay entry counted when the charge opens the quick-gold shop.
    static constexpr int kPayEntryQuickShop = 9;

    // Reads the owner's stored record; null when init fails or there is no owner.
    static GameBankruptLayer* create(PayPopupOwner* owner);
    ~GameBankruptLayer() override;

    APP_PROPERTY(PayPopupOwner*, m_parentLayer, ParentLayer)
    APP_PROPERTY(int, m_remainTime, RemainTime)
    APP_PROPERTY(int, m_presentGold, PresentGold)
    APP_PROPERTY(int, m_chargeGem, ChargeGem)
    APP_PROPERTY_REF(std::string, m_chargeAmount, ChargeAmount)
    APP_PROPERTY(int, m_firstCharge, FirstCharge)
    APP_PROPERTY(int, m_chargeLevel, ChargeLevel)

public:
    bool init() override;
    void onEnter() override;

    // Takes the relief (1) and closes.
    void menuReceive();
    // Closes: the owner's dialog goes, the decline (0) is sent unless taken, the tag is
    // forgotten and the pop-up leaves its parent.
    void close();
    // The charge button.
    void menuCharge();
    void menuCallBackForGooglePlay();
    void menuCallBackForXsolla();
    void menuCallBackForFormotu();
    // The one-second tick of the countdown.
    void timeRun();

    static std::string formatTime(int seconds);

    bool isReceived() const { return m_received; }
    int getPayLevel() const { return m_payLevel; }
    const std::string& getPkgid() const { return m_pkgid; }
    bool isGoogleOn() const { return m_googleOn; }
    bool isXsollaOn() const { return m_xsollaOn; }
    bool isFortumoOn() const { return m_fortumoOn; }
    const char* typeName() const override { return "GameBankruptLayer"; }

protected:
    GameBankruptLayer() = default;
    bool initWithOwner(PayPopupOwner* owner);
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch&) {}
    void onTouchEnded(const lm::Touch&) {}
    bool isTouchInside(const lm::Touch& touch) const;

private:
    void initBg();
    void initBaseInfo();
    void initSystemPresent();
    void initChargeInfo();
    void startChannel(PayChannel channel);
    bool ownerAlive() const { return m_parentLayer && PayPopupOwner::alive(m_ownerWatch); }

    PayPopupOwner::Watch m_ownerWatch;
    std::string m_pkgid;
    std::string m_svcid;
    std::string m_inapps;
    int m_payLevel = 1;
    bool m_received = false;
    bool m_closed = false;
    // A record with no time left takes the relief once the pop-up is on the screen.
    bool m_takeOnShow = false;
    bool m_googleOn = false;
    bool m_xsollaOn = false;
    bool m_fortumoOn = false;
    // The list buttons' callbacks check it, since the list may outlive the pop-up.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

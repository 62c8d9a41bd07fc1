/*
 * Shows a relief pop-up: free gold that is taken when a countdown ends, beside an offer to buy a
 * gem package. initWithOwner() copies the owner's record and picks the package before init()
 * builds the panel from those fields. After that timeRun() leads to menuReceive(), the close
 * button to close(), and menuCharge() to a quick purchase or a pay channel; starting a payment
 * does not close the pop-up. Both endings meet in close(), which tells the owner if the gold was
 * not taken. The owner may go first, so callbacks ask ownerAlive() before using m_parentLayer.
 */
#include "features/pay/GameBankruptLayer.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "app/VexoUtils.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lobby/shop/PayChannels.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "protocol/GemPackageItem.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "table/wire/GameBankruptData.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kCountdownColor(254, 213, 103);
const char* const kGoldFont = "fonts/game_num_gold_b.fnt";
// Shown while the gem list has no package of the record's level.
const char* const kFallbackPrice = "$0.99";
constexpr int kFallbackGems = 6;
constexpr int kZ = 5;

// An empty list stands for a reply that has not come yet, so callers need no null check, just a
// check of the index.
std::vector<GemPackageItem*> gemPackages() {
    UserData* u = UserData::getInstance();
    return u->gemPackageRsp ? u->gemPackageRsp->getGemPackagesItem() : std::vector<GemPackageItem*>();
}

int payMode() {
    // Before the first pushed settings the pay mode is unknown (-1): no channel is offered.
    UserData* u = UserData::getInstance();
    const int mode = u->otherMessagePush ? u->otherMessagePush->getPayMode() : 0;
    return mode < 0 ? 0 : mode;
}

}  // namespace

GameBankruptLayer* GameBankruptLayer::create(PayPopupOwner* owner) {
    auto* l = new GameBankruptLayer();
    if (!l->initWithOwner(owner)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

GameBankruptLayer::~GameBankruptLayer() = default;

// The fields are filled before init(), because the price, the present, the countdown and the offer
// are drawn from them while the panel is built. Without an owner there is no record to show, and
// creation fails.
bool GameBankruptLayer::initWithOwner(PayPopupOwner* owner) {
    if (!owner) return false;
    m_parentLayer = owner;
    m_ownerWatch = owner->watch();
    const GameBankruptData& record = owner->getBankruptRecord();
    m_remainTime = record.remainingSeconds;
    m_presentGold = record.presentGold;
    // 1-based on the wire; the lowest int32 has no index below it.
    m_chargeLevel = record.chargeLevel > INT32_MIN ? record.chargeLevel - 1 : -1;
    UserData* u = UserData::getInstance();
    m_firstCharge = u->getFirstCharge();
    const std::vector<GemPackageItem*> packages = gemPackages();
    // Level 3 on the wire is index 2 and needs a list of at least three. Level 0 becomes -1 and
    // takes the fallback, as does a level past the end or a list not yet received.
    if (m_chargeLevel >= 0 && static_cast<size_t>(m_chargeLevel) < packages.size()) {
        m_chargeAmount = packages[m_chargeLevel]->getprice();
        m_chargeGem = packages[m_chargeLevel]->getgem();
    } else {
        m_chargeAmount = kFallbackPrice;
        m_chargeGem = kFallbackGems;
        MsgControl::getInstance()->getGemPackages();  // the text shown stays as it is
    }
    return init();
}

bool GameBankruptLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    m_googleOn = m_xsollaOn = m_fortumoOn = false;
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    setPosition((visible.width - kWidth) / 2, (visible.height - kHeight) / 2);
    initBg();
    initBaseInfo();
    initSystemPresent();
    initChargeInfo();
    return true;
}

void GameBankruptLayer::onEnter() {
    lm::Layer::onEnter();
    // Taken on the next frame: the pop-up then stands in its parent, which forgets its tag.
    if (m_takeOnShow) {
        // Cleared before scheduling, so entering the scene again does not ask for a second take.
        m_takeOnShow = false;
        scheduleOnce([this](float) { menuReceive(); }, 0, "take_on_show");
    }
}

bool GameBankruptLayer::onTouchBegan(const lm::Touch&) { return true; }

// The bounding box is measured in the parent's space, so the touch is converted to it; with no
// parent the location is used unconverted.
bool GameBankruptLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

void GameBankruptLayer::initBg() {
    MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                       lm::Rect(16, 16, 48, 48), kBottomLeft, 1, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_pc_title.png", lm::Vec2(305, 305), kMiddleBottom, 2, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_pc_txt_1.png", lm::Vec2(305, 262), kMiddleBottom, 2, -1);
    MyGuiUtils::add9ImageWithFrameName(this, "rank_content_bg.png", lm::Rect(305, 38, 586, 216),
                                       lm::Rect(40, 2, 32, 11), kMiddleBottom, 2, -1);
    MyGuiUtils::addImageWithFrameName(this, "rank_content_line.png", lm::Vec2(305, 146), kMiddleBottom, kZ, -1);
}

void GameBankruptLayer::initBaseInfo() {
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, kZ, kTagMenu);
    lm::SpriteItem* charge = lm::SpriteItem::create(MyGuiUtils::spriteOr("com_btn2_1.png", lm::Size(150, 60)),
                                                    MyGuiUtils::spriteOr("com_btn2_2.png", lm::Size(150, 60)),
                                                    [this](lm::Object*) { menuCharge(); });
    if (charge) {
        charge->setAnchorPoint(kMiddle);
        charge->setPosition(505, 93);
        menu->addChild(charge, 0, kTagCharge);
        // The price centred on the button in a holder a little wider than the text.
        if (lm::Label* price = lm::Label::create(m_chargeAmount, MyGuiUtils::kDefaultFont, 24)) {
            const lm::Size text = price->getContentSize();
            lm::Node* holder = lm::Node::create();
            // A text 60 wide gets a holder of 65. The holder is centred on the button and the text
            // starts at its left edge, so the text sits 2.5 left of the middle.
            holder->setContentSize(lm::Size(text.width + 5, text.height));
            holder->setAnchorPoint(kMiddle);
            const lm::Size button = charge->getContentSize();
            holder->setPosition(button.width / 2, button.height / 2);
            price->setAnchorPoint(kMiddleLeft);
            price->setPosition(0, 13);
            price->setColor(lm::Color3(255, 255, 255));
            holder->addChild(price, 0, kTagChargePrice);
            // Holder and label share one tag at different depths, so looking up the price takes
            // two steps: from the button to the holder, then to the label.
            charge->addChild(holder, 1, kTagChargePrice);
        }
    }
    lm::SpriteItem* closeItem = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
                                                       MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)),
                                                       [this](lm::Object*) { close(); });
    if (closeItem) {
        closeItem->setAnchorPoint(lm::Vec2(1, 1));
        closeItem->setPosition(kWidth - 8, kHeight - 6);
        menu->addChild(closeItem, 0, kTagClose);
    }
}

// Chooses how the free gold will be given: with no time left it sets the flag that onEnter() acts
// on, otherwise it shows the clock and starts a tick each second. It has to run before the pop-up
// enters the scene, or the flag would be missed.
void GameBankruptLayer::initSystemPresent() {
    MyGuiUtils::addImageWithFrameName(this, "game_pc_money.png", lm::Vec2(96, 200), kMiddle, kZ, -1);
    MyGuiUtils::addImageWithFrameName(this, "lob_gold_icon.png", lm::Vec2(172, 200), kMiddleLeft, kZ, -1);
    MyGuiUtils::addLabelBMFont(this, StringFormat::intsert(m_presentGold, 3, ","), kGoldFont, lm::Vec2(200, 200),
                               kMiddleLeft, kZ, kTagPresent);
    if (m_remainTime < 1) {
        // Not from here: the pop-up has no parent yet.
        m_takeOnShow = true;
        return;
    }
    MyGuiUtils::addImageWithFrameName(this, "game_pc_txt_5.png", lm::Vec2(500, 208), kMiddleBottom, kZ,
                                      kTagCountdownCaption);
    MyGuiUtils::addImageWithFrameName(this, "game_pc_clock.png", lm::Vec2(465, 180), kMiddle, kZ, kTagClock);
    MyGuiUtils::addLabel(this, lm::Vec2(486, 180), formatTime(m_remainTime), 20, kCountdownColor, kMiddleLeft,
                         kTagCountdown, kZ);
    startAction(lm::act::forever(lm::act::sequence({lm::act::delay(1), lm::act::call([this] { timeRun(); })})));
}

void GameBankruptLayer::initChargeInfo() {
    if (!MyGuiUtils::addImageWithFrameName(this, "shop_buy_item_3.png", lm::Vec2(96, 93), kMiddle, kZ, -1))
        MyGuiUtils::addImageWithFrameName(this, "default_buy_icon.png", lm::Vec2(96, 93), kMiddle, kZ, -1);
    MyGuiUtils::addImageWithFrameName(this, "lob_gold_icon.png", lm::Vec2(172, 75), kMiddleLeft, kZ, -1);
    // Each gem counts as 10000 gold, so the fallback of 6 gives 60000. The gem count is widened
    // first, as an int product would overflow from 214749 gems on.
    const long long offerGold = static_cast<long long>(m_chargeGem) * 10000;
    lm::BitmapLabel* offer = MyGuiUtils::addLabelBMFont(this, StringFormat::intsert(offerGold, 3, ","), kGoldFont,
                                                        lm::Vec2(200, 75), kMiddleLeft, kZ, kTagOffer);
    if (m_firstCharge) {
        MyGuiUtils::addImageWithFrameName(this, "game_pc_sc.png", lm::Vec2(172, 100), kBottomLeft, kZ,
                                          kTagFirstChargeMark);
        const float width = offer ? offer->getContentSize().width : 0;
        // The figure starts at x 200, so adding its width puts the mark right behind it: a figure
        // 90 wide puts it at 290.
        MyGuiUtils::addImageWithFrameName(this, "game_pc_2bei.png", lm::Vec2(width + 200, 74), kMiddleLeft, kZ,
                                          kTagDoubleMark);
    } else {
        MyGuiUtils::addImageWithFrameName(this, "game_pc_ycxhd.png", lm::Vec2(172, 100), kBottomLeft, kZ,
                                          kTagOneTimeMark);
    }
}

// Minutes are not split into hours: 125 gives 02:05 and 3600 gives 60:00.
std::string GameBankruptLayer::formatTime(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Runs once a second. From 1, the first tick shows 00:00 and the next one takes the gold, so the
// zero stays readable for a second. The countdown goes on while a channel list is open.
void GameBankruptLayer::timeRun() {
    if (m_remainTime < 1) {
        stopAllActions();
        menuReceive();
        return;
    }
    --m_remainTime;
    if (auto* label = dynamic_cast<lm::Label*>(getChildByTag(kTagCountdown)))
        label->setString(formatTime(m_remainTime));
}

// m_received has to be set before close(), which would otherwise also report the gold as not
// taken. With the owner gone nothing is sent, but the pop-up still closes.
void GameBankruptLayer::menuReceive() {
    if (m_received || m_closed) return;
    if (ownerAlive()) m_parentLayer->sendReceiveBankrupt(true);
    m_received = true;
    close();
}

void GameBankruptLayer::close() {
    if (m_closed) return;
    // Set before the calls into the owner, so that a close() reached again through them returns at
    // once.
    m_closed = true;
    stopAllActions();
    retain();  // a button or an action of this pop-up may be running
    if (ownerAlive()) {
        // Also the channel list opened from here.
        m_parentLayer->dialogDismiss();
        if (!m_received) m_parentLayer->sendReceiveBankrupt(false);
        m_parentLayer->cleanGameLayer(m_parentLayer->getBankruptTag());
    }
    // The test covers the case that cleanGameLayer() has already detached the pop-up. The release
    // pairs with the retain above and may destroy the object, so it has to stay the last step.
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

// A user who already holds the gems of the offer is sent to the quick gold purchase; with the
// fallback offer 6 gems are enough. For others a package is chosen and the channels are worked
// out, then either one starts directly or a list is shown.
void GameBankruptLayer::menuCharge() {
    if (!ownerAlive()) return;
    UserData* u = UserData::getInstance();
    if (u->getGem() >= m_chargeGem) {
        DataStatistics::getInstance()->addPayEnterCount(kPayEntryQuickShop);
        m_parentLayer->displayQuickBuyGold(0);
        return;
    }
    // Read again, since the list asked for when the pop-up was made may have arrived by now.
    const std::vector<GemPackageItem*> packages = gemPackages();
    if (m_chargeLevel >= 0 && static_cast<size_t>(m_chargeLevel) < packages.size()) {
        const GemPackageItem* p = packages[m_chargeLevel];
        m_pkgid = p->getpkgid();
        m_svcid = p->getsvcid();
        m_inapps = p->getinapps();
        // Back to counting from 1 for the statistics: index 2 is reported as level 3.
        m_payLevel = m_chargeLevel + 1;
    } else {
        // The deployment's package: its ids are settings, never in the code.
        DravoConfig* config = DravoConfig::getInstance();
        m_pkgid = config->getFallbackPkgid();
        m_svcid = config->getFallbackSvcid();
        m_inapps = config->getFallbackInapps();
        m_payLevel = 1;
    }
    if (m_pkgid.empty()) {
        // Neither the gem list nor the deployment names a package: nothing to buy.
        lm::Journal::instance().record("relief", {{"event", "no package"}, {"level", m_chargeLevel + 1LL}});
        ComToastText::getInstance()->display(ResourceLoader::getInstance()->getStringByKey("shop_buy_fail"), 24);
        return;
    }
    // Worked out from the switches as they are now, so a channel switched off is not offered.
    const PayChoice choice = PayChannels::forShop(payMode(), m_svcid, m_inapps);
    m_googleOn = m_xsollaOn = m_fortumoOn = false;
    for (PayChannel c : choice.channels) {
        m_googleOn = m_googleOn || c == PayChannel::GooglePlay;
        m_xsollaOn = m_xsollaOn || c == PayChannel::Xsolla;
        m_fortumoOn = m_fortumoOn || c == PayChannel::Fortumo;
    }
    if (!choice.showList) {
        startChannel(choice.channels.front());
        return;
    }
    m_parentLayer->displayPaySelDialog(true);
    // The list entries are handed to the owner and could outlast this pop-up. Each holds its own
    // copy of the weak pointer and asks it before touching the pop-up, so a late press does
    // nothing.
    const std::weak_ptr<int> life = m_life;
    for (PayChannel c : choice.channels)
        m_parentLayer->displayPayAddListMenu(
            [this, life, c] {
                if (!life.expired()) startChannel(c);
            },
            PayChannels::listFrame(c, false), PayChannels::listFrame(c, true));
}

void GameBankruptLayer::startChannel(PayChannel channel) {
    switch (channel) {
        case PayChannel::GooglePlay:
            menuCallBackForGooglePlay();
            return;
        case PayChannel::Xsolla:
            menuCallBackForXsolla();
            return;
        case PayChannel::Fortumo:
            menuCallBackForFormotu();
            return;
    }
}

// The choice is counted before the payment is launched, here as in the two methods below, so the
// count covers attempts and not completed purchases.
void GameBankruptLayer::menuCallBackForGooglePlay() {
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(PayChannel::GooglePlay), m_payLevel);
    VexoUtils::getInstance()->fastCharge(m_pkgid, -1);
}

void GameBankruptLayer::menuCallBackForXsolla() {
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(PayChannel::Xsolla), m_payLevel);
    CppCallJava::getInstance()->xsollaPayment(static_cast<int>(UserData::getInstance()->getId()));
}

void GameBankruptLayer::menuCallBackForFormotu() {
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(PayChannel::Fortumo), m_payLevel);
    UserData* u = UserData::getInstance();
    const int userId = static_cast<int>(u->getId());
    // The first-charge state is read afresh here, while m_firstCharge keeps the value the panel
    // was drawn with.
    CppCallJava::getInstance()->fortumoPayment(u->getOrderIDByUserID(userId, -1), m_svcid, m_inapps,
                                               u->getFirstCharge());
}

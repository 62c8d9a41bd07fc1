/*
 * Shows the day's gem sale and starts its payment. init takes over the touches and initBg builds
 * the panel, filled from the gem package reply held in UserData. A press on buy copies the sale's
 * ids from that reply, asks PayChannels which channels the current pay mode allows, then either
 * pays at once or lists the channels in the shared dialog. Both ways end in pay, which hands the
 * order to the channel's own call. The payment calls read the copied ids, so the copy must come
 * first.
 */
#include "lobby/shop/ShopSaleLayer.h"

#include <cstdio>

#include "app/VexoUtils.h"
#include "core/CppCallJava.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lobby/shop/PayChannels.h"
#include "net/DataStatistics.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
constexpr int kZ = 60;
const char* const kPriceFont = "fonts/shop_price_nb.fnt";

// Read afresh at each use and tested for null by every caller, because the reply belongs to
// UserData and not to the pop-up.
const GetGemPackageRsp* gemList() { return UserData::getInstance()->gemPackageRsp; }

lm::SpriteItem* overlayButton(const char* normal, const char* pressed, const char* overlay,
                              lm::MenuItem::Callback callback) {
    // spriteOr gets a 150 by 60 size along with each picture name. The item can still come back
    // null, and both callers test for that before placing it.
    lm::SpriteItem* item =
        lm::SpriteItem::create(MyGuiUtils::spriteOr(normal, lm::Size(150, 60)),
                               MyGuiUtils::spriteOr(pressed, lm::Size(150, 60)), std::move(callback));
    if (!item) return nullptr;
    // With the anchor in the lower left corner, the positions given in initBg are the button's
    // corner, while the caption is centred on half the button's own size.
    item->setAnchorPoint(kBottomLeft);
    const lm::Size size = item->getContentSize();
    MyGuiUtils::addImageWithFrameName(item, overlay, lm::Vec2(size.width / 2, size.height / 2), kMiddle, 1, -1);
    return item;
}
}  // namespace

ShopSaleLayer* ShopSaleLayer::create() {
    auto* l = new ShopSaleLayer();
    if (!l->init()) {
        // A failed init drops the reference that new gave. On success autorelease takes that
        // reference over, so the caller must add the layer to a parent or retain it to keep it.
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool ShopSaleLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("ShopSaleLayer");
    // Nothing under the pop-up receives touches while it is open.
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    // The display size has to be stored before initBg, which centres the panel with it.
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_visibleWidth = visible.width;
    m_visibleHeight = visible.height;
    initBg();
    m_googleOn = m_fortumoOn = false;
    return true;
}

bool ShopSaleLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to that space
    // first; without a parent the raw location is compared.
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

std::string ShopSaleLayer::priceText(float price) {
    // Room for the largest float a reply can give (39 digits), so no price is cut.
    char text[64];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
}

std::string ShopSaleLayer::gemPicture(int gems) {
    // Each upper bound belongs to its own picture: 36 gems give picture 2 and 37 give picture 3.
    // Zero or less, as when no reply is there, gives the default icon.
    if (gems <= 0) return "default_exchange_icon.png";
    if (gems <= 6) return "shop_get_gem_1.png";
    if (gems <= 36) return "shop_get_gem_2.png";
    if (gems <= 72) return "shop_get_gem_3.png";
    if (gems <= 168) return "shop_get_gem_4.png";
    if (gems <= 510) return "shop_get_gem_5.png";
    return "shop_get_gem_6.png";
}

void ShopSaleLayer::initBg() {
    lm::NineSlice* panel = lm::NineSlice::create("com_dialog_bg1.png", lm::Rect(16, 16, 48, 48));
    // Everything below is attached to holder, which is either the nine-slice or the plain node, so
    // the pop-up keeps its texts and buttons even without the background picture.
    lm::Node* holder = panel;
    if (panel) {
        panel->setPreferredSize(lm::Size(480, 290));
    } else {
        // Without its picture the panel keeps its place and size.
        holder = lm::Node::create();
        holder->setContentSize(lm::Size(480, 290));
    }
    holder->setAnchorPoint(kMiddle);
    holder->setPosition(m_visibleWidth / 2, m_visibleHeight / 2);
    addChild(holder, 0, kTagPanel);
    // Offsets count from the panel's lower left corner: at 480 by 290 the badge is centred at
    // (405, 213).
    const lm::Size ps = holder->getContentSize();
    MyGuiUtils::addImageWithFrameName(holder, "today_sale.png", lm::Vec2(105, 90), kBottomLeft, kZ, kTagTitle);
    MyGuiUtils::addImageWithFrameName(holder, "sale.png", lm::Vec2(ps.width / 2 + 165, ps.height / 2 + 68), kMiddle, kZ,
                                      kTagBadge);
    lm::Menu* buyMenu = lm::Menu::create();
    lm::Menu* laterMenu = lm::Menu::create();
    if (buyMenu && laterMenu) {
        // With both menus at the panel's origin, the item positions below are panel coordinates.
        // Each menu shares its tag with the button inside it, so finding a button takes two
        // look-ups: the menu in the panel, then the item in the menu.
        buyMenu->setPosition(0, 0);
        laterMenu->setPosition(0, 0);
        holder->addChild(buyMenu, kZ, kTagBuy);
        holder->addChild(laterMenu, kZ, kTagLater);
        if (lm::SpriteItem* buy = overlayButton("com_btn3_1.png", "com_btn3_2.png", "buy.png",
                                                [this](lm::Object* s) { clickMenuCallBack(s); })) {
            buy->setPosition(50, 20);
            buyMenu->addChild(buy, 0, kTagBuy);
        }
        if (lm::SpriteItem* later =
                overlayButton("com_btn2_1.png", "com_btn2_2.png", "later.png", [this](lm::Object* s) { dismiss(s); })) {
            later->setPosition(280, 20);
            laterMenu->addChild(later, 0, kTagLater);
        }
    }
    MyGuiUtils::addImageWithFrameName(holder, "line.png", lm::Vec2(205, 145), kBottomLeft, kZ, kTagLine);
    const GetGemPackageRsp* list = gemList();
    // Without a reply the panel still opens, showing 0 gems and "$0.00" for both prices.
    gemSaleInfo(holder, list ? list->getsaleGem() : 0, priceText(list ? list->getsaleNowPrice() : 0),
                priceText(list ? list->getsalePrice() : 0));
}

void ShopSaleLayer::gemSaleInfo(lm::Node* panel, int gems, const std::string& first, const std::string& second) {
    // If the pile's picture can't be added, the default icon takes the same place and tag, so a
    // look-up by tag works either way.
    if (!MyGuiUtils::addImageWithFrameName(panel, gemPicture(gems), lm::Vec2(95, 140), kBottomLeft, kZ, kTagGemPicture))
        MyGuiUtils::addImageWithFrameName(panel, "default_exchange_icon.png", lm::Vec2(95, 140), kBottomLeft, kZ,
                                          kTagGemPicture);
    MyGuiUtils::addLabelAtlas(panel, std::to_string(gems), "fonts/shop_gold_num_1.png", 36, 52, '0', lm::Vec2(210, 175),
                              kBottomLeft, kZ, kTagGemCount);
    MyGuiUtils::addLabelBMFont(panel, first, kPriceFont, lm::Vec2(198, 130), kBottomLeft, kZ, kTagNowPrice);
    MyGuiUtils::addLabelBMFont(panel, second, kPriceFont, lm::Vec2(288, 130), kBottomLeft, kZ, kTagPrice);
}

void ShopSaleLayer::clickMenuCallBack(lm::Object*) {
    const GetGemPackageRsp* list = gemList();
    // The ids are kept in members because a channel may be chosen later from the dialog. Without a
    // reply the ids of an earlier press stay.
    if (list) {
        m_salePkgid = list->getsalePkgid();
        m_saleSvcid = list->getsaleSvcid();
        m_saleInapps = list->getsaleInapps();
    }
    const OtherMessagePush* push = UserData::getInstance()->otherMessagePush;
    // From the switches as they are now: a channel switched off since an earlier press
    // is not offered again. A negative pay mode offers none, as in the shop.
    const int payMode = push ? push->getPayMode() : 0;
    const PayChoice choice = PayChannels::forSale(payMode < 0 ? 0 : payMode, m_saleSvcid, m_saleInapps);
    // Cleared before the loop so that the flags describe this press only.
    m_googleOn = m_fortumoOn = false;
    for (PayChannel c : choice.channels) {
        m_googleOn = m_googleOn || c == PayChannel::GooglePlay;
        m_fortumoOn = m_fortumoOn || c == PayChannel::Fortumo;
    }
    // No list is wanted, so the first channel is paid with directly and the dialog is never
    // opened.
    if (!choice.showList) {
        pay(choice.channels.front());
        return;
    }
    ComDialog* dialog = ComDialog::getInstance();
    if (!dialog->display("", 2)) return;
    dialog->setDialogCloseBtn();
    // The dialog lives on the scene and may outlive this pop-up: its buttons then do nothing.
    const std::weak_ptr<int> life = m_life;
    // One entry is added per offered channel, with its normal and pressed frames. Each callback
    // holds its own copy of c, so it pays through the channel it shows.
    for (PayChannel c : choice.channels) {
        dialog->setDialoglistMenu(
            [this, life, c](lm::Object*) {
                // m_life is destroyed with the pop-up, which expires the weak pointer; the test
                // must come before this is used.
                if (!life.expired()) pay(c);
            },
            0, PayChannels::listFrame(c, false), PayChannels::listFrame(c, true));
    }
}

void ShopSaleLayer::pay(PayChannel channel) {
    // Every channel other than Fortumo goes to Google Play.
    if (channel == PayChannel::Fortumo)
        menuCallBackForFormotu(nullptr);
    else
        menuCallBackForGooglePlay(nullptr);
}

void ShopSaleLayer::menuCallBackForGooglePlay(lm::Object*) {
    const GetGemPackageRsp* list = gemList();
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(PayChannel::GooglePlay), kPayLevel);
    // The package id is the one copied at the press, while the sale id is read from the reply now
    // and is 0 without one.
    VexoUtils::getInstance()->fastCharge(m_salePkgid, list ? list->getsaleID() : 0);
}

void ShopSaleLayer::menuCallBackForFormotu(lm::Object*) {
    const GetGemPackageRsp* list = gemList();
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(PayChannel::Fortumo), kPayLevel);
    UserData* u = UserData::getInstance();
    const int saleId = list ? list->getsaleID() : 0;
    // Fortumo gets an order id made from the user's id and the sale id, along with the service id
    // and key copied at the press.
    CppCallJava::getInstance()->fortumoPayment(u->getOrderIDByUserID(static_cast<int>(u->getId()), saleId), m_saleSvcid,
                                               m_saleInapps, u->getFirstCharge());
}

void ShopSaleLayer::dismiss(lm::Object*) {
    // Leaving the parent can drop the last reference, so the extra one keeps the object alive
    // until this method is done.
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

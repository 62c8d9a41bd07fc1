/*
 * Runs the shop dialog: three pages of goods (gems, gold, props) drawn by one table, plus the
 * purchase and payment steps behind them. m_page decides what the table counts and draws, so it is
 * set before a reload. Requests for lists, purchases and exchanges all answer to shopRspNotify,
 * which sorts them by type, updates the lists or balances and redraws. The gem list is shared
 * through UserData, while the gold and prop lists belong to this layer. Goods the user cannot
 * afford, and gem packages themselves, lead through enterPaySel to a payment channel.
 */
#include "lobby/shop/ShopLayer.h"

#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "app/VexoUtils.h"
#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/ActionRunner.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/ColorLayer.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "net/DataStatistics.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/BuyCommodityRsp.h"
#include "protocol/BuyGoldPackageRsp.h"
#include "protocol/CommodityItem.h"
#include "protocol/CommodityObj.h"
#include "protocol/ExchangeGoodsRsp.h"
#include "protocol/GemPackageItem.h"
#include "protocol/GetCommodityRsp.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/GetGoldPackageRsp.h"
#include "protocol/GoldPackageItem.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/MyMenu.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/TableText.h"
#include "utils/WaitingLayer.h"

namespace {

const lm::Color3 kSand(228, 222, 150);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Size kItemSize(220, 124);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// Asks the frame cache before a picture is named, so that the item builders can choose a default
// icon or leave a picture out.
bool hasFrame(const std::string& name) { return lm::FrameCache::instance().getFrame(name) != nullptr; }

std::string grouped(long long n) { return StringFormat::intsert(n, 3, ","); }

// A picture that is there even without its art, so a row keeps its place.
lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag, const lm::Size& fallback = lm::Size(60, 60)) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    if (s) {
        s->setAnchorPoint(anchor);
        s->setPosition(pos);
        parent->addChild(s, z, tag);
    }
    return s;
}

void toast(const std::string& message) { ComToastText::getInstance()->display(message, 24); }

// The shared dialog's one OK button that closes it.
void okDialog(const std::string& message) {
    ComDialog* dialog = ComDialog::getInstance();
    dialog->display(message, 0);
    dialog->setDialogMenu(nullptr, 0, "com_btn3_1.png", "com_btn3_2.png", "com_text_ok.png");
}

}  // namespace

// The shared flag outlives the layer in callbacks that guarded hands out, and tells them when the
// layer has gone. Gem list replies are registered for here by type, before init sends any request.
ShopLayer::ShopLayer() : m_alive(std::make_shared<bool>(true)) {
    MsgControl::getInstance()->regMsgCallback(GetGemPackageRsp::kType, this,
                                              protocol_selector(ShopLayer::shopRspNotify));
}

// Clears the flag first, so a dialog button still holding a guarded callback does nothing from
// here on. The callbacks are taken off before the lists are deleted, since a reply would decode
// into them.
ShopLayer::~ShopLayer() {
    *m_alive = false;
    // Every reply registered for the shop, the gem list's too.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
    delete m_goldList;
    delete m_propList;
}

ShopLayer* ShopLayer::create() {
    ShopLayer* layer = new ShopLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ShopLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("ShopLayer");
    m_winSize = SceneOverlay::dimBehind(this);
    m_origin = lm::Vec2(0, 0);
    lm::TouchListener* listener = lm::TouchListener::create();
    listener->setSwallow(true);
    listener->onBegan = [this](const lm::Touch& t) { return onTouchBegan(t); };
    listener->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);

    // Both lists must exist before requestLists and initShopLayer: the replies decode into them
    // and the page code asks them for their sizes.
    m_goldList = new GetGoldPackageRsp();
    m_propList = new GetCommodityRsp();
    requestLists();
    initShopLayer();
    WaitingLayer::getInstance()->display();
    m_cost = 0;
    m_itemId = 0;
    m_payLevel = 0;
    // Puts its button on the panel, so it has to follow initShopLayer.
    initSaleMenu();
    return true;
}

void ShopLayer::requestLists() {
    MsgControl* control = MsgControl::getInstance();
    control->getCommodity(this, protocol_selector(ShopLayer::shopRspNotify));
    control->getGoldPackages(this, protocol_selector(ShopLayer::shopRspNotify));
}

// For callbacks given to the shared dialog, which can outlive the shop. They capture a bare this,
// so the wrapper holds a weak reference to the flag and runs fn only while the flag still exists
// and is true. The sender is dropped.
std::function<void(lm::Object*)> ShopLayer::guarded(std::function<void()> fn) {
    std::weak_ptr<bool> alive = m_alive;
    return [alive, fn](lm::Object*) {
        std::shared_ptr<bool> live = alive.lock();
        if (live && *live) fn();
    };
}

void ShopLayer::initShopLayer() {
    m_panel = MyGuiUtils::spriteOr("shop_bg.png", lm::Size(700, 440));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    // The panel is anchored at its middle, so half its size leads to the top right corner. With
    // the fallback of 700 by 440 the cross sits 342 right of and 214 above the centre.
    const lm::Vec2 closeAt(m_panel->getPositionX() + panel.width / 2 - 8,
                           m_panel->getPositionY() + panel.height / 2 - 6);
    MyGuiUtils::addMenu(
        this, closeAt, MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
        lm::Sprite::createWithFrameName("dialog_close_2.png"), [this](lm::Object* sender) { shopMenuCallback(sender); },
        kTagClose, lm::Vec2(1, 1), 20);

    // The titles lie at z 60 over the tab pictures at 30, so they stay readable whether or not the
    // tab beneath is shown.
    picture(m_panel, "shop_gem_top.png", lm::Vec2(123, 325), kMiddle, 60, kTagTitleGem);
    picture(m_panel, "shop_gold_top.png", lm::Vec2(123 + 185, 325), kMiddle, 60, kTagTitleGold);
    picture(m_panel, "shop_dj_top.png", lm::Vec2(123 + 370, 325), kMiddle, 60, kTagTitleProps);

    UserData* user = UserData::getInstance();
    lm::Sprite* goldIcon =
        picture(m_panel, "lob_gold_icon.png", lm::Vec2(50, 392), kMiddle, 60, kTagTitleGold, lm::Size(30, 30));
    lm::Sprite* gemIcon =
        picture(m_panel, "lob_dimond_icon.png", lm::Vec2(210, 392), kMiddle, 60, kTagTitleGold, lm::Size(30, 30));
    MyGuiUtils::addLabel(m_panel, lm::Vec2(goldIcon->getBoundingBox().getMaxX() + 5, 392), user->getGoldDisplay(), 20,
                         kSand, kMiddleLeft, kTagGoldLabel, 60);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(gemIcon->getBoundingBox().getMaxX() + 5, 392), grouped(user->getGem()), 20,
                         kSand, kMiddleLeft, kTagGemLabel, 60);
    const float countX[] = {404, 493, 582};
    // Zero until the prop list arrives. updateUserDJInfo finds the labels again by the same tag
    // plus index.
    for (int i = 0; i < 3; ++i)
        MyGuiUtils::addLabel(m_panel, lm::Vec2(countX[i], 392), "0", 20, kSand, kMiddleLeft, kTagTouShiLabel + i, 60);

    // With the gem list already at hand the first page opens at once. Otherwise no page is opened
    // here, and the reply does it through initTopMenu(0).
    if (!user->gemPackageRsp->getGemPackagesItem().empty())
        initTopMenu(0);
    else
        MsgControl::getInstance()->getGemPackages(this, protocol_selector(ShopLayer::shopRspNotify));
}

// Counts from the list each page draws from. An unknown page counts 0, which makes an empty table.
int ShopLayer::itemCount(int page) const {
    switch (page) {
        case 0:
            return static_cast<int>(UserData::getInstance()->gemPackageRsp->getGemPackagesItem().size());
        case 1:
            return static_cast<int>(m_goldList->getGoldPackages().size());
        case 2:
            return static_cast<int>(m_propList->getCommoditys().size());
        default:
            return 0;
    }
}

// Switches pages. m_page changes first because resetTable and the row builders read it. A page
// whose list is still empty shows the waiting overlay and sends a request instead, and the reply
// then reloads the table.
void ShopLayer::initTopMenu(int page) {
    m_page = page;
    if (!m_panel) return;
    const struct {
        int tag;
        const char* frame;
        float x;
    } tabs[] = {{kTagTabGem, "shop_menu_1.png", 123},
                {kTagTabGold, "shop_menu_2.png", 307},
                {kTagTabProps, "shop_menu_3.png", 491}};
    for (int i = 0; i < 3; ++i) {
        // Tabs are created on the first call and looked up by tag afterwards.
        lm::Node* tab = m_panel->getChildByTag(tabs[i].tag);
        if (!tab)
            tab =
                picture(m_panel, tabs[i].frame, lm::Vec2(tabs[i].x, 325), kMiddle, 30, tabs[i].tag, lm::Size(180, 50));
        // The tab picture of the open page is hidden and the other two are shown, so page 1 hides
        // the gold tab.
        tab->setVisible(i != page);
    }
    switch (page) {
        case 0:
            resetTable();
            break;
        case 1:
            if (goldPageReady()) {
                resetTable();
            } else {
                WaitingLayer::getInstance()->display();
                refreshGoldPage();
            }
            break;
        case 2:
            if (!m_propList->getCommoditys().empty()) {
                resetTable();
            } else {
                WaitingLayer::getInstance()->display();
                MsgControl::getInstance()->getCommodity(this, protocol_selector(ShopLayer::shopRspNotify));
            }
            break;
        default:
            // No such page: an empty table.
            resetTable();
            break;
    }
}

void ShopLayer::initTableView() {
    // The table is built once and kept for all pages; later switches only reload it.
    if (m_table || !m_panel) return;
    lm::Sprite* upper = lm::Sprite::createWithFrameName("tableview_by.png");
    // As wide as its border picture, 662 without it.
    const float width = upper ? upper->getContentSize().width : 662;
    m_table = MyGuiUtils::addBorderedTable(m_panel, this, this, 19, 32, 300, lm::Size(662, 4), width, 5, kTagTable);
}

void ShopLayer::resetTable() {
    if (!m_table) {
        initTableView();
    } else {
        // A scroll still under way would go on moving the offset after the reset, so it is stopped
        // first.
        m_table->stopAllActions();
        m_table->setContentOffset(lm::Vec2(0, 0));
    }
    if (!m_table) return;
    m_table->reloadData();
    // Offset plus container height is always 273, so the first row starts at the same height for
    // any number of rows: a container 400 high gets -127, one 200 high gets 73.
    m_table->setContentOffset(lm::Vec2(0, 273 - m_table->getContainerSize().height));
}

lm::Size ShopLayer::cellSizeForTable(lm::TableView*) { return lm::Size(kCellWidth, kCellHeight); }

int ShopLayer::numberOfCellsInTableView(lm::TableView*) {
    const int n = itemCount(m_page);
    // Rounds up so that a part-filled last row counts: with three to a row, 7 items give (7 + 2) /
    // 3 = 3 rows and 0 items give 0.
    return (n + kItemsPerRow - 1) / kItemsPerRow;
}

lm::TableCell* ShopLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A cell from the queue still carries the row it showed before, which has to go or the two
    // would overlap.
    cell->removeAllChildren();
    cell->setContentSize(lm::Size(kCellWidth, kCellHeight));
    if (lm::Node* row = rowNode(idx)) cell->addChild(row, 0, 1);
    return cell;
}

// Builds one row for the open page. The item index runs across rows, so with three to a row, row 2
// starts at index 6. An unknown page gives null, and the cell stays empty.
lm::Node* ShopLayer::rowNode(int row) {
    if (m_page < 0 || m_page > 2) return nullptr;
    lm::Node* node = lm::Node::create();
    node->setContentSize(lm::Size(kCellWidth, kCellHeight));
    // Items are 220 wide and 230 apart, which leaves a gap of 10 between neighbours.
    const float xs[] = {12, 242, 472};
    const int count = itemCount(m_page);
    for (int k = 0; k < kItemsPerRow; ++k) {
        const int index = row * kItemsPerRow + k;
        if (index >= count) break;
        lm::Node* item = m_page == 0 ? gemItem(index) : m_page == 1 ? goldItem(index) : propItem(index);
        if (!item) break;  // a prop without its picture ends the row
        item->setPosition(xs[k], 5);
        node->addChild(item, 0, index);
    }
    return node;
}

namespace {
// The item's button (tag on item and menu), whose touches count only inside the table.
lm::Node* itemButton(lm::Node* limit, int tag, lm::MenuItem::Callback cb) {
    lm::Node* holder = lm::Node::create();
    holder->setContentSize(kItemSize);
    // The same tag goes through to itemMenuCallback, where it is split again into the kind of
    // goods and the index in its list.
    MyGuiUtils::addMyMenu(holder, lm::Vec2(0, 0), MyGuiUtils::spriteOr("shop_bg_menu.png", kItemSize),
                          lm::Sprite::createWithFrameName("shop_bg_menu_h.png"), std::move(cb), tag, kBottomLeft, 0,
                          true, limit);
    return holder;
}
}  // namespace

// Expects an index inside the shared gem list, as rowNode ensures. The layout has two forms by
// amount, and either can carry a bonus next to or below the number.
lm::Node* ShopLayer::gemItem(int index) {
    GemPackageItem* pack = UserData::getInstance()->gemPackageRsp->getGemPackagesItem()[index];
    lm::Node* holder = itemButton(m_table, kItemGem + index, [this](lm::Object* s) { itemMenuCallback(s); });
    // Ids below 7 have their own picture and higher ones share the sixth, so id 9 shows
    // shop_get_gem_6.png. A frame that is not loaded falls back to the default icon.
    std::string icon = "shop_get_gem_" + std::to_string(pack->getID() < 7 ? pack->getID() : 6) + ".png";
    if (!hasFrame(icon)) icon = "default_exchange_icon.png";
    const bool firstCharge = UserData::getInstance()->getFirstCharge() != 0;
    const int gem = pack->getgem();
    // With a bonus to show, the icon moves left to make room: to 45 for 10 to 100 gems and to 55
    // for other amounts. Without one it stays at 60.
    const float iconX = !firstCharge ? 60 : (gem >= 10 && gem <= 100 ? 45 : 55);
    lm::Sprite* pic = picture(holder, icon, lm::Vec2(iconX, 85), kMiddle, 1, 1);
    // The icon is anchored at its middle, so half its width gives the right edge that the number
    // starts from.
    const float right = iconX + pic->getContentSize().width / 2;
    // In 64 bits: the server's two counts may lie anywhere in 32.
    const std::string bonus = std::to_string(static_cast<long long>(pack->getgemNow()) - gem);
    // Fewer than 100 gems use the large digits with the bonus on the same line. From 100 on the
    // smaller digits are used, and the bonus goes underneath to save width.
    if (gem < 100) {
        // The number overlaps the icon a little, by 5 for one digit and 8 for two. With no bonus
        // and an icon 60 wide, right is 90, so "5" starts at 85 and "50" at 82.
        lm::AtlasLabel* label =
            MyGuiUtils::addLabelAtlas(holder, std::to_string(gem), "fonts/shop_gold_num_1.png", 36, 52, '0',
                                      lm::Vec2(right - (gem <= 9 ? 5 : 8), 85), kMiddleLeft, 2, 2);
        if (firstCharge && label) {
            const float end = label->getPositionX() + label->getContentSize().width;
            // Set where the digits end, and the bonus follows after the plus sign's own width, so
            // the line closes up for any number. For 100 gems that become 120 the bonus reads 20.
            lm::Sprite* plus =
                picture(holder, "shop_gem_give_add.png", lm::Vec2(end, 75), kMiddleLeft, 2, 3, lm::Size(15, 15));
            MyGuiUtils::addLabelAtlas(holder, bonus, "fonts/shop_gem_give_num.png", 15, 26, '0',
                                      lm::Vec2(end + plus->getContentSize().width, 75), kMiddleLeft, 2, 4);
        }
    } else {
        lm::AtlasLabel* label = MyGuiUtils::addLabelAtlas(holder, std::to_string(gem), "fonts/shop_gold_num_2.png", 26,
                                                          39, '0', lm::Vec2(right + 5, 75), kBottomLeft, 2, 2);
        if (firstCharge && label) {
            lm::Sprite* plus = picture(holder, "shop_gem_give_add.png", lm::Vec2(label->getPositionX(), 60),
                                       kMiddleLeft, 2, 3, lm::Size(15, 15));
            MyGuiUtils::addLabelAtlas(holder, bonus, "fonts/shop_gem_give_num.png", 15, 26, '0',
                                      lm::Vec2(label->getPositionX() + plus->getContentSize().width, 60), kMiddleLeft,
                                      2, 4);
        }
    }
    // The price is a text from the package and is shown as it comes, right-aligned so that longer
    // prices grow to the left.
    MyGuiUtils::addLabelBMFont(holder, pack->getprice(), "fonts/shop_price_nb.fnt", lm::Vec2(210, 13), kMiddleRight, 2,
                               5);
    return holder;
}

lm::Node* ShopLayer::goldItem(int index) {
    GoldPackageItem* pack = m_goldList->getGoldPackages()[index];
    return goldItemNode(kItemGold + index, pack->getID(), pack->getGold(), pack->getCostGem());
}

lm::Node* ShopLayer::goldItemNode(int tag, int pictureId, long long gold, int gems) {
    lm::Node* holder = itemButton(m_table, tag, [this](lm::Object* s) { itemMenuCallback(s); });
    std::string icon = "shop_buy_item_" + std::to_string(pictureId) + ".png";
    if (!hasFrame(icon)) icon = "default_buy_icon.png";
    lm::Sprite* pic = picture(holder, icon, lm::Vec2(55, 80), kMiddle, 1, 1);
    // The amount is built as one node with its own size, so it can be anchored at its left middle
    // just past the icon.
    if (lm::Node* amount = getShopGoldNameTxt(gold)) {
        amount->setAnchorPoint(kMiddleLeft);
        amount->setPosition(pic->getBoundingBox().getMaxX() + 5, 80);
        holder->addChild(amount, 2, 2);
    }
    // The gem icon is fixed and the price is right-aligned against its left edge. At a width of 30
    // the icon starts at 182 and the price ends at 177.
    lm::Sprite* gem = picture(holder, "lob_dimond_icon.png", lm::Vec2(197, 13), kMiddle, 2, 3, lm::Size(30, 30));
    MyGuiUtils::addLabelBMFont(holder, std::to_string(gems), "fonts/shop_price_nb.fnt",
                               lm::Vec2(gem->getBoundingBox().getMinX() - 5, 13 - 7), kMiddleRight, 2, 4);
    return holder;
}

// Unlike gems and gold, a prop has no default icon: without its picture the result is null, and
// rowNode stops the row there.
lm::Node* ShopLayer::propItem(int index) {
    CommodityItem* pack = m_propList->getCommoditys()[index];
    const std::string icon = "shop_dj_" + std::to_string(pack->getID()) + ".png";
    if (!hasFrame(icon)) return nullptr;
    lm::Node* holder = itemButton(m_table, kItemProps + index, [this](lm::Object* s) { itemMenuCallback(s); });
    picture(holder, icon, lm::Vec2(55, 80), kMiddle, 1, 1);
    CommodityObj* obj = pack->getCommodityObj();
    // The commodity object may be null, in which case both the card count and the extra gold read
    // 0.
    lm::AtlasLabel* num =
        MyGuiUtils::addLabelAtlas(holder, std::to_string(obj ? obj->getDJNum() : 0), "fonts/shop_gold_num_2.png", 26,
                                  39, '0', lm::Vec2(100, 75), kBottomLeft, 2, 2);
    // The card icon follows the end of the number; without a number label it starts where the
    // number would have.
    const float numEnd = num ? num->getPositionX() + num->getContentSize().width : 100;
    picture(holder, "shop_dj_card.png", lm::Vec2(numEnd + 3, 75), kBottomLeft, 2, 3, lm::Size(20, 20));
    lm::Sprite* plus = picture(holder, "shop_gem_give_add.png", lm::Vec2(100, 58), kMiddleLeft, 2, 4, lm::Size(15, 15));
    lm::Sprite* gold = picture(holder, "lob_gold_icon.png", lm::Vec2(plus->getBoundingBox().getMaxX(), 58), kMiddleLeft,
                               2, 5, lm::Size(20, 20));
    MyGuiUtils::addLabelAtlas(holder, std::to_string(obj ? obj->getExGold() : 0), "fonts/shop_gem_give_num.png", 15, 26,
                              '0', lm::Vec2(gold->getBoundingBox().getMaxX(), 58), kMiddleLeft, 2, 6);
    lm::Sprite* gem = picture(holder, "lob_dimond_icon.png", lm::Vec2(197, 15), kMiddle, 2, 7, lm::Size(30, 30));
    MyGuiUtils::addLabelBMFont(holder, std::to_string(pack->getCostGem()), "fonts/shop_price_nb.fnt",
                               lm::Vec2(gem->getBoundingBox().getMinX() - 5, 15 - 7), kMiddleRight, 2, 8);
    const std::string name = "shop_dj_name_" + std::to_string(pack->getID()) + ".png";
    // The name is a picture too, and is left out when it is not loaded. The item stays usable
    // without it.
    if (hasFrame(name)) picture(holder, name, lm::Vec2(10, 15), kMiddleLeft, 2, 9);
    return holder;
}

// Shortens by integer division, which cuts and does not round: 1,999,999 shows 1 with the million
// sign, 12,500 shows 12 with the thousand sign, and 999 is written out.
lm::Node* ShopLayer::getShopGoldNameTxt(long long amount) {
    lm::Node* node = lm::Node::create();
    if (amount > 999999 || amount >= 1000) {
        const bool millions = amount > 999999;
        const std::string digits = std::to_string(millions ? amount / 1000000 : amount / 1000);
        lm::AtlasLabel* label = millions ? lm::AtlasLabel::create(digits, "fonts/shop_gold_num_1.png", 36, 52, '0')
                                         : lm::AtlasLabel::create(digits, "fonts/shop_gold_num_2.png", 26, 39, '0');
        lm::Sprite* suffix = MyGuiUtils::spriteOr(millions ? "shop_gold_1_m.png" : "shop_gold_2_k.png",
                                                  millions ? lm::Size(36, 52) : lm::Size(26, 39));
        const float height = suffix->getContentSize().height;
        const float width = label->getContentSize().width + suffix->getContentSize().width;
        // The node takes the joined width of digits and sign, since a caller that anchors it needs
        // a real size to work with.
        node->setContentSize(lm::Size(width, height));
        label->setAnchorPoint(kMiddleLeft);
        label->setPosition(0, height / 2);
        suffix->setAnchorPoint(kMiddleLeft);
        suffix->setPosition(label->getContentSize().width, height / 2);
        node->addChild(label, 0, 1);
        node->addChild(suffix, 0, 2);
        return node;
    }
    lm::AtlasLabel* label = lm::AtlasLabel::create(std::to_string(amount), "fonts/shop_gold_num_2.png", 26, 39, '0');
    node->setContentSize(label->getContentSize());
    label->setAnchorPoint(kBottomLeft);
    node->addChild(label, 0, 1);
    return node;
}

void ShopLayer::itemMenuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    // The tags lie in bands, gold lowest, then props, then gems, and the distance from the start
    // of a band is the list index. The gem band has no upper end, so tags for a new kind of goods
    // must stay below it.
    if (tag >= kItemGem) {
        buyGemPackage(tag - kItemGem);
    } else if (tag >= kItemGold && tag < kItemProps) {
        goldItemPressed(tag - kItemGold);
    } else if (tag >= kItemProps && tag < kItemGem) {
        confirmBuy(false, tag - kItemProps);
    }
}

void ShopLayer::buyGemPackage(int index) {
    const std::vector<GemPackageItem*> packs = UserData::getInstance()->gemPackageRsp->getGemPackagesItem();
    // The index comes from a button drawn earlier, and a later reply may have replaced the list
    // with a shorter one, so it is checked again here.
    if (index < 0 || index >= static_cast<int>(packs.size())) return;
    // These four members are what enterPaySel and payBy work from. The level counts from 1, so the
    // first package is reported as 1.
    m_pkgid = packs[index]->getpkgid();
    m_svcid = packs[index]->getsvcid();
    m_inapps = packs[index]->getinapps();
    m_payLevel = index + 1;
    enterPaySel();
}

// Asks before spending gems on gold or a prop. With enough gems the dialog's button sends the
// purchase; with too few it leads to goToPayment, which picks a gem package by the m_cost set
// here. An index outside the list does nothing.
void ShopLayer::confirmBuy(bool gold, int index) {
    std::string tip;
    bool enough = false;
    int id = 0;
    if (gold) {
        const std::vector<GoldPackageItem*> packs = m_goldList->getGoldPackages();
        if (index < 0 || index >= static_cast<int>(packs.size())) return;
        m_cost = packs[index]->getCostGem();
        id = packs[index]->getID();
        m_payLevel = index;
        enough = UserData::getInstance()->getGem() >= m_cost;
        tip = enough ? TableText::fillNumbers(text("shop_buy_gold_tip"), {packs[index]->getGold()})
                     : text("shop_buy_gold_tip1");
    } else {
        const std::vector<CommodityItem*> packs = m_propList->getCommoditys();
        if (index < 0 || index >= static_cast<int>(packs.size())) return;
        m_cost = packs[index]->getCostGem();
        id = packs[index]->getID();
        enough = UserData::getInstance()->getGem() >= m_cost;
        tip = enough ? TableText::fillTexts(text("shop_buy_dj_tip"), {packs[index]->getName()})
                     : text("shop_buy_fail_tip_pay");
    }
    m_itemId = id;
    if (!enough) {
        // With a price of 50 and 30 gems in hand the button means "pay": goToPayment then looks
        // for a package to match the 50.
        showBuyTip(tip, false, [this] { goToPayment(); });
        return;
    }
    const int place = index + 1;
    // The id and place are captured by value, so the purchase is for the item the user was asked
    // about even if the list is replaced while the dialog is open.
    showBuyTip(tip, true, [this, gold, id, place] {
        if (!gold) {
            buyCommodityConfirmed(id);
            return;
        }
        MsgControl::getInstance()->buyGoldPackage(id, this, protocol_selector(ShopLayer::shopRspNotify));
        WaitingLayer::getInstance()->display();
        DataStatistics::getInstance()->addBuyGoldCount(place);
    });
}

void ShopLayer::buyCommodityConfirmed(int id) {
    MsgControl::getInstance()->buyCommodity(id, this, protocol_selector(ShopLayer::shopRspNotify));
    // Stays up until purchaseReply dismisses it, for a refusal as well as for a success.
    WaitingLayer::getInstance()->display();
}

void ShopLayer::showBuyTip(const std::string& tip, bool enough, std::function<void()> action) {
    ComDialog* dialog = ComDialog::getInstance();
    dialog->display(tip, 0);
    // The close cross is the "no" of the tip.
    dialog->setDialogCloseBtn();
    dialog->setDialogMenu(guarded([action] {
                              // The dialog must be closed before the action runs. goToPayment may
                              // show the channel list in this same shared dialog, and closing
                              // afterwards would take that list away.
                              ComDialog::getInstance()->dismiss();
                              action();
                          }),
                          1, "com_btn1_1.png", "com_btn1_2.png", enough ? "menu_oyes.png" : "com_text_pay.png");
}

void ShopLayer::goToPayment() {
    UserData* user = UserData::getInstance();
    if (user->gemPackageRsp->getGemPackagesItem().empty()) {
        // Nothing to pay for yet: ask for the list instead of paying for no package.
        WaitingLayer::getInstance()->display();
        // No purchase is remembered: the reply opens the gem page, where the user picks a package.
        MsgControl::getInstance()->getGemPackages(this, protocol_selector(ShopLayer::shopRspNotify));
        return;
    }
    // The package id, the Fortumo ids and the level are looked up from the same m_cost, and the
    // level is raised by one to count from 1 as in buyGemPackage.
    m_pkgid = user->getPkgidByAmount(m_cost);
    user->getSerInfoByAmount(m_cost, m_svcid, m_inapps);
    m_payLevel = user->getPayLevelByAmount(m_cost) + 1;
    enterPaySel();
}

// Common end of both ways to pay. The package members must be set beforehand; an empty package id
// stops here, before any channel is chosen.
void ShopLayer::enterPaySel() {
    if (m_pkgid.empty()) return;
    // Before the first pushed settings the pay mode is unknown (-1): no channel is offered.
    const int payMode = UserData::getInstance()->otherMessagePush->getPayMode();
    // As a number -1 has every bit set and would read as all channels on, so it is turned into 0.
    // forShop then answers with a direct Google Play payment.
    const PayChoice choice = PayChannels::forShop(payMode < 0 ? 0 : payMode, m_svcid, m_inapps);
    if (!choice.showList) {
        payBy(choice.channels.front());
        return;
    }
    showPayList(choice.channels);
}

void ShopLayer::showPayList(const std::vector<PayChannel>& channels) {
    ComDialog* dialog = ComDialog::getInstance();
    dialog->display("", 2);
    dialog->setDialogCloseBtn();
    for (PayChannel channel : channels) {
        // The enum value doubles as the button's number. The channel is captured by value, because
        // the list belongs to the caller and is gone by the time a button is pressed.
        dialog->setDialoglistMenu(guarded([this, channel] {
                                      ComDialog::getInstance()->dismiss();
                                      payBy(channel);
                                  }),
                                  static_cast<int>(channel), PayChannels::listFrame(channel, false),
                                  PayChannels::listFrame(channel, true));
    }
}

void ShopLayer::payBy(PayChannel channel) {
    UserData* user = UserData::getInstance();
    // Counted when the payment is started, whatever comes of it.
    DataStatistics::getInstance()->addPayTypeCount(static_cast<int>(channel), m_payLevel);
    switch (channel) {
        case PayChannel::GooglePlay:
            // The channels need different things: Google Play the package id, Xsolla just the user
            // id, and Fortumo an order id with the package's two service ids.
            VexoUtils::getInstance()->fastCharge(m_pkgid, -1);
            break;
        case PayChannel::Xsolla:
            CppCallJava::getInstance()->xsollaPayment(static_cast<int>(user->getId()));
            break;
        case PayChannel::Fortumo:
            CppCallJava::getInstance()->fortumoPayment(user->getOrderIDByUserID(static_cast<int>(user->getId()), -1),
                                                       m_svcid, m_inapps, user->getFirstCharge());
            break;
    }
}

// Brings the open page and the balances up to date. The gem page can be redrawn at once from the
// shared list, while the gold and prop pages ask for their lists again and are redrawn by the
// reply. The balance texts come from UserData, which must hold the new amounts by then.
void ShopLayer::chargeRefresh() {
    MsgControl* control = MsgControl::getInstance();
    if (m_page == 1) {
        refreshGoldPage();
    } else if (m_page == 0) {
        resetTable();
    } else if (m_page == 2) {
        control->getCommodity(this, protocol_selector(ShopLayer::shopRspNotify));
    }
    UserData* user = UserData::getInstance();
    updateUserInfoGold(user->getGoldDisplay());
    updateUserInfoGem(grouped(user->getGem()));
}

bool ShopLayer::goldPageReady() const { return !m_goldList->getGoldPackages().empty(); }

void ShopLayer::refreshGoldPage() {
    MsgControl::getInstance()->getGoldPackages(this, protocol_selector(ShopLayer::shopRspNotify));
}

void ShopLayer::updateUserInfoGold(const std::string& value) {
    if (!m_panel) return;
    // The cast gives null for a missing node as well as for one that is no label, so either case
    // is skipped.
    if (lm::Label* label = dynamic_cast<lm::Label*>(m_panel->getChildByTag(kTagGoldLabel))) label->setString(value);
}

void ShopLayer::updateUserInfoGem(const std::string& value) {
    if (!m_panel) return;
    if (lm::Label* label = dynamic_cast<lm::Label*>(m_panel->getChildByTag(kTagGemLabel))) label->setString(value);
}

void ShopLayer::updateUserDJInfo(int touShi, int zhanBu, int huanPai) {
    if (!m_panel) return;
    // The order must match the labels made in initShopLayer, as entry i goes to the tag
    // kTagTouShiLabel + i.
    const int counts[] = {touShi, zhanBu, huanPai};
    for (int i = 0; i < 3; ++i)
        if (lm::Label* label = dynamic_cast<lm::Label*>(m_panel->getChildByTag(kTagTouShiLabel + i)))
            label->setString(std::to_string(counts[i]));
}

// The type decides how much contact data goes along: 0 sends none, 1 the phone, 2 also the name
// and address. Here a is the phone, b the name and c the address, as CommitExLayer passes them;
// the phone is sent as charge number as well. Other types send nothing.
void ShopLayer::exchangeGoods(int type, int goodsId, const std::string& a, const std::string& b, const std::string& c) {
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler handler = protocol_selector(ShopLayer::shopRspNotify);
    // exchangeGoods(goods, consignee, phone, charge number, address)
    switch (type) {
        case 0:
            control->exchangeGoods(goodsId, "", "", "", "", this, handler);
            break;
        case 1:
            control->exchangeGoods(goodsId, "", a, a, "", this, handler);
            break;
        case 2:
            control->exchangeGoods(goodsId, b, a, a, c, this, handler);
            break;
        default:
            break;
    }
}

void ShopLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    if (m_selector) {
        // The callback may remove and destroy this shop. Calling a local copy keeps the function
        // object alive until it returns.
        std::function<void()> selector = m_selector;
        selector();
    }
}

void ShopLayer::shopMenuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kTagClose) {
        dismiss();
    } else if (item->getTag() == kTagSaleMenu) {
        // The popup is a child of this layer under a fixed tag, so a second press finds it and
        // opens no other.
        if (getChildByTag(kTagSalePopup)) return;
        if (ShopSaleLayer* sale = ShopSaleLayer::create()) addChild(sale, 60, kTagSalePopup);
    }
}

void ShopLayer::initSaleMenu() {
    // Status 0 means the sale is on; with any other value there is no button. updateSaleInfo tests
    // the same value the other way round.
    if (!m_panel || UserData::getInstance()->gemPackageRsp->getsaleStatus() != 0) return;
    lm::Sprite* normal = MyGuiUtils::spriteOr("shop_sale.png", lm::Size(84, 84));
    lm::Menu* menu = MyGuiUtils::addMenu(
        m_panel, lm::Vec2(620, 310), normal, lm::Sprite::createWithFrameName("shop_sale.png"),
        [this](lm::Object* s) { shopMenuCallback(s); }, kTagSaleMenu, kBottomLeft, 60);
    if (!menu) return;
    // Ten up and ten down in half a second each: the two moves cancel out, so the picture does not
    // drift however long the loop runs.
    normal->startAction(lm::act::forever(
        lm::act::sequence({lm::act::moveBy(0.5f, lm::Vec2(0, 10)), lm::act::moveBy(0.5f, lm::Vec2(0, -10))})));
    const lm::Vec2 stars[] = {{42, 46}, {0, 25}, {42, 12}};
    for (int i = 0; i < 3; ++i) {
        lm::Sprite* star = lm::Sprite::createWithFrameName("game_play_jiesuan_win_star.png");
        if (!star) continue;
        star->setAnchorPoint(kMiddle);
        star->setPosition(stars[i]);
        // Starts invisible, so that a star with a lead time does not show before its first
        // fade-in.
        star->setOpacity(0);
        normal->addChild(star, 10);
        // Lead and tail always add up to 2.8, and the flash takes 0.1 + 0.2 + 1.0 = 1.3, so each
        // loop lasts 4.1 seconds. The stars therefore keep their distance of 1.4 seconds and flash
        // in turn. A change to one time has to keep the totals equal.
        const float lead = 1.4f * i;
        const float tail = 2.8f - lead;
        std::vector<lm::Action*> steps;
        if (lead > 0) steps.push_back(lm::act::delay(lead));
        steps.push_back(lm::act::fadeIn(0.1f));
        steps.push_back(lm::act::delay(0.2f));
        steps.push_back(lm::act::fadeOut(1.0f));
        if (tail > 0) steps.push_back(lm::act::delay(tail));
        star->startAction(lm::act::forever(lm::act::sequence(steps)));
    }
}

// Only takes the sale away: it closes an open popup and hides and disables the button once the
// status is no longer 0. While the sale is on it does nothing.
void ShopLayer::updateSaleInfo() {
    if (UserData::getInstance()->gemPackageRsp->getsaleStatus() == 0 || !m_panel) return;
    removeChildByTag(kTagSalePopup, true);
    if (lm::Menu* menu = dynamic_cast<lm::Menu*>(m_panel->getChildByTag(kTagSaleMenu))) {
        // Menu and item carry the same tag, so the second lookup is made inside the menu.
        if (lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(menu->getChildByTag(kTagSaleMenu))) {
            item->setVisible(false);
            item->setEnabled(false);
        }
        menu->setEnabled(false);
    }
}

void ShopLayer::purchaseReply(const cJSON* root, bool props) {
    BuyCommodityRsp propReply;
    BuyGoldPackageRsp goldReply;
    // Both replies share a base with result, message and balances. The pointer lets the common
    // part below treat them alike, and the prop reply is used by name just where its card counts
    // are needed.
    GoldGemRsp* reply = &goldReply;
    if (props) {
        propReply.decode(root);
        reply = &propReply;
    } else {
        goldReply.decode(root);
    }
    WaitingLayer::getInstance()->dismiss();
    // A refusal shows the server's message and leaves balances and table untouched.
    if (reply->getSucc() != 0) {
        showPurchaseNote(reply->getEmsg());
        return;
    }
    UserData* user = UserData::getInstance();
    // The reply holds the new totals, so they replace the old amounts and are not added to them.
    // The labels are written afterwards because they read UserData.
    user->setGold(reply->getGold());
    user->setGem(reply->getGem());
    updateUserInfoGem(grouped(user->getGem()));
    updateUserInfoGold(user->getGoldDisplay());
    if (props) updateUserDJInfo(propReply.getDJ_TouShi(), propReply.getDJ_ZhanBu(), propReply.getDJ_HuanPai());
    resetTable();
    showPurchaseNote(
        TableText::fillNumbers(text("shop_buy_succ"), {static_cast<long long>(reply->getGold()), reply->getGem()}));
    // Reported after a successful purchase only, as a refusal has already returned above.
    MsgControl::getInstance()->submitTaskDoneReq(kBuyTaskId);
}

void ShopLayer::showPurchaseNote(const std::string& message) { okDialog(message); }

void ShopLayer::exchangeReply(const cJSON* root) {
    ExchangeGoodsRsp reply;
    reply.decode(root);
    WaitingLayer::getInstance()->dismiss();
    if (reply.getSucc() != 0) {
        toast(reply.getEmsg());
        return;
    }
    // The balances change only on success. Tickets are stored but have no label to update here.
    UserData* user = UserData::getInstance();
    user->setGem(reply.getGem());
    user->setTicket(reply.getTikt());
    user->setGold(reply.getGold());
    updateUserInfoGem(grouped(user->getGem()));
    updateUserInfoGold(user->getGoldDisplay());
    toast(text("shop_exchange_succ"));
}

void ShopLayer::shopRspNotify(lm::Object* message) {
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    if (type == GetGoldPackageRsp::kType) {
        m_goldList->decode(root);
        if (m_goldList->getSucc() != 0) {
            WaitingLayer::getInstance()->dismiss();
            toast(m_goldList->getEmsg());
        } else if (m_page != -1) {
            resetTable();
            WaitingLayer::getInstance()->dismiss();
        }
    } else if (type == GetCommodityRsp::kType) {
        m_propList->decode(root);
        if (m_propList->getSucc() != 0) {
            toast(m_propList->getEmsg());
        } else {
            // Redraws whichever page is open. The card counts at the top are shown on every page,
            // so they are updated regardless of it.
            resetTable();
            updateUserDJInfo(m_propList->getDJ_TouShi(), m_propList->getDJ_ZhanBu(), m_propList->getDJ_HuanPai());
        }
        WaitingLayer::getInstance()->dismiss();
    } else if (type == GetGemPackageRsp::kType) {
        // The same reply fills the user's list; decoding it here too keeps the shop right
        // whichever of the two is handed the reply first.
        UserData::getInstance()->gemPackageRsp->decode(root);
        if (m_page == -1) initTableView();
        // Returns to the gem page from whichever page was open, which is also how the shop shows
        // its first page when the list was not at hand at the start.
        initTopMenu(0);
        WaitingLayer::getInstance()->dismiss();
        // Reads the sale status that the decode above has just filled in, so it has to come after
        // it.
        updateSaleInfo();
    } else if (type == BuyGoldPackageRsp::kType || type == BuyCommodityRsp::kType) {
        purchaseReply(root, type == BuyCommodityRsp::kType);
    } else if (type == ExchangeGoodsRsp::kType) {
        exchangeReply(root);
    }
    MsgControl::getInstance()->getEventNotifyCom();
}

bool ShopLayer::onTouchBegan(const lm::Touch& touch) {
    if (!m_panel) return true;
    for (lm::Node* child : m_panel->getChildren()) {
        const int tag = child->getTag();
        // Only children tagged 100 to 300 can be pressed, and the hidden tab of the open page is
        // passed over.
        if (tag < 100 || tag > 300 || !child->isVisible()) continue;
        // The search goes on after a hit, so of overlapping children the last one in the list is
        // remembered.
        if (child->getBoundingBox().containsPoint(m_panel->toLocal(touch.getLocation()))) m_pressedTag = tag;
    }
    // The dialog swallows every touch behind it.
    return true;
}

void ShopLayer::onTouchEnded(const lm::Touch& touch) {
    if (!m_panel) return;
    const lm::Vec2 p = m_panel->toLocal(touch.getLocation());
    // A tap counts when the finger lifts inside a tab and had come down on that tab or on its
    // title. Pressing gold and letting go over gems does nothing.
    auto inside = [&](int tag) {
        lm::Node* tab = m_panel->getChildByTag(tag);
        return tab && tab->getBoundingBox().containsPoint(p);
    };
    const int pressed = m_pressedTag;
    // Cleared before anything is done with it, so that a later touch that starts on no tab cannot
    // reuse the old one.
    m_pressedTag = 0;
    if (inside(kTagTabGold) && (pressed == kTagTabGold || pressed == kTagTitleGold)) {
        initTopMenu(1);
    } else if (inside(kTagTabGem) && (pressed == kTagTabGem || pressed == kTagTitleGem)) {
        initTopMenu(0);
    } else if (inside(kTagTabProps) && (pressed == kTagTabProps || pressed == kTagTitleProps)) {
        initTopMenu(2);
    }
}

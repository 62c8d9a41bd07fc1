/*
 * Shows the hall's users in a scrolling table and offers a button for sending a red packet to the
 * others. Opening draws the records already held and, if they are marked for update, requests new
 * ones under a spinner; refreshUserListView then takes the new records and reloads the table. The
 * table calls back into this class for the count, size and content of its rows, all served from
 * m_users. The send button only checks gold and online count here, then hands a confirmation text
 * to the parent layer.
 */
#include "hall/popups/WrcUserListLayer.h"

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/wire/WRC_UserList_Data.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Label.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "net/HttpDownLoad.h"
#include "state/GameData.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"
#include "utils/TableText.h"
#include "utils/WaitingLayer.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGoldColor(228, 222, 150);
const lm::Size kPanelSize(398, 431);
const lm::Size kCellSize(476, 90);
const lm::Size kHeadSize(60, 60);
const char kTimeOutKey[] = "user_list_time_out";

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
std::string commas(long long v) { return StringFormat::intsert(v, 3, ","); }
std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

// Scales width and height separately, so proportions are not kept: a 120 by 60 node fitted to 60
// by 60 gets scales 0.5 and 1. A node with an empty side is left alone, which avoids dividing by
// zero.
void fitTo(lm::Node* n, const lm::Size& size) {
    const lm::Size own = n->getContentSize();
    if (own.width > 0 && own.height > 0) n->setScale(size.width / own.width, size.height / own.height);
}
}  // namespace

WrcUserListLayer* WrcUserListLayer::create() {
    auto* l = new WrcUserListLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool WrcUserListLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcUserListLayer");
    m_HBGold = 0;
    m_forbidHB = false;
    m_HBlimit = 0;
    lm::TouchListener* swallow = lm::TouchListener::create();
    // Touches are claimed only while the panel exists; without it they pass on to whatever lies
    // beneath.
    swallow->onBegan = [this](const lm::Touch&) { return getChildByTag(kTagPanel) != nullptr; };
    swallow->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // Asked for on every opening, since menuCallBack decides by the stored count whether there is
    // anyone to send to.
    if (logic) logic->sendRequest(WrcGameMsg::sendGetOnlineNumMsg(sessionKey()));
    // Taken before any request, so the rows already known can be shown while a new list is
    // awaited.
    takeRecords();
    if (logic && logic->getUserListData()->getisUpdate()) {
        logic->sendRequest(WrcGameMsg::sendGetUserListMsg(sessionKey()));
        WaitingLayer::getInstance()->display();
        schedule([this](float dt) { reqUserListTimeOut(dt); }, kTimeOut, kTimeOutKey);
    }
    initChatLayer();
    return true;
}

// Copies the list of shared pointers, not the records. Rows stay valid if the logic replaces its
// own list, while a mark set on a record, such as pictureAsked, is seen by every holder of it.
void WrcUserListLayer::takeRecords() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    m_users =
        logic ? logic->getUserListData()->getUserListAllInfo() : std::vector<std::shared_ptr<WRC_UserList_Data>>();
}

void WrcUserListLayer::reqUserListTimeOut(float) {
    // Cancelling the key makes the repeating timer fire once. The rows already shown remain.
    unschedule(kTimeOutKey);
    WaitingLayer::getInstance()->dismiss();
}

void WrcUserListLayer::initChatLayer() {
    lm::Node* panel = lm::NineSlice::create("game_play_talk_bg.png", lm::Rect(20, 20, 80, 18));
    // When the background picture cannot be made, a plain node of the same size takes its place,
    // because the list and the touch tests depend on finding a panel.
    if (panel)
        static_cast<lm::NineSlice*>(panel)->setPreferredSize(kPanelSize);
    else
        panel = lm::Node::create();
    panel->setContentSize(kPanelSize);
    panel->setAnchorPoint(kBottomLeft);
    panel->setPosition(0, 0);
    addChild(panel, 0, kTagPanel);
    setContentSize(kPanelSize);
    setPosition(5, 5);
    // Must run before the button and label are built: the switch decides whether they appear, and
    // the label prints the amount.
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) {
        const WrcLoginConfig& config = logic->getLoginConfig();
        m_HBGold = config.hongBaoGold;
        m_forbidHB = config.hongBaoOff != 0;
        m_HBlimit = config.hongBaoLeastGold;
    }
    if (!m_forbidHB) {
        MyGuiUtils::addMenu(
            this, lm::Vec2(305, 7), MyGuiUtils::spriteOr("game_play_talk_bt_fasong1.png", lm::Size(88, 60)),
            MyGuiUtils::spriteOr("game_play_talk_bt_fasong2.png", lm::Size(88, 60)),
            [this](lm::Object* s) { menuCallBack(s); }, kTagSend, kBottomLeft, 1);
        MyGuiUtils::addDimensionsLabel(this, lm::Vec2(10, 1), lm::Size(285, 65),
                                       TableText::fillTexts(text("wrc_send_hb_tip"), {commas(m_HBGold)}), 20, kWhite,
                                       kBottomLeft, lm::TextHAlign::Left, lm::TextVAlign::Center, kTagTip);
    }
    initUserListView();
}

// Serves both the first build and later refreshes: an existing table is found by its tag and only
// reloaded, so a second one is never stacked over it.
void WrcUserListLayer::initUserListView() {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (!panel) return;
    auto* list = dynamic_cast<lm::TableView*>(getChildByTag(kTagList));
    if (!list) {
        const lm::Size size = panel->getContentSize();
        // With the panel 431 high the table gets 356, and placed at height 70 it ends at 426. The
        // strip below is left for the button and tip.
        list = lm::TableView::create(this, lm::Size(size.width, size.height - 75));
        if (!list) return;
        list->setAnchorPoint(kBottomLeft);
        list->setPosition(4, 70);
        list->setDirection(lm::ScrollView::Direction::Vertical);
        list->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
        list->setDelegate(this);
        addChild(list, 1, kTagList);
    }
    list->reloadData();
}

void WrcUserListLayer::refreshUserListView() {
    // The records must be replaced before the reload at the end, because the table asks for its
    // row count and cells from m_users.
    takeRecords();
    unschedule(kTimeOutKey);
    WaitingLayer::getInstance()->dismiss();
    initUserListView();
}

lm::Size WrcUserListLayer::cellSizeForTable(lm::TableView*) { return kCellSize; }

int WrcUserListLayer::numberOfCellsInTableView(lm::TableView*) { return static_cast<int>(m_users.size()); }

lm::TableCell* WrcUserListLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    // A recycled cell still holds the row it showed before, so its children go before the new ones
    // are added.
    if (cell)
        cell->removeAllChildren();
    else
        cell = lm::TableCell::create();
    cell->setContentSize(kCellSize);
    UserListTableCell(cell, idx);
    cell->setTag(kTagCell + idx);
    return cell;
}

void WrcUserListLayer::UserListTableCell(lm::Node* cell, int index) {
    // An index outside the records leaves the cell empty.
    if (index < 0 || static_cast<size_t>(index) >= m_users.size()) return;
    WRC_UserList_Data* user = m_users[static_cast<size_t>(index)].get();
    lm::Sprite* bg = MyGuiUtils::spriteOr("wrc_ul_bg.png", lm::Size(380, 86));
    bg->setAnchorPoint(kBottomLeft);
    bg->setPosition(10, 0);
    cell->addChild(bg);
    // The head comes first because the text is placed from the frame it adds. A 70 wide frame at x
    // 5 ends at 75, so the name starts at 80; with no frame it starts at 10.
    disListUserHead(bg, user);
    const float half = bg->getContentSize().height / 2;
    lm::Node* frame = bg->getChildByTag(kTagFrame + user->userId);
    const float right = frame ? frame->getBoundingBox().getMaxX() : 5;
    MyGuiUtils::addLabel(bg, lm::Vec2(right + 5, half), user->name, 20, kWhite, kBottomLeft, kTagName + index, 0);
    lm::Sprite* icon = MyGuiUtils::addImageWithFrameName(bg, "lob_gold_icon.png", lm::Vec2(right + 5, 20), kMiddleLeft,
                                                         1, kTagGoldIcon + index);
    const float goldX = right + 5 + (icon ? icon->getContentSize().width : 0);
    MyGuiUtils::addLabel(bg, lm::Vec2(goldX, 20), commas(user->gold), 20, kGoldColor, kMiddleLeft, kTagGold, 0);
}

// Chooses the picture in order: a positive faceId selects a bundled head, counted from 1 while the
// file names count from 0, so faceId 1 gives lobby_head_0.png. Otherwise a locally stored picture
// is used, and failing that a default head by gender.
void WrcUserListLayer::disListUserHead(lm::Node* bg, WRC_UserList_Data* user) {
    lm::Sprite* frame = MyGuiUtils::spriteOr("game_player_head1_bg.png", lm::Size(70, 70));
    frame->setAnchorPoint(kMiddleLeft);
    frame->setPosition(5, bg->getContentSize().height / 2);
    bg->addChild(frame, 0, kTagFrame + user->userId);
    const lm::Size fs = frame->getContentSize();
    const lm::Vec2 centre(fs.width / 2, fs.height / 2);
    bool cached = false;
    lm::Sprite* head = nullptr;
    if (user->faceId > 0) {
        head = lm::Sprite::createWithFrameName("lobby_head_" + std::to_string(user->faceId - 1) + ".png");
    } else if (lm::Sprite* picture = lm::Sprite::create(DravoConfig::getLocalUserImage(user->userId))) {
        cached = true;
        // A stored picture can have any size, so it is stretched to the frame and then clipped by
        // the mask.
        fitTo(picture, fs);
        picture->setAnchorPoint(kMiddle);
        MyGuiUtils::addCliperSprite(frame, picture, lm::Sprite::createWithFrameName("game_player_head1_zz.png"), centre,
                                    kMiddle, kTagHead, 0);
    } else {
        head = lm::Sprite::createWithFrameName(user->gender == 1 ? "lobby_head_3.png" : "lobby_head_0.png");
    }
    if (head) {
        fitTo(head, kHeadSize);
        head->setAnchorPoint(kMiddle);
        head->setPosition(centre);
        frame->addChild(head, 10, kTagHead);
    }
    // One download per record; the row is not redrawn when it comes.
    if (!cached && user->pictureAsked == 0) {
        HttpDownLoad::getInstance()->httpUserImageReq(user->userId, true);
        user->pictureAsked = 1;
    }
}

// The sender is among those online but gets no share: 1,000 per user with 5 online gives a total
// of 4,000 for 4 receivers. At 1 or fewer there is nobody to pay and the text is empty.
std::string WrcUserListLayer::confirmText(int32_t perUser, int32_t online) {
    if (online <= 1) return "";
    // 2,000,000,000 for each of 4 passes 32 bits.
    const long long total = static_cast<long long>(perUser) * (static_cast<long long>(online) - 1);
    return TableText::fillNumbers(TableText::fillTexts(text("wrc_send_hb_gold_sure_tips"), {commas(total)}),
                                  {static_cast<long long>(online) - 1});
}

void WrcUserListLayer::toast(const std::string& t, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

// The checks run from own gold to online count, and the first that fails ends in a toast. Nothing
// is sent from here; passing both only opens the parent's confirmation.
void WrcUserListLayer::menuCallBack(lm::Object* sender) {
    auto* item = dynamic_cast<lm::Node*>(sender);
    if (!item || item->getTag() != kTagSend) return;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    // Holding exactly the limit is enough: with a limit of 50,000, usable gold of 49,999 is
    // refused and 50,000 passes.
    if (logic->getMyCanUseGold() < static_cast<int64_t>(m_HBlimit)) {
        toast(TableText::fillTexts(text("wrc_send_hb_gold_lack_tips"), {commas(m_HBlimit)}), 24);
        return;
    }
    const int32_t online = logic->getUserListData()->getonlinenum();
    if (online > 1) {
        if (m_parentLayer) m_parentLayer->sendHongBaoTipDialog(confirmText(m_HBGold, online));
    } else {
        toast(text("wrc_send_hb_no_player"), 24);
    }
}

bool WrcUserListLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

// The touch is converted to the panel's own space but compared with a box in the layer's space.
// The two agree because the panel sits unscaled at (0, 0) with a bottom-left anchor; moving it
// would shift the area that closes the list.
void WrcUserListLayer::onTouchEnded(const lm::Touch& touch) {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (panel && !panel->getBoundingBox().containsPoint(panel->toLocal(touch.getLocation()))) dismiss();
}

void WrcUserListLayer::dismiss() {
    unschedule(kTimeOutKey);
    if (m_parentLayer) {
        // A local copy, since the layer may be destroyed by the removal that follows.
        WrcGameLayer* parent = m_parentLayer;
        parent->cleanGameLayer(WrcGameLayer::kTagUserListLayer);
        parent->removeChildByTag(WrcGameLayer::kTagUserListLayer, true);
    } else {
        removeFromParent();
    }
}

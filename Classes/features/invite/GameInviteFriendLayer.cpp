/*
 * Draws a pop-up with a five-column table of friends and sends an invitation to the selected one.
 * Opening it shows a spinner and builds the table at once; the end of the wait, or an immediate
 * refresh, removes the spinner and shows a tip when there are no friends. The table asks for rows
 * by index, and each row builds its items from friend data that belongs to the table logic. An
 * item's look depends on m_selected, so the selection has to be set before items are built.
 */
#include "features/invite/GameInviteFriendLayer.h"

#include <cstdio>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "features/invite/GameInviteFriendData.h"
#include "lm/Actions.h"
#include "lm/ClipNode.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TouchListener.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Size kItemSize(113, 120);
constexpr int kInviteTag = 121;
// An item 120 high leaves 6 free in its row, and the 260 high grid shows two full rows (252).
constexpr float kRowHeight = 126;
constexpr float kHeadWidth = 80;
}  // namespace

GameInviteFriendLayer* GameInviteFriendLayer::create() {
    auto* l = new GameInviteFriendLayer();
    // Set before init, which already loads the table: the row count is read from m_data, and a
    // null there counts as no friends.
    l->m_data = DravoGameLogic::getInstance()->getGameInviteFriendData();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool GameInviteFriendLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    lm::TouchListener* swallow = lm::TouchListener::create();
    // Claims touches inside and outside the panel alike, so the table below does not react while
    // the pop-up is open.
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    setPosition((visible.width - kWidth) / 2, (visible.height - kHeight) / 2);
    initBG();
    // Turns the waiting mode on; the refresh after it schedules the end of the wait.
    initBaseInfo();
    refreashFriendView(false);
    return true;
}

void GameInviteFriendLayer::initBG() {
    MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                       lm::Rect(16, 16, 48, 48), kBottomLeft, 1, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_yq_invite_friends.png", lm::Vec2(330, 343), kMiddleBottom, 2, -1);
    MyGuiUtils::add9ImageWithFrameName(this, "rank_content_bg.png", lm::Rect(330, 72, 634, 265),
                                       lm::Rect(40, 2, 32, 11), kMiddleBottom, 2, -1);
}

void GameInviteFriendLayer::initBaseInfo() {
    lm::Menu* closeMenu = MyGuiUtils::addMenu(
        this, lm::Vec2(652, 390), MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
        MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)), [this](lm::Object*) { close(); }, kTagClose,
        lm::Vec2(1, 1), 6);
    // The item inside the menu already carries kTagClose; the menu itself gets a separate tag.
    if (closeMenu) closeMenu->setTag(kTagCloseMenu);
    lm::Menu* send = MyGuiUtils::addSpriteMenu(
        this, MyGuiUtils::spriteOr("com_btn2_1.png", lm::Size(150, 60)),
        MyGuiUtils::spriteOr("com_btn2_2.png", lm::Size(150, 60)), lm::Vec2(330, 10), kMiddleBottom,
        [this](lm::Object*) { inviteFriend(); }, MyGuiUtils::spriteOr("game_yq_sendInvite.png", lm::Size(100, 30)), 6,
        kTagSend);
    if (send) send->setTag(kTagSendMenu);
    setWaitingMode(true);
}

// With 73 friends in the list this gives 50, with 12 it gives 12, and without data 0. Row count,
// row contents and the empty check all use it, so they agree.
int GameInviteFriendLayer::shownFriends() const {
    const int n = m_data ? m_data->getInviteFriendNum() : 0;
    return n < kMaxFriends ? n : kMaxFriends;
}

void GameInviteFriendLayer::initFriendView() {
    // A later refresh finds the grid by its tag and only reloads it.
    auto* grid = dynamic_cast<lm::TableView*>(getChildByTag(kTagGrid));
    if (!grid) {
        grid = lm::TableView::create(this, lm::Size(616, 260));
        if (!grid) return;
        grid->setDirection(lm::ScrollView::Direction::Vertical);
        grid->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
        grid->setAnchorPoint(kBottomLeft);
        grid->setPosition(22, 75);
        grid->setDelegate(this);
        addChild(grid, 5, kTagGrid);
    }
    // The reload builds the items anew, so the pointers to the former ones are dropped first.
    m_items.fill(nullptr);
    grid->reloadData();
}

lm::Size GameInviteFriendLayer::cellSizeForTable(lm::TableView*) { return lm::Size(616, kRowHeight); }

// Rounds up, so a partly filled last row counts: 11 friends give (11 + 4) / 5 = 3 rows, and none
// give 4 / 5 = 0.
int GameInviteFriendLayer::numberOfCellsInTableView(lm::TableView*) { return (shownFriends() + kPerRow - 1) / kPerRow; }

lm::TableCell* GameInviteFriendLayer::tableCellAtIndex(lm::TableView* table, int row) {
    lm::TableCell* cell = table->dequeueCell();
    if (cell) {
        // Here getIdx is still the row the cell showed before, not the requested one. For old row
        // 2, entries 10 to 14 are cleared before the items are removed, so that selectFriendHead
        // cannot reach a removed item. The check on i skips a negative row.
        for (int i = kPerRow * cell->getIdx(); i < kPerRow * (cell->getIdx() + 1) && i < kMaxFriends; ++i)
            if (i >= 0) m_items[static_cast<size_t>(i)] = nullptr;
        cell->removeAllChildren();
    } else {
        cell = lm::TableCell::create();
    }
    // The last row may be short: with 12 friends, row 2 covers only 10 and 11.
    for (int i = kPerRow * row; i < kPerRow * (row + 1) && i < shownFriends(); ++i) {
        lm::Node* image = getFriendItem(i);
        if (!image) continue;
        // Items 113 wide stand 123 apart, leaving gaps of 10. The fifth starts at 10 + 4 * 123 =
        // 502 and ends at 615, just within the 616 wide row.
        lm::Menu* menu = MyGuiUtils::addMenu(
            cell, lm::Vec2(10 + 123 * (i - kPerRow * row), 0), image, nullptr,
            [this](lm::Object* sender) { selectFriendHead(sender); }, kTagFirstFriend + i, kBottomLeft, 0);
        // The tag went to the item inside the menu, so the item is fetched back by it for later
        // redrawing.
        if (menu)
            m_items[static_cast<size_t>(i)] = dynamic_cast<lm::MenuItem*>(menu->getChildByTag(kTagFirstFriend + i));
    }
    return cell;
}

// Builds a new node on each call, selected or plain according to m_selected at that moment. It
// serves both new rows and the redraw after a tap, and gives null when there is no friend i.
lm::Node* GameInviteFriendLayer::getFriendItem(int i) {
    const MSG_SendFriendList* f = m_data ? m_data->getFriendInfo(i) : nullptr;
    if (!f) return nullptr;
    const bool selected = i == m_selected;
    lm::Sprite* bg = MyGuiUtils::spriteOr(selected ? "game_yq_yellowblack.png" : "game_yq_greenblack.png", kItemSize);
    const lm::Size size = bg->getContentSize();
    lm::Node* item = lm::Node::create();
    item->setContentSize(size);
    bg->setAnchorPoint(kBottomLeft);
    bg->setPosition(0, 0);
    item->addChild(bg, 0, kTagItemBg);
    MyGuiUtils::addDimensionsLabel(item, lm::Vec2(size.width / 2, 22), lm::Size(96, 0), f->name, 16,
                                   lm::Color3(255, 255, 255), kMiddle, lm::TextHAlign::Center, lm::TextVAlign::Center,
                                   kTagItemName);
    setFriendHead(item, f->userId, f->gender, f->sysFaceId);
    if (selected)
        MyGuiUtils::addSpriteOr(item, "game_yq_gou.png", lm::Vec2(size.width, 0), lm::Vec2(1, 0), 2, kTagItemCheck,
                                lm::Size(24, 24));
    return item;
}

void GameInviteFriendLayer::setFriendHead(lm::Node* item, int userId, int gender, int faceId) {
    lm::Sprite* head = nullptr;
    char frame[32];
    // Face ids count from 1 and the pictures from 0, so id 3 uses lobby_head_2.png. Other ids try
    // the user's cached picture, and if that yields no sprite, the default for the gender.
    if (faceId >= 1 && faceId <= 6) {
        std::snprintf(frame, sizeof frame, "lobby_head_%d.png", faceId - 1);
        head = MyGuiUtils::spriteOr(frame, lm::Size(kHeadWidth, kHeadWidth));
    } else if (lm::ImageFrame* own = MyGuiUtils::getTextureFromPath(DravoConfig::getLocalUserImagePath(userId))) {
        // Cached pictures only: nothing is downloaded here.
        head = lm::Sprite::createWithFrame(own);
        if (head) head->setName("user_head");
    }
    if (!head)
        head = MyGuiUtils::spriteOr(gender ? "lobby_head_3.png" : "lobby_head_0.png", lm::Size(kHeadWidth, kHeadWidth));
    const float w = head->getContentSize().width;
    // Scales by width alone, keeping the proportions: a picture 160 wide gets 0.5. A zero width is
    // left unscaled to avoid dividing by it.
    if (w > 0) head->setScale(kHeadWidth / w);
    head->setAnchorPoint(kMiddle);
    lm::Sprite* stencil = MyGuiUtils::spriteOr("game_player_headMeng.png", lm::Size(kHeadWidth, kHeadWidth));
    MyGuiUtils::addCliperSprite(item, head, stencil, lm::Vec2(item->getContentSize().width / 2, 74), kMiddle,
                                kTagItemHead, 1);
}

void GameInviteFriendLayer::selectFriendHead(lm::Object* sender) {
    auto* item = dynamic_cast<lm::SpriteItem*>(sender);
    if (!item) return;
    // The tag holds the friend's index: 107 is friend 7. Tapping the selected friend again changes
    // nothing.
    const int index = item->getTag() - kTagFirstFriend;
    if (index == m_selected || index < 0 || index >= kMaxFriends) return;
    const int old = m_selected;
    // Must change before the two redraws, because getFriendItem compares with it: the old item
    // then comes out plain and the new one checked.
    m_selected = index;
    // The entry is null when the old friend's row has been recycled; that row is drawn plain when
    // it is next built.
    if (auto* previous =
            dynamic_cast<lm::SpriteItem*>(old >= 0 && old < kMaxFriends ? m_items[static_cast<size_t>(old)] : nullptr))
        previous->setNormalImage(getFriendItem(old));
    item->setNormalImage(getFriendItem(index));
}

// Removing the spinner first keeps repeated calls from stacking several. The flag set at the end
// is what holds inviteFriend back.
void GameInviteFriendLayer::setWaitingMode(bool on) {
    removeChildByTag(kTagSpinner);
    if (on) {
        lm::Sprite* spinner = MyGuiUtils::addSpriteOr(this, "loading_circle.png", lm::Vec2(330, 206), kMiddle, 8,
                                                      kTagSpinner, lm::Size(64, 64));
        if (spinner) spinner->startAction(lm::act::forever(lm::act::rotateBy(1, 360)));
    }
    m_waiting = on;
}

void GameInviteFriendLayer::setNoFriendTip(bool on) {
    removeChildByTag(kTagNoFriendTip);
    if (on)
        MyGuiUtils::addLabel(this, lm::Vec2(330, 206),
                             ResourceLoader::getInstance()->getStringByKey("game_invite_no_friend_tip"), 18,
                             lm::Color3(255, 255, 255), kMiddle, kTagNoFriendTip, 5);
}

// The empty check runs only now, so a list that is still on its way is not announced as empty.
void GameInviteFriendLayer::refreashEnd() {
    setNoFriendTip(shownFriends() == 0);
    setWaitingMode(false);
}

// Goes back to the first friend and rebuilds the table. It does not turn the waiting mode on; it
// only ends it, now or after kWaitTime.
void GameInviteFriendLayer::refreashFriendView(bool immediately) {
    m_selected = 0;
    initFriendView();
    // Cancels a delayed refreashEnd from an earlier refresh, so that it cannot end the wait a
    // second time.
    stopAllActions();
    if (immediately)
        refreashEnd();
    else
        startAction(lm::act::sequence({lm::act::delay(kWaitTime), lm::act::call([this] { refreashEnd(); })}));
}

void GameInviteFriendLayer::inviteFriend() {
    // While waiting, a tap on send is ignored and the pop-up stays open; in the other cases below
    // it closes.
    if (m_waiting) return;
    ResourceLoader* strings = ResourceLoader::getInstance();
    if (shownFriends() == 0) {
        // A nonzero count also proves m_data is not null, which the next branch relies on. A
        // selection outside the list sends nothing.
        ComToastText::getInstance()->display(strings->getStringByKey("game_invite_no_friend_tip"), 24);
    } else if (const MSG_SendFriendList* f = m_data->getFriendInfo(m_selected)) {
        DravoGameLogic::getInstance()->sendRequest(DravoGameMsg::sendInviteFriendMsg(
            GameData::getInstance()->getLoginReplyBlock().getSessionKey(), f->userId));
        ComToastText::getInstance()->display(strings->getStringByKey("game_invite_friend_tip"), 24);
    }
    close();
}

void GameInviteFriendLayer::close() {
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kInviteTag);
    // Comes last, as it may release this layer; no member may be used after it.
    removeFromParent();
}

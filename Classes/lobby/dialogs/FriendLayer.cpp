/*
 * Lists friends in a scrolling column with a chat and a card button on each row, under a speaker
 * line and a gift button. create() builds the fixed nodes and then requests the list;
 * friendRspNotify() copies the reply into m_friends and buildRows() makes the rows from it. Rows
 * and m_friends are tied together by index, through the row's tag and the index its buttons
 * capture, so the two have to change together. Unread marks are only switched on and off by
 * updateFriendMsg(), without a rebuild.
 */
#include "lobby/dialogs/FriendLayer.h"

#include <algorithm>

#include <cjson/cJSON.h>

#include "core/ResourceLoader.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/LabelItem.h"
#include "lm/Menu.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/dialogs/ChatLayer.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/GiftGivingLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"
#include "net/UserMsgHelper.h"
#include "protocol/FriendInfoItem.h"
#include "protocol/GetFriendListRsp.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/StatusRspMsg.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/MyMenu.h"

namespace {
const float kRowHeight = 44.f;
const float kRowWidth = 400.f;
// The list's window: rows beyond it scroll into view.
const float kListBottom = 70.f;
// Exactly seven rows of 44 fill the window; from the eighth friend on the list scrolls.
const float kListHeight = 308.f;

// The search has to run first, as the ids are read from the helper afterwards.
std::vector<int> unreadSenders() {
    UserMsgHelper* helper = UserMsgHelper::getInstance();
    helper->searchUnreadId();
    return helper->getUnreadIds();
}
}  // namespace

FriendLayer* FriendLayer::create() {
    FriendLayer* l = make<FriendLayer>("FriendLayer");
    if (!l) return nullptr;
    lm::ScrollView* list = lm::ScrollView::create(lm::Size(kRowWidth, kListHeight));
    list->setDirection(lm::ScrollView::Direction::Vertical);
    // Centres the list: on a display 800 wide it starts at x 200.
    list->setPosition(lm::Stage::instance().getDisplaySize().width / 2 - kRowWidth / 2, kListBottom);
    l->addChild(list, 3, kListTag);
    // Starts empty; renewUpSpeaker() finds it by its tag and sets the text.
    MyGuiUtils::addLabel(l, lm::Vec2(120, 420), "", 20, lm::Color3(255, 254, 153), lm::Vec2(0, 0.5f), kSpeakerTag, 3);
    lm::Sprite* red = MyGuiUtils::spriteOr("common_red_point.png", lm::Size(16, 16));
    red->setPosition(100, 420);
    l->addChild(red, 3, kGiftRedTag);
    // Must follow the addChild() above, because the red point is looked up by tag.
    l->renewUpGiftRed();
    // The menu is created with kGiftsTag and gets another tag right after. If it kept this one,
    // openGifts() would take it for an open pop-up and do nothing.
    lm::Menu* gifts = MyGuiUtils::addMenu(
        l, lm::Vec2(60, 420), MyGuiUtils::spriteOr("lob_friend_gift.png", lm::Size(60, 40)),
        lm::Sprite::createWithFrameName("lob_friend_gift.png"), [l](lm::Object*) { l->openGifts(); }, kGiftsTag,
        lm::Vec2(0.5f, 0.5f), 3);
    // The tag 109 among the children is the pop-up's.
    if (gifts) gifts->setTag(kGiftsMenuTag);
    // Requested last, when the scroll view that the reply fills is already in the tree.
    l->getFriendList();
    return l;
}

// Unregisters by target and not by selector, since this layer is named as receiver by its own list
// request and by FriendAddLayer's add request.
FriendLayer::~FriendLayer() {
    // A late list reply must find nobody.
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregCallbackForTarget(this);
}

// Also called by FriendInfoLayer after a friend was added or removed. A successful reply replaces
// all the rows.
void FriendLayer::getFriendList() {
    MsgControl::getInstance()->getFriendList(this, protocol_selector(FriendLayer::friendRspNotify));
}

void FriendLayer::friendRspNotify(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    if (!p || !p->getData()) return;
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    const cJSON* typeItem = cJSON_GetObjectItemCaseSensitive(root, "type");
    // Copied into a string because it is still compared after the tree is deleted in the branches
    // below. A missing or non-string type becomes "" and matches neither reply.
    const std::string type = cJSON_IsString(typeItem) && typeItem->valuestring ? typeItem->valuestring : "";
    if (type == "addFriendRsp") {
        StatusRspMsg status;
        status.decode(root);
        // The status is decoded by now, so the tree is freed here once for both the refusal and
        // the success path.
        cJSON_Delete(root);
        if (status.getSucc() != 0) {
            ComToastText::getInstance()->display(status.getEmsg(), 24);
            return;
        }
        ComToastText::getInstance()->display(ResourceLoader::getInstance()->getStringByKey("friend_add_succ"), 24);
        // The new friend gets a row through a fresh list request; nothing is appended here.
        getFriendList();
        return;
    }
    // Only the list's own reply replaces the list.
    if (type != GetFriendListRsp::kType) {
        cJSON_Delete(root);
        return;
    }
    GetFriendListRsp rsp;
    rsp.decode(root);
    cJSON_Delete(root);
    // A failed reply leaves the friends and rows already shown as they are.
    if (rsp.getSucc() != 0) return;
    // Cleared and rebuilt within one call, so no button can be pressed while its index belongs to
    // the old list. Null items are skipped without leaving a gap in the numbering.
    m_friends.clear();
    for (const FriendInfoItem* item : rsp.getFriendInfoItems())
        if (item) m_friends.push_back({item->getUserId(), item->getNickname(), item->getOnline() != 0});
    buildRows();
}

void FriendLayer::openGifts() {
    // The tag marks the pop-up as open, so a second press adds no second one.
    if (getChildByTag(kGiftsTag)) return;
    GiftGivingLayer* gifts = GiftGivingLayer::create();
    if (!gifts) return;
    addChild(gifts, 1000, kGiftsTag);
    lm::Journal::instance().record("lobby", {{"event", "dialog"}, {"name", gifts->getName()}, {"tag", kGiftsTag}});
}

void FriendLayer::buildRows() {
    lm::ScrollView* list = dynamic_cast<lm::ScrollView*>(getChildByTag(kListTag));
    if (!list) return;
    lm::Node* rows = list->getContainer();
    rows->removeAllChildren();
    // The first friend at the top; a list longer than the window scrolls.
    const float height = std::max(kListHeight, static_cast<float>(m_friends.size()) * kRowHeight);
    list->setContainerSize(lm::Size(kRowWidth, height));
    for (size_t i = 0; i < m_friends.size(); ++i) {
        lm::Node* row = lm::Node::create();
        row->setContentSize(lm::Size(kRowWidth, kRowHeight));
        // Rows are placed from the top down: with 10 friends the height is 440, the first row sits
        // at y 396 and the last at 0. With 3 friends the height stays 308 and the first row sits
        // at 264.
        row->setPosition(0, height - static_cast<float>(i + 1) * kRowHeight);
        MyGuiUtils::addLabel(row, lm::Vec2(40, kRowHeight / 2), m_friends[i].nickname, 22, lm::Color3(255, 255, 255),
                             lm::Vec2(0, 0.5f), kRowNameTag, 1);
        lm::Sprite* unread = MyGuiUtils::spriteOr("common_red_point.png", lm::Size(16, 16));
        unread->setPosition(20, kRowHeight / 2);
        // Hidden until updateFriendMsg(), at the end of this method, has compared the ids.
        unread->setVisible(false);
        row->addChild(unread, 1, kRowUnreadTag);
        // Its buttons count only where the row shows inside the window.
        MyMenu* menu = MyMenu::create();
        menu->setLimitNode(list);
        menu->setPosition(0, 0);
        // The button keeps the index and not the friend; openChat() and openCard() check it
        // against m_friends before use.
        lm::LabelItem* chat = lm::LabelItem::create(lm::Label::create("Chat", MyGuiUtils::kDefaultFont, 20),
                                                    [this, i](lm::Object*) { openChat(i); });
        chat->setPosition(300, kRowHeight / 2);
        menu->addChild(chat, 0, kRowChatTag);
        lm::LabelItem* card = lm::LabelItem::create(lm::Label::create("Card", MyGuiUtils::kDefaultFont, 20),
                                                    [this, i](lm::Object*) { openCard(i); });
        card->setPosition(370, kRowHeight / 2);
        menu->addChild(card, 0, kRowCardTag);
        row->addChild(menu, 2, kRowMenuTag);
        // Tags start at 1, and getRow() adds the same 1 to the index.
        rows->addChild(row, 0, static_cast<int>(i) + 1);
    }
    // Shows the top of the list: for a height of 440 the offset is 308 - 440 = -132, and 0 when
    // everything fits.
    list->setContentOffset(lm::Vec2(0, kListHeight - height));
    // Comes after the loop, because the marks are reached through the rows' tags.
    updateFriendMsg();
}

lm::Node* FriendLayer::getRow(size_t index) const {
    lm::ScrollView* list = dynamic_cast<lm::ScrollView*>(getChildByTag(kListTag));
    return list ? list->getContainer()->getChildByTag(static_cast<int>(index) + 1) : nullptr;
}

// Class 0 shows the content alone; any other class puts the sender in front, as in "Ann:hello".
void FriendLayer::renewUpSpeaker(SpeakerMsg* message) {
    lm::Label* line = dynamic_cast<lm::Label*>(getChildByTag(kSpeakerTag));
    if (!line || !message) return;
    line->setString(message->getMsgClass() == 0 ? message->getMsgContent()
                                                : message->getSenderName() + ":" + message->getMsgContent());
}

void FriendLayer::renewUpGiftRed() {
    lm::Node* red = getChildByTag(kGiftRedTag);
    if (!red) return;
    const OtherMessagePush* push = UserData::getInstance()->otherMessagePush;
    // Without a push record the red point is hidden.
    red->setVisible(push && push->getHasGiftingPush() > 0);
}

void FriendLayer::updateFriendMsg() {
    // Fetched once for all rows. Senders are matched by user id, so one who is not in the list
    // gets no mark.
    const std::vector<int> unread = unreadSenders();
    for (size_t i = 0; i < m_friends.size(); ++i)
        if (lm::Node* row = getRow(i))
            if (lm::Node* mark = row->getChildByTag(kRowUnreadTag))
                mark->setVisible(std::find(unread.begin(), unread.end(), m_friends[i].userId) != unread.end());
}

// Counts every unread sender, including those without a row here, so it can be true while no mark
// shows.
bool FriendLayer::hasUnreadMessages() { return !unreadSenders().empty(); }

void FriendLayer::openChat(size_t index) {
    LobbyLayer* hub = LobbyLayer::getLobby();
    // Without a hub, or with an index past the end, the press does nothing.
    if (!hub || index >= m_friends.size()) return;
    hub->openLobbyDialog(ChatLayer::create(m_friends[index].userId, m_friends[index].nickname), LobbyLayer::kTagChat);
}

void FriendLayer::openCard(size_t index) {
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub || index >= m_friends.size()) return;
    FriendInfoLayer* card = FriendInfoLayer::create(m_friends[index].userId);
    if (!card) return;
    card->setUpLayer(this);
    // The friend list's record carries no stranger mark: every row is a friend (remove).
    card->setStrangerButton(0);
    // The card goes onto the hub and not onto this layer. Its tag is the one
    // FriendInfoLayer::refreshOpenerList() checks before it refreshes this list.
    hub->openLobbyDialog(card, LobbyLayer::kTagFriendInfo);
}

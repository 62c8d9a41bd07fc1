/*
 * Builds a modal table of friends' gold gifts and carries out the exchange behind each row's
 * button. Opening it asks MsgControl for the list, and that reply and every send or accept reply
 * come back to giftGivingRspNotify, which tells them apart by the JSON "type". A good list
 * replaces m_giftList, reloads the table and starts the picture downloads; the table is reloaded
 * once more when the last expected picture is answered. A successful exchange stores the user's
 * new gold and asks for the list again, so row states come from the server and are not changed
 * locally. Rows and presses are tied together by tags made of a base plus the row index.
 */
#include "lobby/dialogs/GiftGivingLayer.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/Files.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/HttpDownLoad.h"
#include "net/MsgControl.h"
#include "protocol/DecodeJson.h"
#include "protocol/GetGiftGivingListRsp.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/giftGivingInfoItem.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/WaitingLayer.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomRight(1, 0);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGold(228, 222, 150);
const lm::Color3 kEmptyText(208, 246, 199);
const lm::Size kBodyFallback(772, 440);

// A missing or non-string type gives an empty string, so no std::string is built from a null
// pointer.
std::string typeOf(const cJSON* root) {
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    return cJSON_IsString(type) && type->valuestring ? type->valuestring : "";
}

// The x of a node's right edge. It ignores anchor and scale, so it holds for unscaled nodes
// anchored at their left side, as the gender and gold icons are.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width; }
}  // namespace

GiftGivingLayer::GiftGivingLayer() = default;

// A failed init releases the reference that new gave. On success the layer is autoreleased, so the
// caller must add it to a parent or retain it.
GiftGivingLayer* GiftGivingLayer::create() {
    GiftGivingLayer* layer = new GiftGivingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GiftGivingLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("GiftGivingLayer");
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Vec2(0, 0);
    m_touchListener = SceneOverlay::swallowTouches(this);
    // An empty list stands in until the first reply, because getGiftList and the row builders
    // dereference m_giftList without a check.
    m_giftList.reset(new GetGiftGivingListRsp());
    MsgControl::getInstance()->getGiftGivingList(this, protocol_selector(GiftGivingLayer::giftGivingRspNotify));
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(GiftGivingLayer::downUserImgRsp));
    // This order matters: initTableView adds the table only when the body and its title already
    // exist.
    initGiftGivingLayer();
    initTableView();
    // The wait shown here is ended by giftGivingRspNotify once the list reply has been handled,
    // whether it succeeded or failed.
    WaitingLayer::getInstance()->display();
    return true;
}

GiftGivingLayer::~GiftGivingLayer() {
    // The pending requests and the image callback name this layer as their target, so they are
    // withdrawn before it is gone. One handler serves both request kinds, hence the same h twice.
    // A null from peekInstance means there is nothing to cancel.
    if (MsgControl* control = MsgControl::peekInstance()) {
        const SEL_ProtocolHandler h = protocol_selector(GiftGivingLayer::giftGivingRspNotify);
        control->cancelGetGiftGivingList(this, h);
        control->cancelSendOrAccept(this, h);
    }
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(GiftGivingLayer::downUserImgRsp));
}

void GiftGivingLayer::initGiftGivingLayer() {
    const lm::Vec2 centre(m_visibleSize.width / 2, m_visibleSize.height / 2);
    lm::Node* body = MyGuiUtils::addHalfImageBg(this, "dialog_bg.png", centre, kCentre, 0, kTagBody);
    // Without the background image a body of fixed size takes its place, so the children still
    // have a parent. Its width of 772 puts the title's x of 386 exactly in the middle.
    if (!body) body = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagBody, kBodyFallback);
    MyGuiUtils::addSpriteOr(body, "lob_gift_title.png", lm::Vec2(386, 376), kMiddleBottom, 0, kTagTitle,
                            lm::Size(200, 40));
    lm::Label* empty = MyGuiUtils::addLabel(body, lm::Vec2(386, 189),
                                            ResourceLoader::getInstance()->getStringByKey("friend_gift_not_reward"), 28,
                                            kEmptyText, kMiddleBottom, kTagEmpty, 0);
    // Hidden at first: no entries before the reply does not mean there are no gifts. initTableView
    // decides later.
    if (empty) empty->setVisible(false);
    const lm::Size s = body->getContentSize();
    const lm::Vec2 b = body->getPosition();
    // The cross is a child of the layer, not of the body, which is why the body's position and
    // size are passed along.
    MyGuiUtils::addCloseCross(
        this, b, s, [this](lm::Object* sender) { itemMenuCallback(sender); }, kTagClose, 0);
}

// Null when the body is missing or holds no table yet; initTableView uses that to create the table
// only once.
lm::TableView* GiftGivingLayer::getTable() const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::TableView*>(body->getChildByTag(kTagTable)) : nullptr;
}

size_t GiftGivingLayer::entryCount() const { return m_giftList ? m_giftList->getGiftGivingInfoItems().size() : 0; }

// Can be called repeatedly: the first call adds the table, later ones only renew the empty text
// and reload the rows.
void GiftGivingLayer::initTableView() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    if (!getTable() && body->getChildByTag(kTagTitle))
        MyGuiUtils::addBorderedTable(body, this, this, 34, 26, 346, lm::Size(702, 10), 702, 5, kTagTable);
    // Until a list has been accepted the empty text stays hidden, even though entryCount is 0.
    if (m_listCame)
        if (lm::Node* empty = body->getChildByTag(kTagEmpty)) empty->setVisible(entryCount() == 0);
    if (lm::TableView* table = getTable()) table->reloadData();
}

int GiftGivingLayer::numberOfCellsInTableView(lm::TableView*) { return static_cast<int>(entryCount()); }

// A reused cell still holds the row of another index, with that index in its tags, so its children
// are removed before the new row goes in. An entry that gives no row leaves the cell blank, but it
// still counts as a cell.
lm::TableCell* GiftGivingLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    cell->removeAllChildren();
    cell->setContentSize(lm::Size(kCellWidth, kCellHeight));
    if (lm::Node* row = friendTableCell(idx)) cell->addChild(row, 0, kTagRow);
    cell->setTag(idx);
    return cell;
}

// Builds one row, or returns null for an index outside the list or a null entry. Children that
// depend on the entry are tagged base plus index: for row 3 the name is 703 and the button 1203.
lm::Node* GiftGivingLayer::friendTableCell(int index) {
    const std::vector<giftGivingInfoItem*> items = m_giftList->getGiftGivingInfoItems();
    if (index < 0 || static_cast<size_t>(index) >= items.size() || !items[index]) return nullptr;
    const giftGivingInfoItem& item = *items[index];
    lm::Sprite* row = MyGuiUtils::spriteOr("tableview_item_bg_2.png", lm::Size(kCellWidth, kCellHeight));
    row->setAnchorPoint(kBottomLeft);
    row->setPosition(0, 0);
    downUserHeadRsp(row, index);
    lm::Node* gender = MyGuiUtils::addSpriteOr(row, item.getGender() == 1 ? "profile_female.png" : "profile_male.png",
                                               lm::Vec2(124, 42), kBottomLeft, 1, -1, lm::Size(24, 24));
    // The name is clipped to 144 by 24, so a long one cannot reach the button. With a gender icon
    // 24 wide it starts at 124 + 24 + 4 = 152 and ends at 296, well before the button at 483.
    MyGuiUtils::addCliperLabel(row, item.getNickname(), MyGuiUtils::kDefaultFont, 24, kWhite,
                               lm::Rect(right(gender) + 4, gender->getPositionY(), 144, 24), kBottomLeft, 1,
                               kTagName0 + index);
    if (item.getGold() > 0) {
        lm::Node* icon = MyGuiUtils::addSpriteOr(row, "lob_gold_icon.png", lm::Vec2(gender->getPositionX(), 9),
                                                 kBottomLeft, 1, kTagGoldIcon0 + index, lm::Size(24, 24));
        MyGuiUtils::addLabel(row, lm::Vec2(right(icon) + 4, icon->getPositionY()), std::to_string(item.getGold()), 24,
                             kGold, kBottomLeft, kTagGold0 + index, 1);
    }
    const char* normal = nullptr;
    const char* pressed = nullptr;
    const char* caption = nullptr;
    // The status picks only the pictures: 1 send, 2 accept, 3 accept and send back. Any other
    // value leaves normal null, and the row gets no button.
    switch (item.getGiftingStatus()) {
        case 1:
            normal = "com_btn11_1.png", pressed = "com_btn11_2.png", caption = "com_send.png";
            break;
        case 2:
            normal = "com_btn10_1.png", pressed = "com_btn10_2.png", caption = "com_accept.png";
            break;
        case 3:
            normal = "com_btn10_1.png", pressed = "com_btn10_2.png", caption = "com_accept_regift.png";
            break;
        default:
            break;
    }
    if (normal)
        MyGuiUtils::addSpriteMenu(
            row, MyGuiUtils::spriteOr(normal, lm::Size(140, 56)), lm::Sprite::createWithFrameName(pressed),
            lm::Vec2(483, 42), kMiddleLeft, [this](lm::Object* sender) { itemMenuCallback(sender); },
            lm::Sprite::createWithFrameName(caption), 1, kTagButton0 + index);
    return row;
}

// Chooses and draws the head. A face id above zero names a bundled picture, counted from 1, so
// face 4 is lobby_head_3.png; face 0 uses the picture stored for that user, if there is one. User
// id 0 or no stored picture falls back to the gender's head. The index is not checked here;
// friendTableCell has done so.
void GiftGivingLayer::downUserHeadRsp(lm::Node* row, int index) {
    const giftGivingInfoItem& item = *m_giftList->getGiftGivingInfoItems()[index];
    lm::Sprite* mask = MyGuiUtils::spriteOr("game_player_head1_zz.png", lm::Size(60, 60));
    const std::string byGender = item.getGender() == 1 ? "lobby_head_3.png" : "lobby_head_0.png";
    lm::Sprite* picture = nullptr;
    bool stored = false;
    if (item.getUserId() != 0 && item.getFaceid() != 0) {
        picture = MyGuiUtils::spriteOr("lobby_head_" + std::to_string(item.getFaceid() - 1) + ".png", lm::Size(60, 60));
    } else if (item.getUserId() != 0) {
        const std::string path = DravoConfig::getLocalUserImagePath(item.getUserId());
        // The file may not be there on the first drawing. The reload after the downloads runs this
        // test again and then finds the new picture.
        lm::ImageFrame* own = lm::Files::instance().isFileExist(path) ? MyGuiUtils::getTextureFromPath(path) : nullptr;
        if (own) {
            picture = lm::Sprite::createWithFrame(own);
            stored = picture != nullptr;
        }
    }
    if (!picture) picture = MyGuiUtils::spriteOr(byGender, lm::Size(60, 60));
    const float width = picture->getContentSize().width;
    // Scales the picture to the mask's width: 120 wide under a mask of 60 gives 0.5. A width of 0
    // is left alone to avoid dividing by zero.
    if (width > 0) picture->setScale(mask->getContentSize().width / width);
    picture->setAnchorPoint(kBottomLeft);
    MyGuiUtils::addCliperSprite(row, picture, mask, lm::Vec2(21, 11), kBottomLeft, kTagHead0 + index, 1);
    // The badge goes only on a picture read from the user's own file, never on a bundled head. Its
    // right edge meets the head's: 21 + 60 = 81 for a mask 60 wide.
    if (stored && item.getLoginType() == 1)
        MyGuiUtils::addSpriteOr(row, "lob_friend_fb.png", lm::Vec2(mask->getContentSize().width + 21, 11), kBottomRight,
                                1, -1, lm::Size(20, 20));
}

// Shared by the close cross and all row buttons; the sender's tag tells them apart. Tags below
// kTagButton0 other than the cross are ignored, which also keeps the subtraction below from going
// negative.
void GiftGivingLayer::itemMenuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kTagClose) {
        dismiss();
        return;
    }
    if (tag < kTagButton0) return;
    const std::vector<giftGivingInfoItem*> items = m_giftList->getGiftGivingInfoItems();
    const size_t index = static_cast<size_t>(tag - kTagButton0);
    // A row of an older list may still be pressed: nothing past the list.
    if (index >= items.size() || !items[index]) return;
    // Send, accept and accept-and-return all make this same request with the friend's id alone.
    // The wait ends at once if the reply is a failure, otherwise with the list reply that follows
    // it.
    MsgControl::getInstance()->getSendOrAccept(items[index]->getUserId(), this,
                                               protocol_selector(GiftGivingLayer::giftGivingRspNotify));
    WaitingLayer::getInstance()->display();
}

// This layer is not on the hub's stack, so it removes itself instead of using closeDialog. Removal
// comes last because it may destroy the layer; no member may be used after it.
void GiftGivingLayer::dismiss() {
    if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->initUserInfo(0);
    removeFromParentAndCleanup(true);
}

// Starts a new round of pictures for the current list and forgets ids still pending from the
// previous one. An id is noted before its request, so an answer arriving during the call is
// already expected. An id listed twice is pending twice, and each answer strikes out one entry.
void GiftGivingLayer::downLoadFriend() {
    m_picturesPending.clear();
    HttpDownLoad* loader = HttpDownLoad::getInstance();
    for (const giftGivingInfoItem* item : m_giftList->getGiftGivingInfoItems()) {
        if (!item) continue;
        // An id that is never fetched has no answer to wait for.
        if (HttpDownLoad::isFetchedId(item->getUserId())) m_picturesPending.push_back(item->getUserId());
        loader->httpUserImageReq(item->getUserId(), true);
    }
}

// The notice's command carries the user id. Ids that are not pending are ignored, and the table is
// reloaded only when none is left: with three pictures, the third answer redraws all rows at once.
void GiftGivingLayer::downUserImgRsp(lm::Object* message) {
    const CCProtocol* notice = dynamic_cast<const CCProtocol*>(message);
    if (!notice || m_picturesPending.empty()) return;
    const int id = static_cast<int>(notice->getCommand());
    auto it = std::find(m_picturesPending.begin(), m_picturesPending.end(), id);
    // A failed transfer (-1) is the answer of one of them.
    if (it == m_picturesPending.end() && id == -1) it = m_picturesPending.begin();
    if (it == m_picturesPending.end()) return;
    m_picturesPending.erase(it);
    if (m_picturesPending.empty()) initTableView();
}

void GiftGivingLayer::giftGivingRspNotify(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    // The length is passed, so parsing does not depend on a terminating zero.
    cJSON* root = cJSON_ParseWithLength(protocol->getData(), protocol->getDataLength());
    if (!root) return;
    const std::string type = typeOf(root);
    MsgControl* control = MsgControl::getInstance();
    if (type == GetGiftGivingListRsp::kType) {
        // Decoded into a separate record first, so a refused reply leaves the list on screen
        // untouched.
        std::unique_ptr<GetGiftGivingListRsp> list(new GetGiftGivingListRsp());
        list->decode(root);
        if (list->getSucc() != 0) {
            ComToastText::getInstance()->display(list->getEmsg(), 24);
        } else {
            m_giftList = std::move(list);
            m_listCame = true;
            // The rows appear before any picture is fetched. m_listCame must already be set, or an
            // empty list would not show its text.
            initTableView();
            downLoadFriend();
        }
        WaitingLayer::getInstance()->dismiss();
    } else if (type == SendOrAcceptRsp::kType) {
        SendOrAcceptRsp rsp;
        rsp.decode(root);
        if (rsp.getSucc() != 0) {
            ComToastText::getInstance()->display(rsp.getEmsg(), 24);
            WaitingLayer::getInstance()->dismiss();
        } else {
            UserData* user = UserData::getInstance();
            // Both golds are 64-bit: so is the gain; a send lowers the gold and rains nothing.
            const int64_t newGold = rsp.getGold();
            // Must be read before setGold overwrites it. Going from 1000 to 1500 gains 500 and
            // rains gold; a send from 1000 to 900 gives -100 and does not. A difference too large
            // for 64 bits is clamped to the limit on its own side.
            const int64_t oldGold = user->getGold();
            int64_t gained = 0;
            if (__builtin_sub_overflow(newGold, oldGold, &gained)) gained = newGold > oldGold ? INT64_MAX : INT64_MIN;
            user->setGold(rsp.getGold());
            if (gained > 0) {
                // The flag is cleared before the friend list redraws its red point, which is taken
                // from that record. The cast gives null when the parent is some other node.
                if (user->otherMessagePush) user->otherMessagePush->setHasGiftingPush(0);
                if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getParent())) friends->renewUpGiftRed();
                GoldFallLayer::getInstance()->display(gained);
            }
            // The record keeps "emsg" of failures only; a success has its own text too.
            ComToastText::getInstance()->display(DecodeJson::jsonGetString(root, "emsg"), 24);
            // The row's next state comes from the server, so the list is asked for again and the
            // wait stays up until it arrives.
            control->getGiftGivingList(this, protocol_selector(GiftGivingLayer::giftGivingRspNotify));
        }
        // Redraws from the list still held; changed statuses show only after the new list reply.
        initTableView();
    }
    // No branch above returns early, so the parsed tree is freed on each path.
    cJSON_Delete(root);
}

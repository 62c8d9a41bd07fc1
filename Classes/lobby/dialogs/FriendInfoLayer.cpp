/*
 * Shows another user's profile card and sends the requests to add or remove that user. init() asks
 * for the data and puts up just the frame, the close cross and the waiting overlay; the details
 * are drawn when the reply comes. friendInfoNotice() takes the replies to all three requests and
 * sorts them by type: user data goes into m_info and on to renewFriendInfo(), a status becomes a
 * toast and may refresh the friend list. Nodes are found by tag, which is how a refill removes
 * what it is about to draw again. The add or remove button is left to the opener, through
 * setStrangerButton().
 */
#include "lobby/dialogs/FriendInfoLayer.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/CupItem.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/StatusRspMsg.h"
#include "protocol/TitleInfo.h"
#include "utils/ComToastText.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kCaption(121, 135, 140);
const lm::Color3 kWhite(255, 255, 255);
// These tags are used beside the ones in the header, under the body or the figures box, so a new
// value must differ from both sets.
constexpr int kTagCaptionSign = 114;
constexpr int kTagCaptionWin = 121;
constexpr int kTagCaptionDaily = 127;
constexpr int kTagCaptionGifts = 132;
constexpr int kTagCaptionTitle = 139;
// Shared by the cups caption and the cups count, which is why renewFriendInfo() lists it twice for
// removal.
constexpr int kTagCups = 140;
// Highest number used for a plain VIP picture: a level of 8 shows game_user_bvip5.png.
constexpr int kVipCap = 5;

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

bool hasFrame(const std::string& name) { return lm::FrameCache::instance().getFrame(name) != nullptr; }

// Callers use the result without a null check and place neighbours by its content size. The
// fallback size stands in when the frame is missing, so the layout still has a width and height to
// go by.
lm::Node* picture(lm::Node* parent, const std::string& frame, const lm::Size& fallback, const lm::Vec2& pos,
                  const lm::Vec2& anchor, int z, int tag) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z, tag);
    return s;
}

lm::Label* label(lm::Node* parent, const lm::Vec2& pos, const std::string& s, float size, const lm::Color3& colour,
                 const lm::Vec2& anchor, int tag) {
    return MyGuiUtils::addLabel(parent, pos, s, size, colour, anchor, tag, 1);
}

// A caption and its value right after it.
void pair(lm::Node* parent, const lm::Vec2& pos, const std::string& caption, const std::string& value, float size,
          int captionTag, int valueTag) {
    // The value starts where the measured caption ends, so captions of different lengths do not
    // run into it: at x 205 with a caption 80 wide it starts at 285. No gap is added.
    lm::Label* c = label(parent, pos, caption, size, kCaption, kBottomLeft, captionTag);
    label(parent, lm::Vec2(pos.x + c->getContentSize().width, pos.y), value, size, kWhite, kBottomLeft, valueTag);
}

}  // namespace

FriendInfoLayer* FriendInfoLayer::create(int userId) {
    FriendInfoLayer* layer = new FriendInfoLayer();
    if (!layer->init(userId)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Each kind of request has its own cancel call although all three share one selector; a new kind
// of request needs one here as well. m_info belongs to the layer, and deleting it is harmless when
// init() stopped before creating it.
FriendInfoLayer::~FriendInfoLayer() {
    if (MsgControl* control = MsgControl::peekInstance()) {
        const SEL_ProtocolHandler h = protocol_selector(FriendInfoLayer::friendInfoNotice);
        control->cancelRemoveFriend(this, h);
        control->cancelGetUserInfo(this, h);
        control->cancelAddFriend(this, h);
    }
    delete m_info;
}

bool FriendInfoLayer::init(int userId) {
    if (!lm::Layer::init()) return false;
    setName("FriendInfoLayer");
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this);
    // The id and m_info must be in place before the request goes out: the reply is compared with
    // the one and decoded into the other.
    m_userId = userId;
    m_info = new GetUserInfoRsp();
    MsgControl::getInstance()->getUserInfo(userId, this, protocol_selector(FriendInfoLayer::friendInfoNotice));
    initFriendInfo();
    // Stays up until friendInfoNotice() accepts a reply to the data request.
    WaitingLayer::getInstance()->display();
    return true;
}

void FriendInfoLayer::initFriendInfo() {
    lm::Node* body = MyGuiUtils::addHalfImageBg(
        this, "dialog_bg_3.png", lm::Vec2(m_winSize.width / 2, m_winSize.height / 2), kCentre, 0, kTagBody);
    if (!body) {
        // Without the picture: a box of the design size, so the card still fills.
        body = MyGuiUtils::spriteOr("", lm::Size(700, 440));
        body->setAnchorPoint(kCentre);
        body->setPosition(m_winSize.width / 2, m_winSize.height / 2);
        addChild(body, 0, kTagBody);
    }
    const lm::Size s = body->getContentSize();
    // The cross hangs on the layer and not on the body, so it gets the body's position and size to
    // find its corner.
    MyGuiUtils::addCloseCross(
        this, body->getPosition(), s, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 20);
}

// Can be called before the user's data is there, as it needs only the body. The same test picks
// tag and caption, so the button does what it says in menuCallback(). Each call adds a button and
// removes none, so call it once for a card.
void FriendInfoLayer::setStrangerButton(int stranger) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    const int tag = stranger == 1 ? kTagAdd : kTagRemove;
    lm::Menu* menu = MyGuiUtils::addTextMenu(
        body, MyGuiUtils::spriteOr("com_btn5_1.png", lm::Size(160, 56)),
        lm::Sprite::createWithFrameName("com_btn5_2.png"), kBottomLeft, lm::Vec2(601, 33),
        [this](lm::Object* sender) { menuCallback(sender); },
        text(stranger == 1 ? "profile_add_friend" : "profile_delete_friend"), 28, tag, true);
    // Lifts the button above the card's contents, whose highest order is 20 for the head frame and
    // the VIP badge.
    if (menu) menu->setLocalZOrder(30);
}

void FriendInfoLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    const SEL_ProtocolHandler h = protocol_selector(FriendInfoLayer::friendInfoNotice);
    switch (node->getTag()) {
        case kTagClose:
            dismiss();
            break;
        // Nothing changes on the card yet; removing and adding both wait for the server's answer
        // in friendInfoNotice().
        case kTagRemove:
            MsgControl::getInstance()->removeFriend(m_userId, this, h);
            break;
        case kTagAdd:
            MsgControl::getInstance()->addFriend(m_userId, this, h);
            break;
        default:
            break;
    }
}

void FriendInfoLayer::dismiss() { LobbyLayer::closeDialog(this, false); }

void FriendInfoLayer::refreshOpenerList() {
    // Only a card of the friend list refreshes it, found on the hub at the time.
    if (getTag() != LobbyLayer::kTagFriendInfo) return;
    // The list is looked up by tag and m_upLayer is left alone, so a list closed in the meantime
    // is simply not refreshed.
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub) return;
    // The cast gives null for a missing child as well as for one of another type. The list then
    // asks the server again; its rows are not edited from here.
    if (FriendLayer* list = dynamic_cast<FriendLayer*>(hub->getChildByTag(LobbyLayer::kTagFriend)))
        list->getFriendList();
}

void FriendInfoLayer::friendInfoNotice(lm::Object* message) {
    // There is no cJSON_Delete() in this method, as the tree is reached through json. Keep json in
    // scope for as long as root is used.
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    if (type == GetUserInfoRsp::kType) {
        // Every screen registered for the reply gets it: only our user's fills the card.
        GetUserInfoRsp reply;
        // Decoded into a local first, because the user id has to be known before m_info may be
        // touched.
        reply.decode(root);
        // On the card of user 7 a good reply for user 9 is ignored and the overlay stays, but a
        // failed reply is accepted whatever id it holds, so that the waiting ends. Only code 1
        // shows the server's message; other failures just take the overlay down.
        if (reply.getUserId() == m_userId || reply.getSucc() != 0) {
            if (reply.getSucc() == 1) {
                ComToastText::getInstance()->display(reply.getEmsg(), 24);
            } else if (reply.getSucc() == 0) {
                // The same tree is decoded a second time, now into the object that
                // renewFriendInfo() and getUserInfo() read.
                m_info->decode(root);
                renewFriendInfo();
            }
            WaitingLayer::getInstance()->dismiss();
        }
    } else if (type == "removeFriendRsp" || type == "addFriendRsp") {
        StatusRspMsg status;
        status.decode(root);
        if (status.getSucc() == 1) {
            ComToastText::getInstance()->display(status.getEmsg(), 24);
        } else if (status.getSucc() == 0) {
            const bool removed = type == "removeFriendRsp";
            ComToastText::getInstance()->display(text(removed ? "friend_delete_succ" : "friend_add_succ"), 24);
            // Comes before dismiss(), because it checks this layer's own tag and the hub.
            refreshOpenerList();
            if (removed) {
                // After this the layer may be gone, hence the return at once. A successful add
                // leaves the card open.
                dismiss();
                return;
            }
        }
    }
}

// Draws the card from m_info, so a successful decode has to come first.
void FriendInfoLayer::renewFriendInfo() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    const GetUserInfoRsp& u = *m_info;
    // Removing kTagFigures takes the gold, gems and win labels with it, as they are children of
    // that box; that is why their tags are not listed. Cups, gifts and the head frame are removed
    // further down, just before each is drawn again.
    for (int tag :
         std::initializer_list<int>{kTagGender, kTagNickname, 107, kTagLocation, kTagCaptionSign, kTagSign, kTagFigures,
                                    kTagCups, kTagCups, kTagCaptionTitle, kTagTitle, kTagCaptionGifts, kTagVip})
        body->removeChildByTag(tag, true);
    lm::Node* gender = picture(body, u.getGender() == 1 ? "profile_female.png" : "profile_male.png", lm::Size(24, 24),
                               lm::Vec2(205, 384), kBottomLeft, 1, kTagGender);
    const float gh = gender->getContentSize().height;
    // The name is clipped to 168 wide, so it ends at x 398 and cannot reach the location pin at
    // 455.
    MyGuiUtils::addCliperLabel(body, u.getNickName(), MyGuiUtils::kDefaultFont, 28, kWhite,
                               lm::Rect(230, 384 - gh / 2 + 4, 168, 28), kBottomLeft, 1, kTagNickname);
    lm::Node* pin = picture(body, "profile_location.png", lm::Size(24, 24), lm::Vec2(455, 384), kBottomLeft, 1, 107);
    label(body, lm::Vec2(482, 384 + pin->getContentSize().height / 2), u.getLocation(), 20, kWhite, kMiddleLeft,
          kTagLocation);
    pair(body, lm::Vec2(205, 345), text("profile_sign_title"), u.getSign(), 20, kTagCaptionSign, kTagSign);

    // Positions inside the box count from its lower left corner: the gold icon at (14, 38) lands
    // at (215, 304) on the body.
    lm::Node* box =
        picture(body, "friend_info_bg.png", lm::Size(460, 70), lm::Vec2(201, 266), kBottomLeft, 1, kTagFigures);
    lm::Node* goldIcon = picture(box, "lob_gold_icon.png", lm::Size(24, 24), lm::Vec2(14, 38), kBottomLeft, 1, 105);
    label(box, lm::Vec2(50, 38 + goldIcon->getContentSize().height / 2), StringFormat::intsert(u.getGold(), 3, ","), 20,
          kWhite, kMiddleLeft, kTagGold);
    lm::Node* gemIcon = picture(box, "lob_dimond_icon.png", lm::Size(24, 24), lm::Vec2(14, 6), kBottomLeft, 1, 106);
    label(box, lm::Vec2(50, 6 + gemIcon->getContentSize().height / 2), std::to_string(u.getGem()), 20, kWhite,
          kMiddleLeft, kTagGems);
    // The part between the full-width colon and parenthesis, or the whole text.
    pair(box, lm::Vec2(250, 38), text("profile_all_win_title"), StringFormat::winRatePart(u.getWinRate()), 20,
         kTagCaptionWin, kTagWinRate);
    pair(box, lm::Vec2(250, 6), text("profile_day_win_title"), StringFormat::intsert(u.getMaxWinDaily(), 3, ","), 20,
         kTagCaptionDaily, kTagDailyWin);

    lm::Label* cupCaption =
        label(body, lm::Vec2(34, 212), text("profile_cup_title"), 26, kCaption, kBottomLeft, kTagCups);
    // Caption, count and icon are chained by measured widths with gaps of 10: a caption 100 wide
    // puts the count at x 144, and a count 30 wide puts the icon at 184.
    lm::Label* cupCount = label(body, lm::Vec2(34 + cupCaption->getContentSize().width + 10, 212),
                                std::to_string(u.getCupsCount()), 26, kWhite, kBottomLeft, kTagCups);
    picture(body, "rank_cup_icon.png", lm::Size(24, 24),
            lm::Vec2(cupCount->getPositionX() + cupCount->getContentSize().width + 10,
                     212 + cupCount->getContentSize().height / 2),
            kMiddleLeft, 1, -1);
    label(body, lm::Vec2(478, 212), text("profile_user_title"), 26, kCaption, kBottomLeft, kTagCaptionTitle);
    const TitleInfo* title = u.getTitleInfo();
    // Reused for the frame names below. The longest, "game_cup_cup_s_" with an 11-character int
    // and ".png", needs 30 characters and the terminator.
    char name[64];
    std::snprintf(name, sizeof name, "user_ch_%d.png", title->getTitleID());
    // Id 3 shows user_ch_3.png if that frame is loaded; a negative id or a missing frame falls
    // back to the title's name in its own colour. Both forms carry kTagTitle, so a refill removes
    // either.
    if (title->getTitleID() >= 0 && hasFrame(name))
        picture(body, name, lm::Size(100, 40), lm::Vec2(478, 140), kBottomLeft, 1, kTagTitle);
    else
        label(body, lm::Vec2(478, 140), title->getTitleName(), 40, title->getTitleColor(), kBottomLeft, kTagTitle);

    float x = 116;
    const std::vector<CupItem*> cups = u.getCupItems();
    // At most three cups fit, however many the reply holds.
    for (size_t k = 0; k < cups.size() && k < 3; ++k) {
        body->removeChildByTag(kTagCup0 + static_cast<int>(k), true);
        std::string frame = "game_cup_cup_s_off.png";
        // A null entry or id -1 shows the empty cup. Id 4 asks for game_cup_cup_s_04.png and, if
        // that is not loaded, takes the general "on" picture.
        if (cups[k] && cups[k]->getCupId() != -1) {
            std::snprintf(name, sizeof name, "game_cup_cup_s_%02d.png", cups[k]->getCupId());
            frame = hasFrame(name) ? name : "game_cup_cup_s_on.png";
        }
        lm::Node* cup =
            picture(body, frame, lm::Size(50, 50), lm::Vec2(x, 140), kBottomLeft, 1, kTagCup0 + static_cast<int>(k));
        // With pictures 50 wide the cups stand at x 116, 186 and 256.
        x += cup->getContentSize().width + 20;
    }
    label(body, lm::Vec2(34, 66), text("profile_gift_title"), 26, kCaption, kBottomLeft, kTagCaptionGifts);
    x = 116;
    for (int j = 0; j < GetUserInfoRsp::kGiftKinds; ++j) {
        // Gift pictures count up from tag 400 and their numbers from 500, so the two ranges stay
        // apart for up to 100 kinds.
        body->removeChildByTag(kTagGift0 + j, true);
        body->removeChildByTag(kTagGiftCount0 + j, true);
        std::snprintf(name, sizeof name, "profile_gift_%d.png", j);
        lm::Node* gift = picture(body, name, lm::Size(40, 40), lm::Vec2(x, 59), kBottomLeft, 1, kTagGift0 + j);
        // The number is centred under its picture and hangs down from y 55: a gift 40 wide at x
        // 116 has its number at 136, and the next gift starts at 176.
        label(body, lm::Vec2(x + gift->getContentSize().width / 2, 55), std::to_string(u.getGiftCount(j)), 26, kWhite,
              lm::Vec2(0.5f, 1), kTagGiftCount0 + j);
        x += gift->getContentSize().width + 20;
    }
    downUserHeadRsp(body);
    // getVipZ() takes precedence, so one badge at most is drawn. It is added after the head frame
    // at the same order, 20, and overlaps the frame's upper right corner.
    if (u.getVipZ() > 0) {
        picture(body, "game_user_bvipz.png", lm::Size(40, 20), lm::Vec2(187, 413), lm::Vec2(1, 1), 20, kTagVip);
    } else if (u.getVip() > 0) {
        std::snprintf(name, sizeof name, "game_user_bvip%d.png", std::min(u.getVip(), kVipCap));
        picture(body, name, lm::Size(40, 20), lm::Vec2(187, 413), lm::Vec2(1, 1), 20, kTagVip);
    }
}

// Called directly by renewFriendInfo() and not by a reply. The head is a child of the frame, so
// removing the frame clears both.
void FriendInfoLayer::downUserHeadRsp(lm::Node* body) {
    body->removeChildByTag(kTagHeadFrame, true);
    lm::Node* frame = picture(body, "game_player_head2_bg.png", lm::Size(150, 150), lm::Vec2(31, 263), kBottomLeft, 20,
                              kTagHeadFrame);
    const lm::Size fs = frame->getContentSize();
    // A stored picture only; the card sends no download.
    lm::Node* head = HeadPicture::create(m_info->getFaceID(), m_info->getGender() == 1,
                                         DravoConfig::getLocalUserImagePath(m_userId), fs.width, true);
    // Without a head node the empty frame stays on the card.
    if (!head) return;
    head->setAnchorPoint(kCentre);
    head->setPosition(fs.width / 2, fs.height / 2);
    frame->addChild(head, 20, kTagHead);
}

/*
 * Drives a dialog with two number fields: one sends an add-friend request for a user id, the other
 * sends an SMS invitation with a download link. init() builds the nodes, requests the SMS settings
 * and fills m_sms with local texts, so a send before the reply has something to work with;
 * addRspNotify() later swaps m_sms as a whole. Button presses arrive in menuCallback() and are
 * told apart by tag, and the fields are likewise found by tag through box(). The layer registers
 * itself as the reply's target, so the destructor has to withdraw it.
 */
#include "lobby/dialogs/FriendAddLayer.h"

#include <cjson/cJSON.h>

#include <cctype>
#include <climits>

#include "app/VexoUtils.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/EditBox.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/SmsShareInitRsp.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Size kBoxSize(256, 48);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

}  // namespace

// m_sms exists from construction on and is only replaced by another object, so getSmsSettings()
// can dereference it without a check.
FriendAddLayer::FriendAddLayer() : m_sms(new SmsShareInitRsp()) {}

FriendAddLayer* FriendAddLayer::create() {
    FriendAddLayer* layer = new FriendAddLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The target and selector must match those init() gave to smsShareInitReq(), or the reply could
// still be sent to a destroyed layer. With no MsgControl there is nothing to cancel.
FriendAddLayer::~FriendAddLayer() {
    if (MsgControl* control = MsgControl::peekInstance())
        control->cancelSmsShareInit(this, protocol_selector(FriendAddLayer::addRspNotify));
}

int FriendAddLayer::parseUserId(const std::string& s) {
    // The cast to unsigned char is needed: isspace() and isdigit() are undefined for negative
    // values, which a byte of non-ASCII text can be where char is signed.
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        digits = true;
        value = value * 10 + (s[i] - '0');
        // One above INT_MAX is let through because the sign is applied later: "-2147483648" needs
        // 2147483648 here. Stopping inside the loop also keeps a very long row of digits from
        // overflowing the long long.
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (!digits) return 0;
    if (negative) value = -value;
    // The bare "2147483648" passes the loop and becomes 0 here, while "-2147483648" is kept as
    // INT_MIN. " 12ab" gives 12.
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

// Works on strings and not through printf, so a percent sign in the text or the value does no
// harm. Without a "%s" the text comes back unchanged and the value is dropped. Nested calls fill
// from left to right: "%s<-%s" with A gives "A<-%s", then with B "A<-B".
std::string FriendAddLayer::fillFirst(const std::string& s, const std::string& value) {
    const size_t at = s.find("%s");
    return at == std::string::npos ? s : s.substr(0, at) + value + s.substr(at + 2);
}

bool FriendAddLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("FriendAddLayer");
    // The size returned here is what initAddLayer() centres the dialog by, so this has to come
    // first.
    m_winSize = SceneOverlay::dimBehind(this);
    m_origin = lm::Stage::instance().getDisplayOrigin();
    SceneOverlay::swallowTouches(this);
    initAddLayer();
    MsgControl::getInstance()->smsShareInitReq(this, protocol_selector(FriendAddLayer::addRspNotify));
    // Until the server's come: "%s<-%s" of the two texts, filled without a format call.
    m_sms->setSmscontent(fillFirst(fillFirst("%s<-%s", text("lobby_content_share")), text("lobby_content_download")));
    m_sms->setDownurl(DravoConfig::getInstance()->getShareDownUrl());
    return true;
}

void FriendAddLayer::initAddLayer() {
    const lm::Vec2 centre(m_winSize.width / 2, m_winSize.height / 2);
    lm::Node* body = MyGuiUtils::addHalfImageBg(this, "dialog_bg_1.png", centre, kCentre, 0, kTagBody);
    if (!body) body = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagBody, lm::Size(640, 400));
    MyGuiUtils::addSpriteOr(body, "friend_add_title.png", lm::Vec2(273, 323), kBottomLeft, 1, kTagTitle,
                            lm::Size(100, 40));
    MyGuiUtils::addSpriteOr(body, "friend_add_divide.png", lm::Vec2(345, 73), kBottomLeft, 1, kTagDivider,
                            lm::Size(4, 200));
    const lm::Size s = body->getContentSize();
    auto press = [this](lm::Object* sender) { menuCallback(sender); };
    MyGuiUtils::addCloseCross(this, centre, s, press, kTagClose, 1);
    MyGuiUtils::addTextMenu(body, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(150, 56)),
                            lm::Sprite::createWithFrameName("com_btn1_2.png"), kBottomLeft, lm::Vec2(98, 89), press,
                            text("friend_share_send"), 30, kTagSms, true);
    MyGuiUtils::addTextMenu(body, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(150, 56)),
                            lm::Sprite::createWithFrameName("com_btn1_2.png"), kBottomLeft, lm::Vec2(449, 89), press,
                            text("friend_share_add"), 30, kTagAdd, true);
    initEditBox();
}

// Needs the body from initAddLayer(); without it no field is made, and box() then returns null to
// the senders.
void FriendAddLayer::initEditBox() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    struct Field {
        int tag;
        float x;
        const char* placeholder;
    };
    for (const Field& f : {Field{kTagPhone, 42, "friend_phone_num"}, Field{kTagUserId, 378, "friend_user_id"}}) {
        lm::Node* background = lm::NineSlice::create("edit_input_bg.png", lm::Rect(7, 7, 16, 16));
        if (!background) background = MyGuiUtils::spriteOr("", kBoxSize);
        lm::EditBox* box = lm::EditBox::create(kBoxSize, background);
        box->setAnchorPoint(kBottomLeft);
        box->setPosition(f.x, 170);
        // The input mode is not relied on for the user id: parseUserId() still copes with blanks,
        // signs and letters.
        box->setInputMode(lm::EditBox::InputMode::Numeric);
        box->setReturnType(lm::EditBox::ReturnType::Done);
        box->setFontSize(26);
        box->setFontColor(lm::Color4(255, 255, 255, 255));
        box->setPlaceholderFontColor(lm::Color4(121, 135, 140, 255));
        box->setPlaceHolder(text(f.placeholder));
        box->setDelegate(this);
        body->addChild(box, 1, f.tag);
    }
}

lm::EditBox* FriendAddLayer::box(int tag) const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::EditBox*>(body->getChildByTag(tag)) : nullptr;
}

// m_upLayer does not keep the list alive, so it may point to a list that is gone. It is handed out
// only if it is found above this layer or under the hub's friend tag; otherwise the result is
// null.
FriendLayer* FriendAddLayer::liveOpener() const {
    if (!m_upLayer) return nullptr;
    if (MyGuiUtils::hasAncestor(this, m_upLayer)) return m_upLayer;
    LobbyLayer* hub = LobbyLayer::getLobby();
    return hub && hub->getChildByTag(LobbyLayer::kTagFriend) == m_upLayer ? m_upLayer : nullptr;
}

void FriendAddLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTagClose:
            dismiss();
            break;
        case kTagAdd:
            // Closes at once; the friend list takes the reply.
            sendAddFriendMsg();
            // Closing comes last, since sendAddFriendMsg() reads the field and searches the
            // layer's ancestors.
            dismiss();
            break;
        // No dismiss here: sendFrinedMsg() closes the dialog itself, and only after the length
        // check, so a wrong number can be corrected.
        case kTagSms:
            sendFrinedMsg();
            break;
        default:
            break;
    }
}

void FriendAddLayer::sendAddFriendMsg() {
    lm::EditBox* id = box(kTagUserId);
    if (!id) return;
    // Target and selector go together: without a live list both are null and the request names no
    // receiver.
    FriendLayer* opener = liveOpener();
    MsgControl::getInstance()->addFriend(parseUserId(id->getText()), opener,
                                         opener ? protocol_selector(FriendLayer::friendRspNotify) : nullptr);
}

void FriendAddLayer::sendFrinedMsg() {
    lm::EditBox* phone = box(kTagPhone);
    if (!phone) return;
    if (phone->getText().size() != kPhoneBytes) {
        ComToastText::getInstance()->display(text("friend_share_tips"), 24);
        return;
    }
    // The server's text is no format: only its first "%s" takes the link.
    VexoUtils::getInstance()->sendShareSms(phone->getText(), fillFirst(m_sms->getSmscontent(), m_sms->getDownurl()));
    ComToastText::getInstance()->display(text("friend_share_tips1"), 24);
    dismiss();
}

void FriendAddLayer::dismiss() { LobbyLayer::closeDialog(this, true); }

void FriendAddLayer::addRspNotify(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    cJSON* root = cJSON_ParseWithLength(protocol->getData(), protocol->getDataLength());
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    if (cJSON_IsString(type) && type->valuestring && SmsShareInitRsp::kType == std::string(type->valuestring)) {
        // Decoded into a fresh object, so that a refused reply cannot overwrite parts of the
        // settings in use.
        std::unique_ptr<SmsShareInitRsp> reply(new SmsShareInitRsp());
        reply->decode(root);
        // A refusal keeps the texts there are.
        if (reply->getSucc() == 0) m_sms = std::move(reply);
    }
    // Replies of another type end here too, so the parsed tree is freed whatever the type was.
    cJSON_Delete(root);
}

/*
 * Shows the profile fields in a panel, keeps the edits in the layer and its child nodes, and sends
 * them on save or close. Gender and head live in m_gender and m_faceId, while the texts stay in
 * the edit boxes and the signature label until collect() reads and checks them. A save stores the
 * sent texts as pending and raises the modify flag; editMsgNotice() accepts a reply only while
 * that flag is up, and copies the values into the user data only on success. Children are found by
 * tag, so the tags tie building, touch handling and reading together.
 */
#include "lobby/profile/EditProfileLayer.h"

#include <cjson/cJSON.h>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/ColorLayer.h"
#include "lm/EditBox.h"
#include "lm/ImageFrame.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/profile/SelectAvatarLayer.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/ModifyProfileRsp.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Size kBoxSize(300, 44);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

void toast(const std::string& message) { ComToastText::getInstance()->display(message, 24); }

// Null when the tag is absent or belongs to another kind of node, as with the nickname when it is
// shown as a plain label.
lm::EditBox* box(lm::Node* panel, int tag) { return dynamic_cast<lm::EditBox*>(panel->getChildByTag(tag)); }

}  // namespace

EditProfileLayer* EditProfileLayer::create() {
    EditProfileLayer* layer = new EditProfileLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

EditProfileLayer::~EditProfileLayer() {
    // The registry does not retain its targets: a late reply must find nothing here.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
    // Gives back the reference taken in setUpLayer().
    if (m_upLayer) m_upLayer->release();
}

void EditProfileLayer::setUpLayer(ProfileLayer* layer) {
    // The new layer is retained before the old one is released, so that setting the same layer
    // again cannot destroy it in between.
    if (layer) layer->retain();
    if (m_upLayer) m_upLayer->release();
    m_upLayer = layer;
}

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
// For a two-byte letter C3 A9, C3 counts and A9 is skipped, giving 1.
int EditProfileLayer::characterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool EditProfileLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("EditProfileLayer");
    // The size must be known before initEditLayer(), which centres the panel with it.
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) { onTouchEnded(t); });
    UserData* user = UserData::getInstance();
    // Working copies: the gender button and the head picker change these, and the user data
    // follows only after a successful reply.
    m_gender = user->getGender();
    m_faceId = user->getSysFaceID();
    initEditLayer();
    return true;
}

void EditProfileLayer::initEditLayer() {
    m_panel = MyGuiUtils::spriteOr("dialog_bg.png", lm::Size(680, 420));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    // One handler serves the close, save and gender buttons; menuCallback() tells them apart by
    // the tag of the item.
    auto press = [this](lm::Object* sender) { menuCallback(sender); };
    MyGuiUtils::addCloseCross(this, m_panel->getPosition(), panel, press, kTagClose, 20);

    UserData* user = UserData::getInstance();
    GetUserInfoRsp* info = user->userInfoRsp;
    const struct {
        int tag;
        float y;
        const char* title;
        const char* hint;
        std::string value;
    } fields[] = {{kTagNickBox, 330, "profile_nick_title", "input_nick_tips", user->getNickname()},
                  {kTagLocationBox, 270, "profile_location_title", "input_location_tips", info->getLocation()}};
    for (const auto& f : fields) {
        MyGuiUtils::addLabel(m_panel, lm::Vec2(220, f.y), text(f.title), 22, kWhite, lm::Vec2(1, 0.5f), -1, 5);
        // A social-network login keeps its nickname.
        if (f.tag == kTagNickBox && user->getLoginType() == 1) {
            // No box is created under kTagNickBox here, so collect() takes the nickname from the
            // user data instead.
            MyGuiUtils::addLabel(m_panel, lm::Vec2(240, f.y), f.value, 24, kWhite, kMiddleLeft, -1, 5);
            continue;
        }
        lm::EditBox* edit = lm::EditBox::create(kBoxSize, MyGuiUtils::spriteOr("edit_input_bg.png", kBoxSize));
        edit->setPlaceHolder(text(f.hint));
        edit->setText(f.value);
        edit->setDelegate(this);
        edit->setAnchorPoint(kMiddleLeft);
        edit->setPosition(240, f.y);
        m_panel->addChild(edit, 5, f.tag);
    }
    MyGuiUtils::addLabel(m_panel, lm::Vec2(220, 210), text("profile_sign_title"), 22, kWhite, lm::Vec2(1, 0.5f), -1, 5);
    lm::Sprite* holder = MyGuiUtils::spriteOr("edit_input_bg.png", lm::Size(400, 80));
    holder->setAnchorPoint(lm::Vec2(0, 1));
    holder->setPosition(240, 230);
    m_panel->addChild(holder, 5, kTagSignHolder);
    // The label is the only holder of the signature between edits: getSignText() reads it, and the
    // temporary box writes its text back to it.
    lm::Label* sign = lm::Label::create(info->getSign(), MyGuiUtils::kDefaultFont, 20, lm::Size(390, 0));
    sign->setAnchorPoint(lm::Vec2(0, 1));
    sign->setPosition(5, holder->getContentSize().height - 5);
    holder->addChild(sign, 1, kTagSignLabel);

    lm::Sprite* gender =
        MyGuiUtils::spriteOr(m_gender == 1 ? "edit_gender_btn_2.png" : "edit_gender_btn_1.png", lm::Size(100, 40));
    MyGuiUtils::addMenu(m_panel, lm::Vec2(90, 170), gender, nullptr, press, kTagGender, kMiddle, 5);
    lm::Sprite* save = MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(160, 56));
    if (lm::Menu* menu =
            MyGuiUtils::addMenu(m_panel, lm::Vec2(panel.width / 2, 60), save,
                                lm::Sprite::createWithFrameName("com_btn1_2.png"), press, kTagSave, kMiddle, 5))
        if (lm::Node* item = menu->getChildByTag(kTagSave))
            MyGuiUtils::addLabel(item, lm::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2),
                                 text("profile_edit_save"), 26, kWhite, kMiddle, -1, 1);
    // Ids 1 to 6 are built-in heads; any other value, such as 0, leads to the user's own picture
    // or the default for the gender.
    if (m_faceId >= 1 && m_faceId <= 6)
        userHeadDisp(m_faceId);
    else
        userHeadDisp(static_cast<lm::Node*>(nullptr));
}

// The old head goes first, so that a single node carries kTagHead; onTouchEnded() uses that node's
// box to detect a touch on the head.
void EditProfileLayer::drawHead(lm::Node* head) {
    m_panel->removeChildByTag(kTagHead, true);
    head->setAnchorPoint(kMiddle);
    head->setPosition(90, 300);
    m_panel->addChild(head, 6, kTagHead);
}

void EditProfileLayer::userHeadDisp(int faceId) {
    if (faceId < 1 || faceId > 6) return;
    m_faceId = faceId;
    // Face ids start at 1 but the image names at 0: id 3 shows lobby_head_2.png.
    drawHead(MyGuiUtils::spriteOr("lobby_head_" + std::to_string(faceId - 1) + ".png", lm::Size(120, 120)));
}

// The argument is not used: the picture is loaded from the local path for the user's id. Without
// one, a default head is drawn by gender and m_faceId keeps its value.
void EditProfileLayer::userHeadDisp(lm::Node*) {
    UserData* user = UserData::getInstance();
    lm::ImageFrame* own =
        MyGuiUtils::getTextureFromPath(DravoConfig::getLocalUserImagePath(static_cast<int>(user->getId())));
    if (own) {
        // The uploaded picture replaces any built-in head.
        m_faceId = 0;
        lm::Sprite* head = lm::Sprite::createWithFrame(own);
        // Scales to a width of 120 and keeps the proportions, so a picture 240 wide gets 0.5. The
        // test avoids dividing by a zero width.
        if (head->getContentSize().width > 0) head->setScale(120 / head->getContentSize().width);
        drawHead(head);
        return;
    }
    drawHead(MyGuiUtils::spriteOr(m_gender == 1 ? "lobby_head_3.png" : "lobby_head_0.png", lm::Size(120, 120)));
}

void EditProfileLayer::changeUserGender() {
    // Any value other than 1 turns into 1, and 1 turns into 0. Nothing is sent until save or
    // close.
    m_gender = m_gender == 1 ? 0 : 1;
    // The menu and the item inside it are both looked up under kTagGender, and the item's first
    // child is the image to swap. If a step finds nothing, the gender has still changed and only
    // the picture stays.
    lm::Menu* menu = dynamic_cast<lm::Menu*>(m_panel->getChildByTag(kTagGender));
    lm::Node* item = menu ? menu->getChildByTag(kTagGender) : nullptr;
    if (lm::Sprite* image =
            item ? dynamic_cast<lm::Sprite*>(item->getChildren().empty() ? nullptr : item->getChildren()[0]) : nullptr)
        image->setSpriteFrame(m_gender == 1 ? "edit_gender_btn_2.png" : "edit_gender_btn_1.png");
}

// Returns the text of the label, so what is being typed in the temporary box counts only once
// editing has ended.
std::string EditProfileLayer::getSignText() const {
    lm::Node* holder = m_panel->getChildByTag(kTagSignHolder);
    lm::Label* label = holder ? dynamic_cast<lm::Label*>(holder->getChildByTag(kTagSignLabel)) : nullptr;
    return label ? label->getString() : std::string();
}

// Fills all three values even when it refuses. The checks run in order and the first failure
// decides the message: an empty nickname, then one over 10 characters, then a location over 10.
// The signature never causes a refusal.
bool EditProfileLayer::collect(std::string& nickname, std::string& location, std::string& sign,
                               const char*& refusal) const {
    UserData* user = UserData::getInstance();
    lm::EditBox* nick = box(m_panel, kTagNickBox);
    nickname = user->getLoginType() == 1 || !nick ? user->getNickname() : nick->getText();
    lm::EditBox* where = box(m_panel, kTagLocationBox);
    location = where ? where->getText() : std::string();
    sign = MyGuiUtils::getStringByLength(getSignText(), kMaxSign);
    refusal = nullptr;
    if (nickname.empty())
        refusal = "profile_nick_null";
    else if (characterCount(nickname) > kMaxNick)
        refusal = "profile_nick_long";
    else if (characterCount(location) > kMaxLocation)
        refusal = "profile_location_long";
    // Done after the length check, so that the check judges the location as typed.
    location = MyGuiUtils::getStringByLength(location, kMaxLocation);
    return refusal == nullptr;
}

void EditProfileLayer::sendModifyMsg() {
    std::string nickname, location, sign;
    const char* refusal = nullptr;
    if (!collect(nickname, location, sign, refusal)) {
        toast(text(refusal));
        return;
    }
    // The reply comes later, when the boxes may already hold other text, so the texts that were
    // sent are kept for editMsgNotice().
    m_pendingNick = nickname;
    m_pendingLocation = location;
    m_pendingSign = sign;
    // Raised before the request goes out, because editMsgNotice() ignores a reply that finds the
    // flag down.
    setModifyFlag(true);
    MsgControl::getInstance()->modifyProfile(m_gender, nickname, sign, location, m_faceId, this,
                                             protocol_selector(EditProfileLayer::editMsgNotice));
}

void EditProfileLayer::sendModifyMsgByClose() {
    std::string nickname, location, sign;
    const char* refusal = nullptr;
    // What save would refuse is not sent on the way out either.
    if (!collect(nickname, location, sign, refusal)) return;
    // This call passes no target or callback, which suits a layer that menuCallback() removes
    // right afterwards.
    MsgControl::getInstance()->modifyProfileDefault(m_gender, nickname, sign, location, m_faceId);
}

void EditProfileLayer::editMsgNotice(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    // A message without data, or one that does not parse, returns before the flag is lowered, so a
    // later reply can still be accepted.
    if (!getModifyFlag() || !protocol || !protocol->getData()) return;
    cJSON* root = cJSON_Parse(protocol->getData());
    if (!root) return;
    setModifyFlag(false);
    ModifyProfileRsp reply;
    reply.decode(root);
    cJSON_Delete(root);
    // Any value but 0 is a failure: the reply's own message is shown and the user data stays as it
    // was.
    if (reply.getSucc() != 0) {
        toast(reply.getEmsg());
        return;
    }
    UserData* user = UserData::getInstance();
    user->setNickname(m_pendingNick);
    user->setGender(m_gender);
    user->setSysFaceID(m_faceId);
    GetUserInfoRsp* info = user->userInfoRsp;
    // Nickname and gender are held both in the user data and in this stored reply, so both are
    // written to keep them in step. The profile is refreshed only after that.
    info->setNickName(m_pendingNick);
    info->setSign(m_pendingSign);
    info->setLocation(m_pendingLocation);
    info->setGender(m_gender);
    if (m_upLayer) m_upLayer->refreshProfile();
    toast(text("profile_modify_succ"));
}

void EditProfileLayer::openSignEditor() {
    // One signature box at a time: a second touch while it is open changes nothing.
    if (m_panel->getChildByTag(kTagSignBox)) return;
    lm::EditBox* edit = lm::EditBox::create(lm::Size(400, 44), MyGuiUtils::spriteOr("edit_input_bg.png", kBoxSize));
    edit->setPlaceHolder(text("input_sign_tips"));
    edit->setText(getSignText());
    edit->setDelegate(this);
    edit->setAnchorPoint(kMiddleLeft);
    edit->setPosition(240, 200);
    m_panel->addChild(edit, 8, kTagSignBox);
    edit->openKeyboard();
}

void EditProfileLayer::editBoxEditingDidEnd(lm::EditBox* edit) {
    // The nickname and location boxes report here too, but they keep their own text until
    // collect() reads it.
    if (!edit || edit->getTag() != kTagSignBox) return;
    lm::Node* holder = m_panel->getChildByTag(kTagSignHolder);
    if (lm::Label* label = holder ? dynamic_cast<lm::Label*>(holder->getChildByTag(kTagSignLabel)) : nullptr)
        label->setString(MyGuiUtils::getStringByLength(edit->getText(), kMaxSign));
    // The box is still in the middle of reporting to this method, so it is removed 0.1 seconds
    // later rather than during its own call.
    scheduleOnce([this](float dt) { removeSignEditor(dt); }, 0.1f, "removeSignEditor");
}

void EditProfileLayer::removeSignEditor(float) { m_panel->removeChildByTag(kTagSignBox, true); }

void EditProfileLayer::onTouchEnded(const lm::Touch& touch) {
    // Bounding boxes of the panel's children are in panel coordinates, so the touch is converted
    // before the tests.
    const lm::Vec2 p = m_panel->toLocal(touch.getLocation());
    lm::Node* head = m_panel->getChildByTag(kTagHead);
    if (head && head->getBoundingBox().containsPoint(p)) {
        // Login type 1 cannot change the head, and an open picker is not opened twice. Either way
        // the touch ends here and does not reach the signature test.
        if (getChildByTag(kTagAvatarPicker) || UserData::getInstance()->getLoginType() == 1) return;
        if (SelectAvatarLayer* picker = SelectAvatarLayer::create()) {
            picker->setParentLayer(this);
            addChild(picker, 1000, kTagAvatarPicker);
            lm::Journal::instance().record(
                "lobby", {{"event", "dialog"}, {"name", picker->getName()}, {"tag", kTagAvatarPicker}});
        }
        return;
    }
    lm::Node* holder = m_panel->getChildByTag(kTagSignHolder);
    if (holder && holder->getBoundingBox().containsPoint(p)) openSignEditor();
}

void EditProfileLayer::menuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kTagClose:
            // Must come before dismiss(), since the values are read from the panel's child nodes.
            sendModifyMsgByClose();
            dismiss();
            break;
        case kTagSave:
            sendModifyMsg();
            break;
        case kTagGender:
            changeUserGender();
            break;
        default:
            break;
    }
}

void EditProfileLayer::dismiss(float) {
    // Peeks and checks for null, so the editor can close even when there is no user data or no hub
    // to tell.
    UserData* user = UserData::peekInstance();
    if (LobbyLayer* hub = user ? dynamic_cast<LobbyLayer*>(user->getLobbyLayer()) : nullptr)
        hub->popLayerStack(ProfileLayer::kTagEditor);
    // Comes last because removal can destroy this layer; no member may be used after it, here or
    // in menuCallback().
    removeFromParentAndCleanup(true);
}

/*
 * Builds the profile dialog in two passes: init draws the panel, its buttons and a first head from
 * what UserData already holds, then asks the server for the user's record. The reply reaches
 * profileMsgNotice, which decodes it into the shared userInfoRsp and lets renewProfile draw the
 * rest from there. Nodes are found again by tag, and the drawing methods take the old node off
 * before adding its successor, so they can run repeatedly. After an edit, refreshProfile redraws
 * the editable parts from the same shared record without a new request.
 */
#include "lobby/profile/ProfileLayer.h"

#include <cjson/cJSON.h>

#include <array>
#include <string>

#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/ColorLayer.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/profile/EditProfileLayer.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/GetUserInfoRsp.h"
#include "state/UserData.h"
#include "table/cards/CardCode.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kSand(228, 222, 150);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag, const lm::Size& fallback = lm::Size(40, 40)) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z, tag);
    return s;
}

// The win-rate text up to the full-width colon, when it holds one.
std::string winRateShown(const std::string& rate) {
    // The colon is three bytes in UTF-8 and find counts bytes, so "55%" followed by the colon and
    // more text gives at = 3 and the result "55%".
    const std::string colon = "\xEF\xBC\x9A";
    const size_t at = rate.find(colon);
    return at == std::string::npos ? rate : rate.substr(0, at);
}

}  // namespace

// The new object starts with a reference held here. A failed init gives it up with release;
// otherwise autorelease hands it over, so the caller has to add the layer to a parent to keep it.
ProfileLayer* ProfileLayer::create() {
    ProfileLayer* layer = new ProfileLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ProfileLayer::~ProfileLayer() {
    // The layer was handed to MsgControl as a callback target, so it must be taken off before it
    // goes, or a late reply would call a dead object. With no MsgControl left there is nothing to
    // take off.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
}

bool ProfileLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("ProfileLayer");
    // dimBehind also returns the size that initProfileLayer centres the panel by, so it has to
    // come first.
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this);
    initProfileLayer();
    // The waiting overlay goes up before the request is sent and comes down in profileMsgNotice.
    // In the other order a reply handled at once would leave the overlay standing.
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->getUserInfo(static_cast<int>(UserData::getInstance()->getId()), this,
                                           protocol_selector(ProfileLayer::profileMsgNotice));
    return true;
}

// Paired with onExit, which passes 0. The base class goes first on the way in and last on the way
// out.
void ProfileLayer::onEnter() {
    lm::Layer::onEnter();
    CppCallJava::getInstance()->changeGarrowController(1);
}

void ProfileLayer::onExit() {
    CppCallJava::getInstance()->changeGarrowController(0);
    lm::Layer::onExit();
}

void ProfileLayer::initProfileLayer() {
    m_panel = MyGuiUtils::spriteOr("dialog_bg_2.png", lm::Size(700, 440));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    // One handler serves both the close cross and the edit button; menuCallback tells them apart
    // by tag.
    auto press = [this](lm::Object* sender) { menuCallback(sender); };
    // The cross is a child of the layer, not of the panel, so it is placed with the panel's
    // position and size in layer coordinates.
    MyGuiUtils::addCloseCross(this, m_panel->getPosition(), panel, press, kTagClose, 20);
    // The edit button with its caption in the middle.
    lm::Sprite* edit = MyGuiUtils::spriteOr("com_btn8_1.png", lm::Size(140, 50));
    lm::Menu* menu =
        MyGuiUtils::addMenu(m_panel, lm::Vec2(41, 193), edit, lm::Sprite::createWithFrameName("com_btn8_2.png"), press,
                            kTagEdit, kBottomLeft, 20);
    if (menu)
        if (lm::Node* item = menu->getChildByTag(kTagEdit))
            MyGuiUtils::addLabel(item, lm::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2),
                                 text("profile_edit_title"), 24, kWhite, kMiddle, -1, 1);
    // The server's record has not arrived yet, so the gender comes from UserData here.
    // renewProfile draws the head again with the gender of the record.
    displayUserHead(UserData::getInstance()->getGender());
}

// Reads the shared record, so that must hold the new name before the call. The text is clipped to
// a box 168 wide and 30 high, which keeps a long name from running into the location at x = 440.
void ProfileLayer::placeNickname() {
    m_panel->removeChildByTag(kTagNickname, true);
    MyGuiUtils::addCliperLabel(m_panel, UserData::getInstance()->userInfoRsp->getNickName(), MyGuiUtils::kDefaultFont,
                               28, kWhite, lm::Rect(245, 376, 168, 30), kBottomLeft, 10, kTagNickname);
}

void ProfileLayer::placeSign() {
    m_panel->removeChildByTag(kTagSign, true);
    MyGuiUtils::addCliperLabel(m_panel, UserData::getInstance()->userInfoRsp->getSign(), MyGuiUtils::kDefaultFont, 20,
                               kWhite, lm::Rect(205, 280, 460, 20), kBottomLeft, 10, kTagSign);
}

void ProfileLayer::placeGender() {
    m_panel->removeChildByTag(kTagGender, true);
    // Gender 1 is female and any other value counts as male, the same test displayUserHead uses
    // for its default head.
    const bool female = UserData::getInstance()->userInfoRsp->getGender() == 1;
    picture(m_panel, female ? "profile_female.png" : "profile_male.png", lm::Vec2(205, 384), kBottomLeft, 10,
            kTagGender, lm::Size(30, 30));
}

// Draws the whole record and expects userInfoRsp to be decoded already. It takes the earlier nodes
// off as it goes, so a second reply replaces the first one's labels instead of piling up on them.
void ProfileLayer::renewProfile() {
    GetUserInfoRsp* info = UserData::getInstance()->userInfoRsp;
    placeGender();
    // The three currency icons and their texts are children of this background and go with it,
    // which is why their tags are missing from the removal list below.
    m_panel->removeChildByTag(kTagDataBg, true);
    m_dataBg =
        picture(m_panel, "profile_data_bg.png", lm::Vec2(201, 194), kBottomLeft, 5, kTagDataBg, lm::Size(240, 100));
    placeNickname();
    picture(m_dataBg, "lob_gold_icon.png", lm::Vec2(10, 71), kBottomLeft, 1, 105, lm::Size(24, 24));
    picture(m_dataBg, "lob_dimond_icon.png", lm::Vec2(10, 39), kBottomLeft, 1, 106, lm::Size(24, 24));
    picture(m_dataBg, "shop_exchange_icon.png", lm::Vec2(10, 7), kBottomLeft, 1, 108, lm::Size(24, 24));
    MyGuiUtils::addLabel(m_dataBg, lm::Vec2(40, 83), StringFormat::getGoldDisplay(info->getGold()), 20, kSand,
                         kMiddleLeft, kTagGoldText, 1);
    MyGuiUtils::addLabel(m_dataBg, lm::Vec2(40, 51), StringFormat::intsert(info->getGem(), 3, ","), 20, kSand,
                         kMiddleLeft, kTagGemText, 1);
    MyGuiUtils::addLabel(m_dataBg, lm::Vec2(40, 19), std::to_string(info->getTikt()), 20, kSand, kMiddleLeft,
                         kTagTicketText, 1);
    // These are the direct children of the panel that are added inline below. The nickname,
    // signature, gender, cards, gifts, badge and head remove their own predecessors, so a label
    // newly added inline needs its tag in this list.
    for (int tag : {107, 116, 117, 118, kTagId, 120, 122, kTagWinRate, 128, kTagDayWin, 130, kTagMaxWin, 132, 133, 136})
        m_panel->removeChildByTag(tag, true);
    lm::Sprite* where =
        picture(m_panel, "profile_location.png", lm::Vec2(440, 384), kBottomLeft, 10, 107, lm::Size(20, 24));
    // Starts 10 past the icon's right edge, so it follows the real width of the art: at the
    // fallback width of 20 the icon ends at 460 and the text begins at 470.
    MyGuiUtils::addLabel(m_panel, lm::Vec2(where->getBoundingBox().getMaxX() + 10, 396), info->getLocation(), 20,
                         kWhite, kMiddleLeft, 116, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(440, 345), text("profile_user_title"), 20, kWhite, kBottomLeft, 136, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(205, 345), text("profile_id_title"), 20, kWhite, kBottomLeft, 118, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(245, 345), std::to_string(info->getUserId()), 20, kWhite, kBottomLeft,
                         kTagId, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(205, 310), text("profile_sign_title"), 20, kWhite, kBottomLeft, 117, 10);
    placeSign();
    MyGuiUtils::addLabel(m_panel, lm::Vec2(450, 160), text("profile_max_win_title"), 20, kWhite, kBottomLeft, 130, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(600, 160), std::to_string(info->getMaxWinOnce()), 20, kSand, kBottomLeft,
                         kTagMaxWin, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(450, 190), text("profile_day_win_title"), 20, kWhite, kBottomLeft, 128, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(600, 190), std::to_string(info->getMaxWinDaily()), 20, kSand, kBottomLeft,
                         kTagDayWin, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(450, 220), text("profile_all_win_rate"), 20, kWhite, kBottomLeft, 122, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(600, 220), winRateShown(info->getWinRate()), 20, kSand, kBottomLeft,
                         kTagWinRate, 10);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(446, 120), text("profile_max_card_title"), 26, kWhite, kBottomLeft, 132, 10);
    const std::array<uint8_t, GetUserInfoRsp::kBestCards> cards = info->getBestCards();
    for (int i = 0; i < GetUserInfoRsp::kBestCards; ++i) {
        m_panel->removeChildByTag(kTagFirstCard + i, true);
        lm::Node* card = getPoker(cards[static_cast<size_t>(i)]);
        card->setAnchorPoint(kBottomLeft);
        // A card of the fallback size is 68 wide and scaled by 0.7, thus 47.6, so a step of 48
        // sets the cards side by side at 446, 494, 542 and so on.
        card->setPosition(446 + i * 48, 28);
        m_panel->addChild(card, 10, kTagFirstCard + i);
    }
    MyGuiUtils::addLabel(m_panel, lm::Vec2(30, 150), text("profile_gift_title"), 26, kWhite, kBottomLeft, 133, 10);
    for (int j = 0; j < GetUserInfoRsp::kGiftKinds; ++j) {
        m_panel->removeChildByTag(kTagFirstGift + j, true);
        m_panel->removeChildByTag(kTagFirstGiftCount + j, true);
        lm::Sprite* gift = picture(m_panel, "profile_gift_" + std::to_string(j) + ".png", lm::Vec2(50 + j * 75, 90),
                                   kMiddle, 10, kTagFirstGift + j, lm::Size(50, 50));
        // The count hangs by its top centre from the lower edge of the gift. At the fallback
        // height of 50, centred on 90, that edge lies at 65.
        MyGuiUtils::addLabel(m_panel, lm::Vec2(gift->getPositionX(), gift->getBoundingBox().getMinY()),
                             std::to_string(info->getGiftCount(j)), 26, kWhite, lm::Vec2(0.5f, 1),
                             kTagFirstGiftCount + j, 10);
    }
    m_panel->removeChildByTag(kTagVip, true);
    // A positive getVipZ wins over the plain level. Otherwise the level picks the picture and is
    // capped at 5, so level 8 shows game_user_bvip5.png.
    const std::string vip = info->getVipZ() > 0
                                ? std::string("game_user_bvipz.png")
                                : "game_user_bvip" + std::to_string(info->getVip() > 5 ? 5 : info->getVip()) + ".png";
    // Pinned by its top right corner, with z 30 above the head's 20 and the frame's 10, so the
    // badge overlaps the corner of the head.
    picture(m_panel, vip, lm::Vec2(187, 413), lm::Vec2(1, 1), 30, kTagVip, lm::Size(60, 30));
    displayUserHead(info->getGender());
}

// Tries three sources in turn: a built-in face chosen by id, the user's own picture stored on the
// device, and a default by gender. The gender therefore matters only when the first two give
// nothing.
void ProfileLayer::displayUserHead(int gender) {
    m_panel->removeChildByTag(kTagHeadFrame, true);
    m_panel->removeChildByTag(kTagHead, true);
    lm::Sprite* frame = picture(m_panel, "game_player_head2_bg.png", lm::Vec2(35, 260), kBottomLeft, 10, kTagHeadFrame,
                                lm::Size(140, 140));
    // The head is a sibling of the frame, so the centre is taken in panel coordinates: a 140 by
    // 140 frame at (35, 260) gives (105, 330).
    const lm::Vec2 centre(frame->getBoundingBox().getMidX(), frame->getBoundingBox().getMidY());
    UserData* user = UserData::getInstance();
    const int face = user->getSysFaceID();
    // Face ids count from 1 and the pictures from 0, so id 3 shows lobby_head_2.png. Ids outside 1
    // to 6 fall through to the user's own picture.
    if (face >= 1 && face <= 6) {
        picture(m_panel, "lobby_head_" + std::to_string(face - 1) + ".png", centre, kMiddle, 20, kTagHead,
                lm::Size(120, 120));
        return;
    }
    lm::ImageFrame* own =
        MyGuiUtils::getTextureFromPath(DravoConfig::getLocalUserImagePath(static_cast<int>(user->getId())));
    if (own) {
        lm::Sprite* head = lm::Sprite::createWithFrame(own);
        lm::Sprite* stencil = MyGuiUtils::spriteOr("game_player_head3_zz.png", lm::Size(120, 120));
        lm::Sprite* fallback = MyGuiUtils::spriteOr("lobby_head_0.png", lm::Size(120, 120));
        // Brings the picture to the width of a built-in head: 240 wide against 120 gives a scale
        // of 0.5. The height follows the same factor, and a picture of no width is left alone, as
        // it would divide by zero. The fallback sprite serves only as this measure.
        if (head->getContentSize().width > 0)
            head->setScale(fallback->getContentSize().width / head->getContentSize().width);
        MyGuiUtils::addCliperSprite(m_panel, head, stencil, centre, kMiddle, kTagHead, 20);
        return;
    }
    picture(m_panel, gender == 1 ? "lobby_head_3.png" : "lobby_head_0.png", centre, kMiddle, 20, kTagHead,
            lm::Size(120, 120));
}

// The result has no parent, tag or position yet; the caller sets those. Marks are placed in the
// card's unscaled coordinates and shrink with it by the 0.7.
lm::Node* ProfileLayer::getPoker(int card) {
    if (card == CardCode::kFaceDown) {
        lm::Sprite* back = MyGuiUtils::spriteOr("porkerback1.png", lm::Size(68, 90));
        back->setScale(0.7f);
        return back;
    }
    lm::Sprite* face = MyGuiUtils::spriteOr("porkerbg1.png", lm::Size(68, 90));
    face->setScale(0.7f);
    // This check has to come before suit is used, since suit indexes a table of four names below.
    if (!CardCode::isValid(card)) return face;
    const int suit = CardCode::suit(card);
    const int rank = CardCode::rank(card);
    const char* suits[] = {"fkIcon", "mhIcon", "heartIcon", "htIcon"};
    const std::string number = (CardCode::isRed(card) ? "BRed" : "BBlack") + std::to_string(rank) + ".png";
    picture(face, number, lm::Vec2(7, 55), kBottomLeft, 1, 1, lm::Size(20, 26));
    picture(face, std::string(suits[suit]) + "1.png", lm::Vec2(9, 38), kBottomLeft, 1, 2, lm::Size(16, 16));
    // Picks the large picture: jack, queen and king have their own numbers, other ranks share 2. A
    // queen of suit index 2 gets heartIcon1.png as the small mark and heartIcon6.png as the large
    // one.
    const int big = rank == CardCode::kJack ? 5 : rank == CardCode::kQueen ? 6 : rank == CardCode::kKing ? 7 : 2;
    picture(face, std::string(suits[suit]) + std::to_string(big) + ".png", lm::Vec2(61, 5), lm::Vec2(1, 0), 1, 3,
            lm::Size(40, 40));
    return face;
}

void ProfileLayer::profileMsgNotice(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    cJSON* root = cJSON_Parse(protocol->getData());
    // Dismissed before the parse result is looked at, so a reply that is not valid JSON still ends
    // the waiting.
    WaitingLayer::getInstance()->dismiss();
    if (!root) return;
    // Read into a record of its own first: another user's card must not become the own one.
    GetUserInfoRsp reply;
    reply.decode(root);
    UserData* user = UserData::getInstance();
    // Zero means success. A refusal shows the server's message and leaves the shared record and
    // the panel as they were; a reply for another user id changes nothing either.
    if (reply.getSucc() != 0) {
        ComToastText::getInstance()->display(reply.getEmsg(), 24);
    } else if (reply.getUserId() == static_cast<int>(user->getId())) {
        // The shared record must be decoded before renewProfile, which draws from it and not from
        // the local reply. The setters after it carry the balances and gender into UserData.
        user->userInfoRsp->decode(root);
        renewProfile();
        user->setGem(reply.getGem());
        user->setGold(reply.getGold());
        user->setTicket(reply.getTikt());
        user->setGender(reply.getGender());
    }
    // The branches above do not return early, so the parsed tree is freed here on each path that
    // has one.
    cJSON_Delete(root);
}

// Covers just the fields the editor changes in userInfoRsp; the head is redrawn separately through
// displayUserHead. The hub, if there is one, is told to refresh its own user display too.
void ProfileLayer::refreshProfile() {
    placeNickname();
    placeSign();
    placeGender();
    if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->initUserInfo(0);
}

void ProfileLayer::menuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kTagClose) {
        dismiss();
    } else if (item->getTag() == kTagEdit) {
        openEditor();
    }
}

void ProfileLayer::openEditor() {
    lm::Node* parent = getParent();
    // The editor becomes a sibling of this layer, so without a parent there is nowhere to put it.
    // The tag check keeps a second press from opening a second editor.
    if (!parent || parent->getChildByTag(kTagEditor)) return;
    EditProfileLayer* editor = EditProfileLayer::create();
    if (!editor) return;
    // The link back is set before the editor joins the scene, so it is already there when the
    // editor enters.
    editor->setUpLayer(this);
    parent->addChild(editor, kEditorZ, kTagEditor);
    if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->pushLayerStack(kTagEditor);
}

void ProfileLayer::dismiss() { LobbyLayer::closeDialog(this, true); }

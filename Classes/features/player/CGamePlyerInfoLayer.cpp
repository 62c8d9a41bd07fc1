/*
 * Builds the player card from the user info held in DravoGameLogic, so that record has to be
 * filled before create is called. The init steps each add one block of the card and read the
 * record once; nothing here redraws a block later. Gift and friend buttons are added only for
 * another player, and only while the local player is seated. Their actions send a request through
 * the logic and close the card without waiting for an answer, while the game layer supplies the
 * dialogs and toasts.
 */
#include "features/player/CGamePlyerInfoLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "features/player/CGamePresentSend.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "protocol/CupItem.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/TitleInfo.h"
#include "state/GameData.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/TableText.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGrey(102, 116, 122);
constexpr int kVipCap = 5;
constexpr int kNameChars = 8;
constexpr int kSignChars = 21;
const lm::Vec2 kHeadPos(94, 320);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
// Lets initCup choose another picture before it names one that is not loaded.
bool hasFrame(const std::string& name) { return lm::FrameCache::instance().getFrame(name) != nullptr; }
// A button of two frames; without its art an empty one of the design size, still pressable.
lm::MenuItem* button(const std::string& normal, const std::string& pressed, const lm::Vec2& pos,
                     lm::MenuItem::Callback callback) {
    lm::MenuItem* item = lm::SpriteItem::create(MyGuiUtils::spriteOr(normal, lm::Size(150, 60)),
                                                lm::Sprite::createWithFrameName(pressed), std::move(callback));
    // The anchor is the bottom right corner, so pos gives the button's right edge: kWidth - 32
    // ends it 32 units short of the card's right side, whatever the width of its art.
    item->setAnchorPoint(lm::Vec2(1, 0));
    item->setPosition(pos);
    return item;
}

// Read anew for each request, so the card never sends a key it kept from the time it was opened.
std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

}  // namespace

CGamePlyerInfoLayer* CGamePlyerInfoLayer::create() {
    auto* l = new CGamePlyerInfoLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool CGamePlyerInfoLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("CGamePlyerInfoLayer");
    setContentSize(lm::Size(kWidth, kHeight));
    const lm::Size screen = lm::Stage::instance().getDisplaySize();
    setPosition((screen.width - kWidth) / 2, (screen.height - kHeight) / 2);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) {
        const lm::Vec2 p = t.getLocation();
        const lm::Rect box = getBoundingBox();
        const bool inside = p.x >= box.origin.x && p.x <= box.origin.x + box.size.width && p.y >= box.origin.y &&
                            p.y <= box.origin.y + box.size.height;
        // The edges of the box count as inside, so only a touch truly beyond the card closes it.
        if (!inside) close();
    });
    // This points at the logic's record and copies nothing. It has to be set before the steps
    // below, which all read through it, and the button actions later take the user id from it at
    // the moment of the press.
    m_info = &DravoGameLogic::getInstance()->getUserInfoRsp();
    initBg();
    initUserHead();
    initBaseInfo();
    initCup();
    initPresent();
    initTitle();
    initMenuButton();
    return true;
}

bool CGamePlyerInfoLayer::addImageWithFrameName(const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor,
                                                int z, int tag) {
    // The result tells whether the picture was added; initTitle relies on it to choose between
    // picture and text.
    return MyGuiUtils::addImageWithFrameName(this, frame, pos, anchor, z, tag) != nullptr;
}

lm::Label* CGamePlyerInfoLayer::addTxT(const std::string& s, const lm::Vec2& pos, float size, const lm::Color3& colour,
                                       const lm::Vec2& anchor, int z, int tag) {
    return MyGuiUtils::addLabel(this, pos, s, size, colour, anchor, tag, z);
}

// Decides whether the card gets action buttons at all, and is asked again by the friend and kick
// actions before they send.
bool CGamePlyerInfoLayer::isMe() const { return m_info->getUserId() == DravoGameLogic::getInstance()->getMyUserId(); }

void CGamePlyerInfoLayer::initBg() {
    MyGuiUtils::add9ImageWithFrameName(this, "game_play_friend_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                       lm::Rect(16, 0, 16, 420), kBottomLeft, 1, -1);
    MyGuiUtils::addMenu(
        this, lm::Vec2(kWidth - 8, kHeight - 6), MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
        lm::Sprite::createWithFrameName("dialog_close_2.png"), [this](lm::Object*) { close(); }, kTagClose, kMiddle, 5);
}

void CGamePlyerInfoLayer::initUserHead() {
    addImageWithFrameName("game_player_head2_bg.png", kHeadPos, kMiddle, 2);
    const int face = m_info->getFaceID();
    // A built-in head, else the stored picture clipped round, else the default of the gender.
    lm::Node* head = HeadPicture::create(face, m_info->getGender() == 1,
                                         DravoConfig::getLocalUserImagePath(m_info->getUserId()), 144, false);
    // When no head can be made the card is still built, with just the round background in its
    // place.
    if (head) {
        head->setAnchorPoint(kMiddle);
        head->setPosition(kHeadPos);
        addChild(head, HeadPicture::isBuiltIn(face) ? 2 : 3, kTagHead);
    }
    char name[48];
    // VipZ goes before the ordinary level, so a user with both gets one badge, and a user with
    // neither gets none.
    if (m_info->getVipZ() > 0) {
        addImageWithFrameName("game_user_bvipz.png", lm::Vec2(167, 392), lm::Vec2(1, 1), 4, kTagVip);
    } else if (m_info->getVip() > 0) {
        // Levels above the cap share the last badge: level 3 uses game_user_bvip3.png, level 7
        // uses game_user_bvip5.png.
        std::snprintf(name, sizeof name, "game_user_bvip%d.png", std::min(m_info->getVip(), kVipCap));
        addImageWithFrameName(name, lm::Vec2(167, 392), lm::Vec2(1, 1), 4, kTagVip);
    }
}

void CGamePlyerInfoLayer::initBaseInfo() {
    const GetUserInfoRsp& u = *m_info;
    addImageWithFrameName(u.getGender() == 1 ? "profile_female.png" : "profile_male.png", lm::Vec2(188, 377), kMiddle,
                          2, kTagGender);
    addTxT(MyGuiUtils::getStringByLength(u.getNickName(), kNameChars), lm::Vec2(215, 377), 26, kWhite, kMiddleLeft, 2,
           kTagName);
    addImageWithFrameName("game_play_friend_dd.png", lm::Vec2(420, 377), kMiddle, 2);
    MyGuiUtils::addContryImage(this, std::to_string(u.getContryId()), lm::Vec2(445, 377), kMiddle, 2, -1);
    addTxT(MyGuiUtils::getStringByLength(u.getSign(), kSignChars), lm::Vec2(186, 342), 20, kWhite, kMiddleLeft, 2,
           kTagSign);
    addImageWithFrameName("lob_gold_icon.png", lm::Vec2(186, 295), kMiddle, 2);
    addTxT(StringFormat::intsert(u.getGold(), 3, ","), lm::Vec2(216, 295), 20, kWhite, kMiddleLeft, 2, kTagGold);
    addImageWithFrameName("lob_dimond_icon.png", lm::Vec2(186, 262), kMiddle, 2);
    addTxT(std::to_string(u.getGem()), lm::Vec2(216, 262), 20, kWhite, kMiddleLeft, 2, kTagGems);
    addTxT(text("profile_all_win_title"), lm::Vec2(395, 295), 20, kGrey, kMiddleLeft, 2);
    addTxT(StringFormat::winRatePart(u.getWinRate()), lm::Vec2(490, 295), 20, kWhite, kMiddleLeft, 2, kTagWinRate);
    addTxT(text("profile_day_win_title"), lm::Vec2(395, 262), 20, kGrey, kMiddleLeft, 2);
    addTxT(StringFormat::intsert(u.getMaxWinDaily(), 3, ","), lm::Vec2(510, 262), 20, kWhite, kMiddleLeft, 2,
           kTagDailyWin);
}

void CGamePlyerInfoLayer::initCup() {
    addTxT(text("profile_cup_title"), lm::Vec2(28, 208), 20, kGrey, kMiddleLeft, 2);
    addTxT(std::to_string(m_info->getCupsCount()), lm::Vec2(118, 208), 20, kWhite, kMiddleLeft, 2, kTagCupCount);
    addImageWithFrameName("rank_cup_icon.png", lm::Vec2(138, 208), kMiddleLeft, 2);
    char name[48];
    // The places stand 100 apart from x 110, and each keeps its own tag whether or not a cup was
    // won there.
    for (int k = 0; k < GetUserInfoRsp::kCupPlaces; ++k) {
        const CupItem* cup = m_info->getCupItem(k);
        std::string frame = "game_cup_cup_s_off.png";
        // A missing cup or an id below 1 leaves the "off" picture. Id 7 asks for
        // game_cup_cup_s_07.png, and when that frame is not loaded the general "on" picture still
        // shows the cup as won.
        if (cup && cup->getCupId() >= 1) {
            std::snprintf(name, sizeof name, "game_cup_cup_s_%02d.png", cup->getCupId());
            frame = hasFrame(name) ? name : "game_cup_cup_s_on.png";
        }
        MyGuiUtils::addSpriteOr(this, frame, lm::Vec2(110 + 100.f * k, 160), kMiddle, 2, kTagCup0 + k,
                                lm::Size(50, 50));
    }
}

void CGamePlyerInfoLayer::initPresent() {
    addTxT(text("profile_gift_title"), lm::Vec2(28, 62), 20, kGrey, kBottomLeft, 2);
    char name[48];
    // Each gift is a column: the picture stands on y 45 with its count centred below at y 22. Kind
    // 0 is at x 110, kind 1 at x 182, and kinds without a gift show their count too.
    for (int i = 0; i < GetUserInfoRsp::kGiftKinds; ++i) {
        const float x = 110 + 72.f * i;
        std::snprintf(name, sizeof name, "profile_gift_%d.png", i);
        addImageWithFrameName(name, lm::Vec2(x, 45), lm::Vec2(0.5f, 0), 2, kTagGift0 + i);
        addTxT(std::to_string(m_info->getGiftCount(i)), lm::Vec2(x, 22), 18, kWhite, kMiddle, 2, kTagGiftCount0 + i);
    }
}

void CGamePlyerInfoLayer::initTitle() {
    addTxT(text("profile_user_title"), lm::Vec2(395, 198), 20, kGrey, kBottomLeft, 2);
    const TitleInfo* title = m_info->getTitleInfo();
    // A user without a title keeps the caption with nothing under it.
    if (!title) return;
    char name[48];
    std::snprintf(name, sizeof name, "user_ch_%d.png", title->getTitleID());
    // The test itself adds the picture. An id below 1 skips the attempt, and either that or a
    // missing frame falls through to the title's name in its own colour, under the same tag.
    if (title->getTitleID() >= 1 && addImageWithFrameName(name, lm::Vec2(395, 130), kMiddleLeft, 2, kTagTitle)) return;
    addTxT(title->getTitleName(), lm::Vec2(395, 130), 40, title->getTitleColor(), kMiddleLeft, 2, kTagTitle);
}

void CGamePlyerInfoLayer::initMenuButton() {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // Without this the card would offer gifts to oneself, or from someone who only watches the
    // table.
    if (isMe() || !logic->isMeOnDesk()) return;
    lm::Menu* menu = lm::Menu::create();
    for (int i = 0; i < GetUserInfoRsp::kGiftKinds; ++i) {
        // These areas have no picture of their own and lie over the gift row. They are 70 wide and
        // 70 apart, so they meet without overlapping: the first covers x 89 to 159, the second 159
        // to 229.
        lm::MenuItem* quick = lm::MenuItem::create([this](lm::Object* sender) { menuQuickPresent(sender); });
        quick->setContentSize(lm::Size(70, 76));
        quick->setAnchorPoint(kMiddle);
        quick->setPosition(124 + 70.f * i, 55);
        menu->addChild(quick, 0, kTagQuick0 + i);
    }
    menu->addChild(button("game_play_friend_bt_ti_a.png", "game_play_friend_bt_ti_b.png", lm::Vec2(kWidth - 110, 18),
                          [this](lm::Object*) { menuPresent(); }),
                   0, kTagPresent);
    // For a user who is already a friend the button is left out, and the present button keeps its
    // position.
    if (!logic->isUserFriend(m_info->getUserId()))
        menu->addChild(button("game_play_friend_bt_tj_a.png", "game_play_friend_bt_tj_b.png", lm::Vec2(kWidth - 32, 18),
                              [this](lm::Object*) { menuAddFriend(); }),
                       0, kTagAddFriend);
    // With the menu at the origin, the positions given to its items are card coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 2, kTagButtons);
}

// The removal comes last because it may free the card. Callers must not touch a member after
// close, which is why the actions below call it as their final step.
void CGamePlyerInfoLayer::close() {
    if (m_parentLayer) {
        m_parentLayer->dialogDismiss();
        m_parentLayer->cleanGameLayer(getTag());
    }
    removeFromParentAndCleanup(true);
}

void CGamePlyerInfoLayer::menuQuickPresent(lm::Object* sender) {
    auto* node = dynamic_cast<lm::Node*>(sender);
    if (!node || !m_parentLayer) return;
    const int i = node->getTag() - kTagQuick0;
    if (i < 0 || i >= GetUserInfoRsp::kGiftKinds) return;
    // Kept for buyGiftCallBack, which runs only when the dialog is confirmed and has no sender to
    // read the kind from.
    m_selGift = i;
    char key[32];
    // Names are numbered from 1 and prices from 0: the third button, i 2, takes game_gift_name_3
    // and prices[2].
    std::snprintf(key, sizeof key, "game_gift_name_%d", i + 1);
    const int32_t price = DravoGameLogic::getInstance()->getGameGiftConfig().prices[i];
    const std::string t = TableText::fillNumbers(TableText::fillTexts(text("game_buy_gift_dis"), {text(key)}), {price});
    m_parentLayer->displayDialog(
        t, nullptr, [this] { buyGiftCallBack(nullptr); }, true);
}

void CGamePlyerInfoLayer::buyGiftCallBack(lm::Object*) {
    // The question goes away first, whatever the outcome, so a toast about missing gold does not
    // appear beneath it.
    if (m_parentLayer) m_parentLayer->dialogDismiss();
    if (m_selGift < 0 || m_selGift >= GetUserInfoRsp::kGiftKinds) return;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    if (logic->getMyGameInfo().gold > logic->getGameGiftConfig().prices[m_selGift]) {
        // The mark is set before the request leaves, so it is already in place when an answer
        // arrives.
        if (CGamePresentSend* send = m_parentLayer ? m_parentLayer->getPresentSend() : nullptr)
            send->setMyQuickSend(true);
        // The message counts gift kinds from 1, so kind 0 is sent as 1. The number 0 is used by
        // menuAddFriend, which sends the same message with the last flag true.
        logic->sendRequest(DravoGameMsg::sendPresentMsg(sessionKey(), logic->getMyUserId(), m_info->getUserId(),
                                                        m_selGift + 1, false));
        // Only a sent gift closes the card; after the toast below it stays open for another
        // choice.
        close();
    } else if (m_parentLayer) {
        m_parentLayer->displayToast(text("game_gold_Lack_give_tip"), 20);
    }
}

void CGamePlyerInfoLayer::menuAddFriend() {
    if (isMe()) return;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // A friend request is a present message without a gift: number 0 and the flag true. It costs
    // no gold check here.
    logic->sendRequest(DravoGameMsg::sendPresentMsg(sessionKey(), logic->getMyUserId(), m_info->getUserId(), 0, true));
    close();
}

void CGamePlyerInfoLayer::menuKick() {
    if (isMe() || !m_parentLayer) return;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // No one is kicked during a running game: the toast explains it and the card stays open for a
    // later try.
    if (logic->getGameStatus() == DravoGameLogic::kStatusPlaying) {
        m_parentLayer->displayToast(text("game_user_kick_tip"), 20);
        return;
    }
    const auto gems = static_cast<uint32_t>(logic->getMyGameInfo().gems);
    // Having exactly the price is enough: at a price of 5, 5 gems send the kick and 4 bring up the
    // dialog. Nothing is deducted here, and the card closes only when the request was sent.
    if (gems >= static_cast<uint32_t>(logic->getGameRoomOtherConfig()->kickPrice)) {
        logic->sendRequest(DravoGameMsg::sendKickUserMsg(sessionKey(), m_info->getUserId()));
        close();
    } else {
        m_parentLayer->displayGemNotEnoghDialog(text("game_gem_not_enough"));
    }
}

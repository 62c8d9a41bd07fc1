/*
 * Builds a profile card from one stored user reply; it is filled once and not refreshed
 * afterwards. create() runs initCard(), which sets up the panel and then calls one method per
 * section. Each section reads m_response and places pictures and labels at fixed panel coordinates
 * through addImageWithFrameName() and addTxT(). The reply is held by a plain pointer and read only
 * while the card is being built.
 */
#include "features/match/MatchRoomUserInfo.h"

#include <cstdio>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/Sprite.h"
#include "protocol/CupItem.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/TitleInfo.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kCaption(102, 116, 122);
const lm::Color3 kWhite(255, 255, 255);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

}  // namespace

// Gives null when there is no reply or the panel cannot be made; the half-built card is released
// first, so the caller has nothing to clean up.
MatchRoomUserInfo* MatchRoomUserInfo::create(const GetUserInfoRsp* response) {
    MatchRoomUserInfo* card = new MatchRoomUserInfo(response);
    if (!card->initCard()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool MatchRoomUserInfo::initCard() {
    // The section methods use m_response without a check of their own, so an absent reply has to
    // end here.
    if (!m_response) return false;
    if (!initPanel("MatchRoomUserInfo", lm::Size(676, 420), "game_play_friend_bg.png", lm::Rect(16, 0, 16, 420), 2))
        return false;
    // The panel has to exist by now, because each section adds its nodes to getPanel().
    initUserHead();
    initBaseInfo();
    initCup();
    initTitle();
    initPresent();
    return true;
}

// initCup() and initTitle() rely on the result to choose what to show when a frame is missing.
bool MatchRoomUserInfo::addImageWithFrameName(const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor,
                                              int z, int tag) {
    return MyGuiUtils::addImageWithFrameName(getPanel(), frame, pos, anchor, z, tag) != nullptr;
}

void MatchRoomUserInfo::addTxT(const std::string& value, const lm::Vec2& pos, float fontSize, const lm::Color3& color,
                               const lm::Vec2& anchor, int z, int tag) {
    // addLabel() takes the tag before the z-order, the reverse of the image helper; this wrapper
    // keeps z before tag.
    MyGuiUtils::addLabel(getPanel(), pos, value, fontSize, color, anchor, tag, z);
}

void MatchRoomUserInfo::initUserHead() {
    const lm::Vec2 centre(94, 320);
    addImageWithFrameName("game_player_head2_bg.png", centre, kMiddle, 2);
    // Display only: no picture is asked for here.
    lm::Node* head = HeadPicture::create(m_response->getFaceID(), m_response->getGender() == 1,
                                         DravoConfig::getLocalUserImagePath(m_response->getUserId()), 144, false);
    head->setAnchorPoint(kMiddle);
    head->setPosition(centre);
    // A built-in face shares z-order 2 with the frame behind it; another picture goes one higher,
    // to 3.
    getPanel()->addChild(head, HeadPicture::isBuiltIn(m_response->getFaceID()) ? 2 : 3, kTagHead);
}

void MatchRoomUserInfo::initBaseInfo() {
    const GetUserInfoRsp& r = *m_response;
    addImageWithFrameName(r.getGender() == 1 ? "profile_female.png" : "profile_male.png", lm::Vec2(188, 377),
                          kMiddleLeft, 2);
    addTxT(MyGuiUtils::getStringByLength(r.getNickName(), 8), lm::Vec2(215, 377), 26, kWhite, kMiddleLeft, 2);
    addImageWithFrameName("game_play_friend_dd.png", lm::Vec2(420, 377), kMiddleLeft, 2);
    addTxT(r.getLocation(), lm::Vec2(445, 377), 20, kWhite, kMiddleLeft, 2);
    addTxT(r.getSign(), lm::Vec2(186, 342), 20, kWhite, kMiddleLeft, 2);
    addImageWithFrameName("lob_gold_icon.png", lm::Vec2(186, 295), kMiddleLeft, 2);
    addTxT(StringFormat::intsert(r.getGold(), 3, ","), lm::Vec2(216, 295), 20, kWhite, kMiddleLeft, 2);
    addImageWithFrameName("lob_dimond_icon.png", lm::Vec2(186, 262), kMiddleLeft, 2);
    addTxT(StringFormat::intsert(r.getGem(), 3, ","), lm::Vec2(216, 262), 20, kWhite, kMiddleLeft, 2);
    addTxT(text("profile_all_win_title"), lm::Vec2(410, 295), 20, kCaption, kMiddleLeft, 2);
    addTxT(StringFormat::winRatePart(r.getWinRate()), lm::Vec2(495, 295), 20, kWhite, kMiddleLeft, 2, kTagWinRate);
    addTxT(text("profile_day_win_title"), lm::Vec2(410, 262), 20, kCaption, kMiddleLeft, 2);
    addTxT(StringFormat::intsert(r.getMaxWinDaily(), 3, ","), lm::Vec2(517, 262), 20, kWhite, kMiddleLeft, 2);
}

void MatchRoomUserInfo::initCup() {
    addTxT(text("profile_cup_title"), lm::Vec2(28, 208), 20, kCaption, kMiddleLeft, 2);
    addTxT(std::to_string(m_response->getCupsCount()), lm::Vec2(118, 208), 20, kWhite, kMiddleLeft, 2);
    addImageWithFrameName("rank_cup_icon.png", lm::Vec2(138, 208), kMiddleLeft, 2);
    const float xs[] = {110, 210, 310};
    for (int i = 0; i < 3; ++i) {
        const lm::Vec2 at(xs[i], 160);
        const CupItem* cup = m_response->getCupItem(i);
        const int id = cup ? cup->getCupId() : 0;
        // An empty slot counts as id 0 and shows the off picture. Id 7 looks for
        // game_cup_cup_s_07.png, then for the general on picture, then falls through to the off
        // one; a success ends the pass, so a slot gets one picture at most.
        if (id >= 1) {
            char frame[40];
            std::snprintf(frame, sizeof frame, "game_cup_cup_s_%02d.png", id);
            if (addImageWithFrameName(frame, at, kMiddle, 2, kTagFirstCup + i)) continue;
            if (addImageWithFrameName("game_cup_cup_s_on.png", at, kMiddle, 2, kTagFirstCup + i)) continue;
        }
        addImageWithFrameName("game_cup_cup_s_off.png", at, kMiddle, 2, kTagFirstCup + i);
    }
}

void MatchRoomUserInfo::initTitle() {
    addTxT(text("profile_user_title"), lm::Vec2(410, 198), 20, kCaption, kBottomLeft, 2);
    const TitleInfo* title = m_response->getTitleInfo();
    if (!title) return;
    const lm::Vec2 at(410, 130);
    // With id 3 the picture is user_ch_3.png; a negative id or a missing frame falls back to the
    // title's name in its own colour. Both carry kTagTitle, so a lookup finds whichever was used.
    if (title->getTitleID() >= 0 &&
        addImageWithFrameName("user_ch_" + std::to_string(title->getTitleID()) + ".png", at, kBottomLeft, 2, kTagTitle))
        return;
    addTxT(title->getTitleName(), at, 40, title->getTitleColor(), kBottomLeft, 2, kTagTitle);
}

void MatchRoomUserInfo::initPresent() {
    addTxT(text("profile_gift_title"), lm::Vec2(28, 60), 20, kCaption, kBottomLeft, 2);
    for (int i = 0; i < 5; ++i) {
        // Columns are 72 apart: x is 110, 182, 254, 326 and 398, with the count below its picture
        // at the same x.
        const float x = 110 + 72 * i;
        addImageWithFrameName("profile_gift_" + std::to_string(i) + ".png", lm::Vec2(x, 45), kMiddleBottom, 2);
        addTxT(std::to_string(m_response->getGiftCount(i)), lm::Vec2(x, 22), 18, kWhite, kMiddleBottom, 2,
               kTagFirstCount + i);
    }
}

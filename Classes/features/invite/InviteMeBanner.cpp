/*
 * Shows an invitation and runs the accept sequence, with the screen's own steps left to virtual
 * methods. Accept asks the screen to leave, closes its connection after one delay, and after a
 * second frees its resources and follows the inviter. Refuse sends the screen's request and closes
 * at once, and the time-out closes without an answer. Both buttons share m_handled, so the first
 * one pressed wins.
 */
#include "features/invite/InviteMeBanner.h"

#include "app/EventController.h"
#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Color3 kTextColor(116, 255, 122);
const char* const kLeaveKey = "invite_leave";
const char* const kFollowKey = "invite_follow";
}  // namespace

bool InviteMeBanner::initWithRecord(const GameInviteMeData& record) {
    if (!lm::Layer::init()) return false;
    m_record = record;
    lm::TouchListener* touches = lm::TouchListener::create();
    // Touches beside the banner reach the screen below.
    touches->onBegan = [this](const lm::Touch& t) { return isTouchInside(t); };
    touches->setSwallow(true);
    addTouchListener(touches);
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    // Sits at the top edge: on a display 720 high, y is 720 - 86 = 634.
    setPosition(66, visible.height - kHeight);
    initBg();
    scheduleOnce([this](float) { timeOut(); }, static_cast<float>(m_record.closeSeconds), kTimeOutKey);
    return true;
}

void InviteMeBanner::initBg() {
    // The background starts one banner height above its place, outside the top edge, and slides
    // down to 0. The layer itself does not move, so its touch area is in place from the start.
    lm::Node* bg =
        MyGuiUtils::add9ImageWithFrameName(this, "game_challenge_bg.png", lm::Rect(0, kHeight, kWidth, kHeight),
                                           lm::Rect(16, 16, 20, 8), kBottomLeft, 1, kTagBg);
    if (!bg)
        bg = MyGuiUtils::addSpriteOr(this, "game_challenge_bg.png", lm::Vec2(0, kHeight), kBottomLeft, 1, kTagBg,
                                     lm::Size(kWidth, kHeight));
    if (!bg) return;
    bg->startAction(lm::act::moveTo(kSlideTime, lm::Vec2(0, 0)));
    const std::string text =
        TableText::fillTexts(ResourceLoader::getInstance()->getStringByKey("game_invite_me_tip"),
                             {MyGuiUtils::getStringByLength(m_record.inviterName, 8), m_record.extraName});
    lm::Label* label = MyGuiUtils::addLabel(bg, lm::Vec2(16, 43), text, 20, kTextColor, kMiddleLeft, kTagText, 1);
    // Only a text wider than 330 gets a fixed width. From 16 it then ends at 346, clear of a 100
    // wide accept button, which starts at 360.
    if (label && label->getContentSize().width > kTextWidth) label->setDimensions(kTextWidth, 0);
    MyGuiUtils::addMenu(
        bg, lm::Vec2(460, 43), MyGuiUtils::spriteOr("game_yq_jieshou1.png", lm::Size(100, 50)),
        MyGuiUtils::spriteOr("game_yq_jieshou2.png", lm::Size(100, 50)), [this](lm::Object*) { acceptInvite(); },
        kTagAccept, kMiddleRight, 2);
    MyGuiUtils::addMenu(
        bg, lm::Vec2(570, 43), MyGuiUtils::spriteOr("game_yq_jujue1.png", lm::Size(100, 50)),
        MyGuiUtils::spriteOr("game_yq_jujue2.png", lm::Size(100, 50)), [this](lm::Object*) { refuseInvite(); },
        kTagRefuse, kMiddleRight, 2);
}

bool InviteMeBanner::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to them first.
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

void InviteMeBanner::acceptInvite() {
    if (m_handled) return;
    m_handled = true;
    // Without this the time-out could remove the banner in the middle of the accept sequence.
    unschedule(kTimeOutKey);
    followInviter();
}

void InviteMeBanner::followInviter() {
    startLeave();
    // The connection closes 0.5 s after the accept and the follow starts 0.6 s later, about 1.1 s
    // in all.
    scheduleOnce([this](float) { acceptFreeConnect(); }, kLeaveDelay, kLeaveKey);
}

void InviteMeBanner::acceptFreeConnect() {
    closeConnection();
    scheduleOnce([this](float) { followUser(); }, kFollowDelay, kFollowKey);
}

void InviteMeBanner::followUser() {
    // Freed before the follow begins; the ids come from the banner's own record.
    freeResources();
    EventController::getInstance()->followUserGame(m_record.inviterId, m_record.gameId);
}

void InviteMeBanner::refuseInvite() {
    if (m_handled) return;
    m_handled = true;
    sendRefuse();
    close();
}

void InviteMeBanner::timeOut() { close(); }

void InviteMeBanner::close() { removeFromParent(); }

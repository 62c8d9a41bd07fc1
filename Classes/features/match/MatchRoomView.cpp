/*
 * Draws one tournament tile and turns a tap on it into joining that tournament or an offer to buy
 * gold. The constructor copies the figures out of the room record, so the record is not needed
 * later. A touch that begins inside lights the highlight; a release inside puts it out and
 * compares the user's gold with m_enterGold. The dialog and the shop go through the room layer,
 * which has to be given with setParentLayer() after creation, while joining goes through
 * EventController.
 */
#include "features/match/MatchRoomView.h"

#include <string>

#include "app/EventController.h"
#include "core/ResourceLoader.h"
#include "features/match/MatchRoomLayer.h"
#include "lm/AtlasLabel.h"
#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "state/MatchRoomInfo.h"
#include "state/UserData.h"
#include "utils/MyGuiUtils.h"

namespace {

const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kBottomLeft(0, 0);

// The frame placed in the parent; an empty sprite of the fallback size when the frame is missing.
lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, lm::Size(40, 40));
}

}  // namespace

// The room type is the game id less 30 and picks the pictures: id 31 gives type 1,
// game_play_bisai_jiangbei_3.png and game_play_bisai_tt_2.png.
MatchRoomView::MatchRoomView(const MatchRoomInfo& info)
    : m_roomType(info.getGameId() - 30),
      m_gameId(info.getGameId()),
      m_joinGold(info.getApply()),
      m_rewardGold(info.getAward()),
      m_enterGold(info.getEnterGold()) {}

MatchRoomView* MatchRoomView::create(const MatchRoomInfo& info) {
    MatchRoomView* v = new MatchRoomView(info);
    if (!v->init()) {
        v->release();
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool MatchRoomView::init() {
    if (!lm::Layer::init()) return false;
    setName("MatchRoomView");
    lm::TouchListener* listener = lm::TouchListener::create();
    listener->setSwallow(true);
    listener->onBegan = [this](const lm::Touch& t) { return onTouchBegan(t); };
    listener->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    addTouchListener(listener);
    initView();
    return true;
}

void MatchRoomView::initView() {
    lm::Sprite* bg = picture(this, "game_play_bisai_jiangbei_1.png", lm::Vec2(0, 0), kBottomLeft, 0);
    // The background's width becomes the tile's width and sets the centre line for the rest;
    // without the frame it is the fallback sprite's 40.
    const float w = bg->getContentSize().width;
    setContentSize(lm::Size(w, kHeight));
    lm::Node* join = getJoinGoldSpr(m_joinGold);
    join->setAnchorPoint(kMiddleBottom);
    join->setPosition(w / 2, 56);
    addChild(join, 5);
    picture(this, "game_play_bisai_jiangbei_" + std::to_string(m_roomType + 2) + ".png", lm::Vec2(w / 2, 96),
            kMiddleBottom, 5);
    lm::Node* reward = getRewardGoldSpr(m_rewardGold);
    reward->setAnchorPoint(kMiddleBottom);
    reward->setPosition(w / 2, 178);
    addChild(reward, 5);
    picture(this, "game_play_bisai_tt_" + std::to_string(m_roomType + 1) + ".png", lm::Vec2(w / 2, 236), kMiddleBottom,
            5);
    // Created hidden and found again by its tag; picture() hands back a sprite even without the
    // frame, so the call can be chained.
    picture(this, "game_play_bisai_jiangbei_sd.png", lm::Vec2(w / 2, 0), kMiddleBottom, 5, kTagHighlight)
        ->setVisible(false);
}

// A running x lays the parts out from left to right: caption, a gap of 6, the figure, a gap of 2,
// then the thousands sign. The division drops the remainder, so 2500 shows 2 with the sign, while
// 999 stays whole.
lm::Node* MatchRoomView::getJoinGoldSpr(int amount) {
    const bool thousands = amount > 999;
    if (thousands) amount /= 1000;
    lm::Sprite* box = lm::Sprite::create();
    lm::Sprite* label = picture(box, "game_play_bisai_bmf.png", lm::Vec2(0, 0), kBottomLeft, 0, 1);
    const float h = label->getContentSize().height;
    float x = label->getContentSize().width + 6;
    lm::AtlasLabel* figure = MyGuiUtils::addLabelAtlas(box, std::to_string(amount), "fonts/game_num_bs_join.png", 11,
                                                       16, '0', lm::Vec2(x, h / 2), lm::Vec2(0, 0.5f), 0, 2);
    x += figure->getContentSize().width + 2;
    if (thousands) {
        lm::Sprite* k = picture(box, "game_play_bisai_k.png", lm::Vec2(x, 0), kBottomLeft, 0, 3);
        x += k->getContentSize().width;
    }
    box->setContentSize(lm::Size(x, h));
    return box;
}

// Below 1000 the bare figure is returned, otherwise a box holding figure and sign; 25000 gives 25
// and the sign. The caller sets anchor and position itself, so both kinds fit.
lm::Node* MatchRoomView::getRewardGoldSpr(int amount) {
    const bool thousands = amount >= 1000;
    lm::AtlasLabel* figure = lm::AtlasLabel::create(std::to_string(thousands ? amount / 1000 : amount),
                                                    "fonts/game_num_bs_reward.png", 40, 55, '0');
    if (!thousands) return figure;
    lm::Sprite* box = lm::Sprite::create();
    figure->setAnchorPoint(kBottomLeft);
    figure->setPosition(0, 0);
    box->addChild(figure, 0, 1);
    const lm::Size size = figure->getContentSize();
    lm::Sprite* sign =
        picture(box, "game_play_bisai_number_e2.png", lm::Vec2(size.width, size.height / 2), lm::Vec2(0, 0.5f), 0, 2);
    box->setContentSize(lm::Size(size.width + sign->getContentSize().width, size.height));
    return box;
}

// The bounding box is in the parent's coordinates, so the touch is converted to them; a tile
// without a parent is never hit.
bool MatchRoomView::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    if (!parent) return false;
    return getBoundingBox().containsPoint(parent->toLocal(touch.getLocation()));
}

bool MatchRoomView::onTouchBegan(const lm::Touch& touch) {
    if (!isVisible() || !isTouchInside(touch)) return false;
    if (lm::Node* highlight = getChildByTag(kTagHighlight)) highlight->setVisible(true);
    return true;
}

void MatchRoomView::onTouchEnded(const lm::Touch& touch) {
    // A release outside changes nothing: the highlight stays.
    if (!isVisible() || !isTouchInside(touch)) return;
    if (lm::Node* highlight = getChildByTag(kTagHighlight)) highlight->setVisible(false);
    // Gold equal to m_enterGold is enough. Without a room layer a user short of gold gets no
    // dialog and the tap ends here.
    if (UserData::getInstance()->getGold() < m_enterGold) {
        if (m_parentLayer)
            m_parentLayer->displayDialog(
                ResourceLoader::getInstance()->getStringByKey("game_gold_Lack_tip"), [this] { goldNoEnoughCharge(); },
                false);
        return;
    }
    // The room and this tile are gone once this returns: nothing of the tile after it.
    EventController::getInstance()->enterMatchGame(m_gameId, false);
}

void MatchRoomView::goldNoEnoughCharge() {
    // Taken into a local first, so that nothing of the tile is read after the dialog has been
    // dismissed.
    MatchRoomLayer* room = m_parentLayer;
    if (!room) return;
    room->dialogDismiss();
    room->displayCharge();
}

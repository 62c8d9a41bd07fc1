/*
 * Dims the display, marks the seats that may be chosen and turns one completed tap into a request.
 * Init works out the eligible seats once and stores them by view id, and the touch handlers read
 * those arrays. A touch flags the seat under it, and a release on that same seat leads to
 * selectPlayer. The overlay closes after a release whatever the outcome, and eligibility is tested
 * again just before sending because the marks are not refreshed.
 */
#include "features/props/GameDJTSMode.h"

#include "features/props/GameDJData.h"
#include "features/props/GameDJParts.h"
#include "lm/Actions.h"
#include "lm/ColorLayer.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"

GameDJTSMode* GameDJTSMode::create(DravoGameLayer* parent) {
    auto* l = new GameDJTSMode();
    // Set before init, because initTSPlayer reaches the seat manager through it.
    l->m_parentLayer = parent;
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool GameDJTSMode::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    GameDJParts::listenTouches(
        this, [this](const lm::Touch& t) { onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    m_data = DravoGameLogic::getInstance()->getGameDJData();
    initBg();
    initTSPlayer();
    return true;
}

void GameDJTSMode::initBg() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(visible);
    setAnchorPoint(lm::Vec2(0, 0));
    setPosition(0, 0);
    addChild(lm::ColorLayer::create(lm::Color4(0, 0, 0, 120), visible.width, visible.height), 1);
}

void GameDJTSMode::initTSPlayer() {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    m_seatCount = logic->getMaxPlayerNum();
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    if (!seats) return;
    for (int chair = 0; chair < m_seatCount && chair < kViews; ++chair) {
        // The loop counts chairs but stores by view, the index that the touch handlers pass to
        // selectPlayer. View 0 is skipped along with ids beyond the arrays, so m_selectable[0]
        // stays false.
        const int v = logic->getViewIdByChairId(chair);
        if (v <= 0 || v >= kViews) continue;
        const CGamePlayer* p = seats->getPlayerByChairId(chair);
        if (!p || !p->isPlayAndNotGiveUp() || !m_data->isChairIdCanTS(chair)) continue;
        m_selectable[v] = true;
        const lm::Vec2 seat = seats->getPlayerPos(v);
        // For a seat at (300, 200) this spans x 250 to 350 and y 145 to 275, reaching further up
        // than down, on the arrow's side.
        m_rect[v] = lm::Rect(seat.x - 50, seat.y - 55, 100, 130);
        lm::Sprite* ring = MyGuiUtils::spriteOr("game_dj_ts_03.png", lm::Size(100, 100));
        ring->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        ring->setPosition(seat);
        addChild(ring, 5, kTagMark + v);
        ring->startAction(lm::act::forever(lm::act::sequence({lm::act::fadeTo(0.6f, 80), lm::act::fadeTo(0.2f, 255)})));
        lm::Sprite* arrow = MyGuiUtils::spriteOr("game_dj_ts_05.png", lm::Size(30, 30));
        arrow->setAnchorPoint(lm::Vec2(0.5f, 0));
        arrow->setPosition(seat.x, seat.y + 32);
        addChild(arrow, 5, kTagArrow + v);
        arrow->startAction(lm::act::forever(
            lm::act::sequence({lm::act::moveBy(0.4f, lm::Vec2(0, 25)), lm::act::moveBy(0.4f, lm::Vec2(0, -25))})));
    }
}

bool GameDJTSMode::onTouchBegan(const lm::Touch& touch) {
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    for (int v = 0; v < m_seatCount && v < kViews; ++v) {
        if (m_selectable[v] && m_rect[v].containsPoint(p)) {
            m_pressed[v] = true;
            break;
        }
    }
    return true;
}

void GameDJTSMode::onTouchEnded(const lm::Touch& touch) {
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    // Closing may drop the last reference to this object while its handler is still running, so
    // one is held until the end.
    retain();
    for (int v = 0; v < m_seatCount && v < kViews; ++v) {
        // Press and release must agree: pressed on seat 3 and released on seat 4, neither is
        // chosen, since m_pressed[4] is false.
        if (m_selectable[v] && m_pressed[v] && m_rect[v].containsPoint(p)) {
            selectPlayer(v);
            break;
        }
    }
    dismiss();
    release();
}

void GameDJTSMode::selectPlayer(int view) {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const int32_t target = logic->getUserIdByViewId(view);
    // A target who left has no chair: it cannot be seen through.
    if (!m_data->isChairIdCanTS(logic->getChairIdByUserId(target))) {
        GameDJParts::failToast(m_parentLayer);
        return;
    }
    // A refusal by the cost rule sends nothing.
    if (!GameDJParts::passCostRule(m_parentLayer, m_data, DJ_SEE_THROUGH)) return;
    GameDJParts::send(DravoGameMsg::sendGameDJTSMsg(GameDJParts::sessionKey(), target, DravoGameLogic::getRand(2)));
}

void GameDJTSMode::dismiss() { GameDJParts::close(this, m_parentLayer, kTag); }

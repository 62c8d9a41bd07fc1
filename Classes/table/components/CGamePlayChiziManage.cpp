/*
 * Keeps the row of pots and the total line in step with the server's messages. A scene message
 * redraws everything at once, while a turn end flies the bets to the last shown pot, refreshes it,
 * opens any new pots there and slides the row into its new layout. That second path runs on timed
 * callbacks, so the message and the step token are stored first, and the step is finished when the
 * last movement is over or at once when nothing has to move. m_shown selects the layout, so it
 * must be set before setChiziPosition().
 */
#include "table/components/CGamePlayChiziManage.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_GS_GAME.h"
#include "utils/MyGuiUtils.h"

CGamePlayChiziManage* CGamePlayChiziManage::create() {
    auto* m = new CGamePlayChiziManage();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool CGamePlayChiziManage::init() {
    // Measured first, because setChiziPosition() below lays the row out by this width.
    m_plateSize = MyGuiUtils::spriteOr("game_bianchi_bg.png", lm::Size(90, 30))->getContentSize();
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    const bool match = GameData::getInstance()->getEnterGameType() != 0;
    lm::Sprite* title =
        MyGuiUtils::spriteOr(match ? "game_text_dichi_match.png" : "game_text_dichi.png", lm::Size(60, 20));
    // The title ends at the screen centre and the total starts 2 to the right of it, so they read
    // as one line whatever their widths.
    title->setAnchorPoint(lm::Vec2(1, 0));
    title->setPosition(v.width / 2, v.height / 2 + 82);
    title->setVisible(false);
    addChild(title, 2, kTagTitle);
    lm::Sprite* total = lm::Sprite::create();
    total->setAnchorPoint(lm::Vec2(0, 0));
    total->setPosition(v.width / 2 + 2, v.height / 2 + 82);
    total->setVisible(false);
    addChild(total, 2, kTagTotal);
    initPlayChizi();
    setChiziPosition();
    return true;
}

void CGamePlayChiziManage::initPlayChizi() {
    for (int i = 0; i < kShownPots; ++i) {
        CGamePlayChizi* pot = CGamePlayChizi::create();
        pot->setParentLogic(this);
        addChild(pot, 3, kTagPot + i);
    }
}

CGamePlayChizi* CGamePlayChiziManage::getChizi(int i) const {
    return dynamic_cast<CGamePlayChizi*>(getChildByTag(kTagPot + i));
}

lm::Vec2 CGamePlayChiziManage::getChiziPosition(int i) const {
    return i >= 0 && i < kShownPots ? m_pos[i] : lm::Vec2();
}

CGamePlayerManage* CGamePlayChiziManage::seats() const {
    return m_parentLayer ? dynamic_cast<CGamePlayerManage*>(m_parentLayer->getChildByTag(21)) : nullptr;
}

void CGamePlayChiziManage::setChiziPosition() {
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    // Centres a row of four plates with gaps of 18. For a display width of 960 and a plate of 90,
    // g is 108 and left is 273, so four pots start at 273, 381, 489 and 597.
    const float W = v.width, w = m_plateSize.width, g = w + 18, left = (W - (3 * g + w)) / 2, y = v.height / 2 + 45;
    switch (m_shown) {
        case 0:
        case 1:
            m_pos[0] = lm::Vec2((W - w) / 2, y);
            break;
        case 2:
            m_pos[0] = lm::Vec2(left, y);
            m_pos[1] = lm::Vec2(W / 2, y);
            break;
        case 3:
            // Uses the two outer places of the four-pot row and the exact centre: 273, 435 and 597
            // in the same example.
            m_pos[0] = lm::Vec2(left, y);
            m_pos[1] = lm::Vec2((W - w) / 2, y);
            m_pos[2] = lm::Vec2(left + 3 * g, y);
            break;
        case 4:
            for (int i = 0; i < 4; ++i) m_pos[i] = lm::Vec2(left + i * g, y);
            break;
        default:
            break;
    }
}

void CGamePlayChiziManage::setTotalDiChi(long long v) {
    m_total = v;
    if (v != 0) {
        getChildByTag(kTagTitle)->setVisible(true);
        setTotalDichiNumTxt(v);
    } else {
        getChildByTag(kTagTitle)->setVisible(false);
        getChildByTag(kTagTotal)->setVisible(false);
    }
}

void CGamePlayChiziManage::addTotalDichi(long long d) {
    m_total += d;
    setTotalDichiNumTxt(m_total);
}

void CGamePlayChiziManage::setTotalDichiNumTxt(long long v) {
    lm::Node* holder = getChildByTag(kTagTotal);
    holder->removeAllChildren();
    const bool match = GameData::getInstance()->getEnterGameType() != 0;
    lm::BitmapLabel* l = lm::BitmapLabel::create(
        GameAmountSprite::text(v), match ? "fonts/game_number_dichi_match1.fnt" : "fonts/game_number_dichi.fnt");
    l->setAnchorPoint(lm::Vec2(0, 0.5f));
    l->setPosition(0, -2);
    holder->addChild(l);
    holder->setContentSize(l->getContentSize());
    holder->setVisible(true);
}

void CGamePlayChiziManage::clear() {
    // Drops a pending collect or slide, whose callback would otherwise draw pots from the old
    // message onto the cleared table.
    stopAllActions();
    setTotalDiChi(0);
    for (int i = 0; i < kShownPots; ++i)
        if (CGamePlayChizi* p = getChizi(i)) {
            p->stopAllActions();
            p->clearCatchChip();
            p->clear();
        }
    m_shown = 0;
    m_unused = 0;
    setChiziPosition();
}

void CGamePlayChiziManage::gameSceneData(const MSG_GS_GAME* scene) {
    // Runs before the null check, so a missing scene leaves an empty display.
    clear();
    if (!scene) return;
    int count = scene->potCount;
    if (count > 9) count = 9;
    long long total = 0;
    // The total covers up to nine pots although four are drawn: with six pots, all six are summed
    // and m_shown becomes 4.
    for (int i = 0; i < count; ++i) total += scene->pots[i];
    setTotalDiChi(total);
    m_shown = count < kShownPots ? count : kShownPots;
    setChiziPosition();
    for (int i = 0; i < m_shown; ++i) getChizi(i)->display(scene->pots[i], m_pos[i]);
}

void CGamePlayChiziManage::turnEndData(const MSG_GameTurnEnd* end) {
    if (!end) return;
    // Taken now and kept, because the step is finished from a callback after the animations.
    m_stepToken = CGameTableLink::getProcessManager()->getStepToken();
    m_turnEnd = *end;
    if (m_turnEnd.potCount > 9) m_turnEnd.potCount = 9;
    const int count = m_turnEnd.potCount;
    // Bets are collected when a pot is added or the last shown one has grown. One pot of 300
    // followed by pots of 300 and 120, or by a single pot of 500, starts a collect; an unchanged
    // 300 finishes the step at once.
    bool collect = m_shown < count;
    if (!collect && count > 0 && m_shown > 0) {
        const int last = m_shown - 1;
        collect = static_cast<uint32_t>(getChizi(last)->getGold()) < static_cast<uint32_t>(m_turnEnd.pots[last]);
    }
    if (collect)
        startCollectChip();
    else
        CGameTableLink::getProcessManager()->finishStep(m_stepToken);
}

void CGamePlayChiziManage::startCollectChip() {
    // Still the old layout, since m_shown grows on arrival.
    setChiziPosition();
    // With four pots shown the bets still fly to the last one and the arrival
    // refreshes it, so the phase queue always goes on.
    const int k = m_shown > 0 ? m_shown - 1 : 0;
    // Half a plate up is the height of the bottom chip, and the point is then turned into world
    // space as collectToBianChi() expects.
    const lm::Vec2 target(m_pos[k].x, m_pos[k].y + m_plateSize.height / 2);
    const lm::Vec2 world = toWorld(target);
    if (CGamePlayerManage* s = seats()) {
        const int n = s->getMaxPlayerNum();
        for (int chair = 0; chair < n && chair < 9; ++chair) {
            CGamePlayChip* c = s->getXZChipByChairId(chair);
            if (c && c->getGold() > 0) c->collectToBianChi(world);
        }
    }
    startAction(lm::act::sequence({lm::act::delay(kCollectSeconds), lm::act::call([this] { collectChipArrive(); })}));
    Audio::getInstance()->playEffect("game_collectchip.ogg");
}

void CGamePlayChiziManage::collectChipArrive() {
    if (CGamePlayerManage* s = seats()) s->clearXZChip(true);
    const int count = m_turnEnd.potCount > 9 ? 9 : m_turnEnd.potCount;
    long long total = 0;
    for (int i = 0; i < count; ++i) total += m_turnEnd.pots[i];
    setTotalDiChi(total);
    const int n = m_shown, c = n > 0 ? n - 1 : 0;
    if (n > 0 && getChizi(c)->getGold() < m_turnEnd.pots[c]) getChizi(c)->display(m_turnEnd.pots[c], m_pos[c]);
    const int m = count < kShownPots ? count : kShownPots;
    if (n < m) {
        // Read before the layout changes, so new pots appear on top of the last old one and then
        // spread out. Going from one pot to three, all start at 435 and slide to 273, 435 and 597.
        const lm::Vec2 from = m_pos[c];
        for (int i = n; i < m; ++i) getChizi(i)->display(m_turnEnd.pots[i], from);
        m_shown = m;
        setChiziPosition();
        for (int i = 0; i < m_shown; ++i) getChizi(i)->moveTo(m_pos[i], kMoveSeconds);
        startAction(lm::act::sequence({lm::act::delay(kMoveSeconds), lm::act::call([this] { bianchiMoveEnd(); })}));
        return;
    }
    // With no new pot the step ends here, 0.75 s after the collect began; otherwise
    // bianchiMoveEnd() ends it 0.4 s later.
    CGameTableLink::getProcessManager()->finishStep(m_stepToken);
}

void CGamePlayChiziManage::bianchiMoveEnd() { CGameTableLink::getProcessManager()->finishStep(m_stepToken); }

/*
 * Draws one pot as a plate, an amount and a chip stack, and pays it out one seat at a time.
 * Showing a pot stores the gold, rebuilds the stack from it and brings the whole up from a dimmed
 * state. Paying out copies the top chips onto another layer, flies the copies to a seat and
 * redraws the pot with what is left. setPlayersCatchChip() must run once the gold is final and
 * before the first catchToPlayer(), because the flight uses the share it works out.
 */
#include "table/components/CGamePlayChizi.h"

#include "lm/Actions.h"
#include "table/components/CGameChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/MyGuiUtils.h"

namespace {

constexpr int kShowActionTag = 78;

}  // namespace

CGamePlayChizi* CGamePlayChizi::create() {
    auto* c = new CGamePlayChizi();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

CGamePlayChizi::~CGamePlayChizi() {
    for (lm::Sprite* c : m_catch)
        if (c) c->release();
}

bool CGamePlayChizi::init() {
    if (!setSpriteFrame("game_bianchi_bg.png")) setContentSize(lm::Size(90, 30));
    setAnchorPoint(lm::Vec2(0, 0));
    m_plateSize = getContentSize();
    lm::Sprite* tmpl = CGameChip::chipSprite(0);
    tmpl->setPosition(0, m_plateSize.height / 2);
    m_chipSize = tmpl->getContentSize();
    // The sample chip supplies m_chipSize and sits under the first chip tag, so the first
    // removeStack() takes it away.
    addChild(tmpl, 0, kTagChip);
    lm::Sprite* holder = lm::Sprite::create();
    holder->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // Centres the amount between half a chip width and the plate's right edge, then moves it 2
    // left: a plate of 90 and a chip of 30 give 15 + 37.5 - 2 = 50.5.
    holder->setPosition(m_chipSize.width / 2 + (m_plateSize.width - m_chipSize.width / 2) / 2 - 2,
                        m_plateSize.height / 2);
    addChild(holder, 1, kTagHolder);
    setVisible(false);
    return true;
}

void CGamePlayChizi::setGold(int32_t amount) {
    m_gold = amount;
    GameAmountSprite::fill(getChildByTag(kTagHolder), amount, GameAmountSprite::kPlayerGold);
}

void CGamePlayChizi::removeStack() {
    for (int t = kTagChip; t < kTagChip + kMaxChips; ++t)
        while (lm::Node* n = getChildByTag(t)) removeChild(n);
    m_chipCount = 0;
}

void CGamePlayChizi::setChipSprite(int32_t amount) {
    removeStack();
    int idx[kMaxChips];
    const int n = CGameTableLink::getGameChip()->buildStack(amount, kMaxChips, idx);
    const bool shake = CGameTableLink::getRand(5) > 0;
    for (int k = 0; k < n; ++k) {
        const float dx = shake ? CGameChip::stackShift(CGameTableLink::getRand(6), 0.5f, 0.3f) : 0.f;
        lm::Sprite* s = CGameChip::chipSprite(idx[k]);
        s->setPosition(dx, m_plateSize.height / 2 + 4.f * k);
        addChild(s, 0, kTagChip + k);
    }
    m_chipCount = n;
}

lm::Vec2 CGamePlayChizi::getChipPoint() const {
    return lm::Vec2(getPositionX(), getPositionY() + m_plateSize.height / 2);
}

lm::Vec2 CGamePlayChizi::getChipPoint(int k) const {
    lm::Vec2 p = getChipPoint();
    // Same step of 4 as in setChipSprite(), so a flying copy starts at the height of the chip it
    // replaces.
    p.y += 4.f * k;
    return p;
}

void CGamePlayChizi::display(int32_t amount, const lm::Vec2& point) {
    setGold(amount);
    setChipSprite(amount);
    setPosition(point);
    setVisible(true);
    // Must follow setChipSprite(): setAllOpacity() reaches just the children present at the call.
    setAllOpacity(100);
    // A timer left from an earlier display would otherwise restore full opacity too soon.
    stopActionByTag(kShowActionTag);
    lm::Action* a = lm::act::sequence({lm::act::delay(0.15f), lm::act::call([this] { displayEnd(); })});
    a->setTag(kShowActionTag);
    startAction(a);
}

void CGamePlayChizi::displayEnd() { setAllOpacity(255); }

void CGamePlayChizi::setAllOpacity(uint8_t v) {
    setOpacity(v);
    for (lm::Node* c : getChildren()) c->setOpacity(v);
}

void CGamePlayChizi::moveTo(const lm::Vec2& point, float seconds) { startAction(lm::act::moveTo(seconds, point)); }

void CGamePlayChizi::setPlayersCatchChip(int n) {
    m_winners = n;
    // Integer division: 100 gold among 3 gives 33 each. With n at 0 the old share stays.
    if (n > 0) m_share = m_gold / n;
}

void CGamePlayChizi::catchToPlayer(int view) {
    clearCatchChip();
    if (m_chipCount < 1 || m_gold < 1) return;
    DravoGameLayer* layer = m_parentLogic ? m_parentLogic->getParentLayer() : nullptr;
    auto* seats = layer ? dynamic_cast<CGamePlayerManage*>(layer->getChildByTag(21)) : nullptr;
    auto* end = layer ? dynamic_cast<CGamePlayEnd*>(layer->getChildByTag(40)) : nullptr;
    lm::Node* potParent = getParent();
    const lm::Vec2 seatWorld = seats ? seats->toWorld(seats->getPlayerPos(view)) : lm::Vec2();
    // Chips in proportion to the share; 64 bits, since chips times share can pass 32.
    long long cc = static_cast<long long>(m_chipCount) * m_share / m_gold;
    // At least one chip flies, however small the share. With 6 chips and a share of 50 out of 100
    // gold, 3 fly.
    if (cc < 1) cc = 1;
    if (cc > m_chipCount) cc = m_chipCount;
    const int n = static_cast<int>(cc);
    const bool toEnd = end && end->isPlayerFirstWinByViewId(view);
    // A main pot winner's chips go onto the end overlay, where they are drawn above its dim layer;
    // other chips go onto the pot manager.
    lm::Node* container = toEnd ? static_cast<lm::Node*>(end) : static_cast<lm::Node*>(m_parentLogic);
    for (int i = 0; i < n; ++i) {
        // Picks the top n chips. With 6 chips and n = 3, k runs 3, 4, 5 while slot runs 2, 1, 0,
        // so the topmost chip gets the shortest flight.
        const int k = m_chipCount - n + i;
        auto* chip = dynamic_cast<lm::Sprite*>(getChildByTag(kTagChip + k));
        if (!chip) continue;
        const int slot = n - 1 - i;
        lm::Sprite* copy =
            chip->getSpriteFrame() ? lm::Sprite::createWithFrame(chip->getSpriteFrame()) : lm::Sprite::create();
        copy->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        lm::Vec2 p = getChipPoint(k);
        if (slot % 2 == 1) p.x += 10;
        if (potParent) p = potParent->toWorld(p);
        if (container) {
            copy->setPosition(container->toLocal(p));
            if (toEnd)
                end->addCatchChip(copy);
            else
                container->addChild(copy, 3);
        }
        m_catch[slot] = copy;
        // This reference keeps the m_catch entry valid even if the parent drops the copy;
        // clearCatchChip() or the destructor gives it back.
        copy->retain();
        removeChild(chip);
    }
    m_catchCount = n;
    m_gold -= m_share;
    if (m_gold < 1) {
        clear();
    } else {
        setGold(m_gold);
        setChipSprite(m_gold);
    }
    float last = 0;
    for (int i = 0; i < n; ++i) {
        lm::Sprite* c = m_catch[i];
        if (!c) continue;
        // Eight chips are the longest case: the last one lands after 0.5 + 0.08 * 7 = 1.06 s, and
        // that time also sets the cleanup.
        const float d = 0.5f + 0.08f * i;
        last = d;
        const lm::Vec2 target = c->getParent() ? c->getParent()->toLocal(seatWorld) : seatWorld;
        c->startAction(lm::act::spawn({lm::act::fadeTo(0.5f, 50), lm::act::easeIn(lm::act::moveTo(d, target), d)}));
    }
    if (n > 0) startAction(lm::act::sequence({lm::act::delay(last), lm::act::call([this] { clearCatchChip(); })}));
}

void CGamePlayChizi::clearCatchChip() {
    for (lm::Sprite*& c : m_catch) {
        if (c) {
            c->removeFromParent();
            c->release();
        }
        c = nullptr;
    }
    m_catchCount = 0;
}

void CGamePlayChizi::clear() {
    m_gold = 0;
    setVisible(false);
    removeStack();
}

/*
 * Builds the texts in the middle of the table by laying sprite frames and atlas digits side by
 * side in row nodes. Each text hangs on this node under its own tag, and that tag doubles as the
 * record of whether the text is shown: some methods stop when they find it, others update or
 * replace it. The blinds go in two stages, since setNormalInfo stores the numbers and
 * displayNormalInfo later draws them. The tournament methods take their numbers and draw in one
 * call.
 */
#include "table/components/CGameDeskInfo.h"

#include <algorithm>
#include <vector>

#include "lm/AtlasLabel.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/components/GameAmountSprite.h"
#include "utils/MyGuiUtils.h"

namespace {

constexpr const char* kDigits = "fonts/game_number_mangzhu_2.png";

lm::Node* digits(int v) { return lm::AtlasLabel::create(std::to_string(v), kDigits, 11, 14, '0'); }

lm::Node* frame(const char* name) {
    lm::Sprite* s = MyGuiUtils::spriteOr(name, lm::Size(20, 14));
    s->setName(name);
    return s;
}

// Pieces side by side with gaps, every one anchored middle left, in one row node.
lm::Node* row(const std::vector<lm::Node*>& parts, float gap) {
    // Heights are compared first because each piece is centred on h / 2. The second loop then
    // places them from a running x. Widths 20, 11 and 20 with a gap of 5 land at 0, 25 and 41, and
    // the row is 61 wide.
    lm::Node* r = lm::Node::create();
    float w = 0, h = 0;
    for (lm::Node* p : parts) h = std::max(h, p->getContentSize().height);
    for (size_t i = 0; i < parts.size(); ++i) {
        lm::Node* p = parts[i];
        p->setAnchorPoint(lm::Vec2(0, 0.5f));
        p->setPosition(w, h / 2);
        r->addChild(p);
        // The last piece adds no gap; a trailing one would push the row off centre.
        w += p->getContentSize().width + (i + 1 < parts.size() ? gap : 0);
    }
    r->setContentSize(lm::Size(w, h));
    r->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    return r;
}

}  // namespace

CGameDeskInfo* CGameDeskInfo::create() {
    auto* d = new CGameDeskInfo();
    if (!d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool CGameDeskInfo::init() {
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

void CGameDeskInfo::setNormalInfo(int players, int small, int big) {
    setPlayerNum(players);
    setMinMZGold(small);
    setMaxMZGold(big);
}

lm::Node* CGameDeskInfo::getMZGoldTxt(int amount) {
    std::vector<lm::Node*> parts;
    // 500 is drawn as plain digits. 1500 becomes 1, the thousand frame and 500.
    if (amount <= 999) {
        parts.push_back(digits(amount));
    } else {
        parts.push_back(digits(amount / 1000));
        parts.push_back(frame("game_number_mangzhu_qian.png"));
        // A remainder of 99 or less is not drawn, so 2050 shows as 2 and the thousand frame, while
        // 2100 still gets its 100.
        if (amount % 1000 > 99) parts.push_back(digits(amount % 1000));
    }
    return row(parts, 0);
}

void CGameDeskInfo::displayNormalInfo() {
    // An existing plate is left as it is, so changed blinds appear only after clearDeskMiddleInfo
    // or clear has removed it. A player count or blind below 1 draws nothing.
    if (getChildByTag(kTagBlinds) || getPlayerNum() < 1 || getMinMZGold() < 1 || getMaxMZGold() < 1) return;
    lm::Node* plate =
        row({frame("game_number_mangzhu.png"), getMZGoldTxt(getMinMZGold()), frame("game_number_mangzhu_0.png"),
             getMZGoldTxt(getMaxMZGold()), frame("game_number_mangzhu_1.png"), digits(getPlayerNum())},
            5);
    plate->setPosition(m_visible.width / 2, m_visible.height / 2 - 60);
    addChild(plate, 0, kTagBlinds);
}

void CGameDeskInfo::setMatchWaitInfo(int count) {
    if (lm::Node* old = getChildByTag(kTagMatchWait)) {
        // Built once; later counts only rewrite the number.
        for (lm::Node* c : old->getChildren())
            if (auto* a = dynamic_cast<lm::AtlasLabel*>(c)) a->setString(std::to_string(count));
        return;
    }
    lm::Node* r = row({frame("game_match_tip_txt2.png"), digits(count), frame("game_match_tip_txt3.png")}, 5);
    r->setPosition(m_visible.width / 2, m_visible.height / 2 + 56);
    addChild(r, 0, kTagMatchWait);
}

lm::Node* CGameDeskInfo::getMatchMZGoldTxt(int amount) {
    return GameAmountSprite::create(amount, GameAmountSprite::kMatchBlinds);
}

void CGameDeskInfo::setMatchMZInfo(int small, int big) {
    // Unlike the normal plate, this row is rebuilt on each call, so raised blinds show at once.
    removeChildByTag(kTagMatchBlinds);
    lm::Node* r = row({frame("game_match_tip_txt4.png"), getMatchMZGoldTxt(small), frame("game_match_tip_txt5.png"),
                       getMatchMZGoldTxt(big)},
                      5);
    r->setPosition(m_visible.width / 2, m_visible.height / 2 - 60);
    addChild(r, 0, kTagMatchBlinds);
}

void CGameDeskInfo::displayWaitNextGame() {
    if (getChildByTag(kTagWaitNext)) return;
    lm::Sprite* s = MyGuiUtils::spriteOr("game_wait_next_txt.png", lm::Size(200, 30));
    s->setAnchorPoint(lm::Vec2(0.5f, 0));
    s->setPosition(m_visible.width / 2, 10);
    addChild(s, 0, kTagWaitNext);
}

// The wait-for-next-game text stays; clearWaitNextGame takes that one away.
void CGameDeskInfo::clearDeskMiddleInfo() {
    removeChildByTag(kTagBlinds);
    removeChildByTag(kTagMatchWait);
    removeChildByTag(kTagMatchBlinds);
}

void CGameDeskInfo::clearMatchWaitInfo() { removeChildByTag(kTagMatchWait); }
void CGameDeskInfo::clearWaitNextGame() { removeChildByTag(kTagWaitNext); }
// Drops the nodes but not the stored player count and blinds, so displayNormalInfo can draw the
// plate again.
void CGameDeskInfo::clear() { removeAllChildren(); }

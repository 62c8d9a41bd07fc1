/*
 * Keeps the nine card values of a round and shows them as child nodes found by tag. A start record
 * is cleared, read and dealt: each flying back launches the next one, and on landing is replaced
 * by a desk card. The end record then turns the public cards one after another, each step starting
 * the next through an action callback. Highlighting hides a desk card and shows an upright copy in
 * its place. The timers run as actions on this node or its children, so clear() ends a deal,
 * reveal or highlight at any point.
 */
#include "hall/components/WrcDeskPoker.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Audio.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcRoundData.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/cards/CGamePoker.h"
#include "utils/AnimatePacker.h"

namespace {

// Slant of each desk card by index. The two hands mirror each other (6, 5 against -5, -6), and the
// public row goes from 8 through 0 in the middle to -8.
const float kSkewY[WrcDeskPoker::kCards] = {6, 5, -5, -6, 8, 4, 0, -4, -8};
constexpr float kDeskScaleY = 0.75f;

void play(const char* effect) { Audio::getInstance()->playEffect(effect); }

// The table's flip, or nothing when its frames are not loaded.
lm::Action* flip() {
    // The fallback is a zero-length delay because callers put the result straight into a sequence,
    // which still has to reach the callback after it.
    lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate("zmfanpai");
    return a ? static_cast<lm::Action*>(a) : lm::act::delay(0.f);
}

// An empty name or a missing frame leaves that part off the face. The parts are children of the
// face, so they take on its slant and flattening.
void addFace(lm::Sprite* face, const std::string& frame, float ax, float ay, float x, float y) {
    if (frame.empty()) return;
    lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
    if (!s) return;
    s->setAnchorPoint(lm::Vec2(ax, ay));
    s->setPosition(x, y);
    face->addChild(s);
}

// Zero stands for a closed card and also fills an unset best five, so it is ruled out first;
// otherwise closed cards would match an empty record.
bool inBest(uint8_t card, const uint8_t* best) { return card != 0 && std::find(best, best + 5, card) != best + 5; }

}  // namespace

WrcDeskPoker* WrcDeskPoker::create() {
    auto* p = new WrcDeskPoker();
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool WrcDeskPoker::init() {
    setName("WrcDeskPoker");
    m_visible = lm::Stage::instance().getDisplaySize();
    m_centre = lm::Vec2(m_visible.width / 2, m_visible.height / 2);
    const float cx = m_centre.x, cy = m_centre.y;
    m_place[0] = lm::Vec2(cx - 308, cy + 123);
    m_place[1] = lm::Vec2(cx - 272, cy + 123);
    m_place[2] = lm::Vec2(cx + 272, cy + 123);
    m_place[3] = lm::Vec2(cx + 308, cy + 123);
    // The public cards stand 72 apart around the centre: index 4 at cx - 144, index 6 at cx, index
    // 8 at cx + 144.
    for (int i = 4; i < kCards; ++i) m_place[i] = lm::Vec2(cx - 144 + 72 * (i - 4), cy + 152);
    clear();
    return true;
}

void WrcDeskPoker::clear() {
    std::fill(m_cards, m_cards + kCards, 0);
    m_playerType = m_bankerType = 0;
    std::fill(m_playerBest, m_playerBest + 5, 0);
    std::fill(m_bankerBest, m_bankerBest + 5, 0);
    m_winner = 0;
    m_openCount = 0;
    m_dealIndex = 0;
    // Stops the pending reveal step and the switch-off timer, which would otherwise run later
    // against the emptied desk.
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

// Index 3 gives 20 + 3 - 2 = 21 and index 8 gives 30 + 8 - 4 = 34. The ranges must stay apart from
// the other tags, since cards are found by tag alone.
int WrcDeskPoker::deskTag(int index) {
    if (index < 0 || index >= kCards) return -1;
    if (index < 2) return kTagPlayer + index;
    if (index < 4) return kTagBanker + index - 2;
    return kTagPublic + index - 4;
}

int WrcDeskPoker::copyTag(int index) {
    if (index < 0 || index >= kCards) return -1;
    if (index < 2) return kTagPlayerCopy + index;
    if (index < 4) return kTagBankerCopy + index - 2;
    return kTagPublicCopy + index - 4;
}

int WrcDeskPoker::getDeskPokerData(int index) const { return (index >= 0 && index < kCards) ? m_cards[index] : 0; }
lm::Vec2 WrcDeskPoker::getDeskPokerPoint(int index) const {
    return (index >= 0 && index < kCards) ? m_place[index] : lm::Vec2();
}
float WrcDeskPoker::getDeskPokerSkewY(int index) const { return (index >= 0 && index < kCards) ? kSkewY[index] : 0.f; }

// ---- card pictures ------------------------------------------------------------------

lm::Sprite* WrcDeskPoker::getSkewPoker(int card) {
    if (card == 0) return lm::Sprite::createWithFrameName(kBackFrame);
    lm::Sprite* face = lm::Sprite::createWithFrameName(kFaceFrame);
    if (!face) return nullptr;
    const PokerFrameSet f = CGamePoker::getBigPokerFrames(card);
    addFace(face, f.rank, 0, 0, kRankX, kRankY);
    addFace(face, f.suit, 0, 0, kSuitX, kSuitY);
    addFace(face, f.picture, 1, 0, kPictureX, kPictureY);
    return face;
}

lm::Sprite* WrcDeskPoker::getNormalPoker(int card) { return CGamePoker::getBigPoker(card); }

// Reads the place and slant tables without a range check, so the index must already be 0 to 8;
// displayDeskPoker() makes sure of that through deskTag().
lm::Sprite* WrcDeskPoker::getDeskPoker(int index, int card) const {
    lm::Sprite* s = getSkewPoker(card);
    if (!s) return nullptr;
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    s->setScaleY(kDeskScaleY);
    s->setSkewY(kSkewY[index]);
    s->setPosition(m_place[index]);
    return s;
}

void WrcDeskPoker::displayDeskPoker(int index) {
    const int tag = deskTag(index);
    if (tag < 0) return;
    // The old picture goes first so that one node holds the tag. Its shadow, being a child, goes
    // with it.
    if (getChildByTag(tag)) removeChildByTag(tag, true);
    lm::Sprite* s = getDeskPoker(index, m_cards[index]);
    if (!s) return;
    // The second card of each hand gets z 1 and so overlaps the first; the public cards share z 0.
    addChild(s, index < 4 ? index % 2 : 0, tag);
}

// ---- start, late join, end ------------------------------------------------------------

void WrcDeskPoker::readCards(const WrcRoundData& r) {
    for (int i = 0; i < 5; ++i) m_cards[4 + i] = r.publicCards[i];
    m_cards[0] = r.playerCards[0];
    m_cards[1] = r.playerCards[1];
    m_cards[2] = r.bankerCards[0];
    m_cards[3] = r.bankerCards[1];
    m_openCount = 0;
    // Counts the open public cards, and the reveal uses the count as the index of the next card to
    // turn. That relies on open cards coming first: three open cards followed by two zeros give 3,
    // so the reveal goes on at index 4 + 3.
    for (int i = 0; i < 5; ++i) m_openCount += r.publicCards[i] != 0;
}

void WrcDeskPoker::gameStart() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) gameStart(logic->getGameStartData());
}

void WrcDeskPoker::gameStart(const WrcRoundData& start) {
    // Must come before readCards(), because clear() zeroes the cards and the open count.
    clear();
    readCards(start);
    sendPokerStart();
}

void WrcDeskPoker::gameStartIng() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) showAtOnce(logic->getGameStartData());
}

void WrcDeskPoker::gameEndIng() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) showAtOnce(logic->getGameEndData());
}

// Places the cards without deck, flight or flip. Cards that are zero in the record appear as
// backs.
void WrcDeskPoker::showAtOnce(const WrcRoundData& r) {
    clear();
    readCards(r);
    for (int index : {4, 5, 6, 7, 8, 0, 2, 1, 3}) displayDeskPoker(index);
}

void WrcDeskPoker::gameEnd() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) gameEnd(logic->getGameEndData());
}

// Leaves m_openCount as the start record set it. With three cards open at the start, the reveal
// turns the fourth and fifth; recounting here from five known cards would give 5 and nothing would
// turn.
void WrcDeskPoker::gameEnd(const WrcRoundData& end) {
    m_winner = end.winner;
    m_playerType = end.playerType;
    std::copy(end.playerBest, end.playerBest + 5, m_playerBest);
    m_bankerType = end.bankerType;
    std::copy(end.bankerBest, end.bankerBest + 5, m_bankerBest);
    // The hole cards stay those the round started with.
    for (int i = 0; i < 5; ++i) m_cards[4 + i] = end.publicCards[i];
    openPublicCardNext();
}

// ---- the deal -----------------------------------------------------------------------------

void WrcDeskPoker::sendPokerStart() {
    m_dealIndex = 0;
    m_toDeal = kCards;
    lm::Node* deck = getChildByTag(kTagDeck);
    if (!deck) {
        deck = lm::Sprite::createWithFrameName(kDeckFrame);
        // An empty sprite stands in for a missing frame, because the deck's own action starts the
        // deal.
        if (!deck) deck = lm::Sprite::create();
        deck->setAnchorPoint(lm::Vec2(0, 1));
        // With its top-left corner as anchor and one height added, the deck starts just above the
        // upper edge. The move by -h then brings its top level with that edge.
        deck->setPosition(m_visible.width - 152, m_visible.height + deck->getContentSize().height);
        addChild(deck, 0, kTagDeck);
    }
    const float h = deck->getContentSize().height;
    deck->startAction(lm::act::sequence(
        {lm::act::moveBy(0.3f, lm::Vec2(-60, -h)), lm::act::delay(0.1f), lm::act::call([this] { sendNextPoker(); })}));
}

// Launches one back and leaves it to start the next, until m_dealIndex reaches m_toDeal; that last
// call sends the deck away.
void WrcDeskPoker::sendNextPoker() {
    const int i = m_dealIndex;
    if (i >= m_toDeal) {
        sendPokerEnd();
        return;
    }
    lm::Sprite* card = getSkewPoker(0);
    if (!card) card = lm::Sprite::create();
    card->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    card->setScaleY(kDeskScaleY);
    card->setSkewY(kSkewY[i]);
    card->setRotation(-75);
    card->setOpacity(0);
    card->setPosition(m_visible.width - 172, m_visible.height - 40);
    if (getChildByTag(kTagFlying + i)) removeChildByTag(kTagFlying + i, true);
    addChild(card, 5, kTagFlying + i);
    // Flight time: 0.5 s for the player's cards, 0.3 s for the banker's, and for the public cards
    // 0.5 s at index 4 down to 0.3 s at index 8.
    const float t = i < 2 ? 0.5f : i < 4 ? 0.3f : 0.5f - 0.05f * static_cast<float>(i - 4);
    const lm::Vec2 p = m_place[i];
    // The card lands a little beside its place, and pokerArrived() slides it home. Index 0 lands
    // 30 to the right and index 1 lands 22; the public cards go from 25 down to 5.
    lm::Vec2 landing;
    if (i < 2)
        landing = lm::Vec2(p.x + 30 - 8 * i, p.y);
    else if (i < 4)
        landing = lm::Vec2(p.x - 6 - 6 * (i - 2), p.y + 6);
    else
        landing = lm::Vec2(p.x + 25 - 5 * (i - 4), p.y);
    card->startAction(lm::act::fadeIn(t));
    card->startAction(lm::act::rotateTo(t / 2, 0));
    card->startAction(lm::act::easeIn(lm::act::moveTo(t, landing), t));
    // This timer sits on the flying card, so it must fire before the card removes itself. That
    // happens no earlier than t + 0.25 s, and t is at least 0.3 s, so the next launch at 0.3 s
    // comes first.
    card->startAction(lm::act::sequence({lm::act::delay(0.3f), lm::act::call([this] { sendNextPoker(); })}));
    // The index is captured by value, since m_dealIndex has moved on by the time the card lands.
    card->startAction(lm::act::sequence({lm::act::delay(t), lm::act::call([this, i] { pokerArrived(i); })}));
    play("game_sendcard.ogg");
    ++m_dealIndex;
}

void WrcDeskPoker::sendPokerEnd() {
    lm::Node* deck = getChildByTag(kTagDeck);
    if (!deck) return;
    const float h = deck->getContentSize().height;
    // Reverses the entry move of (-60, -h), then drops the deck node.
    deck->startAction(lm::act::sequence({lm::act::moveBy(0.3f, lm::Vec2(60, h)), lm::act::removeSelf()}));
}

// Slides the card home, flips it if its value is known, and swaps it for the desk card. The desk
// card is added before the flying one is removed, so the place does not blink empty.
void WrcDeskPoker::pokerArrived(int i) {
    lm::Node* card = getChildByTag(kTagFlying + i);
    if (!card) return;
    std::vector<lm::Action*> steps{lm::act::easeIn(lm::act::moveTo(0.25f, m_place[i]), 0.25f)};
    if (m_cards[i] > 0) steps.push_back(flip());
    steps.push_back(lm::act::call([this, i] { displayDeskPoker(i); }));
    steps.push_back(lm::act::removeSelf());
    card->startAction(lm::act::sequence(steps));
}

// ---- the reveal ---------------------------------------------------------------------------

void WrcDeskPoker::openPublicCardNext() {
    const int n = m_openCount;
    // The reveal ends after the fifth card or at the first one still closed. It also needs the
    // desk card to be in place already, as the flip runs on that node.
    if (n < 0 || n >= 5 || m_cards[4 + n] == 0) return;
    lm::Node* card = getDeskCard(4 + n);
    if (!card) return;
    play("game_flipcard.ogg");
    card->startAction(lm::act::sequence({flip(), lm::act::call([this] { openPublicCard(); })}));
}

void WrcDeskPoker::openPublicCard() {
    displayDeskPoker(4 + m_openCount);
    ++m_openCount;
    if (m_openCount > 4) return;
    // The pause grows towards the end: 0.1 s after the first and second card, 0.3 s after the
    // third, 0.5 s after the fourth. It runs on this node, so the stopAllActions() in
    // displayTypeLabel() cancels it too.
    const float wait = m_openCount <= 2 ? 0.1f : m_openCount == 3 ? 0.3f : 0.5f;
    startAction(lm::act::sequence({lm::act::delay(wait), lm::act::call([this] { openPublicCardNext(); })}));
}

// ---- best five, hand types, winner ------------------------------------------------------------

void WrcDeskPoker::displayMaxCom(int side) {
    // Side 2 lights the player's hand, 1 the banker's, 0 both. Public cards are checked against
    // the banker's five for side 1 and the player's otherwise. Cards that do not match are
    // switched off, so a new call replaces the previous highlight.
    for (int i = 0; i < kCards; ++i) {
        const uint8_t c = m_cards[i];
        bool on = false;
        if (i < 2)
            on = (side == 2 || side == 0) && inBest(c, m_playerBest);
        else if (i < 4)
            on = (side == 1 || side == 0) && inBest(c, m_bankerBest);
        else
            on = inBest(c, side == 1 ? m_bankerBest : m_playerBest);
        setWinComPoker(i, on);
    }
}

void WrcDeskPoker::setWinComPoker(int index, bool highlighted) {
    lm::Node* desk = getDeskCard(index);
    if (!desk) return;
    desk->setVisible(!highlighted);
    // The shadow is made on first use and kept as a child of the desk card; it shows on cards
    // outside the best five.
    lm::Node* shadow = desk->getChildByTag(kTagShadow);
    if (!shadow) {
        if (lm::Sprite* s = lm::Sprite::createWithFrameName(kShadowFrame)) {
            s->setAnchorPoint(lm::Vec2(0, 0));
            desk->addChild(s, 2, kTagShadow);
            shadow = s;
        }
    }
    if (shadow) shadow->setVisible(!highlighted);
    const int tag = copyTag(index);
    lm::Node* copy = getChildByTag(tag);
    // The copy is made when first lit and then reused until clear(), so it keeps the card value it
    // was made with.
    if (!copy && highlighted) {
        copy = getNormalPoker(m_cards[index]);
        if (!copy) return;
        copy->setAnchorPoint(lm::Vec2(0.5f, 0));
        copy->setPosition(m_place[index].x, m_place[index].y - 31);
        addChild(copy, 6 + tag % 2, tag);
    }
    if (!copy) return;
    copy->setVisible(highlighted);
    if (!highlighted) return;
    copy->stopAllActions();
    // The copy starts with the desk card's slant and flattened height, then straightens to full
    // size in 0.2 s, so the card seems to rise from the table.
    copy->setSkewX(desk->getSkewX());
    copy->setSkewY(desk->getSkewY());
    copy->setScale(1.0f, kDeskScaleY);
    copy->startAction(lm::act::spawn({lm::act::scaleTo(0.2f, 1.0f), lm::act::skewTo(0.2f, 0, 0)}));
}

void WrcDeskPoker::setWinComOff() {
    for (int i = 0; i < kCards; ++i) {
        if (lm::Node* desk = getDeskCard(i)) {
            desk->setVisible(true);
            if (lm::Node* shadow = desk->getChildByTag(kTagShadow)) shadow->setVisible(true);
        }
        lm::Node* copy = getCopyCard(i);
        if (!copy || !copy->isVisible()) continue;
        const float skew = i < 4 ? kSkewY[i] : 0.f;
        // Ends a rise still under way, which would compete with the fall back. Afterwards the copy
        // is hidden, not removed, ready for the next highlight.
        copy->stopAllActions();
        copy->startAction(lm::act::sequence(
            {lm::act::spawn({lm::act::scaleTo(0.2f, 1.0f, kDeskScaleY), lm::act::skewTo(0.2f, 0, skew)}),
             lm::act::hide()}));
    }
    play("game_giveup.ogg");
}

void WrcDeskPoker::displayTypeLabel(int type, const lm::Vec2& pos, int tag) {
    if (getChildByTag(tag)) removeChildByTag(tag, true);
    char name[32];
    // Type 8 gives "wrc_px_8.png". Even the longest int needs 23 bytes with the terminator, so the
    // name fits.
    std::snprintf(name, sizeof name, "wrc_px_%d.png", type);
    if (lm::Sprite* label = lm::Sprite::createWithFrameName(name)) {
        label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        label->setPosition(pos);
        addChild(label, 8, tag);
        label->startAction(lm::act::sequence({lm::act::scaleTo(0.3f, 2.0f), lm::act::scaleTo(0.2f, 1.0f)}));
    }
    play("wrc_poker_type.ogg");
    // Restarts the 2.5 s until the highlight ends. Without this, the timer from the first side's
    // label could switch off the second side's cards early.
    stopAllActions();
    startAction(lm::act::sequence({lm::act::delay(2.5f), lm::act::call([this] { setWinComOff(); })}));
}

void WrcDeskPoker::displayPlayerMaxCom() {
    displayMaxCom(2);
    displayTypeLabel(m_playerType, lm::Vec2(m_centre.x - 290, m_centre.y + 100), kTagPlayerType);
}

void WrcDeskPoker::displayBankerMaxCom() {
    displayMaxCom(1);
    displayTypeLabel(m_bankerType, lm::Vec2(m_centre.x + 290, m_centre.y + 100), kTagBankerType);
}

void WrcDeskPoker::displayWinnerCom() {
    // Sets no switch-off timer of its own, unlike the two hand type displays.
    displayMaxCom(m_winner);
    displayWinType();
}

void WrcDeskPoker::displayWinType() {
    if (getChildByTag(kTagWinner)) removeChildByTag(kTagWinner, true);
    const float cx = m_centre.x, cy = m_centre.y;
    // The centre place and "wrc_hz2.png" hold for any winner value other than 1 or 2. The banker's
    // mark (1) moves 220 right, the player's (2) 220 left.
    lm::Vec2 pos(cx, cy + 96);
    const char* frame = "wrc_hz2.png";
    if (m_winner == 1) {
        frame = "wrc_hz1.png";
        pos = lm::Vec2(cx + 220, cy + 140);
    } else if (m_winner == 2) {
        frame = "wrc_hz1.png";
        pos = lm::Vec2(cx - 220, cy + 140);
    }
    if (lm::Sprite* mark = lm::Sprite::createWithFrameName(frame)) {
        mark->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        mark->setPosition(pos);
        mark->setScale(2.0f);
        mark->setOpacity(100);
        addChild(mark, 10, kTagWinner);
        mark->startAction(lm::act::spawn({lm::act::scaleTo(0.3f, 1.0f), lm::act::fadeTo(0.3f, 255)}));
    }
    play("wrc_win.ogg");
}

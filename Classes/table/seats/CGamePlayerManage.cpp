/*
 * Keeps nine sets of seat objects by chair and gives them their screen anchors by view. The layout
 * tables are worked out first, then init builds a player, hole cards and bet chips for each chair
 * plus one shared turn timer. Table messages come in by chair and are passed on to those objects;
 * where a screen place is needed, DravoGameLogic turns the chair into a view. Lookups by view
 * compare the id stored in the objects, so these ids must agree with the logic's mapping, and
 * resetViewID rewrites them when it changes. Emoji, chat bubbles and badges are tagged children,
 * so a new one replaces the last at that view.
 */
#include "table/seats/CGamePlayerManage.h"

#include "features/chat/CGamePlayerChat.h"
#include "features/chat/GamePlayerEmoj.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/HttpDownLoad.h"
#include "table/components/CGamePlayChip.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerTimer.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/TableConst.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"

namespace {

// A coordinate as a share of the screen plus points: x = fx * W + cx.
struct Coord {
    // The share follows the screen and the points do not. On a screen 960 wide, {M, -265} gives
    // 0.5 * 960 - 265 = 215.
    float fx, cx, fy, cy;
    lm::Vec2 at(const lm::Size& s) const { return lm::Vec2(fx * s.width + cx, fy * s.height + cy); }
};
// One view of a layout: seat, off-screen point, bet chips as steps of d, e
// and g from the seat, dealer button.
struct SeatRow {
    Coord seat, out;
    float sd, se, sg;
    Coord zj;
};

// Shares for both axes: L is the left or bottom edge, M the middle, R the right or top edge.
constexpr float L = 0, M = 0.5f, R = 1;

// clang-format off
const SeatRow kFive[5] = {
    {{M,    0, L, 120}, {M,    0, L, -55}, -1,  1, 0, {M,  -60, L, 155}},
    {{M, -265, L, 160}, {M, -351, L,  58}, -1,  1, 0, {M, -205, L, 190}},
    {{M, -218, M, 138}, {M, -298, M, 213}, -1, -1, 0, {M, -158, M, 123}},
    {{M,  218, M, 138}, {M,  298, M, 213},  1, -1, 0, {M,  158, M, 123}},
    {{M,  265, L, 160}, {M,  351, L,  58},  1,  1, 0, {M,  205, L, 190}},
};
// The left side has views 1 to 3 and the right side 4 and 5. View 5 mirrors the seat of view 1 and
// view 4 that of view 2, so view 3 has no counterpart.
const SeatRow kSix[6] = {
    {{M,    0, L, 120}, {M,    0, L, -55}, -1,  1, 0, {M,  -60, L, 155}},
    {{M, -195, L, 120}, {M, -245, L, -55}, -1,  1, 0, {M, -135, L, 145}},
    {{L,   70, M, -45}, {L,  -40, M, -75},  1,  0, 1, {L,  130, M, -30}},
    {{L,   80, M,  90}, {L,  -40, M, 120},  1,  0,-1, {L,  140, M,  75}},
    {{R,  -70, M, -45}, {R,   40, M, -75}, -1,  0, 1, {R, -130, M, -30}},
    {{M,  195, L, 120}, {M,  245, L, -55}, -1,  1, 0, {M,  135, L, 145}},
};
// The seat of view v mirrors that of view 9 - v, for example 3 and 6. The chips do not always
// mirror: views 1 and 8 both have them on the left.
const SeatRow kNine[9] = {
    {{M,    0, L, 120}, {M,    0, L, -55}, -1,  1, 0, {M,  -60, L, 155}},
    {{M, -195, L, 120}, {M, -245, L, -55}, -1,  1, 0, {M, -135, L, 140}},
    {{L,   70, M, -45}, {L,  -40, M, -75},  1,  0, 1, {L,  130, M, -30}},
    {{L,   80, M,  90}, {L,  -40, M, 120},  1,  0,-1, {L,  140, M,  75}},
    {{M, -160, M, 140}, {M, -210, R,  55}, -1, -1, 0, {M, -100, M, 115}},
    {{M,  160, M, 140}, {M,  210, R,  55},  1, -1, 0, {M,  100, M, 115}},
    {{R,  -80, M,  90}, {R,   40, M, 120}, -1,  0,-1, {R, -140, M,  75}},
    {{R,  -70, M, -45}, {R,   40, M, -75}, -1,  0, 1, {R, -130, M, -30}},
    {{M,  195, L, 120}, {M,  245, L, -55}, -1,  1, 0, {M,  135, L, 140}},
};
// clang-format on

lm::Size frameSize(const char* name) {
    // A missing frame measures (0, 0), so the layout can still be computed, with smaller chip
    // offsets.
    lm::ImageFrame* f = lm::FrameCache::instance().getFrame(name);
    return f ? f->getOriginalSize() : lm::Size(0, 0);
}

}  // namespace

// A failed init deletes the object, and the destructor then takes back the image callback that
// init registers first. On success the object is autoreleased, so the caller must add it to a
// parent or retain it.
CGamePlayerManage* CGamePlayerManage::create() {
    auto* m = new CGamePlayerManage();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

// Draw order from the back: players 1, timer 2, dealer button 3, bet chips 4, hole cards 10.
// Emoji, badges and bubbles are added later, above these.
bool CGamePlayerManage::init() {
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(CGamePlayerManage::playerHeadDownLoadRsp));
    m_visibleSize = lm::Stage::instance().getDisplaySize();
    m_headSize = frameSize("game_player_headbg.png");
    m_chipNumSize = frameSize("chouman_num_bg.png");
    m_chipSize = frameSize("chouma1.png");
    // Needs the screen and picture sizes read just above, because the chip anchors are offsets
    // built from them.
    setPlayerPosition();
    // All nine sets are built whatever the seat count, so changing the count creates nothing, and
    // the loops over active chairs can use these pointers without a null check.
    for (int i = 0; i < kSeats; ++i) {
        m_players[i] = CGamePlayer::create();
        m_handCards[i] = CGamePlayerHandCard::create();
        m_xzChips[i] = CGamePlayChip::create();
        if (!m_players[i] || !m_handCards[i] || !m_xzChips[i]) return false;
        m_players[i]->setParentLogic(this);
        m_handCards[i]->setParentLogic(this);
        m_xzChips[i]->setParentLogic(this);
        addChild(m_players[i], 1);
        addChild(m_handCards[i], 10);
        addChild(m_xzChips[i], 4);
    }
    m_playerTimer = CGamePlayerTimer::create();
    if (!m_playerTimer) return false;
    m_playerTimer->setParentLogic(this);
    addChild(m_playerTimer, 2);
    return true;
}

// Undoes the registration made in init. A callback left behind would be called on a destroyed
// node.
CGamePlayerManage::~CGamePlayerManage() {
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(CGamePlayerManage::playerHeadDownLoadRsp));
}

// Rewrites the anchor tables only. Seat objects and the dealer button are not moved by this call.
void CGamePlayerManage::changeMaxPlayerNum(int count) {
    if (count < 1 || count > kSeats) return;
    setMaxPlayerNum(count);
    setPlayerPosition();
}

// Five and six seats have their own tables and any other count takes the nine rows. Anchors from n
// upward keep their earlier values: after a change from nine seats to five, entries 5 to 8 still
// hold the nine layout.
void CGamePlayerManage::setPlayerPosition() {
    const SeatRow* rows = kNine;
    int n = 9;
    if (m_maxPlayerNum == 5) {
        rows = kFive;
        n = 5;
    } else if (m_maxPlayerNum == 6) {
        rows = kSix;
        n = 6;
    }
    // d puts the chips 3 points beyond the side of the head, e puts them 3 points above or below
    // it, and g lines the number plate up with the head's top or bottom edge. With a head 80 by
    // 100 and a plate 24 high, d = 43, e = 65 and g = 38.
    const float d = m_headSize.width / 2 + 3;
    const float e = m_headSize.height / 2 + m_chipNumSize.height / 2 + 3;
    const float g = m_headSize.height / 2 - m_chipNumSize.height / 2;
    for (int v = 0; v < n; ++v) {
        const SeatRow& r = rows[v];
        m_playerPos[v] = r.seat.at(m_visibleSize);
        m_playerOutPos[v] = r.out.at(m_visibleSize);
        // A row uses either se or sg and leaves the other 0. View 2 of six seats has 1, 0, 1, so
        // its chips sit at (+d, +g), right of the head and level with its top.
        m_xzChipPos[v] = m_playerPos[v] + lm::Vec2(r.sd * d, r.se * e + r.sg * g);
        m_zjPos[v] = r.zj.at(m_visibleSize);
        m_chatPos[v] = m_playerPos[v];
    }
}

lm::Vec2 CGamePlayerManage::getPlayerPos(int view) const { return validView(view) ? m_playerPos[view] : lm::Vec2(); }
lm::Vec2 CGamePlayerManage::getPlayerOutPos(int view) const {
    return validView(view) ? m_playerOutPos[view] : lm::Vec2();
}
lm::Vec2 CGamePlayerManage::getXZChipPos(int view) const { return validView(view) ? m_xzChipPos[view] : lm::Vec2(); }
lm::Vec2 CGamePlayerManage::getZJPos(int view) const { return validView(view) ? m_zjPos[view] : lm::Vec2(); }
lm::Vec2 CGamePlayerManage::getChatPos(int view) const { return validView(view) ? m_chatPos[view] : lm::Vec2(); }

// The range is the whole table, so a chair past the current seat count still returns its object;
// activeChair is the narrower test.
CGamePlayer* CGamePlayerManage::getPlayerByChairId(int chair) const {
    return isTableChair(chair) ? m_players[chair] : nullptr;
}
CGamePlayerHandCard* CGamePlayerManage::getHandCardByChairId(int chair) const {
    return isTableChair(chair) ? m_handCards[chair] : nullptr;
}
CGamePlayChip* CGamePlayerManage::getXZChipByChairId(int chair) const {
    return isTableChair(chair) ? m_xzChips[chair] : nullptr;
}

CGamePlayer* CGamePlayerManage::getPlayerByViewId(int view) const {
    // An object without a place on screen can carry view -1, so a negative search must stop here
    // or it could match such a seat.
    if (view < 0) return nullptr;
    for (int i = 0; i < m_maxPlayerNum && i < kSeats; ++i)
        if (m_players[i] && m_players[i]->getPlayerViewID() == view) return m_players[i];
    return nullptr;
}
CGamePlayerHandCard* CGamePlayerManage::getHandCardByViewId(int view) const {
    if (view < 0) return nullptr;
    for (int i = 0; i < m_maxPlayerNum && i < kSeats; ++i)
        if (m_handCards[i] && m_handCards[i]->getPlayerViewID() == view) return m_handCards[i];
    return nullptr;
}
CGamePlayChip* CGamePlayerManage::getXZChipByViewId(int view) const {
    if (view < 0) return nullptr;
    for (int i = 0; i < m_maxPlayerNum && i < kSeats; ++i)
        if (m_xzChips[i] && m_xzChips[i]->getPlayerViewID() == view) return m_xzChips[i];
    return nullptr;
}

// Gives the active chairs their new views after the mapping has changed. The dealer button is not
// touched; setNewZJ moves it.
void CGamePlayerManage::resetViewID() {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair) {
        const int view = logic->getViewIdByChairId(chair);
        m_players[chair]->changeViewID(view);
        m_xzChips[chair]->changeViewID(view);
        m_handCards[chair]->changeViewID(view);
    }
    // The timer keeps a chair, not a view, and looks up the new view itself after a short delay.
    if (m_playerTimer) m_playerTimer->changeViewIdStart();
}

void CGamePlayerManage::changePlayerHideMode() {
    for (CGamePlayer* p : m_players)
        if (p) p->changeHideMode();
}

// Goes through all nine chairs, so chips beyond the current seat count are covered too.
void CGamePlayerManage::clearXZChip(bool clear) {
    for (CGamePlayChip* c : m_xzChips) {
        if (!c) continue;
        if (clear)
            c->clear();
        else
            c->setDisplay(false);
    }
}

// Ends a hand but leaves the players seated; clear goes further. The dealer button stays where it
// is.
void CGamePlayerManage::clearGameData() {
    for (CGamePlayer* p : m_players)
        if (p) p->clearGameStatus();
    for (CGamePlayerHandCard* h : m_handCards)
        if (h) h->clear();
    clearXZChip(true);
    if (m_playerTimer) m_playerTimer->hide();
}

// The first valid call creates the button directly at its anchor, and later calls slide it there
// in half a second.
void CGamePlayerManage::setNewZJ(int view) {
    if (!validView(view)) return;
    if (!m_zjSprite) {
        m_zjSprite = MyGuiUtils::spriteOr("game_player_zhuangjia.png", lm::Size(0, 0));
        if (!m_zjSprite) return;
        m_zjSprite->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        m_zjSprite->setPosition(m_zjPos[view]);
        addChild(m_zjSprite, 3);
        m_zjViewId = view;
        return;
    }
    // A repeat for the same view must not restart a slide that is still running.
    if (view == m_zjViewId) return;
    m_zjViewId = view;
    // Without this an unfinished slide would go on pulling towards the old anchor. The new one
    // starts from wherever the button is now.
    m_zjSprite->stopAllActions();
    m_zjSprite->startAction(lm::act::easeIn(lm::act::moveTo(0.5f, m_zjPos[view]), 0.5f));
}

// A chair outside the active range, such as -1 when nobody is to act, changes nothing: a running
// timer is not stopped either.
void CGamePlayerManage::playerOPStart(int chair) {
    CGamePlayer* p = activeChair(chair) ? m_players[chair] : nullptr;
    if (!p) return;
    if (m_playerTimer) m_playerTimer->start(chair);
    p->setPlayStatus(PLAY_STATUS_THINK);
}

// Steps up through the views, wrapping to 0, until it meets a playing seat. The last candidate is
// returned untested: with six seats and view 4 it tests 5, 0, 1 and 2, then returns 3 whatever its
// state. A caller that needs a playing seat for certain must check the result.
int CGamePlayerManage::getNextGameInPlayerViewId(int view) const {
    const int n = m_maxPlayerNum;
    if (n <= 1) return view;
    int v = view;
    for (int step = 1; step <= n - 1; ++step) {
        v = (v + 1 >= n || v + 1 < 0) ? 0 : v + 1;
        if (step == n - 1) break;
        CGamePlayer* p = getPlayerByViewId(v);
        if (p && p->getPlaying()) break;
    }
    return v;
}

int CGamePlayerManage::getGameInPlayerNum() const {
    int n = 0;
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair)
        if (m_players[chair]->getPlaying()) ++n;
    return n;
}

void CGamePlayerManage::allPlayerNameDisplay() {
    for (CGamePlayer* p : m_players)
        if (p) p->playerNameDisplay(true);
}

void CGamePlayerManage::handCardAllDisplay() {
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair) m_handCards[chair]->displayStart();
}

void CGamePlayerManage::playerEntry(const MSG_GC_UserBaseInfo* info) {
    if (!info || !activeChair(info->chair)) return;
    const int view = DravoGameLogic::getInstance()->getViewIdByChairId(info->chair);
    if (view < 0) return;
    // The seat is filled before the picture is requested, because playerHeadDownLoadRsp finds its
    // player by user id among those on the desk.
    m_players[info->chair]->userEntry(view, info);
    HttpDownLoad::getInstance()->httpUserImageReq(info->userId, false);
}

void CGamePlayerManage::gameStart(const MSG_GameStart* start) {
    if (!start) return;
    if (DravoGameLogic::getInstance()->isMeInGame())
        if (CGamePlayerHandCard* mine = getHandCardByViewId(0)) mine->setCardData(start->holeCards);
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair) {
        CGamePlayer* p = m_players[chair];
        if (start->inHand[chair]) {
            p->setPlaying(true);
            p->setPlayStatus(start->lastOp[chair]);
            m_xzChips[chair]->setGold(start->bets[chair]);
            m_xzChips[chair]->throwChip();
            p->setHandChip(start->stacks[chair]);
        } else {
            // A chair outside the hand loses its status, while its stack and chips are left as
            // they were.
            p->setPlaying(false);
            p->setPlayStatus(PLAY_STATUS_NONE);
        }
    }
    // Comes after the loop, when the playing flags of all active chairs are settled.
    changePlayerHideMode();
}

// Loads the result into the seats. Starting the showdown display is a separate call,
// handCardAllDisplay.
void CGamePlayerManage::gameEnd(const MSG_GameEnd* end) {
    if (!end) return;
    // The hand's chairs as the table logic started it: a seat's playing flag
    // may already have dropped with a status change the end brought along.
    const DravoGameLogic::HandState& hand = DravoGameLogic::getInstance()->getHand();
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair) {
        CGamePlayerHandCard* h = m_handCards[chair];
        // Here the message has a pair of cards for each chair, unlike the single pair in
        // gameStart.
        h->setCardData(end->holeCards[chair]);
        h->setMaxCardCom(end->bestCards[chair]);
        h->setGameEndCardType(end->handType[chair]);
        m_players[chair]->setWinGold(end->win[chair]);
        // A seat that sat out keeps its stack, as the table logic keeps it.
        if (hand.inHand[chair]) m_players[chair]->setHandChip(end->chipsLeft[chair]);
    }
}

// Rebuilds a hand in progress from one snapshot, for example when the local player arrives in the
// middle of it.
void CGamePlayerManage::gameSceneData(const MSG_GS_GAME* scene) {
    if (!scene) return;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // -1 equals no chair, so someone without a seat never takes the branch with the real cards.
    const int myChair = logic->isMeOnDesk() ? logic->getMyChairID() : -1;
    for (int chair = 0; chair < m_maxPlayerNum && chair < kSeats; ++chair) {
        CGamePlayer* p = m_players[chair];
        // Set before the playing check, so seats that sit out show their stack as well.
        p->setHandChip(scene->stacks[chair]);
        const bool playing = scene->inHand[chair] != 0;
        p->setPlaying(playing);
        if (!playing) continue;
        p->setPlayStatus(scene->lastOp[chair]);
        m_xzChips[chair]->addChip(scene->roundBets[chair]);
        // The snapshot's one pair goes to the local seat. Other seats in the hand get zeros in
        // place of card values, and those that have folded get no cards.
        if (chair == myChair && logic->isMeInGame())
            m_handCards[chair]->addAllCard(scene->holeCards[0], scene->holeCards[1]);
        else if (scene->lastOp[chair] != OP_GIVEUP)
            m_handCards[chair]->addAllCard(0, 0);
    }
    setNewZJ(logic->getViewIdByChairId(scene->dealerChair));
    // Must follow the loop: it sets the acting player's status to thinking, which the last
    // operation written there would otherwise overwrite.
    playerOPStart(scene->actingChair);
}

void CGamePlayerManage::chatEmoj(int view, int index) {
    if (!validView(view)) return;
    // Keeps one emoji per view: view 3 has tag 103. The old one goes even if the new one cannot be
    // created.
    removeChildByTag(kTagEmojBase + view);
    if (GamePlayerEmoj* e = GamePlayerEmoj::create(index, m_playerPos[view])) addChild(e, 20, kTagEmojBase + view);
}

// Text and voice share one tag per view, so either kind replaces the other.
void CGamePlayerManage::addBubble(int view, int kind, const std::string& text) {
    if (!validView(view)) return;
    removeChildByTag(kTagChatBase + view);
    if (CGamePlayerChat* c = CGamePlayerChat::create(kind, view, text, m_chatPos[view]))
        addChild(c, 25, kTagChatBase + view);
}

void CGamePlayerManage::chatTxt(int view, const std::string& text) {
    addBubble(view, CGamePlayerChat::kKindText, text);
}
void CGamePlayerManage::chatVocie(int view, const std::string& voice) {
    addBubble(view, CGamePlayerChat::kKindVoice, voice);
}

// One button serves the whole table: it sits on the lowest free view, and calling this again after
// seats change moves or hides it.
void CGamePlayerManage::checkInviteMenu() {
    if (DravoGameLogic::getInstance()->getGameRoomOtherConfig()->inviteSwitch == 0) {
        // The item belongs to the menu and goes with it, so both pointers are dropped together.
        if (m_inviteMenu) m_inviteMenu->removeFromParent();
        m_inviteMenu = nullptr;
        m_inviteItem = nullptr;
        return;
    }
    if (!m_inviteItem) {
        m_inviteItem =
            MyGuiUtils::addMenuItemSprite("game_yq_menu_1.png", "game_yq_menu_2.png", "", lm::Vec2(0.5f, 0.5f),
                                          lm::Vec2(), [this](lm::Object*) { displayInviteLayer(); });
        lm::Menu* menu = m_inviteItem ? lm::Menu::create({m_inviteItem}) : nullptr;
        if (!menu) {
            m_inviteItem = nullptr;
            return;
        }
        // With the menu at the origin, the item can be placed directly with seat anchors of this
        // node.
        menu->setPosition(0, 0);
        addChild(menu, 1);
        m_inviteMenu = menu;
    }
    // Starts at 1 because view 0 is the local player's place. With views 1 and 2 taken and 3 free,
    // the button goes to view 3.
    for (int view = 1; view < m_maxPlayerNum && view < kSeats; ++view) {
        CGamePlayer* p = getPlayerByViewId(view);
        if (!p || !p->isOnDesk()) {
            m_inviteItem->setPosition(m_playerPos[view]);
            m_inviteItem->setVisible(true);
            return;
        }
    }
    m_inviteItem->setVisible(false);
}

void CGamePlayerManage::clearInvite() {
    if (m_inviteItem) m_inviteItem->setVisible(false);
}

void CGamePlayerManage::displayInviteLayer() {
    if (m_parentLayer) m_parentLayer->displayInviteFriend();
}

const char* CGamePlayerManage::processAnimation(int status) {
    static const char* const kNames[9] = {
        "game_animate_unlucky",   "game_animate_luckydog",  "game_animate_richman",
        "game_animate_notenough", "game_animate_serieswin", "game_animate_allclean",
        "game_animate_shark",     "game_animate_bigshark",  "game_animate_bloodshark",
    };
    return (status >= 1 && status <= 9) ? kNames[status - 1] : "";
}

// Shows the first picture growing from 0.6 to full size, holds it, plays the animation if there is
// one and fades out. Without an animation this takes 0.3 + 0.5 + 0.1 = 0.9 seconds.
void CGamePlayerManage::setProcessStatus(int view, int status) {
    if (!validView(view)) return;
    removeChildByTag(kTagProcessBase + view);
    removeChildByTag(kTagProcessOldBase + view);
    const std::string name = processAnimation(status);
    // A status outside 1 to 9 has an empty name, so such a call ends here, having just removed the
    // old badge.
    if (name.empty()) return;
    lm::Sprite* s = MyGuiUtils::spriteOr(name + "_01.png", lm::Size(0, 0));
    if (!s) return;
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    s->setPosition(m_playerPos[view]);
    s->setScale(0.6f);
    addChild(s, 15, kTagProcessBase + view);
    std::vector<lm::Action*> steps = {lm::act::scaleTo(0.3f, 1.0f), lm::act::delay(0.5f)};
    if (lm::FrameAnimate* anim = AnimatePacker::getInstance()->getAnimate(name)) steps.push_back(anim);
    steps.push_back(lm::act::fadeOut(0.1f));
    s->startAction(lm::act::sequence(steps));
}

// Status 0 takes the badge off a view; the second loop resets the status the players hold
// themselves.
void CGamePlayerManage::clearProcessStatus() {
    for (int view = 0; view < kSeats; ++view) setProcessStatus(view, 0);
    for (CGamePlayer* p : m_players)
        if (p) p->setProcessStatus(0);
}

void CGamePlayerManage::playerHeadDownLoadRsp(lm::Object* message) {
    const CCProtocol* notice = dynamic_cast<const CCProtocol*>(message);
    // A social id (data) or a failure (-1) names no seat.
    if (!notice || notice->getData()) return;
    // The command field carries the user id here, so -1 and other values below 1 are dropped.
    const int userId = static_cast<int>(notice->getCommand());
    if (userId <= 0) return;
    // The picture may arrive after its user has left, so the seat must still be occupied by the
    // same id.
    for (CGamePlayer* p : m_players)
        if (p && p->isOnDesk() && p->getUserId() == userId) p->playerHeadRefreash(false);
}

// Resets the hand first and the players last. The dealer button, emoji and chat bubbles are not
// removed here.
void CGamePlayerManage::clear() {
    clearGameData();
    clearProcessStatus();
    clearInvite();
    for (CGamePlayer* p : m_players)
        if (p) p->clear();
}

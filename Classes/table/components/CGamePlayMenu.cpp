/*
 * Runs the local player's betting controls, two button rows that share one place: action buttons
 * for an open turn and tick boxes that choose an action in advance. setOptionMenu shows the boxes;
 * startOperate first tries to send the ticked choice and, if nothing went out, labels and shows
 * the action buttons. m_turnOpen guards those buttons: startOperate raises it, and a successful
 * send or hiding the menu drops it. Chips, bets and the pot are looked up on the parent layer at
 * each call and read as 0 when something is missing. The two prop buttons are built on first use
 * and kept.
 */
#include "table/components/CGamePlayMenu.h"

#include <algorithm>
#include <cstdio>

#include "features/props/GameDJData.h"
#include "features/tutorial/GameNewHandTeach.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_UserStartOP.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"

namespace {

lm::Sprite* pic(const char* frame, lm::Size fallback = lm::Size(40, 20)) {
    return MyGuiUtils::spriteOr(frame, fallback);
}

// Searched by tag on each call and not stored. A child of another type fails the cast and counts
// as missing.
CGamePlayerManage* seatsOf(DravoGameLayer* layer) {
    return layer ? dynamic_cast<CGamePlayerManage*>(layer->getChildByTag(21)) : nullptr;
}

}  // namespace

CGamePlayMenu* CGamePlayMenu::create() {
    auto* m = new CGamePlayMenu();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

// Later methods use both menus and the m_jiaZhu panel without a null test, so all three have to
// exist before anything else is called.
bool CGamePlayMenu::init() {
    initOperateMenu();
    initOptionMenu();
    initJiaZhuMenu();
    return true;
}

// On a 960 wide display with 110 by 52 buttons the centres are at x 559, 679 and 799, with y 32.
// The left edge of button 2 always falls on W - 216 and the lower edge of the row on 6.
lm::Vec2 CGamePlayMenu::buttonCentre(int i, const lm::Size& b) const {
    const float W = lm::Stage::instance().getDisplaySize().width;
    return lm::Vec2(W - 10 - 206 - 1.5f * b.width - 20 + i * (b.width + 10), b.height / 2 + 6);
}

// slot refers to the variable that remembers the present label, so the old one can be taken off
// before the new one goes on. A null label leaves the button bare.
void CGamePlayMenu::setButtonLabel(lm::MenuItem* button, lm::Node*& slot, lm::Node* label) {
    if (slot) slot->removeFromParent();
    slot = label;
    if (!label) return;
    const lm::Size s = button->getContentSize();
    label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    label->setPosition(s.width / 2, s.height / 2);
    button->addChild(label, 5);
}

void CGamePlayMenu::initOperateMenu() {
    m_operateMenu = lm::Menu::create();
    m_operateMenu->setPosition(0, 0);
    // Lets one loop build all three buttons. The order is fold, middle, right, the same as in
    // getOperateButton.
    lm::MenuItem** buttons[3] = {&m_foldButton, &m_midButton, &m_rightButton};
    void (CGamePlayMenu::*handlers[3])() = {&CGamePlayMenu::operateGiveUp, &CGamePlayMenu::operateMiddle,
                                            &CGamePlayMenu::operateRight};
    for (int i = 0; i < 3; ++i) {
        // A copy for each pass, captured by value, because the handlers array is gone by the time
        // a button is tapped.
        auto h = handlers[i];
        lm::MenuItem* b =
            lm::SpriteItem::create(pic("menubg3a.png", lm::Size(110, 52)), pic("menubg3b.png", lm::Size(110, 52)),
                                   [this, h](lm::Object*) { (this->*h)(); });
        b->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        b->setPosition(buttonCentre(i, b->getContentSize()));
        b->setTag(i);
        m_operateMenu->addChild(b);
        *buttons[i] = b;
    }
    // The fold button keeps its one label, so a local slot will do. The other two remember theirs
    // in members because each turn may replace them.
    lm::Node* fold = nullptr;
    setButtonLabel(m_foldButton, fold, pic("menu_quit.png"));
    setButtonLabel(m_midButton, m_midLabel, pic("menu_all_in.png"));
    setButtonLabel(m_rightButton, m_rightLabel, pic("menu_add.png"));
    m_operateMenu->setVisible(false);
    addChild(m_operateMenu, 1, kTagOperateMenu);
}

void CGamePlayMenu::initOptionMenu() {
    m_optionMenu = lm::Menu::create();
    m_optionMenu->setPosition(0, 0);
    void (CGamePlayMenu::*handlers[3])() = {&CGamePlayMenu::optionPressP_G, &CGamePlayMenu::optionPressMiddle,
                                            &CGamePlayMenu::optionPressFollowAll};
    for (int i = 0; i < 3; ++i) {
        auto h = handlers[i];
        lm::MenuItem* b = lm::SpriteItem::create(pic("menubg1a.png", lm::Size(110, 52)), nullptr,
                                                 [this, h](lm::Object*) { (this->*h)(); });
        b->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        b->setPosition(buttonCentre(i, b->getContentSize()));
        b->setTag(i);
        const float h2 = b->getContentSize().height / 2;
        const float bx = i == 2 ? 12 : 8;
        // Both pictures of a box lie on the same spot, and optionSelect shows one and hides the
        // other.
        m_boxEmpty[i] = pic("menu_option_s_0.png", lm::Size(26, 26));
        m_boxTicked[i] = pic("menu_option_s_1.png", lm::Size(26, 26));
        for (lm::Sprite* box : {m_boxEmpty[i], m_boxTicked[i]}) {
            box->setAnchorPoint(lm::Vec2(0, 0.5f));
            box->setPosition(bx, h2);
            b->addChild(box, 2);
        }
        m_boxTicked[i]->setVisible(false);
        if (i == 0) {
            lm::Sprite* t = pic("menu_pass_quit.png");
            t->setAnchorPoint(lm::Vec2(0, 0.5f));
            t->setPosition(43, h2);
            b->addChild(t, 3);
        } else if (i == 1) {
            // An empty sprite holds the place until setOptBtMid_Pass or setOptBtMid_Follow swaps
            // in a label.
            m_optMidLabel = lm::Sprite::create();
            m_optMidLabel->setAnchorPoint(lm::Vec2(0, 0.5f));
            m_optMidLabel->setPosition(98, h2);
            b->addChild(m_optMidLabel, 3);
        } else {
            lm::Sprite* t = pic("menu_follow_any.png");
            t->setAnchorPoint(lm::Vec2(0, 0.5f));
            t->setPosition(50, h2);
            b->addChild(t, 3);
        }
        m_optButton[i] = b;
        m_optionMenu->addChild(b);
    }
    m_optionMenu->setVisible(false);
    addChild(m_optionMenu, 2, kTagOptionMenu);
}

void CGamePlayMenu::initJiaZhuMenu() {
    m_jiaZhu = CGamePlayMenuJiaZhu::create();
    m_jiaZhu->setParentMenu(this);
    const float W = lm::Stage::instance().getDisplaySize().width;
    // The same point as the lower left corner of the right button, which opens this panel. A
    // change to the offsets in buttonCentre has to be made here too.
    m_jiaZhu->setPosition(W - 10 - 206, 6);
    m_jiaZhu->dismiss();
    addChild(m_jiaZhu, 3, kTagJiaZhu);
}

lm::MenuItem* CGamePlayMenu::getOperateButton(int i) const {
    return i == 0 ? m_foldButton : i == 1 ? m_midButton : i == 2 ? m_rightButton : nullptr;
}

lm::Sprite* CGamePlayMenu::getCheckBox(int i, bool ticked) const {
    if (i < 0 || i > 2) return nullptr;
    return ticked ? m_boxTicked[i] : m_boxEmpty[i];
}

// --- what the menu reads of the table ---

long long CGamePlayMenu::getPotTotal() const {
    // No layer, or no child of the right type under this tag, gives a total of 0, the same answer
    // as an empty pot.
    auto* pots = m_parentLayer ? dynamic_cast<CGamePlayChiziManage*>(m_parentLayer->getChildByTag(30)) : nullptr;
    return pots ? pots->getTotalDiChi() : 0;
}

// View 0 is the local player's own seat here and in the two getters below. An empty seat gives 0
// chips.
int32_t CGamePlayMenu::getMyHandChip() const {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    CGamePlayer* me = seats ? seats->getPlayerByViewId(0) : nullptr;
    return me ? me->getHandChip() : 0;
}

int32_t CGamePlayMenu::getMyRoundBet() const {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    CGamePlayChip* chip = seats ? seats->getXZChipByViewId(0) : nullptr;
    return chip ? chip->getGold() : 0;
}

lm::Vec2 CGamePlayMenu::getMyPlayerPos() const {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    return seats ? seats->getPlayerPos(0) : lm::Vec2();
}

// --- turns ---

void CGamePlayMenu::startOperate(const MSG_UserStartOP* op) {
    if (!op) return;
    const uint8_t F = op->opMask;
    const int call = op->toCall, cap = op->stack;
    const long long high = op->highestBet;
    // A ticked box is tried before any button is shown. Box 0 passes if that is allowed and gives
    // up otherwise; box 2 prefers to follow, then to pass, then to go all in. optionSelect leaves
    // at most one box ticked, so the order of the branches does not matter.
    bool sent = false;
    if (m_optSelected[0]) {
        if (F & OP_PASS)
            sent = CGameTableLink::sendGamePassMsg();
        else if (F & OP_GIVEUP)
            sent = CGameTableLink::sendGameGiveUpMsg();
    } else if (m_optSelected[1]) {
        // The middle box stands only for what it showed when ticked. With a highest bet of 200 and
        // 50 already placed the call is 150, so a box ticked at 100 sends nothing and the player
        // decides again.
        if (m_optMidMode == kMidPass) {
            if (F & OP_PASS) sent = CGameTableLink::sendGamePassMsg();
        } else if ((F & OP_FOLLOW) && high - getMyRoundBet() == m_optCallAmount) {
            sent = CGameTableLink::sendGameFollowMsg();
        }
    } else if (m_optSelected[2]) {
        if (F & OP_FOLLOW)
            sent = CGameTableLink::sendGameFollowMsg();
        else if (F & OP_PASS)
            sent = CGameTableLink::sendGamePassMsg();
        else if (F & OP_ALLIN)
            sent = CGameTableLink::sendGameAllInMsg();
    }
    // Ticks last for one turn, whether they were used or not. This has to follow the branches
    // above, since it also sets m_optCallAmount to 0.
    optionSelectClear();
    // A send that reports failure leaves sent false, just like a box that did not fit, and the
    // player then gets the normal buttons.
    if (sent) {
        hidePlayMenu();
        return;
    }
    // sendTurnAction ignores taps while this is false, so it is set before the buttons appear.
    m_turnOpen = true;
    setButtonOn(m_foldButton, (F & OP_GIVEUP) != 0);
    if (F & OP_FOLLOW)
        setOpBtMid_Follow(call);
    else if (F & OP_PASS)
        setOpBtMid_Pass();
    else if (F & OP_ALLIN)
        setOpBtMid_AllIn();
    // The panel is given the call and the stack first, and its answer picks the face: true gives
    // the add button that opens it, false makes the right button an all in.
    if (F & OP_ADD) {
        if (m_jiaZhu->initJZGold(call, cap))
            setOpBtR_JZ();
        else
            setOpBtR_AllIn();
        setButtonOn(m_rightButton, true);
    } else {
        setButtonOn(m_rightButton, false);
    }
    displayOperateMenu();
}

// Prepares the boxes for a choice in advance and leaves m_turnOpen alone. In the tutorial
// everything is hidden instead.
void CGamePlayMenu::setOptionMenu(const MSG_UserStartOP* op) {
    if (!op) return;
    if (inTutorial()) {
        hideAllMenu();
        return;
    }
    const uint8_t F = op->opMask;
    if (F & OP_PASS) {
        setOptBtMid_Pass();
    } else if (F & (OP_FOLLOW | OP_ALLIN)) {
        // What is still owed, capped at the chips in hand. With a highest bet of 500, 100 placed
        // and 250 in hand, x is 400 and then 250. Below 1 there is nothing to call, so the box
        // offers a pass. The cast makes the subtraction run in 64 bits.
        long long x = static_cast<long long>(op->highestBet) - getMyRoundBet();
        if (x < 1) {
            setOptBtMid_Pass();
        } else {
            const long long hand = getMyHandChip();
            if (x > hand) x = hand;
            if (x < 1) {
                setOptBtMid_Pass();
            } else {
                // A tick given for 100 must not turn into consent to 300 when the bet goes up, so
                // a changed amount drops it. This has to come before setOptBtMid_Follow, which
                // overwrites the amount being compared.
                if (m_optSelected[1] && x != m_optCallAmount) optionSelect(1, false);
                setOptBtMid_Follow(static_cast<int>(x));
            }
        }
    }
    displayOptionMenu();
}

// Look and state change together, so a faded button is also a disabled one.
void CGamePlayMenu::setButtonOn(lm::MenuItem* b, bool on) {
    b->setOpacity(on ? 255 : 100);
    b->setEnabled(on);
}

void CGamePlayMenu::setOpBtMidEnable(bool on) { setButtonOn(m_midButton, on); }

// Closes the turn and forgets the ticks as well as hiding the rows. The prop buttons are left as
// they are; hideAllMenu deals with those.
void CGamePlayMenu::hidePlayMenu() {
    m_turnOpen = false;
    optionSelectClear();
    m_jiaZhu->dismiss();
    m_optionMenu->setVisible(false);
    m_operateMenu->setVisible(false);
}

void CGamePlayMenu::hideAllMenu() {
    hidePlayMenu();
    hideAllDJMenu();
}

// Both rows use the positions of buttonCentre, so one has to be hidden before the other shows.
// This changes what is visible and does not open a turn.
void CGamePlayMenu::displayOperateMenu() {
    m_jiaZhu->dismiss();
    m_optionMenu->setVisible(false);
    m_operateMenu->setVisible(true);
}

void CGamePlayMenu::displayOptionMenu() {
    m_jiaZhu->dismiss();
    m_operateMenu->setVisible(false);
    m_optionMenu->setVisible(true);
}

// Writes all three boxes each time, so ticking one clears the others. With on false, or an index
// of -1, no box matches and all end up empty.
void CGamePlayMenu::optionSelect(int index, bool on) {
    for (int i = 0; i < 3; ++i) {
        const bool v = i == index && on;
        m_optSelected[i] = v;
        m_boxTicked[i]->setVisible(v);
        m_boxEmpty[i]->setVisible(!v);
    }
}

void CGamePlayMenu::optionSelectClear() {
    optionSelect(-1, false);
    // With the amount back at 0, the next setOptBtMid_Follow sees a difference and builds its
    // label anew.
    m_optCallAmount = 0;
}

// --- faces ---

lm::Node* CGamePlayMenu::followLabel(const char* word, int amount) const {
    lm::Node* holder = lm::Node::create();
    lm::Sprite* w = pic(word);
    w->setAnchorPoint(lm::Vec2(0, 0));
    w->setPosition(0, 0);
    holder->addChild(w);
    lm::Node* num = GameAmountSprite::create(amount, GameAmountSprite::kFollow);
    num->setAnchorPoint(lm::Vec2(0, 0.5f));
    num->setPosition(w->getContentSize().width, w->getContentSize().height / 2);
    holder->addChild(num);
    // setButtonLabel centres a label by its size, so the holder needs the summed width and the
    // larger height, or the word and number would sit off centre.
    holder->setContentSize(lm::Size(w->getContentSize().width + num->getContentSize().width,
                                    std::max(w->getContentSize().height, num->getContentSize().height)));
    return holder;
}

void CGamePlayMenu::setOpBtMid_Pass() {
    m_midMode = kMidPass;
    setButtonLabel(m_midButton, m_midLabel, pic("menu_pass.png"));
}

void CGamePlayMenu::setOpBtMid_AllIn() {
    m_midMode = kMidAllIn;
    setButtonLabel(m_midButton, m_midLabel, pic("menu_all_in.png"));
}

// The amount is for display and for m_callAmount. The tap itself sends OP_FOLLOW without a figure.
void CGamePlayMenu::setOpBtMid_Follow(int amount) {
    m_midMode = kMidFollow;
    m_callAmount = amount;
    setButtonLabel(m_midButton, m_midLabel, followLabel("menu_follow.png", amount));
}

void CGamePlayMenu::setOpBtR_JZ() {
    // operateRight tests this flag, so it has to change together with the label.
    m_rightAllIn = false;
    setButtonLabel(m_rightButton, m_rightLabel, pic("menu_add.png"));
}

void CGamePlayMenu::setOpBtR_AllIn() {
    m_rightAllIn = true;
    setButtonLabel(m_rightButton, m_rightLabel, pic("menu_all_in.png"));
}

void CGamePlayMenu::setOptBtMid_Pass() {
    // The label is already right, so repeated calls do not rebuild it.
    if (m_optMidMode == kMidPass) return;
    m_optMidMode = kMidPass;
    lm::MenuItem* b = m_optButton[1];
    if (m_optMidLabel) m_optMidLabel->removeFromParent();
    m_optMidLabel = pic("menu_auto_pass.png");
    m_optMidLabel->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    m_optMidLabel->setPosition(98, b->getContentSize().height / 2);
    b->addChild(m_optMidLabel, 3);
}

void CGamePlayMenu::setOptBtMid_Follow(int amount) {
    // The label carries the number, so the same mode with another amount still needs a new one.
    if (m_optMidMode == kMidFollow && amount == m_optCallAmount) return;
    m_optMidMode = kMidFollow;
    m_optCallAmount = amount;
    lm::MenuItem* b = m_optButton[1];
    if (m_optMidLabel) m_optMidLabel->removeFromParent();
    m_optMidLabel = followLabel("menu_follow01.png", amount);
    m_optMidLabel->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    m_optMidLabel->setPosition(98, b->getContentSize().height / 2);
    b->addChild(m_optMidLabel, 3);
}

// --- handlers ---

bool CGamePlayMenu::inTutorial() const { return GameData::getInstance()->getNewHandTeach(); }

// In the tutorial a tap on an action button moves the lesson on and sends no action. Without a
// lesson object it does nothing.
void CGamePlayMenu::teachStep() {
    if (GameNewHandTeach* teach = CGameTableLink::getNewHandTeach()) teach->nextProgress();
}

bool CGamePlayMenu::sendTurnAction(uint8_t op, int32_t amount) {
    // One action per turn: a second tap before the next turn start sends nothing.
    if (!m_turnOpen) return false;
    bool sent = false;
    switch (op) {
        case OP_GIVEUP:
            sent = CGameTableLink::sendGameGiveUpMsg();
            break;
        case OP_FOLLOW:
            sent = CGameTableLink::sendGameFollowMsg();
            break;
        case OP_PASS:
            sent = CGameTableLink::sendGamePassMsg();
            break;
        case OP_ALLIN:
            sent = CGameTableLink::sendGameAllInMsg();
            break;
        case OP_ADD:
            sent = CGameTableLink::sendGameAddMsg(amount);
            break;
        // An unknown op sends nothing and leaves the turn open.
        default:
            break;
    }
    // Closed only after a successful send, so the player can tap again when one fails.
    if (sent) m_turnOpen = false;
    return sent;
}

void CGamePlayMenu::operateGiveUp() {
    if (inTutorial()) return teachStep();
    sendTurnAction(OP_GIVEUP, 0);
}

void CGamePlayMenu::operateMiddle() {
    if (inTutorial()) return teachStep();
    // m_midMode is set along with the label, so the tap sends what the button shows. A mode that
    // is neither follow nor pass counts as all in.
    if (m_midMode == kMidFollow)
        sendTurnAction(OP_FOLLOW, 0);
    else if (m_midMode == kMidPass)
        sendTurnAction(OP_PASS, 0);
    else
        sendTurnAction(OP_ALLIN, 0);
}

void CGamePlayMenu::operateRight() {
    if (inTutorial()) return teachStep();
    // All in goes out at once, while the add button only opens the panel. That path does not pass
    // through sendTurnAction here, hence its own test of m_turnOpen.
    if (m_rightAllIn)
        sendTurnAction(OP_ALLIN, 0);
    else if (m_turnOpen)
        m_jiaZhu->display();
}

// Pressing a ticked box clears it, and pressing an empty one moves the tick there. Nothing is sent
// until startOperate reads the tick.
void CGamePlayMenu::optionPressP_G() { optionSelect(0, !m_optSelected[0]); }
void CGamePlayMenu::optionPressMiddle() { optionSelect(1, !m_optSelected[1]); }
void CGamePlayMenu::optionPressFollowAll() { optionSelect(2, !m_optSelected[2]); }

// --- prop buttons ---

void CGamePlayMenu::displayMenuDJHP() {
    // Counts every request, including those that find the button already built.
    ++m_djhpShown;
    // Built once and then only shown again, so it stays where the player's seat was at the first
    // call.
    if (!m_djhp) {
        const lm::Vec2 p = getMyPlayerPos();
        const lm::Vec2 at(p.x + 43.5f, p.y - 28.5f);
        auto press = [this](lm::Object*) { menuDJ_HP(); };
        m_djhp = MyGuiUtils::addMenuItemSprite("game_dj_hp_07.png", "", "", lm::Vec2(0, 0), at, press);
        if (!m_djhp) {
            // The prop sheet is not loaded: a blank button of the prop's size still works.
            m_djhp = lm::SpriteItem::create(pic("game_dj_hp_07.png", lm::Size(44, 44)), nullptr, press);
            m_djhp->setAnchorPoint(lm::Vec2(0, 0));
            m_djhp->setPosition(at);
        }
        lm::Sprite* badge = pic("game_dj_hp_06.png", lm::Size(20, 20));
        badge->setPosition(m_djhp->getContentSize().width - 22, -5);
        m_djhp->addChild(badge, 5);
        lm::Menu* menu = lm::Menu::create({m_djhp});
        menu->setPosition(0, 0);
        addChild(menu, 4, kTagDJHPMenu);
    }
    m_djhp->setVisible(true);
}

void CGamePlayMenu::displayMenuDJTS(bool enabled) {
    // Like the other prop button, placed once from the seat position. Whether it can be pressed is
    // set anew on each call, below.
    if (!m_djts) {
        const lm::Vec2 p = getMyPlayerPos();
        m_djts = lm::SpriteItem::create(
            pic("game_dj_ts_01.png", lm::Size(44, 44)), pic("game_dj_ts_01a.png", lm::Size(44, 44)),
            pic("game_dj_ts_01b.png", lm::Size(44, 44)), [this](lm::Object*) { menuDJ_TS(); });
        m_djts->setAnchorPoint(lm::Vec2(1, 0));
        m_djts->setPosition(p.x - 46, p.y - 32);
        m_djts->setEnabled(false);
        lm::Sprite* d = pic("game_dj_ts_01d.png", lm::Size(20, 12));
        d->setAnchorPoint(lm::Vec2(0.5f, 0));
        d->setPosition(22, 5);
        m_djts->addChild(d, 5);
        lm::AtlasLabel* n = lm::AtlasLabel::create("0", "game_dj_ts_01c.png", 7, 11, '0');
        n->setAnchorPoint(lm::Vec2(0.5f, 0));
        n->setPosition(36, 5);
        // The last argument is the tag by which setDJTSCardNum finds this label; the 6 is its
        // drawing order.
        m_djts->addChild(n, 6, 5);
        lm::Menu* menu = lm::Menu::create({m_djts});
        menu->setPosition(0, 0);
        addChild(menu, 4, kTagDJTSMenu);
    }
    m_djts->setVisible(true);
    m_djts->setEnabled(enabled);
}

void CGamePlayMenu::setDJTSCardNum(int n) {
    // Before displayMenuDJTS has built the button there is no label, and the number is dropped.
    if (!m_djts) return;
    auto* label = dynamic_cast<lm::AtlasLabel*>(m_djts->getChildByTag(5));
    if (!label) return;
    // Keeps the label to two digits: 120 is shown as 99.
    if (n > 99) n = 99;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    label->setString(buf);
}

// The two kinds are put away differently: kind 1 disappears, while kind 2 stays in view but
// disabled. A button not built yet is skipped.
void CGamePlayMenu::hideDJMenu(int kind) {
    if (kind == 1 && m_djhp)
        m_djhp->setVisible(false);
    else if (kind == 2 && m_djts)
        m_djts->setEnabled(false);
}

void CGamePlayMenu::hideAllDJMenu() {
    hideDJMenu(1);
    hideDJMenu(2);
}

void CGamePlayMenu::menuDJ_HP() {
    // Checked at the moment of the tap, since the time may have run out while the button was on
    // screen. In that case the tap only removes the button.
    if (DravoGameLogic::getInstance()->getGameDJData()->isDJUsedTimeOut(DJ_CHANGE_CARD))
        hideDJMenu(1);
    else
        CGameTableLink::callLayer(CGameTableLink::kDJHPLayer);
}

void CGamePlayMenu::menuDJ_TS() {
    // The mode opens only while there is a player it can apply to; otherwise the tap disables the
    // button, which stays visible.
    if (DravoGameLogic::getInstance()->getGameDJData()->isHaveTSPlayer())
        CGameTableLink::callLayer(CGameTableLink::kDJTSMode);
    else
        hideDJMenu(2);
}

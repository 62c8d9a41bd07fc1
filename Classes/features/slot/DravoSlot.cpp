/*
 * Runs a two-reel card slot machine as a layer over the table. The player's presses become
 * requests through m_parentLayer, and the machine methods then play out results that m_slotData
 * already holds. A round goes from machineStart through the rolling reels to showResult, which may
 * offer a change of card; machineChangeCard rolls one reel again, and machineEnd closes the round.
 * m_curCards is what the reels show and m_endCards what they will land on. The prize pool at the
 * top is refreshed independently of the round.
 */
#include "features/slot/DravoSlot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "features/slot/DravoSlotData.h"
#include "features/slot/SlotBigWin.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/ClipNode.h"
#include "lm/ColorLayer.h"
#include "lm/FrameAnimate.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/SwallowingTouches.h"
#include "lm/TouchListener.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/AnimatePacker.h"
#include "utils/GameRandom.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {

const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kBottomRight(1, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
// The machine's size when its background picture is missing.
const lm::Size kFallbackSize(780, 480);
const lm::Size kFallbackReelWindow(220, 150);
constexpr int kLamps = 30;
// Serves both as the gap between cards on a rolling strip and as the distance a reel overshoots
// before springing back.
constexpr float kBounce = 15;
constexpr float kLockSeconds = 2;
constexpr float kToastSize = 24;
// A pool rise above this is counted up on a timer; a smaller one is shown at once.
constexpr int kCountThreshold = 49;
const char* const kPoolTimer = "slot_pool_count";

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

std::string number(long long n) {
    // Long enough for any 64-bit value: at most 20 characters with the sign, plus the terminator.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", n);
    return buf;
}

// The suit pictures 1 (small mark), 2 (large pip), 5-7 (jack, queen, king).
const char* suitName(int suit) {
    switch (suit) {
        case 0:
            return "lhj_fkIcon";
        case 1:
            return "lhj_mhIcon";
        case 2:
            return "lhj_heartIcon";
        case 3:
            return "lhj_htIcon";
        default:
            // A suit outside 0 to 3 has no marks, and getBigPoker then returns the bare card face.
            return nullptr;
    }
}

// A missing frame is left out, so the card still appears with its other parts.
void addPart(lm::Sprite* face, const std::string& frame, const lm::Vec2& pos, int tag) {
    if (lm::Sprite* part = lm::Sprite::createWithFrameName(frame)) {
        part->setAnchorPoint(kBottomLeft);
        part->setPosition(pos);
        face->addChild(part, 0, tag);
    }
}

// An empty sprite stands in for a missing frame, which lets callers set anchors and add children
// without a null test.
lm::Sprite* frameOrEmpty(const std::string& frame) {
    lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
    return s ? s : lm::Sprite::create();
}

void play(const char* effect) { Audio::getInstance()->playEffect(effect); }

}  // namespace

// The deck, built on the first call and shared afterwards. A card holds its suit in the high four
// bits and its rank, 1 to 13, in the low four.
const std::array<int, 52>& DravoSlot::allCardData() {
    static const std::array<int, 52> cards = [] {
        std::array<int, 52> c{};
        // Suit 2 with rank 12 goes to index 37 and has the value 0x2C.
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) c[static_cast<size_t>(suit * 13 + rank - 1)] = (suit << 4) | rank;
        return c;
    }();
    return cards;
}

lm::Sprite* DravoSlot::getBigPoker(int card) {
    // 0 stands for no card and has a picture of its own. It cannot clash with a real card, since
    // ranks start at 1.
    if (card == 0) return frameOrEmpty("lhj_pk_bg1.png");
    lm::Sprite* face = frameOrEmpty("lhj_pk_bg.png");
    // 0x2C splits into suit 2 and rank 12.
    const int suit = (card >> 4) & 0x0F, rank = card & 0x0F;
    const char* marks = suitName(suit);
    if (!marks) return face;
    const bool red = suit == 0 || suit == 2;
    addPart(face, std::string(red ? "ARed" : "ABlack") + std::to_string(rank) + ".png", lm::Vec2(8, 78), kTagCardRank);
    const std::string base = marks;
    addPart(face, base + "1.png", lm::Vec2(11, 55), kTagCardSmallMark);
    // Ranks 11 to 13 use pictures 5 to 7, so a 12 takes picture 6; the other ranks share the large
    // pip. The two kinds of picture need different positions.
    if (rank >= 11 && rank <= 13)
        addPart(face, base + std::to_string(rank - 6) + ".png", lm::Vec2(14, 6), kTagCardLargeMark);
    else
        addPart(face, base + "2.png", lm::Vec2(31, 9), kTagCardLargeMark);
    return face;
}

lm::Sprite* DravoSlot::getSmallPoker(int card) {
    lm::Sprite* s = getBigPoker(card);
    // Scaling the whole sprite keeps the parts in place relative to each other.
    s->setScale(0.46f);
    return s;
}

DravoSlot* DravoSlot::create(DravoGameLayer* parent) {
    auto* s = new DravoSlot(parent);
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool DravoSlot::init() {
    // Fails without a parent or its slot data, because later methods such as menuStart use both
    // without a test.
    if (!lm::Layer::init() || !m_parentLayer || !m_parentLayer->getSlotData()) return false;
    setName(typeName());
    m_winSize = lm::Stage::instance().getDisplaySize();
    lm::attachSwallowingTouches(this, &DravoSlot::onTouchBegan, &DravoSlot::onTouchMoved, &DravoSlot::onTouchEnded,
                                &DravoSlot::onTouchCancelled);
    m_slotData = m_parentLayer->getSlotData();
    for (int i = 0; i < 2; ++i) {
        // The reels open on the last result known to the slot data; if the first card is 0,
        // initRoller picks a pair instead.
        m_curCards[i] = m_slotData->getRollEndCard(i);
        m_endCards[i] = 0;
        m_poolCards[i] = m_slotData->getBigWinCard(i);
    }
    m_changeMode = m_roundOpen = false;
    // The 64-bit pool, capped as every later figure is.
    m_shownPool = static_cast<int>(std::clamp<int64_t>(m_slotData->getBigWinGold(), 0, kPoolCap));
    m_targetPool = m_shownPool;
    m_poolDir = 1;
    m_wagerIndex = m_slotData->getMyXZLevel();
    m_wager = m_slotData->getXZGold(m_wagerIndex);
    // The building steps draw the cards, pool and wager read above, so they come after them. The
    // background goes first because it sets the layer's size and position.
    initBg();
    initBigWinInfo();
    initRoller();
    initPlayMenu();
    return true;
}

void DravoSlot::onEnter() {
    lm::Layer::onEnter();
    Audio::getInstance()->playMusic("gamebg", true);
}

void DravoSlot::onExit() {
    Audio::getInstance()->stopMusic();
    lm::Layer::onExit();
}

// Claims the touches that reach the layer itself; the empty handlers below are there because
// attaching needs all four.
bool DravoSlot::onTouchBegan(const lm::Touch&) { return true; }
void DravoSlot::onTouchMoved(const lm::Touch&) {}
void DravoSlot::onTouchEnded(const lm::Touch&) {}
void DravoSlot::onTouchCancelled(const lm::Touch&) {}

// ---- building ---------------------------------------------------------------------------

void DravoSlot::initBg() {
    lm::Sprite* bg = lm::Sprite::create("lhj_bg.png");
    // Without the picture the fallback size still centres the machine, and the fixed positions of
    // its parts still fit.
    const lm::Size size = bg ? bg->getContentSize() : kFallbackSize;
    setContentSize(size);
    setAnchorPoint(kBottomLeft);
    if (m_parentLayer) {
        const lm::Size table = m_parentLayer->getContentSize();
        setPosition((table.width - size.width) / 2, (table.height - size.height) / 2);
    }
    if (lm::ColorLayer* dim = lm::ColorLayer::create(lm::Color4(0, 0, 0, 154), m_winSize.width, m_winSize.height)) {
        // The dimmer is as large as the display but is a child of the centred machine, so it is
        // shifted back. For a 780 x 480 machine on a 960 x 640 display that is (-90, -80).
        dim->setPosition((size.width - m_winSize.width) / 2, (size.height - m_winSize.height) / 2);
        addChild(dim, 0);
    }
    if (bg) {
        bg->setAnchorPoint(kBottomLeft);
        bg->setPosition(0, 0);
        addChild(bg, 1, kTagBg);
    }
    lm::Menu* closeMenu = lm::Menu::create();
    closeMenu->setPosition(0, 0);
    addChild(closeMenu, 10, 0);
    m_close = lm::SpriteItem::create(MyGuiUtils::spriteOr("lhj_bt_off_a.png", lm::Size(48, 48)),
                                     MyGuiUtils::spriteOr("lhj_bt_off_b.png", lm::Size(48, 48)),
                                     [this](lm::Object*) { dismiss(); });
    m_close->setAnchorPoint(kBottomLeft);
    m_close->setPosition(574, 312);
    closeMenu->addChild(m_close, 0, 1);
    MyGuiUtils::addImageWithFrameName(this, "lhj_txt_01.png", lm::Vec2(199, 148), kBottomLeft, 15, 0);
}

void DravoSlot::initBigWinInfo() {
    if (lm::Sprite* panel =
            MyGuiUtils::addImageWithFrameName(this, "lhj_top_02.jpg", lm::Vec2(302, 388), kBottomLeft, 2, -1))
        panel->startAction(lm::act::forever(lm::act::blink(0.8f, 1)));
    MyGuiUtils::addLabelAtlas(this, number(m_shownPool), "lhj_nb_01.png", 29, 41, '0', lm::Vec2(568, 395), kBottomRight,
                              3, kTagPool);
    setBigWinCard(m_poolCards[0], m_poolCards[1]);
    m_lights.clear();
    // The lamps run clockwise round the panel: 0 to 12 along the top, 13 and 14 down the right, 15
    // to 27 back along the bottom, 28 and 29 up the left. Lamp 13, for example, is at (574, 429).
    // Following the ring by index matters to flipLamps, which lights odd and even lamps in turn;
    // as 30 is even, the pattern also holds where the ring closes.
    for (int i = 0; i < kLamps; ++i) {
        lm::Vec2 p;
        if (i <= 12)
            p = lm::Vec2(198 + 30 * i, 447);
        else if (i <= 14)
            p = lm::Vec2(574, 741 - 24 * i);
        else if (i <= 27)
            p = lm::Vec2(1008 - 30 * i, 386);
        else
            p = lm::Vec2(187, 24 * i - 267);
        lm::Sprite* lamp = MyGuiUtils::spriteOr("lhj_light_01b.png", lm::Size(12, 12));
        lamp->setAnchorPoint(kMiddle);
        lamp->setPosition(p);
        addChild(lamp, 5);
        m_lights.push_back(lamp);
    }
    // Comes after the loop, as the flashing works on the filled m_lights.
    bigWinLightFlashStart(false);
}

void DravoSlot::initRoller() {
    // With no earlier result two random cards are shown. The second lies 1 to 10 places after the
    // first, so the two differ, and the highest index, 39 + 9 + 1 = 49, stays within the 52 cards.
    if (m_curCards[0] == 0) {
        const int a = getRand(40), b = getRand(10);
        m_curCards[0] = allCardData()[static_cast<size_t>(a)];
        m_curCards[1] = allCardData()[static_cast<size_t>(a + b + 1)];
    }
    lm::Sprite* stencil = lm::Sprite::createWithFrameName("lhj_zz_01.png");
    if (!stencil) {
        stencil = lm::Sprite::create();
        stencil->setContentSize(kFallbackReelWindow);
    }
    stencil->setAnchorPoint(kBottomLeft);
    m_reelWindow = lm::ClipNode::create(stencil);
    m_reelWindow->setInverted(false);
    m_reelWindow->setAlphaThreshold(0);
    m_reelWindow->setContentSize(stencil->getContentSize());
    m_reelWindow->setAnchorPoint(kBottomLeft);
    m_reelWindow->setPosition(335, 226);
    addChild(m_reelWindow, 30, kTagReelWindow);
    MyGuiUtils::addImageWithFrameName(this, "lhj_zz.png", lm::Vec2(335, 226), kBottomLeft, 35, 0);
    MyGuiUtils::addImageWithFrameName(this, "lhj_zz.png", lm::Vec2(445, 226), kBottomLeft, 35, 0);
    showReelCard(0);
    showReelCard(1);
}

void DravoSlot::showReelCard(int reel) {
    const int tag = reel == 0 ? kTagReel0 : kTagReel1;
    // Removing the old card by its tag keeps one node for each reel.
    m_reelWindow->removeChildByTag(tag, true);
    lm::Sprite* card = getBigPoker(m_curCards[reel]);
    card->setAnchorPoint(kBottomLeft);
    card->setPosition(reel == 0 ? 9 : 118, (m_reelWindow->getContentSize().height - card->getContentSize().height) / 2);
    m_reelWindow->addChild(card, 0, tag);
}

lm::MenuItem* DravoSlot::addButton(Button tag, const char* normal, const char* pressed, const char* disabled,
                                   const lm::Vec2& anchor, const lm::Vec2& pos, void (DravoSlot::*action)()) {
    // The menu is looked up by tag and used without a test, so it must have been added before the
    // first button.
    auto* menu = getChildByTag(kTagMenu);
    lm::SpriteItem* item = lm::SpriteItem::create(
        MyGuiUtils::spriteOr(normal, lm::Size(60, 60)), MyGuiUtils::spriteOr(pressed, lm::Size(60, 60)),
        disabled ? MyGuiUtils::spriteOr(disabled, lm::Size(60, 60)) : nullptr,
        action ? lm::MenuItem::Callback([this, action](lm::Object*) { (this->*action)(); }) : lm::MenuItem::Callback());
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    menu->addChild(item, 0, tag);
    // The enum value serves as both the child's tag and the array index, which is how the display
    // methods below find the button.
    m_buttons[tag] = item;
    return item;
}

void DravoSlot::initPlayMenu() {
    MyGuiUtils::addLabelAtlas(this, number(m_wager), "lhj_nb_02.png", 19, 27, '0', lm::Vec2(378, 72), kBottomRight, 6,
                              kTagWager);
    lm::Menu* menu = lm::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 50, kTagMenu);
    addButton(kStart, "lhj_bt_go_a.png", "lhj_bt_go_c.png", nullptr, kBottomLeft, lm::Vec2(463, 53),
              &DravoSlot::menuStart);
    // Shares its position with the start button; setStopMenuDisplay shows one or the other.
    addButton(kStop, "lhj_bt_stop_a.png", "lhj_bt_stop_b.png", "lhj_bt_stop_b.png", kBottomLeft, lm::Vec2(463, 53),
              &DravoSlot::menuStop);
    addButton(kWagerUp, "lhj_bt_jia_a.png", "lhj_bt_jia_b.png", nullptr, kBottomLeft, lm::Vec2(398, 67),
              &DravoSlot::menuXZAdd);
    addButton(kWagerDown, "lhj_bt_jian_a.png", "lhj_bt_jian_b.png", nullptr, kBottomLeft, lm::Vec2(189, 67),
              &DravoSlot::menuXZReduce);
    lm::MenuItem* left = addButton(kChangeLeft, "lhj_bt_hp_a.png", "lhj_bt_hp_b.png", nullptr, kMiddleBottom,
                                   lm::Vec2(388, 174), nullptr);
    lm::MenuItem* right = addButton(kChangeRight, "lhj_bt_hp_a.png", "lhj_bt_hp_b.png", nullptr, kMiddleBottom,
                                    lm::Vec2(500, 174), nullptr);
    // These two were made without an action because addButton takes a method with no arguments,
    // while menuChangeCard needs the reel.
    left->setCallback([this](lm::Object*) { menuChangeCard(0); });
    right->setCallback([this](lm::Object*) { menuChangeCard(1); });
    // The state between rounds: start and the wager buttons on show, stop and the change buttons
    // hidden. The buttons must all exist by now, as these methods do not test for null.
    setStopMenuDisplay(false, false);
    setChangeMenuDisplay(false);
    setXZMenuDisplay(true);
    menuStartTip();
}

lm::MenuItem* DravoSlot::getButton(Button b) const { return b >= kStart && b <= kChangeRight ? m_buttons[b] : nullptr; }

bool DravoSlot::isChangeOffered() const {
    // The two change buttons are made together, so the null test on the left one serves for both.
    return m_buttons[kChangeLeft] && m_buttons[kChangeLeft]->isVisible() && m_buttons[kChangeRight]->isVisible();
}

// Start and stop are never visible together. While reels roll the call is (true, false), with stop
// shown but dead; showResult passes (true, true); and (false, false) brings start back.
void DravoSlot::setStopMenuDisplay(bool show, bool enable) {
    m_buttons[kStop]->setVisible(show);
    m_buttons[kStop]->setEnabled(show && enable);
    m_buttons[kStart]->setVisible(!show);
    m_buttons[kStart]->setEnabled(!show);
}

void DravoSlot::setChangeMenuDisplay(bool show) {
    m_buttons[kChangeLeft]->setVisible(show);
    m_buttons[kChangeRight]->setVisible(show);
}

void DravoSlot::setXZMenuDisplay(bool show) {
    m_buttons[kWagerUp]->setVisible(show);
    m_buttons[kWagerDown]->setVisible(show);
}

// ---- the player's presses ---------------------------------------------------------------

int64_t DravoSlot::myGold() const {
    // With no game logic the balance counts as 0.
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getMyGameInfo().gold : 0;
}

int DravoSlot::myGems() const {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getMyGameInfo().gems : 0;
}

// Lifts a press lock after two seconds, for a request that gets no answer; machineStart and
// machineEnd also clear the locks. The member pointer says which lock to lift. The timer is an
// action on the given button, so stopping that button's actions stops the timer too.
void DravoSlot::releaseLater(lm::Node* node, bool DravoSlot::*lock) {
    node->startAction(
        lm::act::sequence({lm::act::delay(kLockSeconds), lm::act::call([this, lock] { this->*lock = false; })}));
}

void DravoSlot::pressSound() { play("game_slot_button.ogg"); }

int DravoSlot::getRand(int n) const { return GameRandom::getRand(n); }

void DravoSlot::menuStart() {
    pressSound();
    const int64_t gold = myGold();
    // The entry minimum is tested before the wager, and each dialog names the amount that was not
    // met. With 700 gold, a minimum of 1000 and a wager of 500, the player is told about 1000.
    if (gold < m_slotData->getMinPlayGold()) {
        m_parentLayer->setChargeType(4);
        m_parentLayer->displayGoldNotEnoughDialog(
            TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {m_slotData->getMinPlayGold()}), false);
        return;
    }
    if (gold < m_wager) {
        m_parentLayer->displayGoldNotEnoughDialog(TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {m_wager}),
                                                  false);
        return;
    }
    // No wager steps (yet): nothing to stake.
    if (m_startLock || m_wager <= 0) return;
    // Nothing moves yet: the reels begin to roll in machineStart.
    m_parentLayer->SlotStartReq(m_wager);
    m_startLock = true;
    // Ends the button's blinking. This has to come before releaseLater, whose timer runs on the
    // same button and would be stopped as well.
    m_buttons[kStart]->stopAllActions();
    releaseLater(m_buttons[kStart], &DravoSlot::m_startLock);
}

void DravoSlot::menuStop() {
    pressSound();
    if (m_stopLock) return;
    // Asks for the round to be closed; the display changes in machineEnd.
    m_parentLayer->SlotEndReq();
    m_stopLock = true;
    releaseLater(m_buttons[kStop], &DravoSlot::m_stopLock);
}

void DravoSlot::menuChangeCard(int reel) {
    pressSound();
    if (m_changeLock) return;
    // Tests against the cost last put on display by setChangeCardTip, so the price shown and the
    // price tested are the same figure.
    if (myGold() < m_changeCost) {
        m_parentLayer->setChargeType(4);
        m_parentLayer->displayGoldNotEnoughDialog(
            TableText::fillNumbers(text("game_slot_buy_gold_tip1"), {static_cast<long long>(m_changeCost)}), false);
        return;
    }
    m_parentLayer->SlotChangeReq(reel);
    m_changeLock = true;
    // One lock covers both change buttons, so its timer can run on the left one whichever was
    // pressed.
    releaseLater(m_buttons[kChangeLeft], &DravoSlot::m_changeLock);
}

void DravoSlot::menuXZAdd() {
    pressSound();
    // The steps count from 0: with four of them, index 2 moves up to 3, while index 3 goes on to
    // the cases below. There the player is offered the next level if one remains, or else just
    // gets a toast.
    if (m_wagerIndex < m_slotData->getMyXZLevelMax() - 1) {
        ++m_wagerIndex;
        m_wager = m_slotData->getXZGold(m_wagerIndex);
        setXZGold(m_wager);
        // Stored in the slot data, which init reads, so the chosen step is there when the machine
        // is next opened.
        m_slotData->setMyXZLevel(m_wagerIndex);
        return;
    }
    if (m_slotData->getXZUpLevel() < m_slotData->getXZUpLevelMax()) {
        // The dialog outlives the machine: its confirm finds the machine again, if still open.
        DravoGameLayer* layer = m_parentLayer;
        layer->displayDialog(
            m_slotData->getBuyXZTipStr(), [layer] { layer->dialogDismiss(); },
            [layer] {
                // Closed first, because xzUpGradeCheck may put up a dialog of its own.
                layer->dialogDismiss();
                if (auto* slot = dynamic_cast<DravoSlot*>(layer->getSlotLayer())) slot->xzUpGradeCheck();
            },
            true);
        return;
    }
    m_parentLayer->displayToast(m_slotData->getBuyXZTipStr(), kToastSize);
}

void DravoSlot::menuXZReduce() {
    pressSound();
    if (m_wagerIndex <= 0) return;
    --m_wagerIndex;
    m_wager = m_slotData->getXZGold(m_wagerIndex);
    setXZGold(m_wager);
    m_slotData->setMyXZLevel(m_wagerIndex);
}

// Pulls the chosen step back into range when fewer steps are available than it needs. Index 5 with
// three steps becomes 2; with no steps at all it becomes 0. A step still in range is left alone.
void DravoSlot::holdWager() {
    const int steps = m_slotData->getMyXZLevelMax();
    if (m_wagerIndex < steps) return;
    m_wagerIndex = std::max(0, steps - 1);
    m_wager = m_slotData->getXZGold(m_wagerIndex);
    setXZGold(m_wager);
    m_slotData->setMyXZLevel(m_wagerIndex);
}

void DravoSlot::xzUpGradeCheck() {
    // The gems are counted at the moment of confirming, since the balance may have changed while
    // the dialog was open.
    if (myGems() < m_slotData->getXZUpGem()) {
        m_parentLayer->setChargeType(5);
        m_parentLayer->displayGemNotEnoghDialog(text("game_gem_not_enough"));
        return;
    }
    m_parentLayer->SlotUpGrade();
}

void DravoSlot::dismiss() {
    stopRunSound();
    // Leaving during a round also asks for its end, so it is not left open behind the closed
    // machine.
    if (m_roundOpen && m_parentLayer) m_parentLayer->SlotEndReq();
    // Comes last, as removal may destroy this object.
    removeFromParentAndCleanup(true);
}

// ---- the server's results ----------------------------------------------------------------

void DravoSlot::machineStart() {
    // Opens a round: traces of the last one are cleared, the locks are lifted and the wager
    // buttons are hidden so the stake cannot change. Stop is shown but stays disabled until
    // showResult.
    clearWinType();
    clearWinGold();
    m_roundOpen = true;
    m_startLock = m_stopLock = m_changeLock = false;
    setXZMenuDisplay(false);
    setChangeMenuDisplay(false);
    setStopMenuDisplay(true, false);
    bigWinLightFlashStart(true);
    m_changeMode = false;
    // The result must be read before the strips are built: the pool leaves these two cards out,
    // and each strip ends with its own.
    m_endCards[0] = m_slotData->getRollEndCard(0);
    m_endCards[1] = m_slotData->getRollEndCard(1);
    // Filled once for both reels, so a card drawn as filler for the left strip is not drawn again
    // for the right.
    resetRollCardVector();
    initRollCardData(0);
    initRollCardData(1);
    rollRun(0);
    rollRun(1);
    playRunSound();
}

void DravoSlot::machineChangeCard(int index) {
    // A reel of no such index: nothing rolls, and the result stays on offer as counted.
    if (index != 0 && index != 1) {
        showResult();
        return;
    }
    clearWinType();
    clearChangeCardTip();
    setChangeMenuDisplay(false);
    setStopMenuDisplay(true, false);
    // Tells rollRunEnd that one reel rolls alone, so the left one must show the result too.
    m_changeMode = true;
    // The other reel keeps its end card, which resetRollCardVector then keeps out of the fillers
    // as well.
    m_endCards[index] = m_slotData->getRollEndCard(index);
    resetRollCardVector();
    initRollCardData(index);
    rollRun(index);
    playRunSound();
}

void DravoSlot::machineEnd() {
    // From here on dismiss no longer sends a request to end the round.
    m_roundOpen = false;
    m_startLock = m_stopLock = m_changeLock = false;
    // Without a win the machine flashes dark and start blinks at once. With a win the blinking
    // waits until the amount has left the screen, in displayWinGoldEnd.
    if (m_slotData->getWinGold() < 1) {
        displayEndGray();
        menuStartTip();
    } else {
        winTypeEffect(true);
        displayWinGold(m_slotData->getWinGold());
    }
    clearChangeCardTip();
    setStopMenuDisplay(false, false);
    setChangeMenuDisplay(false);
    setXZMenuDisplay(true);
    bigWinLightFlashStart(false);
}

void DravoSlot::OGPRefreashAll() {
    m_poolCards[0] = m_slotData->getBigWinCard(0);
    m_poolCards[1] = m_slotData->getBigWinCard(1);
    setBigWinCard(m_poolCards[0], m_poolCards[1]);
    setBigWinGold(m_slotData->getBigWinGold());
}

void DravoSlot::OGPRefreashGold() { setBigWinGold(m_slotData->getBigWinGold()); }

void DravoSlot::displayBigWin(int64_t amount) {
    // One celebration at a time: a call while one is on show is dropped, along with its amount.
    if (getChildByTag(kTagBigWin)) return;
    SlotBigWin* win = SlotBigWin::create();
    if (!win) return;
    const lm::Size size = getContentSize();
    // The same shift as for the dimmer in initBg, to line up with the display instead of the
    // machine.
    win->setPosition((size.width - m_winSize.width) / 2, (size.height - m_winSize.height) / 2);
    addChild(win, 65, kTagBigWin);
    win->dispBigWin(amount);
    // Not on the table's stack of pop-ups: listed here for the journal's readers.
    lm::Journal::instance().record("popup", {{"tag", static_cast<int>(kTagBigWin)}, {"name", win->getName()}});
    play("game_slot_bigwin.ogg");
}

// ---- reels ----------------------------------------------------------------------------------

void DravoSlot::resetRollCardVector() {
    // Collects the fillers for the strips. Both end cards are left out, so a result does not roll
    // past before it lands; with two different ones, 50 cards remain.
    m_cardPool.clear();
    for (int c : allCardData())
        if (c != m_endCards[0] && c != m_endCards[1]) m_cardPool.push_back(c);
}

void DravoSlot::initRollCardData(int reel) {
    std::array<int, kStripLength>& strip = m_strips[static_cast<size_t>(reel)];
    // A strip starts with the card now showing and ends with the result, with random fillers
    // between them.
    strip[0] = m_curCards[reel];
    strip[kStripLength - 1] = m_endCards[reel];
    for (int i = 1; i < kStripLength - 1; ++i) {
        // Once the fillers run out, the remaining places take card 0, which has a picture of its
        // own.
        if (m_cardPool.empty()) {
            strip[static_cast<size_t>(i)] = 0;
            continue;
        }
        const size_t pick = static_cast<size_t>(getRand(static_cast<int>(m_cardPool.size())));
        strip[static_cast<size_t>(i)] = m_cardPool[pick];
        // A drawn card leaves the pool, so no filler is dealt twice.
        m_cardPool.erase(m_cardPool.begin() + static_cast<long>(pick));
    }
}

void DravoSlot::rollRun(int reel) {
    const std::array<int, kStripLength>& strip = m_strips[static_cast<size_t>(reel)];
    lm::Sprite* head = getBigPoker(strip[0]);
    const float pitch = head->getContentSize().height + kBounce;
    // The other cards hang from the first one, each a pitch higher, so a single action on the head
    // moves the whole strip.
    for (int i = 1; i < kStripLength; ++i) {
        lm::Sprite* card = getBigPoker(strip[static_cast<size_t>(i)]);
        card->setAnchorPoint(kBottomLeft);
        card->setPosition(0, pitch * i);
        head->addChild(card, 0, i);
    }
    const int tag = reel == 0 ? kTagReel0 : kTagReel1;
    lm::Vec2 at(reel == 0 ? 9 : 118, (m_reelWindow->getContentSize().height - head->getContentSize().height) / 2);
    if (lm::Node* old = m_reelWindow->getChildByTag(tag)) {
        at = old->getPosition();
        m_reelWindow->removeChild(old, true);
    }
    head->setAnchorPoint(kBottomLeft);
    head->setPosition(at);
    m_reelWindow->addChild(head, 0, tag);
    // The right reel takes half a second longer, and rollRunEnd counts on it finishing last.
    const float seconds = reel == 0 ? 1.0f : 1.5f;
    // The strip drops past its mark by kBounce and springs back. With 11 cards, each 115 high, the
    // pitch is 130: it goes down 1315 and up 15, a net 1300 or ten pitches, which leaves the last
    // card where the head began.
    head->startAction(lm::act::sequence({
        lm::act::easeOut(lm::act::moveBy(seconds, lm::Vec2(0, -(pitch * (kStripLength - 1) + kBounce))), seconds / 2),
        lm::act::call([this] {
            // In a full start the left reel silences the run sound; when the right one stops, the
            // id is already 0 and this does nothing.
            stopRunSound();
            play("game_slot_stop.ogg");
        }),
        lm::act::easeOut(lm::act::moveBy(0.15f, lm::Vec2(0, kBounce)), 0.15f),
        lm::act::call([this, reel] { rollRunEnd(reel); }),
    }));
}

void DravoSlot::rollRunEnd(int reel) {
    // The card landed on becomes the first card of this reel's next strip.
    m_curCards[reel] = m_endCards[reel];
    if (reel == 0 && !m_changeMode) return;  // the right reel ends the start
    showResult();
}

void DravoSlot::showResult() {
    displayWinType(m_slotData->getRollType());
    // Two changes are offered for each round, the first at one and a half times the wager and the
    // second at the wager. For 1000 that is 1500, then 1000; after two changes the offer goes
    // away.
    const int changes = m_slotData->getChangedTime();
    if (changes <= 1) {
        // Widened to 64 bits before the multiplication, so a large wager does not overflow. The
        // division rounds down: a wager of 5 costs 7.
        setChangeCardTip(changes == 0 ? static_cast<int64_t>(m_wager) * 3 / 2 : static_cast<int64_t>(m_wager));
        setChangeMenuDisplay(true);
    } else {
        clearChangeCardTip();
        setChangeMenuDisplay(false);
    }
    // The result is on show, so stop can now be pressed to end the round.
    setStopMenuDisplay(true, true);
}

void DravoSlot::playRunSound() { m_runSoundId = Audio::getInstance()->playEffect("game_slot_run.ogg"); }

void DravoSlot::stopRunSound() {
    // Id 0 means no run sound is held, so repeated calls have no effect.
    if (m_runSoundId == 0) return;
    Audio::getInstance()->stopEffect(m_runSoundId);
    m_runSoundId = 0;
}

// ---- figures and lights ---------------------------------------------------------------------

void DravoSlot::setXZGold(int amount) {
    // The label is reused if it exists and made again if not.
    auto* label = dynamic_cast<lm::AtlasLabel*>(getChildByTag(kTagWager));
    if (!label)
        label = MyGuiUtils::addLabelAtlas(this, "", "lhj_nb_02.png", 19, 27, '0', lm::Vec2(378, 72), kBottomRight, 6,
                                          kTagWager);
    if (label) label->setString(number(amount));
}

void DravoSlot::setBigWinCard(int card0, int card1) {
    const int cards[2] = {card0, card1};
    const int tags[2] = {kTagPoolCard0, kTagPoolCard1};
    const float xs[2] = {200, 248};
    for (int i = 0; i < 2; ++i) {
        removeChildByTag(tags[i], true);
        lm::Sprite* c = getSmallPoker(cards[i]);
        c->setAnchorPoint(kBottomLeft);
        c->setPosition(xs[i], 388);
        addChild(c, 4, tags[i]);
    }
}

void DravoSlot::setBigWinGold(int64_t amount) {
    // An earlier count must not run on towards its old target. m_shownPool keeps the figure that
    // count had reached, and the new one goes on from there.
    unschedule(kPoolTimer);
    m_targetPool = static_cast<int>(std::clamp<int64_t>(amount, 0, kPoolCap));
    auto* label = dynamic_cast<lm::AtlasLabel*>(getChildByTag(kTagPool));
    // From 1000, a target of 1060 is counted up by 1 every 0.1 s, about six seconds in all. A
    // target of 1049, or a lower one such as 900, is shown straight away.
    if (static_cast<int64_t>(m_targetPool) - m_shownPool > kCountThreshold) {
        m_poolDir = 1;
        m_poolStep = 1;
        schedule([this](float) { bigWinGoldRun(); }, 0.1f, kPoolTimer);
        return;
    }
    m_shownPool = m_targetPool;
    if (label) label->setString(number(m_shownPool));
}

void DravoSlot::bigWinGoldRun() {
    // With a step of 1 the figure meets the target exactly, and the timer then cancels itself.
    m_shownPool += m_poolStep * m_poolDir;
    if (auto* label = dynamic_cast<lm::AtlasLabel*>(getChildByTag(kTagPool))) label->setString(number(m_shownPool));
    if ((m_poolDir > 0 && m_shownPool >= m_targetPool) || (m_poolDir < 0 && m_shownPool <= m_targetPool))
        unschedule(kPoolTimer);
}

void DravoSlot::bigWinLightFlashStart(bool fast) {
    // Drops the previous flashing so the two speeds do not overlap. It stops whatever runs on the
    // machine's own node, which is why timed effects belong on child nodes.
    stopAllActions();
    startAction(lm::act::forever(
        lm::act::sequence({lm::act::delay(fast ? 0.2f : 0.6f), lm::act::call([this] { flipLamps(); })})));
}

void DravoSlot::flipLamps() {
    if (m_lights.empty()) return;
    // Lamp 0 decides for all: the even lamps take the opposite of its state and the odd ones its
    // state. From all lit, the even ones go dark; on the next call they light up and the odd ones
    // go dark.
    const bool v = m_lights[0]->isVisible();
    for (size_t i = 0; i < m_lights.size(); ++i) m_lights[i]->setVisible(i % 2 == 1 ? v : !v);
}

void DravoSlot::displayWinType(int type) {
    clearWinType();
    // A type below 1 has no row to mark, so the bars stay hidden.
    if (type < 1) return;
    // The two bars are made at the first result that needs them and then reused. They come as a
    // pair, so the other methods test just m_winTypeA.
    if (!m_winTypeA) {
        m_winTypeA = MyGuiUtils::spriteOr("lhj_light_02a.png", lm::Size(120, 24));
        m_winTypeA->setAnchorPoint(kMiddle);
        addChild(m_winTypeA, 12, kTagBarA);
        m_winTypeB = MyGuiUtils::spriteOr("lhj_light_02b.png", lm::Size(120, 24));
        m_winTypeB->setAnchorPoint(kMiddle);
        addChild(m_winTypeB, 16, kTagBarB);
    }
    // The rows are 30 apart: type 1 is at y 158 and type 3 at 218.
    m_winTypeA->setPosition(253, 128 + 30 * type);
    m_winTypeB->setPosition(253, 128 + 30 * type);
    winTypeEffect(false);
}

void DravoSlot::clearWinType() {
    if (!m_winTypeA) return;
    m_winTypeA->setVisible(false);
    m_winTypeB->setVisible(false);
    // The blinking runs on this bar, and without the stop its next step would make the bars
    // visible again.
    m_winTypeB->stopAllActions();
}

void DravoSlot::winTypeSet_1() {
    if (!m_winTypeA) return;
    m_winTypeA->setVisible(true);
    m_winTypeB->setVisible(false);
    m_winTypeB->stopAllActions();
}

void DravoSlot::winTypeSet_2() {
    if (!m_winTypeA) return;
    // One bar starts hidden and the other visible, so flipping both swaps them.
    m_winTypeA->setVisible(!m_winTypeA->isVisible());
    m_winTypeB->setVisible(!m_winTypeB->isVisible());
}

void DravoSlot::winTypeEffect(bool longBlink) {
    if (!m_winTypeA) return;
    m_winTypeA->setVisible(false);
    m_winTypeB->setVisible(true);
    m_winTypeB->stopAllActions();
    // Both counts are odd, so the swapping ends with bar A on show and bar B hidden, the reverse
    // of how it began.
    m_winTypeB->startAction(lm::act::repeat(
        lm::act::sequence({lm::act::delay(0.15f), lm::act::call([this] { winTypeSet_2(); })}), longBlink ? 5 : 3));
}

void DravoSlot::setChangeCardTip(int64_t cost) {
    // Kept for menuChangeCard, which tests the player's gold against it.
    m_changeCost = cost;
    clearChangeCardTip();
    lm::Sprite* caption = MyGuiUtils::spriteOr("lhj_nb_07.png", lm::Size(0, 0));
    const lm::Size c = caption->getContentSize();
    lm::Node* tip = lm::Node::create();
    caption->setAnchorPoint(kBottomLeft);
    caption->setPosition(0, 0);
    tip->addChild(caption, 0, 1);
    lm::AtlasLabel* amount = lm::AtlasLabel::create(number(cost), "lhj_nb_06.png", 11, 16, '0');
    amount->setAnchorPoint(kMiddleLeft);
    amount->setPosition(c.width, c.height / 2);
    tip->addChild(amount, 0, kTagAmount);
    const float amountWidth = amount->getContentSize().width;
    lm::Sprite* gold = MyGuiUtils::spriteOr("lob_gold_icon.png", lm::Size(0, 0));
    gold->setAnchorPoint(kMiddleLeft);
    gold->setPosition(c.width + amountWidth, c.height / 2);
    tip->addChild(gold, 0, 3);
    // The width is the sum of the three parts: a caption of 60, an amount of 44 and an icon of 20
    // make 124. With a middle anchor the line stays centred on its point however many digits the
    // cost has.
    tip->setContentSize(lm::Size(c.width + amountWidth + gold->getContentSize().width, c.height));
    tip->setAnchorPoint(kMiddle);
    tip->setPosition(442, 148);
    addChild(tip, 11, kTagChangeCost);
}

void DravoSlot::clearChangeCardTip() { removeChildByTag(kTagChangeCost, true); }

void DravoSlot::clearWinGold() {
    if (lm::Node* win = getChildByTag(kTagWinGold)) {
        win->stopAllActions();
        removeChild(win, true);
    }
}

void DravoSlot::displayWinGold(int amount) {
    clearWinGold();
    lm::Node* box = lm::Node::create();
    lm::Sprite* caption = MyGuiUtils::spriteOr("lhj_hj_nb_03a.png", lm::Size(0, 0));
    caption->setAnchorPoint(kBottomLeft);
    box->addChild(caption, 0, 1);
    // x runs along the row, so each part starts where the one before it ends.
    float x = caption->getContentSize().width;
    lm::Sprite* coin = MyGuiUtils::spriteOr("lhj_hj_jb_01.png", lm::Size(0, 0));
    coin->setAnchorPoint(kBottomLeft);
    coin->setPosition(x, 0);
    box->addChild(coin, 0, 3);
    x += coin->getContentSize().width;
    lm::AtlasLabel* figure = lm::AtlasLabel::create(number(amount), "lhj_hj_nb_02a.png", 34, 50, '0');
    figure->setAnchorPoint(kBottomLeft);
    figure->setPosition(x, 0);
    box->addChild(figure, 0, kTagAmount);
    x += figure->getContentSize().width;
    box->setContentSize(lm::Size(x, caption->getContentSize().height));
    box->setAnchorPoint(kMiddle);
    box->setPosition(445, 254);
    box->setScale(0);
    addChild(box, 60, kTagWinGold);
    // At scale 0 the box is invisible for 0.4 s, jumps to 1.2, settles to 1, stays for 2.5 s and
    // rises 20 before it is removed, about 3.45 s in all.
    box->startAction(lm::act::sequence({lm::act::delay(0.4f), lm::act::scaleTo(0, 1.2f), lm::act::scaleTo(0.25f, 1),
                                        lm::act::delay(2.5f), lm::act::moveBy(0.3f, lm::Vec2(0, 20)),
                                        lm::act::call([this] { displayWinGoldEnd(); })}));
    removeChildByTag(kTagWinLight, true);
    lm::Sprite* light = lm::Sprite::create();
    light->setAnchorPoint(kMiddle);
    light->setPosition(455, 256);
    addChild(light, 61, kTagWinLight);
    // Waits the same 0.4 s as the box, so the light comes on with the figure. Without the
    // animation the sprite simply removes itself after the wait.
    std::vector<lm::Action*> steps = {lm::act::delay(0.4f)};
    if (lm::FrameAnimate* anim = AnimatePacker::getInstance()->getAnimate("slot_light")) steps.push_back(anim);
    steps.push_back(lm::act::removeSelf());
    light->startAction(lm::act::sequence(steps));
    play("game_slot_win.ogg");
}

void DravoSlot::displayWinGoldEnd() {
    removeChildByTag(kTagWinGold, true);
    menuStartTip();
}

void DravoSlot::menuStartTip() {
    auto* start = dynamic_cast<lm::SpriteItem*>(m_buttons[kStart]);
    if (!start) return;
    // Ends a blink still in progress, which may have left the other picture showing; the new one
    // finishes on the normal picture.
    start->stopAllActions();
    auto frame = [start](const char* name) {
        // The name is captured as a bare pointer and read later, so it must be a string literal or
        // live as long as the action.
        return lm::act::call([start, name] {
            if (auto* s = dynamic_cast<lm::Sprite*>(start->getNormalImage())) s->setSpriteFrame(std::string(name));
        });
    };
    std::vector<lm::Action*> steps = {lm::act::delay(0.5f), frame("lhj_bt_go_b.png")};
    for (int i = 0; i < 3; ++i) {
        steps.push_back(lm::act::delay(0.2f));
        steps.push_back(frame("lhj_bt_go_a.png"));
        // The last pass adds no further change to the b picture, so the button ends on its normal
        // one after three flashes, 1.5 s from the start.
        if (i < 2) {
            steps.push_back(lm::act::delay(0.2f));
            steps.push_back(frame("lhj_bt_go_b.png"));
        }
    }
    start->startAction(lm::act::sequence(steps));
}

void DravoSlot::displayEndGray() {
    // A flash still on show is not doubled, which would darken the machine further.
    if (getChildByTag(kTagEndFlash)) return;
    const lm::Size size = getContentSize();
    lm::ColorLayer* flash = lm::ColorLayer::create(lm::Color4(0, 0, 0, 50), size.width, size.height);
    if (!flash) return;
    addChild(flash, 55, kTagEndFlash);
    flash->startAction(lm::act::sequence({lm::act::delay(0.1f), lm::act::removeSelf()}));
}

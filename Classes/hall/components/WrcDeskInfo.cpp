/*
 * Shows the user's gold and gems at the bottom of the desk, a countdown clock and a badge with the
 * total bet. Each amount is an icon and a label laid out as one row, which is centred again
 * whenever its text changes. For the gold, m_shownGold is the settled amount or the one being
 * counted towards, while m_countValue is the number on its way there. The clock is a keyed timer
 * with a tick per second, and when it reaches 0 during betting it tells WrcGameProgress to stop
 * the bets.
 */
#include "hall/components/WrcDeskInfo.h"

#include "core/Audio.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcGameProgress.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "state/UserData.h"
#include "table/components/GameAmountSprite.h"
#include "utils/StringFormat.h"

namespace {
const char kTickKey[] = "timeClockRun";
const char kFont[] = "fonts/game_play_fj_number_a.fnt";
constexpr float kGoldCentreX = 288, kGemCentreX = 512;

// The hall's small digits (11 x 16, as the betting areas' ratios use them).
const GameAmountSprite::Font kTotalBetFont = {
    "fonts/wrc_txt_04a.png", 11,    16, "wrc_txt_04b.png", "game_number_playergold_dot.png", "wrc_txt_04d.png",
    "wrc_txt_04c.png",       false,
};

std::string amount(long long v) { return StringFormat::intsert(v, 3, ","); }

// A missing frame falls back to an empty sprite, because layoutRow reads the icon's size without
// testing for null.
lm::Sprite* picture(const char* frame) {
    lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
    return s ? s : lm::Sprite::create();
}
}  // namespace

WrcDeskInfo* WrcDeskInfo::create() {
    auto* d = new WrcDeskInfo();
    if (!d->init()) {
        d->release();
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool WrcDeskInfo::init() {
    setName("WrcDeskInfo");
    m_visible = lm::Stage::instance().getDisplaySize();
    initMyInfo();
    initTimeClock();
    return true;
}

void WrcDeskInfo::layoutRow(lm::Node* icon, lm::Node* label, float centreX, float iconY) {
    const float w1 = icon->getContentSize().width, w2 = label->getContentSize().width;
    // Both nodes are anchored at their left edge. With an icon 30 wide and a label 84 wide the row
    // is 30 + 6 + 84 = 120, so around 288 the icon starts at 228 and the label at 264.
    const float x = centreX - (w1 + 6 + w2) / 2;
    icon->setPosition(x, iconY);
    label->setPosition(x + w1 + 6, 26);
    // The gold point follows the icon, so it shifts when the number gets wider or narrower. Read
    // it afresh instead of keeping a copy.
    if (icon == m_goldIcon) m_myGoldPoint = lm::Vec2(x, iconY);
}

void WrcDeskInfo::initMyInfo() {
    UserData* user = UserData::getInstance();
    m_shownGold = user->getGold();
    m_goldIcon = picture("lob_gold_icon.png");
    m_goldLabel = lm::BitmapLabel::create(amount(m_shownGold), kFont);
    m_gemIcon = picture("lob_dimond_icon.png");
    m_gemLabel = lm::BitmapLabel::create(amount(user->getGem()), kFont);
    // The left anchors must be in place before layoutRow, whose arithmetic depends on them.
    for (lm::Node* n : {static_cast<lm::Node*>(m_goldIcon), static_cast<lm::Node*>(m_goldLabel),
                        static_cast<lm::Node*>(m_gemIcon), static_cast<lm::Node*>(m_gemLabel)})
        n->setAnchorPoint(lm::Vec2(0, 0.5f));
    addChild(m_goldIcon, 0, kTagGoldIcon);
    addChild(m_goldLabel, 0, kTagGold);
    addChild(m_gemIcon, 0, kTagGemIcon);
    addChild(m_gemLabel, 0, kTagGem);
    layoutRow(m_goldIcon, m_goldLabel, kGoldCentreX, 28);
    layoutRow(m_gemIcon, m_gemLabel, kGemCentreX, 26);
}

void WrcDeskInfo::initTimeClock() {
    const lm::Vec2 at(m_visible.width - 53, 159);
    m_clockLabel = lm::AtlasLabel::create("0", "fonts/wrc_djs_3.png", 20, 26, '0');
    m_lastPicture = picture("wrc_djs_1.png");
    m_lastLabel = lm::AtlasLabel::create("0", "fonts/wrc_djs_2.png", 20, 26, '0');
    for (lm::Node* n : {static_cast<lm::Node*>(m_clockLabel), static_cast<lm::Node*>(m_lastPicture),
                        static_cast<lm::Node*>(m_lastLabel)}) {
        n->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        n->setPosition(at);
    }
    // The picture and label for the last seconds share the clock's position, so they stay hidden
    // until timeClockRun swaps them in.
    m_lastPicture->setVisible(false);
    m_lastLabel->setVisible(false);
    addChild(m_clockLabel, 1, kTagClock);
    addChild(m_lastPicture, 0, kTagLastPicture);
    addChild(m_lastLabel, 1, kTagLastClock);
}

// ---- gold and gems ----------------------------------------------------------------

void WrcDeskInfo::showGold(int64_t value) {
    m_goldLabel->setString(amount(value));
    layoutRow(m_goldIcon, m_goldLabel, kGoldCentreX, 28);
}

void WrcDeskInfo::setMyGold(int64_t gold) {
    m_shownGold = gold;
    // Ends a count in progress, whose next tick would otherwise write its own number over this
    // one.
    m_goldLabel->stopAllActions();
    showGold(gold);
}

void WrcDeskInfo::setMyGem(int32_t gems) {
    m_gemLabel->setString(amount(gems));
    layoutRow(m_gemIcon, m_gemLabel, kGemCentreX, 26);
}

void WrcDeskInfo::addGoldEffect(int64_t target) {
    // Wide: the gold may lie anywhere in the 64-bit range, and so may the difference.
    const __int128 diff = static_cast<__int128>(target) - m_shownGold;
    // A lower target, or one at most 8 higher, is shown at once. Below 8 the step of an eighth
    // would be 0 and the count would stand still.
    if (diff <= 8) {
        setMyGold(target);
        return;
    }
    m_countValue = m_shownGold;
    // Set to the target before the count begins, so another call halfway starts from this target
    // and not from the number on screen.
    m_shownGold = target;
    // An eighth, rounded down: from 1000 to 1100 the step is 12, eight ticks reach 1096 and the
    // ninth shows 1100.
    m_countStep = static_cast<int64_t>(diff >> 3);  // at most 2^61
    m_countTicks = 0;
    m_goldLabel->stopAllActions();
    m_goldLabel->startAction(
        lm::act::forever(lm::act::sequence({lm::act::delay(0.1f), lm::act::call([this] { addGoldRun(); })})));
}

void WrcDeskInfo::addGoldRun() {
    // Compared before it is stored, so the value never passes the target.
    const __int128 next = static_cast<__int128>(m_countValue) + m_countStep;
    ++m_countTicks;
    // The tick limit closes the gap left by rounding. For a difference of 15 the step is 1, so
    // after eight ticks 7 are still open and the ninth jumps to the target.
    if (next >= m_shownGold || m_countTicks > 8) {
        m_countValue = m_shownGold;
        m_goldLabel->stopAllActions();
        showGold(m_shownGold);
        return;
    }
    m_countValue = static_cast<int64_t>(next);
    showGold(m_countValue);
}

// ---- the clock ---------------------------------------------------------------------

bool WrcDeskInfo::isClockRunning() const { return isScheduled(kTickKey); }

void WrcDeskInfo::setTimeClock(int seconds) {
    unschedule(kTickKey);
    // A value above 99 stops the running clock but leaves the old number on screen, as the timer
    // has already been removed.
    if (!m_clockLabel || seconds > 99) return;
    m_clock = seconds;
    m_lastPicture->setVisible(false);
    m_lastLabel->setVisible(false);
    m_clockLabel->setVisible(true);
    m_clockLabel->setString(std::to_string(seconds));
    // A start at 0 is shown without a timer, so it does not lead to xzStop.
    if (seconds > 0) schedule([this](float) { timeClockRun(); }, 1.0f, kTickKey);
}

void WrcDeskInfo::timeClockRun() {
    if (m_clock > 0) --m_clock;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    const bool betting = logic && logic->getWrcStatus() == WRC_STATUS_BETTING;
    // Outside betting the plain label counts down to 0. During betting a clock set to 5 shows 4
    // plainly, then 3, 2 and 1 in the other style with a sound, and 0 without one.
    if (betting && m_clock <= 3) {
        m_lastPicture->setVisible(true);
        m_lastLabel->setVisible(true);
        m_clockLabel->setVisible(false);
        m_lastLabel->setString(std::to_string(m_clock));
        // Stops a bounce that is still running, so two scale actions do not work on the label
        // together.
        m_lastLabel->stopAllActions();
        m_lastLabel->startAction(lm::act::sequence({lm::act::scaleTo(0.1f, 1.2f), lm::act::scaleTo(0.2f, 1.0f)}));
        if (m_clock > 0) Audio::getInstance()->playEffect("wrc_time_remain.ogg");
    } else {
        m_clockLabel->setString(std::to_string(m_clock));
    }
    if (m_clock == 0) {
        // The timer goes before xzStop is called. If that call leads to setTimeClock, the new
        // timer has the same key and would be removed by a later unschedule.
        unschedule(kTickKey);
        if (betting && m_parentLayer)
            if (WrcGameProgress* progress = m_parentLayer->getWrcGameProgress()) progress->xzStop();
    }
}

void WrcDeskInfo::clear() {
    // Stops the clock without reporting the end of betting. A gold count is an action on its
    // label, not a timer of this node, so it is not stopped here.
    unscheduleAllCallbacks();
    m_clock = 0;
}

void WrcDeskInfo::setTotalBetNum(int32_t total) {
    // The badge is replaced as a whole. If the new one cannot be created, none is left.
    if (getChildByTag(kTagTotalBet)) removeChildByTag(kTagTotalBet, true);
    if (lm::Node* badge = GameAmountSprite::create(total, kTotalBetFont)) addChild(badge, 1, kTagTotalBet);
}

/*
 * Shows short banners made of a stretched bar with a text picture above it. The two betting
 * banners clear the node, animate in, and use a timer on the node to start their closing half.
 * That half finds the parts again by tag, and the bar's last action calls clear(). The waiting tip
 * has no second half: its whole course is queued on the bar and the text when they are made.
 */
#include "hall/components/WrcGameTip.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"

namespace {
// The wait tip ends after this long.
constexpr float kWaitShown = 3.0f;
}  // namespace

WrcGameTip* WrcGameTip::create() {
    auto* t = new WrcGameTip();
    if (!t->init()) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool WrcGameTip::init() {
    setName("WrcGameTip");
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

void WrcGameTip::clear() {
    // Also cancels the timer that would start a closing half, so a banner that replaces another is
    // not closed by the earlier one's timer.
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

lm::Node* WrcGameTip::addBar() {
    // The inner rectangle is the part that stretches, so the ends keep their shape when the bar is
    // widened to 800.
    lm::NineSlice* bar = lm::NineSlice::create("wrc_ts_03.png", lm::Rect(160, 10, 72, 66));
    if (!bar) return nullptr;
    bar->setPreferredSize(lm::Size(800, 86));
    bar->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    bar->setPosition(m_visible.width / 2, m_visible.height / 2);
    addChild(bar, 6, kTagBar);
    return bar;
}

lm::Node* WrcGameTip::addText(const char* frame, const lm::Vec2& at) {
    lm::Sprite* text = lm::Sprite::createWithFrameName(frame);
    if (!text) return nullptr;
    text->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    text->setPosition(at);
    addChild(text, 8, kTagText);
    return text;
}

void WrcGameTip::addTipBg() {
    // A still bar at a fifth of its height, 86 * 0.2 = 17.2. It has no timer and stays until
    // something calls clear().
    if (lm::Node* bar = addBar()) bar->setScale(1.0f, 0.2f);
}

void WrcGameTip::xzStartTip() {
    clear();
    const float w = m_visible.width, h = m_visible.height;
    if (lm::Node* bar = addBar()) {
        // The bar unfolds from a fifth of its height to full in 0.2 s while the text slides in
        // from the left edge.
        bar->setScale(1.0f, 0.2f);
        bar->startAction(lm::act::scaleTo(0.2f, 1.0f, 1.0f));
    }
    if (lm::Node* text = addText("wrc_ts_02.png", lm::Vec2(0, h / 2))) {
        text->setOpacity(80);
        text->startAction(lm::act::spawn(
            {lm::act::easeOut(lm::act::moveTo(0.3f, lm::Vec2(w / 2, h / 2)), 2), lm::act::fadeTo(0.3f, 255)}));
    }
    Audio::getInstance()->playEffect("wrc_start.ogg");
    startAction(lm::act::sequence({lm::act::delay(1.5f), lm::act::call([this] { xzStartTipOver(); })}));
}

void WrcGameTip::xzStartTipOver() {
    const float w = m_visible.width, h = m_visible.height;
    // The bar takes 0.2 + 0.2 = 0.4 s and the text 0.3 s, so the clear() at the bar's end does not
    // cut the text's exit short. Keep the bar's time the longer one when changing either.
    if (lm::Node* bar = getChildByTag(kTagBar))
        bar->startAction(lm::act::sequence(
            {lm::act::delay(0.2f), lm::act::scaleTo(0.2f, 1.0f, 0.f), lm::act::call([this] { clear(); })}));
    if (lm::Node* text = getChildByTag(kTagText))
        text->startAction(
            lm::act::spawn({lm::act::easeIn(lm::act::moveTo(0.3f, lm::Vec2(w, h / 2)), 2), lm::act::fadeTo(0.3f, 0)}));
}

void WrcGameTip::xzStopTip() {
    clear();
    const float w = m_visible.width, h = m_visible.height;
    // This banner fades in at full height instead of unfolding, and its text moves at an even pace
    // for 0.5 s.
    if (lm::Node* bar = addBar()) {
        bar->setOpacity(80);
        bar->startAction(lm::act::fadeTo(0.2f, 255));
    }
    if (lm::Node* text = addText("wrc_ts_01.png", lm::Vec2(0, h / 2)))
        text->startAction(lm::act::moveTo(0.5f, lm::Vec2(w / 2, h / 2)));
    Audio::getInstance()->playEffect("wrc_time_out.ogg");
    startAction(lm::act::sequence({lm::act::delay(1.8f), lm::act::call([this] { xzStopTipOver(); })}));
}

void WrcGameTip::xzStopTipOver() {
    const float w = m_visible.width, h = m_visible.height;
    // Again the bar ends last, after 0.4 + 0.2 = 0.6 s against 0.5 s for the text.
    if (lm::Node* bar = getChildByTag(kTagBar))
        bar->startAction(
            lm::act::sequence({lm::act::delay(0.4f), lm::act::fadeTo(0.2f, 0), lm::act::call([this] { clear(); })}));
    if (lm::Node* text = getChildByTag(kTagText))
        text->startAction(lm::act::spawn({lm::act::moveTo(0.5f, lm::Vec2(w, h / 2)), lm::act::fadeTo(0.5f, 0)}));
}

void WrcGameTip::waitTip() {
    // Laid over what is shown: nothing is cleared first, and the tip's own
    // ending runs on its own two parts.
    const float w = m_visible.width, h = m_visible.height;
    if (lm::NineSlice* bar = lm::NineSlice::create("game_play_loading_bg.png", lm::Rect(165, 0, 46, 82))) {
        bar->setPreferredSize(lm::Size(600, 82));
        bar->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        bar->setPosition(w / 2, h / 2);
        bar->setOpacity(100);
        addChild(bar, 6, kTagBar);
        // The bar runs 0.2 + 3.0 + 0.2 = 3.4 s and the text 0.3 + 2.7 + 0.3 = 3.3 s, so the text
        // has faded before clear(). That call empties the whole node, including a banner this tip
        // was laid over and its pending timer.
        bar->startAction(lm::act::sequence({lm::act::fadeTo(0.2f, 255), lm::act::delay(kWaitShown - 0.2f + 0.2f),
                                            lm::act::fadeTo(0.2f, 0), lm::act::call([this] { clear(); })}));
    }
    if (lm::Sprite* text = lm::Sprite::createWithFrameName("wrc_txt_14.png")) {
        text->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        text->setPosition(w / 2, h / 2);
        text->setOpacity(50);
        addChild(text, 8, kTagText);
        text->startAction(lm::act::sequence(
            {lm::act::fadeTo(0.3f, 255), lm::act::delay(kWaitShown - 0.3f), lm::act::fadeTo(0.3f, 0)}));
    }
}

/*
 * Plays a three-stage animation as a chain of timed actions: start drops the packet, animation1
 * bursts it, animation2 flies the coin away, and actionFinish tells the parent layer. Each stage
 * is launched by a callback at the end of the one before, so only start needs to be called from
 * outside. The stages last 0.3, 0.4 and 1.3 seconds, and kPlaySeconds must be kept equal to their
 * sum.
 */
#include "hall/popups/WrcHongBao.h"

#include "hall/logic/WrcGameLayer.h"
#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"

WrcHongBao* WrcHongBao::create() {
    auto* h = new WrcHongBao();
    if (!h->init()) {
        h->release();
        return nullptr;
    }
    h->autorelease();
    return h;
}

bool WrcHongBao::init() {
    setName("WrcHongBao");
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

lm::Sprite* WrcHongBao::piece(const char* frame, const lm::Vec2& anchor, const lm::Vec2& at, int z, int tag) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, lm::Size(60, 60));
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    addChild(s, z, tag);
    return s;
}

// The wait that leads to animation2 runs on this node itself, so removing the pieces would not end
// it. Stopping it here keeps an interrupted run from carrying on into the next.
void WrcHongBao::clear() {
    stopAllActions();
    removeAllChildren();
}

void WrcHongBao::start() {
    ++m_plays;
    clear();
    const float w = m_visible.width, h = m_visible.height;
    lm::Sprite* packet = piece("wrc_mj_4.png", lm::Vec2(0.5f, 0), lm::Vec2(w / 2, h / 2 + 140), 0, kTagPacket);
    packet->setScale(2);
    packet->setOpacity(0);
    // The drop, fade-in and shrink from double size share the same 0.2 seconds; a squash and
    // recovery of 0.05 each follow before the burst.
    packet->startAction(lm::act::sequence({lm::act::spawn({lm::act::moveTo(0.2f, lm::Vec2(w / 2, h / 2 - 72)),
                                                           lm::act::fadeIn(0.2f), lm::act::scaleTo(0.2f, 1)}),
                                           lm::act::scaleTo(0.05f, 1.1f, 0.9f), lm::act::scaleTo(0.05f, 1),
                                           lm::act::call([this] { animation1(); })}));
}

void WrcHongBao::animation1() {
    const float w = m_visible.width, h = m_visible.height;
    piece("wrc_mj_2.png", lm::Vec2(0, 0), lm::Vec2(w / 2 - 26, h / 2 - 6), 1)
        ->startAction(lm::act::spawn({lm::act::moveBy(0.4f, lm::Vec2(80, 40)), lm::act::fadeOut(0.4f)}));
    piece("wrc_mj_3.png", lm::Vec2(0, 0), lm::Vec2(w / 2 - 92, h / 2 + 10), 2)
        ->startAction(lm::act::spawn({lm::act::moveBy(0.4f, lm::Vec2(-75, 50)), lm::act::fadeOut(0.4f)}));
    // This piece moves for 0.6 seconds but is invisible after 0.4, when animation2 begins, so its
    // longer path does not delay the chain.
    piece("wrc_mj_1.png", lm::Vec2(1, 0), lm::Vec2(w / 2 + 23, h / 2 + 55), 3)
        ->startAction(lm::act::spawn({lm::act::moveBy(0.6f, lm::Vec2(-80, 100)), lm::act::fadeOut(0.4f)}));
    startAction(lm::act::sequence({lm::act::delay(0.4f), lm::act::call([this] { animation2(); })}));
}

void WrcHongBao::animation2() {
    const float w = m_visible.width, h = m_visible.height;
    if (lm::Node* packet = getChildByTag(kTagPacket)) packet->startAction(lm::act::fadeOut(0.3f));
    // The rise is relative, but the flight ends at the fixed point (288, 28) in this node's
    // coordinates, whatever the display size.
    piece("wrc_mj_3.png", lm::Vec2(0.5f, 0.5f), lm::Vec2(w / 2, h / 2 - 20), 1)
        ->startAction(lm::act::sequence({lm::act::moveBy(0.3f, lm::Vec2(0, 15)), lm::act::delay(0.1f),
                                         lm::act::easeOut(lm::act::moveTo(0.6f, lm::Vec2(288, 28)), 2),
                                         lm::act::delay(0.1f), lm::act::fadeOut(0.2f), lm::act::call([this] {
                                             // Not from inside the coin's own action, which clear() removes.
                                             scheduleOnce([this](float) { actionFinish(); }, 0, "finish");
                                         })}));
}

void WrcHongBao::actionFinish() {
    // The hall layer may start the next one at once: clear first.
    clear();
    if (m_parentLayer) m_parentLayer->hongBaoDisOK();
}

/*
 * Builds a popup that paints the stored trend as a grid of pictures and closes on its button or on
 * a touch released outside it. Opening either draws data already fetched or sends a request and
 * waits under a spinner; the reply comes back through refreshView, which draws the grid again. The
 * background must exist before the icons, because they are its children and are found through its
 * tag.
 */
#include "hall/popups/WrcHistoryLayer.h"

#include <vector>

#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "state/GameData.h"
#include "utils/MyGuiUtils.h"
#include "utils/WaitingLayer.h"

namespace {
const char kTimeOutKey[] = "history_time_out";
}  // namespace

WrcHistoryLayer* WrcHistoryLayer::create() {
    auto* l = new WrcHistoryLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool WrcHistoryLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcHistoryLayer");
    lm::TouchListener* swallow = lm::TouchListener::create();
    // Claiming every touch keeps it from the nodes beneath and is what lets the release arrive at
    // onTouchEnded.
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    m_visible = lm::Stage::instance().getDisplaySize();
    m_origin = lm::Vec2(0, 0);
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // Borrowed from the logic object and never released here; when it is null the panel opens with
    // no icons.
    m_data = logic ? logic->getGameHistoryData() : nullptr;
    if (m_data && !m_data->getGetDataFinished()) {
        logic->sendRequest(
            WrcGameMsg::sendGameHistoryMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
        WaitingLayer::getInstance()->display();
        schedule([this](float dt) { reqHistoryDataTimeOut(dt); }, kTimeOut, kTimeOutKey);
    }
    initBg();
    drawHistoryIcon();
    return true;
}

void WrcHistoryLayer::reqHistoryDataTimeOut(float) {
    // The timer repeats until its key is removed, so it is cancelled on its first firing. The road
    // stays as it was drawn.
    unschedule(kTimeOutKey);
    WaitingLayer::getInstance()->dismiss();
}

void WrcHistoryLayer::initBg() {
    lm::Sprite* bg = MyGuiUtils::spriteOr("wrc_jf_bg.png", lm::Size(480, 290));
    bg->setAnchorPoint(lm::Vec2(0, 0));
    bg->setPosition(0, 0);
    addChild(bg, 1, kTagBg);
    const lm::Size size = bg->getContentSize();
    setContentSize(size);
    // The anchor (middle of the right edge) does not move the layer: its corner stays put.
    setAnchorPoint(lm::Vec2(1, 0.5f));
    setAnchorIgnored(true);
    setPosition(m_visible.width / 2 - 55, m_visible.height / 2 - 95);
    MyGuiUtils::addMenu(
        bg, lm::Vec2(size.width / 2 - 222, size.height / 2), MyGuiUtils::spriteOr("wrc_jf_a5.png", lm::Size(40, 40)),
        MyGuiUtils::spriteOr("wrc_jf_a5.png", lm::Size(40, 40)), [this](lm::Object* s) { clickMenuCallBack(s); },
        kTagClose, lm::Vec2(0, 0.5f), 2);
}

void WrcHistoryLayer::drawHistoryIcon() {
    lm::Node* bg = getChildByTag(kTagBg);
    if (!bg || !m_data) return;
    // A second trend while open would draw over the first road.
    while (lm::Node* old = bg->getChildByTag(kTagIcon)) bg->removeChild(old, true);
    for (int c = 0; c < WrcHistoryData::kColumns; ++c)
        for (int r = 0; r < WrcHistoryData::kRows; ++r) {
            const int flag = m_data->roadAt(c, r);
            // Zero or less marks a cell with nothing to draw.
            if (flag <= 0) continue;
            // Columns run left to right and rows top to bottom, 41 apart: column 0, row 0 sits at
            // (55, 233) and column 9, row 5 at (424, 28). The icons share one tag, which is how
            // the loop above finds them all.
            MyGuiUtils::addImageWithFrameName(bg, getImgFileByViewFlag(flag), lm::Vec2(55 + 41 * c, 233 - 41 * r),
                                              lm::Vec2(0.5f, 0.5f), 2, kTagIcon);
        }
}

void WrcHistoryLayer::refreshView() {
    drawHistoryIcon();
    unschedule(kTimeOutKey);
    WaitingLayer::getInstance()->dismiss();
}

const char* WrcHistoryLayer::getImgFileByViewFlag(int flag) {
    switch (flag) {
        case 1:
            return "wrc_jf_a3.png";
        case 2:
            return "wrc_jf_a1.png";
        case 3:
            return "wrc_jf_a2.png";
        default:
            return "";
    }
}

void WrcHistoryLayer::clickMenuCallBack(lm::Object*) { dismiss(); }

// The bounding box is in the parent's coordinates, so the touch is converted to them before the
// test.
void WrcHistoryLayer::onTouchEnded(const lm::Touch& touch) {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    if (!getBoundingBox().containsPoint(p)) dismiss();
}

void WrcHistoryLayer::dismiss() {
    unschedule(kTimeOutKey);
    if (m_parentLayer) {
        // Copied to a local because the removal can destroy this layer, and the member with it.
        WrcGameLayer* parent = m_parentLayer;
        parent->cleanGameLayer(WrcGameLayer::kTagHistoryLayer);
        parent->removeChildByTag(WrcGameLayer::kTagHistoryLayer, true);
    } else {
        removeFromParent();
    }
}

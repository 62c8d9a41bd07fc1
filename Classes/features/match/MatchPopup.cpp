#include "features/match/MatchPopup.h"

#include "features/match/MatchRoomLayer.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

bool MatchPopup::initPanel(const std::string& name, const lm::Size& size, const std::string& bgFrame,
                           const lm::Rect& insets, int closeZ) {
    if (!lm::Layer::init()) return false;
    setName(name);
    const lm::Size visible = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) { onTouchEnded(t); });
    m_panel = lm::Node::create();
    m_panel->setContentSize(size);
    m_panel->setPosition((visible.width - size.width) / 2, (visible.height - size.height) / 2);
    addChild(m_panel, 0, kTagPanel);
    MyGuiUtils::add9ImageWithFrameName(m_panel, bgFrame, lm::Rect(0, 0, size.width, size.height), insets,
                                       lm::Vec2(0, 0), 1, -1);
    MyGuiUtils::addMenu(
        m_panel, lm::Vec2(size.width - 8, size.height - 6),
        MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
        lm::Sprite::createWithFrameName("dialog_close_2.png"), [this](lm::Object*) { close(); }, kTagClose,
        lm::Vec2(1, 1), closeZ);
    return true;
}

void MatchPopup::onTouchEnded(const lm::Touch& touch) {
    if (!m_panel || m_panel->hitTest(touch.getLocation())) return;
    close();
}

void MatchPopup::close() {
    if (m_closeAction) {
        std::function<void()> action = m_closeAction;
        action();
    } else if (m_parentLayer) {
        m_parentLayer->popRoomLayerStack(m_roomTag);
    }
    removeFromParentAndCleanup(true);
}

/*
 * Shows help pictures in a vertical scroll view, one set per tab. The tabs are plain sprites, not
 * menu items, so the layer's touch handler hit-tests them and calls initTopMenu, which marks the
 * tab and has initScrollView rebuild the content. Everything but the close cross hangs on m_panel,
 * so the panel must exist before a tab is chosen.
 */
#include "lobby/dialogs/HelpLayer.h"

#include "lm/ColorLayer.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/hub/LobbyLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kMiddle(0.5f, 0.5f);
}

HelpLayer* HelpLayer::create() {
    HelpLayer* layer = new HelpLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HelpLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("HelpLayer");
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) { onTouchEnded(t); });

    m_panel = MyGuiUtils::spriteOr("dialog_bg.png", lm::Size(720, 420));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    MyGuiUtils::addImageWithFrameName(m_panel, "help_title.png", lm::Vec2(panel.width / 2, panel.height - 20), kMiddle,
                                      3, -1);
    MyGuiUtils::addImageWithFrameName(m_panel, "help_top_menu.png", lm::Vec2(panel.width / 2, 328), kMiddle, 20, -1);
    MyGuiUtils::addCloseCross(
        this, m_panel->getPosition(), panel, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 20);
    const float xs[] = {63, 223, 383, 543};
    for (int i = 0; i < kTabs; ++i) {
        lm::Sprite* tab = MyGuiUtils::spriteOr("help_menu_" + std::to_string(i + 1) + ".png", lm::Size(150, 50));
        tab->setAnchorPoint(kMiddle);
        tab->setPosition(xs[i], 328);
        // Tabs sit at z 30, above the bar picture at z 20 that spans the same height.
        m_panel->addChild(tab, 30, kTagFirstTab + i);
    }
    initTopMenu(0);
    return true;
}

// An index out of range changes nothing; the check also keeps the picture array in initScrollView
// within its four entries.
void HelpLayer::initTopMenu(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    m_tab = tab;
    // The chosen tab's sprite is hidden, so the bar beneath shows in its place; the other three
    // stay visible.
    for (int i = 0; i < kTabs; ++i)
        if (lm::Node* image = m_panel->getChildByTag(kTagFirstTab + i)) image->setVisible(i != tab);
    initScrollView(tab);
}

void HelpLayer::initScrollView(int tab) {
    // The old view goes first, so only one child carries kTagScroll.
    m_panel->removeChildByTag(kTagScroll, true);
    lm::Node* content = lm::Node::create();
    const char* pictures[] = {"setting_help_0.jpg", "setting_help_1.png", "setting_help_2.png", "setting_help_3.png"};
    lm::Sprite* top = MyGuiUtils::spriteOr(pictures[tab], lm::Size(kViewWidth, 600));
    float height = top->getContentSize().height;
    // The last tab stacks two pictures. With heights 600 and 400 the content is 1000 high, the
    // first hangs from y 1000 and the second from y 400.
    lm::Sprite* below = tab == 3 ? MyGuiUtils::spriteOr("setting_help_4.png", lm::Size(kViewWidth, 400)) : nullptr;
    if (below) height += below->getContentSize().height;
    content->setContentSize(lm::Size(kViewWidth, height));
    top->setAnchorPoint(lm::Vec2(0, 1));
    top->setPosition(0, height);
    content->addChild(top, 0, 1);
    if (below) {
        below->setAnchorPoint(lm::Vec2(0, 1));
        below->setPosition(0, height - top->getContentSize().height);
        content->addChild(below, 0, 2);
    }
    lm::ScrollView* view = lm::ScrollView::create(lm::Size(kViewWidth, kViewHeight), content);
    view->setDirection(lm::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    view->setPosition((m_panel->getContentSize().width - kViewWidth) / 2, 10);
    m_panel->addChild(view, 10, kTagScroll);
    // Starts at the top of the content: for a height of 1000 the offset is 313 - 1000 = -687.
    view->setContentOffset(lm::Vec2(0, kViewHeight - height));
}

void HelpLayer::onTouchEnded(const lm::Touch& touch) {
    // The tabs' boxes are in panel coordinates, so the touch is converted first. A hidden tab
    // still matches, so tapping the current one rebuilds its view, scrolled back to the top.
    const lm::Vec2 p = m_panel->toLocal(touch.getLocation());
    for (int i = 0; i < kTabs; ++i) {
        lm::Node* image = m_panel->getChildByTag(kTagFirstTab + i);
        if (image && image->getBoundingBox().containsPoint(p)) {
            initTopMenu(i);
            return;
        }
    }
}

void HelpLayer::menuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (item && item->getTag() == kTagClose) dismiss();
}

void HelpLayer::dismiss() { LobbyLayer::closeDialog(this, false); }

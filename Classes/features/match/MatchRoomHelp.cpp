/*
 * Builds a pop-up that shows one rules picture inside a vertical scroll view. The panel comes
 * first, then the background and the scroll view are added to it, and the view's container takes
 * its height from the picture, so the picture must be loaded before the view is sized.
 */
#include "features/match/MatchRoomHelp.h"

#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "utils/MyGuiUtils.h"

MatchRoomHelp* MatchRoomHelp::create(const std::string& name) {
    MatchRoomHelp* h = new MatchRoomHelp();
    if (!h->initHelp(name)) {
        h->release();
        return nullptr;
    }
    h->autorelease();
    return h;
}

bool MatchRoomHelp::initHelp(const std::string& name) {
    if (!initPanel(name, lm::Size(610, 436), "com_dialog_bg.png", lm::Rect(16, 16, 48, 48), 5)) return false;
    MyGuiUtils::addImageWithFrameName(getPanel(), "game_match_help1.png", lm::Vec2(305, 350), lm::Vec2(0.5f, 0), 5, -1);
    initContent();
    return true;
}

void MatchRoomHelp::initContent() {
    lm::Node* panel = getPanel();
    MyGuiUtils::add9ImageWithFrameName(panel, "rank_content_bg.png", lm::Rect(305, 22, 572, 324),
                                       lm::Rect(40, 2, 32, 11), lm::Vec2(0.5f, 0), 5, -1);
    lm::Sprite* rules = lm::Sprite::create("game_match_help.png");
    // A missing picture is replaced by an empty sprite, because the lines below use it unchecked.
    if (!rules) rules = lm::Sprite::create();
    rules->setAnchorPoint(lm::Vec2(0, 0));
    rules->setPosition(0, 0);
    // This height also sets the starting offset: a picture 900 high in the 318 window gives 318 -
    // 900 = -582, which shifts the container down until the tops meet.
    const float height = rules->getContentSize().height;
    lm::ScrollView* view = lm::ScrollView::create(lm::Size(kViewWidth, kViewHeight));
    view->setDirection(lm::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    view->setAnchorPoint(lm::Vec2(0, 0));
    view->setContainerSize(lm::Size(kViewWidth, height));
    view->getContainer()->addChild(rules, 0, 1);
    // The picture's top edge at the window's top edge.
    view->setContentOffset(lm::Vec2(0, kViewHeight - height), false);
    view->setPosition(45, 25);
    panel->addChild(view, 10, kTagScroll);
}

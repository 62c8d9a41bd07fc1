/*
 * Supplies table dialogs with their frame, tab hit-testing and table. No state is kept: a dialog
 * stores the tag from touchedTag when a touch begins and gives it to endedTab when it ends. Tabs
 * and table are found by tag among the body's children.
 */
#include "lobby/dialogs/DialogPages.h"

#include "lm/Sprite.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "utils/MyGuiUtils.h"

lm::Node* DialogPages::addShell(lm::Node* layer, const lm::Size& visible, int bodyTag, int closeTag, int closeZ,
                                const char* title, int titleTag, Press onClose) {
    const lm::Vec2 centre(visible.width / 2, visible.height / 2);
    const lm::Vec2 middle(0.5f, 0.5f);
    lm::Node* body = MyGuiUtils::addHalfImageBg(layer, "dialog_bg.png", centre, middle, 0, bodyTag);
    if (!body) body = MyGuiUtils::addSpriteOr(layer, "", centre, middle, 0, bodyTag, lm::Size(800, 440));
    MyGuiUtils::addCloseCross(layer, body->getPosition(), body->getContentSize(), std::move(onClose), closeTag, closeZ);
    MyGuiUtils::addSpriteOr(body, title, lm::Vec2(384, 404), middle, 10, titleTag, lm::Size(200, 40));
    return body;
}

// No early exit: where children overlap, the later one in the list wins.
int DialogPages::touchedTag(const lm::Node* body, const lm::Touch& touch, int lo, int hi, int previous) {
    for (const lm::Node* child : body->getChildren()) {
        const int tag = child->getTag();
        if (tag < lo || tag > hi) continue;
        const lm::Size s = child->getContentSize();
        // The touch is converted to the child's own space, hence a rectangle starting at 0, 0.
        if (lm::Rect(0, 0, s.width, s.height).containsPoint(child->toLocal(touch.getLocation()))) previous = tag;
    }
    return previous;
}

int DialogPages::endedTab(const lm::Node* body, const lm::Touch& touch, const int* tabs, int n, int touchedTag) {
    const lm::Vec2 p = body->toLocal(touch.getLocation());
    for (int k = 0; k < n; ++k) {
        const lm::Node* tab = body->getChildByTag(tabs[k]);
        // A touch begun on one tab and released on another matches neither, giving -1.
        if (tab && tab->getBoundingBox().containsPoint(p) && tabs[k] == touchedTag) return k;
    }
    return -1;
}

lm::TableView* DialogPages::reloadTable(lm::Node* body, lm::TableSource* source, lm::TableWatcher* watcher,
                                        float shadeWidth, float tableWidth, int tag, int z, float upperY) {
    // An existing table is only reloaded; source, watcher and sizes count on the first call alone.
    lm::TableView* table = dynamic_cast<lm::TableView*>(body->getChildByTag(tag));
    if (!table) {
        lm::Sprite* shade = lm::Sprite::createWithFrameName("tableview_by.png");
        // The shade is created here just to be measured; shadeWidth serves when its frame is
        // absent.
        const float width = tableWidth > 0 ? tableWidth : shade ? shade->getContentSize().width : shadeWidth;
        table = MyGuiUtils::addBorderedTable(body, source, watcher, 34, 16, upperY, lm::Size(shadeWidth, 10), width, z,
                                             tag);
    }
    table->reloadData();
    return table;
}

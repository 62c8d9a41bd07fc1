/*
 * Builds nine hidden gift buttons once, tagged by view, and afterwards only moves, shows or hides
 * them as the seats change. A press turns the sender's tag back into a view and the view into a
 * user id, which goes to the game layer's present chooser. The parent layer has to be set before
 * refreashMenuPosition runs, or buttons are shown without being placed.
 */
#include "features/player/CGamePlayerGiftMenu.h"

#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/MyGuiUtils.h"

CGamePlayerGiftMenu* CGamePlayerGiftMenu::create() {
    auto* n = new CGamePlayerGiftMenu();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool CGamePlayerGiftMenu::init() {
    if (!lm::Node::init()) return false;
    setName("CGamePlayerGiftMenu");
    m_menu = lm::Menu::create();
    for (int v = 0; v < kViews; ++v) {
        lm::MenuItem* item = lm::SpriteItem::create(MyGuiUtils::spriteOr("game_gift_menu.png", lm::Size(40, 40)),
                                                    lm::Sprite::createWithFrameName("game_gift_menu.png"),
                                                    [this](lm::Object* sender) { requestPlayerGift(sender); });
        item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        item->setVisible(false);
        // The tag carries the view: 10 for view 0, 18 for view 8. requestPlayerGift subtracts the
        // same base.
        m_menu->addChild(item, 0, kItemTag0 + v);
        m_items[v] = item;
    }
    m_menu->setPosition(0, 0);
    addChild(m_menu);
    return true;
}

lm::MenuItem* CGamePlayerGiftMenu::getItem(int view) const {
    return view >= 0 && view < kViews ? m_items[view] : nullptr;
}

// With 6 seats views 4 and 5 are on the right, with 9 seats views 5 to 8. Any other seat count
// than 5, 6 or 9 puts every view on the left.
bool CGamePlayerGiftMenu::isRightSeat(int view, int seatCount) {
    if (seatCount == 5) return view > 2;
    if (seatCount == 6) return view > 3;
    if (seatCount == 9) return view > 4;
    return false;
}

void CGamePlayerGiftMenu::refreashMenuPosition() {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // This hides the menu as a whole while the local player is not seated; the loop below still
    // keeps each button's own flag up to date.
    m_menu->setVisible(logic->isMeOnDesk());
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    const int count = logic->getMaxPlayerNum();
    for (int v = 1; v < kViews; ++v) {
        if (v >= count) {
            m_items[v]->setVisible(false);
            continue;
        }
        const bool seated = logic->isViewIDOnDesk(v);
        m_items[v]->setVisible(seated);
        if (!seated || !seats) continue;
        const lm::Vec2 p = seats->getPlayerPos(v);
        // The button goes towards the middle of the table: at six seats a seat at x 500 gets it at
        // 459 in view 4, but at 541 in view 3.
        m_items[v]->setPosition(p.x + (isRightSeat(v, count) ? -kOffset : kOffset), p.y);
    }
}

void CGamePlayerGiftMenu::setMenuVisible(int view, bool visible) {
    if (view >= 0 && view < kViews && view < DravoGameLogic::getInstance()->getMaxPlayerNum())
        m_items[view]->setVisible(visible);
}

void CGamePlayerGiftMenu::clean() {
    for (lm::MenuItem* item : m_items) item->setVisible(false);
}

void CGamePlayerGiftMenu::requestPlayerGift(lm::Object* item) {
    if (GameData::getInstance()->getNewHandTeach() || !m_parentLayer) return;
    auto* node = dynamic_cast<lm::Node*>(item);
    if (!node) return;
    const int32_t userId = DravoGameLogic::getInstance()->getUserIdByViewId(node->getTag() - kItemTag0);
    if (userId != 0) m_parentLayer->displayPresentSelect(userId, false);
}

/*
 * Draws the sit-down controls in the lower right corner and turns a tap into a request or an offer
 * to buy gold. The status decides what is drawn, and it is read only at the moment of the call:
 * set it before setWaitPlayer() and displayWaitingSit(), and call them again after a change. The
 * pictures and counters are found by tag, which is how a redraw replaces the old ones and how the
 * button and the spinner are kept from being added twice.
 */
#include "table/components/GameDeskSitDown.h"

#include <algorithm>
#include <string>

#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "state/NormalRoomInfo.h"
#include "table/logic/CGameTableLink.h"
#include "utils/MyGuiUtils.h"

namespace {

// Centres the picture on pos, so callers find its right edge at x plus half its width.
lm::Sprite* pic(const char* frame, int tag, const lm::Vec2& pos, lm::Node* parent) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, lm::Size(60, 24));
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    s->setPosition(pos);
    parent->addChild(s, 5, tag);
    return s;
}

// The atlas begins at '0' with cells of 12 by 16; setWaitPlayer() passes only 0 to 99, so no minus
// sign is ever asked of it.
lm::AtlasLabel* count(int n) {
    return lm::AtlasLabel::create(std::to_string(n), "fonts/game_sit_wait_num.png", 12, 16, '0');
}

}  // namespace

GameDeskSitDown* GameDeskSitDown::create() {
    auto* s = new GameDeskSitDown();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool GameDeskSitDown::init() {
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

void GameDeskSitDown::displayMenu() {
    // A button built earlier is only shown again, which keeps a single menu under this tag until
    // clear() removes it.
    if (lm::Node* old = getChildByTag(kTagMenu)) {
        old->setVisible(true);
        return;
    }
    lm::MenuItem* b = lm::SpriteItem::create(MyGuiUtils::spriteOr("menubg4a.png", lm::Size(150, 52)),
                                             MyGuiUtils::spriteOr("menubg4b.png", lm::Size(150, 52)),
                                             [this](lm::Object*) { menuSitDown(); });
    lm::Sprite* label = MyGuiUtils::spriteOr("menu_sitdown.png", lm::Size(80, 24));
    label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    label->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(label, 5);
    b->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    b->setPosition(m_visible.width - 88, 33);
    lm::Menu* menu = lm::Menu::create({b});
    menu->setPosition(0, 0);
    addChild(menu, 5, kTagMenu);
}

void GameDeskSitDown::menuSitDown() {
    const long long gold = CGameTableLink::getMyGameInfo().gold;
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    // Without a current room the minimum is 0. With a minimum of 1000, gold of exactly 1000 sends
    // the request and 999 opens the dialog.
    const long long minimum = room ? room->getEg() : 0;
    if (gold >= minimum) {
        CGameTableLink::sendSitDownMsg();
        return;
    }
    CGameTableLink::showDialog(ResourceLoader::getInstance()->getStringByKey("notice_join_tips3"),
                               [this] { menuSitDownCharge(); });
}

void GameDeskSitDown::menuSitDownCharge() {
    // The dialog that led here is closed before the purchase layer opens.
    CGameTableLink::dismissDialog();
    CGameTableLink::callLayer(CGameTableLink::kQuickBuyGold, 0);
}

void GameDeskSitDown::setWaitPlayer(int n) {
    n = std::max(0, std::min(n, 99));  // a negative count from the server reads 0
    // The set of pictures differs by case, so all six tags are cleared first; the button and the
    // spinner have other tags and stay.
    for (int t : {kTagSitFrame, kTagAuto, kTagLine, kTagLineCount, kTagWait, kTagWaitCount}) removeChildByTag(t);
    const float W = m_visible.width;
    // A queue of 0 or 1 shows a looker-on just the sit-down picture. With 3 waiting the
    // automatic-seat picture and the line count appear, and a user already on the list gets these
    // for any n, plus a second counter.
    if (n <= 1 && getStatus() != SIT_WAITING) {
        pic("menu_sitdown.png", kTagSitFrame, lm::Vec2(W - 88, 33), this);
        return;
    }
    pic("game_sit_auto.png", kTagAuto, lm::Vec2(W - 88, 33), this);
    lm::Sprite* line = pic("game_sit_wait_p1.png", kTagLine, lm::Vec2(W - 176, 22), this);
    lm::AtlasLabel* c = count(n);
    c->setAnchorPoint(lm::Vec2(0, 0.5f));
    // Starts the number 2 to the right of the picture: at a width of 800 and a picture 60 wide,
    // 624 + 30 + 2 = 656.
    c->setPosition(line->getPositionX() + line->getContentSize().width / 2 + 2, 22);
    addChild(c, 5, kTagLineCount);
    if (getStatus() == SIT_WAITING) {
        lm::Sprite* wait = pic("game_sit_wait.png", kTagWait, lm::Vec2(W - 60, 22), this);
        lm::AtlasLabel* w = count(n);
        w->setAnchorPoint(lm::Vec2(0, 0.5f));
        w->setPosition(wait->getPositionX() + wait->getContentSize().width / 2 + 2, 22);
        addChild(w, 5, kTagWaitCount);
    }
}

void GameDeskSitDown::displayWaitingSit() {
    // The tag check lets this be called repeatedly without stacking spinners.
    if (getStatus() != SIT_WAITING || getChildByTag(kTagSpinner)) return;
    lm::Sprite* s = pic("game_loading_circle.png", kTagSpinner, lm::Vec2(m_visible.width - 38, 22), this);
    s->startAction(lm::act::forever(lm::act::rotateBy(1.f, 360)));
}

void GameDeskSitDown::clear() { removeAllChildren(); }

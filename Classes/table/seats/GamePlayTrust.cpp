/*
 * Builds the full-screen overlay from a backdrop and a one-button menu, and turns a press into a
 * trust-cancel request. Touches are blocked before any art is added. A press only sends the
 * request through DravoGameLogic; the overlay stays up until dismiss takes it off its parent. Art
 * that fails to load does not fail creation, because init takes no result from the two builders.
 */
#include "table/seats/GamePlayTrust.h"

#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

GamePlayTrust* GamePlayTrust::create() {
    auto* t = new GamePlayTrust();
    if (!t->init()) {
        // Deleted directly, since a failed object has not been handed to autorelease yet.
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool GamePlayTrust::init() {
    if (!lm::Layer::init()) return false;
    SceneOverlay::swallowTouches(this);
    initBg();
    initMenu();
    return true;
}

void GamePlayTrust::initBg() {
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    setContentSize(vs);
    setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // A full-screen layer stays at the origin whatever its anchor.
    setAnchorIgnored(true);
    setPosition(0, 0);
    if (lm::NineSlice* bar = lm::NineSlice::create("game_play_loading_bg.png", lm::Rect(165, 0, 46, 82))) {
        bar->setPreferredSize(lm::Size(800, 82));
        bar->setAnchorPoint(lm::Vec2(0, 0));
        bar->setPosition(0, 0);
        addChild(bar, 1);
    }
    lm::Sprite* beauty = MyGuiUtils::spriteOr("lob_beauty.png", lm::Size(0, 0));
    // The card is placed relative to this sprite, so without it the card is skipped too.
    if (!beauty) return;
    beauty->setFlippedX(true);
    beauty->setAnchorPoint(lm::Vec2(1, 0));
    beauty->setPosition(vs.width - 10, -75);
    addChild(beauty, 2);
    if (lm::Sprite* card = MyGuiUtils::spriteOr("lob_mm_card.png", lm::Size(0, 0))) {
        card->setAnchorPoint(lm::Vec2(0, 0));
        card->setRotation(30);
        // On a display 1280 wide the sprite sits at x 1270, so the card lands at x 1270 - 194 - 77
        // = 999 and y -75 + 350 = 275.
        card->setPosition(beauty->getPositionX() - 194 - 77, beauty->getPositionY() + 350);
        addChild(card, 1);
    }
}

void GamePlayTrust::initMenu() {
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    lm::Sprite* normal = MyGuiUtils::spriteOr("com_btn2_1.png", lm::Size(0, 0));
    lm::Sprite* pressed = lm::Sprite::createWithFrameName("com_btn2_2.png");
    lm::SpriteItem* item = lm::SpriteItem::create(normal, pressed, [this](lm::Object*) { menuComBack(); });
    if (!item) return;
    item->setAnchorPoint(lm::Vec2(0.5f, 0));
    item->setPosition(vs.width / 2, 10);
    if (lm::Sprite* caption = MyGuiUtils::spriteOr("game_trust_comeback.png", lm::Size(0, 0))) {
        caption->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        // The caption is a child of the item, so half the item's own size centres it.
        caption->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(caption, 1);
    }
    lm::Menu* menu = lm::Menu::create({item});
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, 2, kTagMenu);
}

void GamePlayTrust::menuComBack() {
    // The key is read at the press, not when the overlay is built.
    const std::string key = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    DravoGameLogic::getInstance()->sendRequest(DravoGameMsg::sendGameTrustCancleMsg(key));
}

void GamePlayTrust::dismiss() { removeFromParent(); }

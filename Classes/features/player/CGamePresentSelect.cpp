/*
 * Builds a centred row of five present buttons with their prices and sends the tapped one to a
 * single recipient. init() copies the prices from the table logic first, because the price labels
 * and the later gold check both read that copy. A tap arrives as a button tag, which
 * menuSendPresent() turns back into a present number before it either posts the request and closes
 * or shows a toast. The parent layer has to be set after create(), as a tap does nothing without
 * it.
 */
#include "features/player/CGamePresentSelect.h"

#include <cstdio>
#include <string>

#include "core/ResourceLoader.h"
#include "features/player/CGamePresentSend.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kMiddle(0.5f, 0.5f);
// The row is symmetric in the 628 wide panel: column(0) is 88 and column(4) is 88 + 452 = 540,
// which leaves 88 on the right as well.
float column(int i) { return 88 + 113.f * i; }
}  // namespace

CGamePresentSelect* CGamePresentSelect::create(int userId, uint8_t addFriend) {
    auto* l = new CGamePresentSelect(userId, addFriend);
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool CGamePresentSelect::init() {
    if (!lm::Layer::init()) return false;
    setName("CGamePresentSelect");
    setContentSize(lm::Size(kWidth, kHeight));
    const lm::Size screen = lm::Stage::instance().getDisplaySize();
    setPosition((screen.width - kWidth) / 2, (screen.height - kHeight) / 2);
    // A touch strictly outside the box closes the chooser; one exactly on an edge still counts as
    // inside.
    SceneOverlay::swallowTouches(this, [this](const lm::Touch& t) {
        const lm::Rect box = getBoundingBox();
        const lm::Vec2 p = t.getLocation();
        if (p.x < box.origin.x || p.x > box.origin.x + box.size.width || p.y < box.origin.y ||
            p.y > box.origin.y + box.size.height)
            close();
    });
    // Has to run before initPresent(), which prints m_prices; otherwise every label would read 0.
    initGiftGold();
    initBg();
    initMenu();
    initPresent();
    return true;
}

void CGamePresentSelect::initGiftGold() {
    const GameGiftConfig& config = DravoGameLogic::getInstance()->getGameGiftConfig();
    for (int i = 0; i < 5; ++i) m_prices[i] = config.prices[i];
}

void CGamePresentSelect::initBg() {
    MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                       lm::Rect(16, 16, 48, 48), lm::Vec2(0, 0), 1, -1);
    MyGuiUtils::addImageWithFrameName(this, "lob_gift_title.png", lm::Vec2(kWidth / 2, 160), kMiddle, 5, -1);
}

void CGamePresentSelect::initMenu() {
    lm::Menu* menu = lm::Menu::create();
    for (int i = 0; i < 5; ++i) {
        lm::MenuItem* b =
            lm::SpriteItem::create(MyGuiUtils::spriteOr("game_play_friend_iconbg_a.png", lm::Size(100, 100)),
                                   lm::Sprite::createWithFrameName("game_play_friend_iconbg_b.png"),
                                   [this](lm::Object* sender) { menuSendPresent(sender); });
        b->setAnchorPoint(kMiddle);
        b->setPosition(column(i), 106);
        // The tag is the only link from a button to its present: index 0 gets tag 10, index 4 gets
        // tag 14.
        menu->addChild(b, 0, kButtonTag0 + i);
    }
    menu->setPosition(0, 0);
    addChild(menu, 2);
}

void CGamePresentSelect::initPresent() {
    char name[32];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "profile_gift_%d.png", i);
        MyGuiUtils::addImageWithFrameName(this, name, lm::Vec2(column(i), 106), kMiddle, 5, -1);
        // The gold icon and the price, centred together.
        lm::Node* price = lm::Node::create();
        lm::Sprite* icon = MyGuiUtils::spriteOr("lob_gold_icon.png", lm::Size(24, 24));
        icon->setAnchorPoint(lm::Vec2(0, 0.5f));
        price->addChild(icon);
        const float iconWidth = icon->getContentSize().width;
        lm::AtlasLabel* digits =
            MyGuiUtils::addLabelAtlas(price, std::to_string(m_prices[i]), "fonts/game_number_playergold.png", 9, 14,
                                      '0', lm::Vec2(iconWidth, 0), lm::Vec2(0, 0.5f), 1, 1);
        // Icon and digits form one block, moved left by half its width to centre it under the
        // button. With a 24 wide icon and 36 wide digits the block starts 30 left of the column.
        // Without digits the icon alone is centred.
        const float width = iconWidth + (digits ? digits->getContentSize().width : 0);
        price->setPosition(column(i) - width / 2, 28);
        addChild(price, 5, kPriceTag0 + i);
    }
}

void CGamePresentSelect::menuSendPresent(lm::Object* button) {
    auto* node = dynamic_cast<lm::Node*>(button);
    if (!node || !m_parentLayer) return;
    // Undoes the tagging of initMenu() and shifts to numbers from 1: tag 10 gives present 1, tag
    // 14 gives present 5.
    const int present = node->getTag() - (kButtonTag0 - 1);
    if (present < 1 || present > 5) return;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // Gold has to exceed the price: at a price of 100, a player with 101 may send and one with
    // exactly 100 gets the toast, with the chooser left open.
    if (logic->getMyGameInfo().gold > m_prices[present - 1]) {
        // Cleared before the request goes out, so that the flight of this present does not raise
        // the price toast kept for quick presents.
        if (auto* send = dynamic_cast<CGamePresentSend*>(m_parentLayer->getChildByTag(CGamePresentSend::kTag)))
            send->setMyQuickSend(false);
        logic->sendRequest(DravoGameMsg::sendPresentMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey(),
                                                        logic->getMyUserId(), m_sendUserId, present, m_addFriend != 0));
        // Comes last because it takes this layer off its parent; no member is touched afterwards.
        close();
    } else {
        m_parentLayer->displayToast(ResourceLoader::getInstance()->getStringByKey("game_present_lack_gold"), 20);
    }
}

void CGamePresentSelect::close() {
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kTag);
    removeFromParentAndCleanup(true);
}

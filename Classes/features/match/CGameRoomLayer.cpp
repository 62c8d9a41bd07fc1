#include "features/match/CGameRoomLayer.h"

#include <cstdio>

#include "core/ResourceLoader.h"
#include "features/match/CGameRoomView.h"
#include "lm/BitmapLabel.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "net/DataStatistics.h"
#include "state/GameData.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// The table's own gold: what the table server last said.
int64_t tableGold() { return DravoGameLogic::getInstance()->getMyGameInfo().gold; }

lm::MenuItem* invisibleItem(const lm::Size& size, const lm::Vec2& pos, int data, std::function<void(int)> press) {
    lm::Sprite* area = lm::Sprite::create();
    area->setContentSize(size);
    lm::SpriteItem* item = lm::SpriteItem::create(area, nullptr, [press, data](lm::Object*) { press(data); });
    item->setAnchorPoint(kMiddle);
    item->setPosition(pos);
    item->setTag(data);
    return item;
}

}  // namespace

CGameRoomLayer* CGameRoomLayer::create(DravoGameLayer* layer, int gameId, bool loginFinished) {
    CGameRoomLayer* r = new CGameRoomLayer(layer, gameId, loginFinished);
    if (!r->initRoom()) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

bool CGameRoomLayer::initRoom() {
    if (!lm::Layer::init()) return false;
    setName("CGameRoomLayer");
    const lm::Size visible = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this);
    lm::Sprite* bg = MyGuiUtils::spriteOr("game_play_fj_bg.png", lm::Size(740, 380));
    const lm::Size size = bg->getContentSize();
    setContentSize(size);
    setPosition((visible.width - size.width) / 2, (visible.height - size.height) / 2);
    bg->setAnchorPoint(kBottomLeft);
    addChild(bg, 1);
    m_light = MyGuiUtils::addSpriteOr(this, "game_play_fj_light.png", lm::Vec2(102, 276), lm::Vec2(0.5f, 0), 3,
                                      kTagLight, lm::Size(110, 20));
    std::vector<lm::MenuItem*> levels;
    for (int k = 1; k <= 3; ++k) {
        char frame[40];
        std::snprintf(frame, sizeof frame, "game_play_fj_chang_%d.png", k);
        MyGuiUtils::addSpriteOr(this, frame, lm::Vec2(110.f * k - 8, 323), kMiddle, 4, -1, lm::Size(80, 30));
        levels.push_back(
            invisibleItem(lm::Size(110, 70), lm::Vec2(110.f * k - 8, 323), k - 1, [this](int l) { pressLevel(l); }));
    }
    lm::Menu* levelMenu = lm::Menu::createWithItems(levels);
    levelMenu->setPosition(0, 0);
    addChild(levelMenu, 5, 10);
    const char* sizeFrames[2] = {"game_play_fj_6renzhuo.png", "game_play_fj_9renzhuo.png"};
    const float sizeY[2] = {204, 108};
    std::vector<lm::MenuItem*> sizes;
    for (int s = 0; s < 2; ++s) {
        m_sizeLight[s] =
            MyGuiUtils::addSpriteOr(this, sizeFrames[s], lm::Vec2(667, sizeY[s]), kMiddle, 6, -1, lm::Size(110, 90));
        m_sizeLight[s]->setVisible(false);
        sizes.push_back(invisibleItem(m_sizeLight[s]->getContentSize(), lm::Vec2(667, sizeY[s]), s,
                                      [this](int p) { pressPlayPeople(p); }));
    }
    lm::Menu* sizeMenu = lm::Menu::createWithItems(sizes);
    sizeMenu->setPosition(0, 0);
    addChild(sizeMenu, 5, 11);
    const int64_t gold = m_loginFinished ? tableGold() : UserData::getInstance()->getGold();
    MyGuiUtils::addLabelBMFont(this, StringFormat::intsert(gold, 3, ","), "fonts/game_play_fj_number_a.fnt",
                               lm::Vec2(450, 307), kMiddleLeft, 2, kTagGold);
    lm::MenuItem* charge =
        MyGuiUtils::addMenuItemSprite("game_play_fj_chongzhi_a.png", "game_play_fj_chongzhi_b.png", "", kMiddle,
                                      lm::Vec2(607, 307), [this](lm::Object*) { chargeGold(); });
    lm::SpriteItem* close = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
                                                   lm::Sprite::createWithFrameName("dialog_close_2.png"),
                                                   [this](lm::Object*) { menuClose(); });
    close->setAnchorPoint(kMiddle);
    close->setPosition(691, 326);
    close->setTag(2);
    lm::Menu* buttons = charge ? lm::Menu::create({charge, close}) : lm::Menu::create({close});
    if (charge) charge->setTag(1);
    buttons->setPosition(0, 0);
    addChild(buttons, 5, 12);
    for (int i = 0; i < kTiles; ++i) {
        CGameRoomView* tile = CGameRoomView::create(i);
        if (!tile) return false;
        tile->setParentLayer(this);
        tile->setAnchorPoint(kBottomLeft);
        tile->setVisible(false);
        addChild(tile, 2, 20 + i);
        m_tiles[static_cast<size_t>(i)] = tile;
    }
    display();
    return true;
}

void CGameRoomLayer::display() {
    int size = 0;
    int level = 0;
    if (const NormalRoomInfo* room = GameData::getInstance()->getNormalRoomInfoByGameId(m_gameId)) {
        size = room->getPeople() == 9 ? 1 : 0;
        level = room->getLevel() > 0 ? room->getLevel() - 1 : 0;
    }
    if (size != m_people || level != m_level) changePeople_Level(size, level);
}

void CGameRoomLayer::changePeople_Level(int size, int level) {
    for (CGameRoomView* t : m_tiles) t->setVisible(false);
    setPeopleType(size);
    setRoomLevel(level);
    GameData* game = GameData::getInstance();
    const int n = game->getNormalRoomNum(size, level);
    // A group keeps up to eight rooms; the pop-up has three tiles and shows the first three.
    const int shown = n < kTiles ? n : kTiles;
    setRoomViewNum(shown);
    for (int i = 0; i < shown; ++i) {
        m_tiles[static_cast<size_t>(i)]->setInfo(game->getNormalRoomInfoByIndx(size, level, i));
        m_tiles[static_cast<size_t>(i)]->setVisible(true);
    }
    if (n > 0) {
        removeChildByTag(kTagNoRoom, true);
    } else if (!getChildByTag(kTagNoRoom)) {
        MyGuiUtils::addLabel(this, lm::Vec2(getContentSize().width / 2, 164), text("game_room_closed"), 24,
                             lm::Color3(255, 255, 255), kMiddle, kTagNoRoom, 2);
    }
}

void CGameRoomLayer::setPeopleType(int size) {
    m_people = size;
    m_sizeLight[0]->setVisible(size == 0);
    m_sizeLight[1]->setVisible(size == 1);
    UserData::getInstance()->setEnterRoomType(size);
}

void CGameRoomLayer::setRoomLevel(int level) {
    m_level = level;
    m_light->setPosition(102 + 110.f * level, 276);
}

void CGameRoomLayer::setRoomViewNum(int n) {
    static const float kX[3][3] = {{238, 0, 0}, {102, 354, 0}, {32, 229, 424}};
    if (n < 1 || n > kTiles) return;
    for (int i = 0; i < n; ++i) m_tiles[static_cast<size_t>(i)]->setPosition(kX[n - 1][i], 32);
}

void CGameRoomLayer::pressLevel(int level) {
    if (level != m_level) changePeople_Level(m_people, level);
    UserData::getInstance()->setEnterRoom(level);
}

void CGameRoomLayer::pressPlayPeople(int size) {
    if (size == m_people) return;
    if (!GameData::getInstance()->isPeopeTypeClose(size)) {
        changePeople_Level(size, m_level);
        ComToastText::getInstance()->display(text(size == 1 ? "game_change_9_room" : "game_change_6_room"), 22);
    } else {
        ComToastText::getInstance()->display(text(size == 1 ? "game_9_room_closed" : "game_6_room_closed"), 22);
    }
}

void CGameRoomLayer::refreashMyGold() {
    if (auto* gold = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagGold)))
        gold->setString(StringFormat::intsert(tableGold(), 3, ","));
}

void CGameRoomLayer::chargeGold() {
    DataStatistics::getInstance()->addPayEnterCount(3);
    if (!m_parentLayer) return;
    if (m_loginFinished) {
        m_parentLayer->displayQuickBuyGold(1);
        dismiss();
    } else {
        m_parentLayer->displayGameShopLayer(0);
    }
}

void CGameRoomLayer::menuClose() {
    if (!m_loginFinished && m_parentLayer) m_parentLayer->exitGame();
    dismiss();
}

void CGameRoomLayer::dismiss() {
    if (m_loginFinished && m_parentLayer) m_parentLayer->cleanGameLayer(kTableTag);
    removeFromParentAndCleanup(true);
}

bool CGameRoomLayer::isCurrentRoom(int gameId) const { return gameId == GameData::getInstance()->getCurRoomGameId(); }

void CGameRoomLayer::chooseRoom(CGameRoomView* tile) {
    if (!tile || !m_parentLayer) return;
    // What is needed after the pop-up is gone is read first: dismiss frees the tiles.
    const GameRoomColorType colour = tile->getColorType();
    const int gameId = tile->getGameId();
    DravoGameLayer* table = m_parentLayer;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    if (m_loginFinished) {
        int32_t handChips = 0;
        if (logic->isMeOnDesk())
            if (CGamePlayerManage* seats = table->getGamePlayerManage())
                if (CGamePlayer* me = seats->getPlayerByViewId(0)) handChips = me->getHandChip();
        if (tableGold() + handChips < tile->getMinGold()) {
            table->displayGoldNotEnoughDialog(text("game_gold_Lack_tip"), true);
            return;
        }
        const std::string key = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
        if (tile->isCurrent())
            logic->sendRequest(DravoGameMsg::sendChangeDeskMsg(key));
        else
            logic->sendRequest(DravoGameMsg::sendChangeRoomMsg(key, gameId, tile->getSeatCount(), handChips));
        table->displayLoading();
    } else {
        if (UserData::getInstance()->getGold() < tile->getMinGold()) {
            table->displayGemNotEnoghDialog_1(text("game_gold_Lack_tip"));
            return;
        }
        table->displayLoading();
        table->initNormalRoomInfo();
        table->setInNormalRoom(false);
        GameData::getInstance()->setEnterGameID(gameId);
        logic->getGameMsg()->connect();
    }
    dismiss();
    UserData::getInstance()->setEnterChouMa(colour);
}

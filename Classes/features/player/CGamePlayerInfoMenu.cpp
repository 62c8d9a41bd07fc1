/*
 * Lays nine tappable areas without pictures over the seats and fetches the profile of the player
 * under the one pressed. The answer comes back later in playerInfoNotice, which stores it in
 * DravoGameLogic and then has the game layer show the card. Requests name this node as their
 * receiver, so its destructor has to cancel them.
 */
#include "features/player/CGamePlayerInfoMenu.h"

#include <cjson/cJSON.h>

#include <string>

#include "core/ResourceLoader.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/MessageBox.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/StatusRspMsg.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"

CGamePlayerInfoMenu* CGamePlayerInfoMenu::create() {
    auto* n = new CGamePlayerInfoMenu();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

CGamePlayerInfoMenu::~CGamePlayerInfoMenu() {
    // An answer may still be on its way when the node goes; without the cancel it would be
    // delivered to a freed object. The null check covers a control that does not exist.
    if (MsgControl* control = MsgControl::peekInstance())
        control->cancelGetUserInfo(this, protocol_selector(CGamePlayerInfoMenu::playerInfoNotice));
}

bool CGamePlayerInfoMenu::init() {
    if (!lm::Node::init()) return false;
    setName("CGamePlayerInfoMenu");
    lm::Menu* menu = lm::Menu::create();
    for (int v = 0; v < kViews; ++v) {
        lm::MenuItem* item = lm::MenuItem::create([this](lm::Object* sender) { requestPlayerInfo(sender); });
        item->setContentSize(lm::Size(kItemWidth, kItemHeight));
        item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        item->setVisible(false);
        menu->addChild(item, 0, kItemTag0 + v);
        m_items[v] = item;
    }
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

lm::MenuItem* CGamePlayerInfoMenu::getItem(int view) const {
    return view >= 0 && view < kViews ? m_items[view] : nullptr;
}

void CGamePlayerInfoMenu::refreashMenuPosition() {
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    const int count = DravoGameLogic::getInstance()->getMaxPlayerNum();
    for (int v = 0; v < kViews; ++v) {
        if (seats) m_items[v]->setPosition(seats->getPlayerPos(v));
        // Visibility follows the seat count, not who is seated. A tap on a view without a user is
        // dropped in requestPlayerInfo, where the id is 0.
        m_items[v]->setVisible(v < count);
    }
}

void CGamePlayerInfoMenu::requestPlayerInfo(lm::Object* item) {
    if (GameData::getInstance()->getNewHandTeach()) return;
    auto* node = dynamic_cast<lm::Node*>(item);
    if (!node) return;
    const int32_t userId = DravoGameLogic::getInstance()->getUserIdByViewId(node->getTag() - kItemTag0);
    if (userId == 0) return;
    MsgControl::getInstance()->getUserInfo(userId, this, protocol_selector(CGamePlayerInfoMenu::playerInfoNotice));
}

void CGamePlayerInfoMenu::playerInfoNotice(lm::Object* message) {
    auto* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    cJSON* root = cJSON_Parse(protocol->getData());
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    // cJSON_IsString is false for null too, so a message without a type, or with one that is no
    // string, is ignored before valuestring is read.
    if (cJSON_IsString(type) && GetUserInfoRsp::kType == std::string(type->valuestring)) {
        StatusRspMsg status;
        status.decode(root);
        // 0 opens the card and 1 shows the server's own message; any other result is dropped
        // silently.
        if (status.getSucc() == 0) {
            // Store first, display second: the card reads its data from the logic while it is
            // being built.
            DravoGameLogic::getInstance()->userInfoRspGetJson(root);
            if (m_parentLayer) m_parentLayer->displayPlayerInfo();
        } else if (status.getSucc() == 1) {
            lm::MessageBox::show(status.getEmsg(), ResourceLoader::getInstance()->getStringByKey("message_box_title"));
        }
    }
    // The parsed tree is owned here. Every path after the successful parse reaches this line, so
    // an early return added above would have to free it as well.
    cJSON_Delete(root);
}

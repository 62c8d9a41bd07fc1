/*
 * Shows the user's name and gold as two labels around the middle of the screen and registers the
 * layer with UserData as the current lobby. The labels must exist before initUserInfo() runs;
 * onEnter() runs it again, so values changed since init() are shown.
 */
#include "lobby/LobbyLayer.h"

#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Stage.h"
#include "state/UserData.h"

LobbyLayer* LobbyLayer::create() {
    LobbyLayer* layer = new LobbyLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LobbyLayer::~LobbyLayer() {
    // Another lobby may have registered since: only this layer's own entry is cleared.
    if (UserData* user = UserData::peekInstance())
        if (user->getLobbyLayer() == this) user->setLobbyLayer(nullptr);
}

bool LobbyLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("LobbyLayer");
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_name = lm::Label::create("", "Arial", 26);
    m_gold = lm::Label::create("", "Arial", 26);
    if (!m_name || !m_gold) return false;
    m_name->setName("lobbyName");
    m_gold->setName("lobbyGold");
    m_name->setPosition(visible.width / 2, visible.height / 2 + 30);
    m_gold->setPosition(visible.width / 2, visible.height / 2 - 30);
    addChild(m_name, 1);
    addChild(m_gold, 1);
    initUserInfo();
    // Registered last, so a layer whose init() failed is never entered as the lobby.
    UserData::getInstance()->setLobbyLayer(this);
    return true;
}

void LobbyLayer::initUserInfo() {
    UserData* user = UserData::getInstance();
    m_name->setString(user->getNickname());
    m_gold->setString(user->getGoldDisplay());
}

void LobbyLayer::onEnter() {
    lm::Layer::onEnter();
    initUserInfo();
    lm::Journal::instance().record("lobby", {{"event", "entered"}, {"gold", m_gold->getString()}});
}

#pragma once

#include <deque>
#include <string>

#include "core/AppProperty.h"
#include "lm/Node.h"
#include "net/CCMutex.h"

namespace lm {
class Scene;
}
class GameScene;
class Notification;

// Guards the controller's notice queue; held while the main thread runs the login or
// the game login.
extern CCMutex _gEventQueMutex;

// The scene flow (login, lobby, table, tournament room, hall) and the receiver of the
// connection-ready notices, which it moves from the task thread to the main thread.
class EventController : public lm::Node {
public:
    static EventController* getInstance();
    static void desInstance();
    // Null while none was made.
    static EventController* peekInstance();

    ~EventController() override;

    APP_PROPERTY_REF(std::string, m_gameIP, GameIP)
    APP_PROPERTY(int, m_gamePort, GamePort)
    APP_PROPERTY(int, m_gameType, GameType)
    APP_PROPERTY(bool, m_iapFlag, IapFlag)
    APP_PROPERTY(bool, m_atMainScene, AtMainScene)
    APP_PROPERTY(lm::Scene*, m_mainScene, MainScene)
    APP_PROPERTY(GameScene*, m_gameScene, GameScene)
    APP_PROPERTY(lm::Scene*, m_wrcScene, WrcScene)
    APP_PROPERTY(bool, m_reLogin, ReLogin)

public:
    // Clears the re-login flag when it was set for that scene (its destructor calls this).
    void clearReLoginFor(const lm::Scene* scene);

    void startEventTimer();
    void stopEventTimer();
    bool isEventTimerRunning() const;
    void eventCallback(float dt);
    // Takes one notice from the queue and acts on it.
    void eventDispatcher();
    // Listener for notices 100 and 101; runs on the sender's thread.
    void handleNotification(lm::Object* notice);
    size_t queuedNotices() const;

    // Stops the event timer and drops queued notices.
    void cleanup() override;

    void loginConnect();
    void dravoGameConnect();
    void wrcConnect();

    void enterMainScene();
    void reEnterMainScene();
    void enterDravoLobby();
    void returnToLobby();
    void longinLoading();
    void longinEnterLob();
    void enterDravoGameQuick();
    void enterDravoGame();
    void enterMatchRoom();
    void enterMatchGame(int gameId, bool breakReturn);
    void followUserGame(int userId, int gameId);
    void enterWrc();

private:
    EventController() = default;
    void replaceWith(lm::Scene* scene);
    static int gameConnectType();
    void enterGameScene();
    void dropQueue();

    std::deque<Notification*> m_queue;
    const lm::Scene* m_reLoginScene = nullptr;
};

/*
 * Moves the player between scenes and carries connection-ready notices over to the main thread. A
 * connect method registers handleNotification and then asks the socket layer to connect;
 * handleNotification queues a copy of the notice, and the event timer later takes copies out one
 * per tick and starts the matching login. Queued notices therefore wait until startEventTimer has
 * been called. The scene methods write any entry settings first, then build or reuse a scene and
 * hand a new one to replaceWith. The queue is shared between threads under _gEventQueMutex.
 */
#include "app/EventController.h"

#include "app/GameScene.h"
#include "app/LoginLoadingLayer.h"
#include "app/LoginLogic.h"
#include "app/MainScene.h"
#include "app/WrcScene.h"
#include "core/Notification.h"
#include "core/NotificationWrapper.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCAutoMutex.h"
#include "net/SocketWrapper.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLogic.h"

CCMutex _gEventQueMutex;

namespace {
EventController* s_controller = nullptr;
const char* const kEventTimer = "eventCallback";
}  // namespace

EventController* EventController::getInstance() {
    if (!s_controller) s_controller = new EventController();
    return s_controller;
}

EventController* EventController::peekInstance() { return s_controller; }

void EventController::desInstance() {
    if (s_controller) s_controller->release();
    s_controller = nullptr;
}

EventController::~EventController() {
    stopEventTimer();
    dropQueue();
}

void EventController::clearReLoginFor(const lm::Scene* scene) {
    // Only the scene recorded by reEnterMainScene may clear the flag. If a second re-login has
    // already recorded a newer scene, the older one's destructor arrives here with a different
    // pointer and changes nothing.
    if (m_reLoginScene != scene) return;
    m_reLoginScene = nullptr;
    setReLogin(false);
}

void EventController::startEventTimer() {
    // The key together with this object identifies the timer, so stopEventTimer and
    // isEventTimerRunning must use the same pair. At 0.1 s a tick and one notice a tick, at most
    // ten notices a second are handled.
    lm::Stage::instance().getScheduler()->schedule([](float dt) { EventController::getInstance()->eventCallback(dt); },
                                                   this, 0.1f, lm::Scheduler::kRepeatForever, 0.f, false, kEventTimer);
}

void EventController::stopEventTimer() { lm::Stage::instance().getScheduler()->unschedule(kEventTimer, this); }

bool EventController::isEventTimerRunning() const {
    return lm::Stage::instance().getScheduler()->isScheduled(kEventTimer, this);
}

// -1 while the socket layer does not exist.
int EventController::gameConnectType() {
    SocketWrapper* sw = SocketWrapper::peekInstance();
    return sw ? sw->getGameConnectType() : -1;
}

void EventController::eventCallback(float) { getInstance()->eventDispatcher(); }

void EventController::eventDispatcher() {
    // The lock stays held until the login call below returns, so a thread that delivers a notice
    // meanwhile waits in handleNotification. One notice is taken per call: three in the queue need
    // three ticks.
    CCAutoMutex lock(&_gEventQueMutex);
    if (m_queue.empty()) return;
    Notification* notice = m_queue.front();
    m_queue.pop_front();
    switch (notice->getId()) {
        case NOTIFY_LOGIN_CONNECTED:
            LoginLogic::getInstance()->regMsgCallBack();
            LoginLogic::getInstance()->beginLogin();
            break;
        case NOTIFY_GAME_CONNECTED:
            // Table and hall share one notice id. They are told apart by the connection type at
            // the time of dispatch, not at the time the notice was raised.
            switch (gameConnectType()) {
                case GAME_CONNECT_DRAVO:
                    DravoGameLogic::getInstance()->loginGame();
                    break;
                case GAME_CONNECT_WRC:
                    // Only a live session logs in: a notice that comes after the hall was left makes none.
                    if (WrcGameLogic* hall = WrcGameLogic::peekInstance()) hall->loginGame();
                    break;
                default:
                    break;  // neither table nor hall: dropped
            }
            break;
        default:
            break;
    }
    // Gives back the reference the queue has held since handleNotification created the copy. Each
    // case leaves the switch by break, so a new case that returned early would leak the notice.
    notice->release();
}

void EventController::handleNotification(lm::Object* notice) {
    // Objects of another type, and null, are ignored. The copy keeps only the id and gets a fresh
    // package, which is enough because eventDispatcher reads nothing else.
    Notification* incoming = dynamic_cast<Notification*>(notice);
    if (!incoming) return;
    CCAutoMutex lock(&_gEventQueMutex);
    // A copy: the sender frees its notice when the listeners return.
    m_queue.push_back(new Notification(incoming->getId(), new TValPkg(0), 0));
}

size_t EventController::queuedNotices() const {
    CCAutoMutex lock(&_gEventQueMutex);
    return m_queue.size();
}

void EventController::dropQueue() {
    CCAutoMutex lock(&_gEventQueMutex);
    // The queue owns one reference to each copy, and clearing the deque alone would not release
    // them.
    for (Notification* n : m_queue) n->release();
    m_queue.clear();
}

// Does the same work as the destructor, but as soon as the node is cleaned up, even if someone
// still holds a reference to it.
void EventController::cleanup() {
    lm::Node::cleanup();
    stopEventTimer();
    dropQueue();
}

void EventController::loginConnect() {
    // Reset before the connect starts, because the login screen polls this status and would
    // otherwise act on the result of an earlier attempt.
    LoginLogic::getInstance()->setLoginStatus(-1);
    // Listening first: notice 100 is raised on the task thread as soon as the
    // connect succeeds, which may be before the request call returns.
    NotificationWrapper::getInstance()->registerNotificationListener(
        NOTIFY_LOGIN_CONNECTED, this, notification_selector(EventController::handleNotification));
    SocketWrapper::getInstance()->logConnect();
}

void EventController::dravoGameConnect() {
    // Registered before the connect for the same reason as in loginConnect: the notice may be
    // raised before gameConnect returns.
    NotificationWrapper::getInstance()->registerNotificationListener(
        NOTIFY_GAME_CONNECTED, this, notification_selector(EventController::handleNotification));
    SocketWrapper::getInstance()->gameConnect(GAME_CONNECT_DRAVO);
}

void EventController::wrcConnect() {
    NotificationWrapper::getInstance()->registerNotificationListener(
        NOTIFY_GAME_CONNECTED, this, notification_selector(EventController::handleNotification));
    SocketWrapper::getInstance()->gameConnect(GAME_CONNECT_WRC);
}

void EventController::replaceWith(lm::Scene* scene) {
    // A scene that could not be created leaves the present one on stage.
    if (!scene) return;
    lm::Stage& stage = lm::Stage::instance();
    // With neither a current nor a pending scene there is nothing to replace, as at launch, so the
    // first scene starts the stage.
    if (stage.getCurrentScene() || stage.getNextScene())
        stage.replaceScene(scene);
    else
        stage.startWithScene(scene);
}

void EventController::enterMainScene() {
    setReLogin(false);
    m_reLoginScene = nullptr;
    replaceWith(MainScene::create(0));
}

void EventController::reEnterMainScene() {
    // Set before the scene is built, so that code running during its creation can already read it;
    // LoginLoadingLayer copies the flag in its init.
    setReLogin(true);
    MainScene* scene = MainScene::create(0);
    // Remembered so that only this scene's end clears the flag, through clearReLoginFor.
    m_reLoginScene = scene;
    replaceWith(scene);
}

void EventController::enterDravoLobby() {
    MainScene* scene = MainScene::create(0);
    setMainScene(scene);
    replaceWith(scene);
}

void EventController::returnToLobby() {
    MainScene* scene = MainScene::create(1);
    setMainScene(scene);
    replaceWith(scene);
}

void EventController::longinLoading() {
    UserData::getInstance()->setFirstLobby(true);
    if (lm::Scene* main = getMainScene())
        if (LoginLoadingLayer* layer = LoginLoadingLayer::create()) main->addChild(layer, 0);
}

void EventController::longinEnterLob() {
    if (lm::Scene* main = getMainScene())
        if (LobbyLayer* lobby = LobbyLayer::create()) main->addChild(lobby, 0);
    // Cleared only after the lobby layer exists, so a lobby created after longinLoading still
    // finds the flag set while it is being built.
    UserData::getInstance()->setFirstLobby(false);
}

void EventController::enterDravoGameQuick() {
    // The settings go in before the scene is made, because GameScene::create(0) builds the table
    // layer during its own init. enterDravoGame, enterMatchGame and followUserGame keep the same
    // order.
    GameData::getInstance()->quickEntrySetting();
    GameScene* scene = GameScene::create(0);
    setGameScene(scene);
    replaceWith(scene);
}

void EventController::enterDravoGame() {
    GameData::getInstance()->normalEntrySetting();
    GameScene* scene = GameScene::create(0);
    setGameScene(scene);
    replaceWith(scene);
}

void EventController::enterMatchRoom() {
    // A live game scene swaps its content in place and the stage does not change; only without one
    // is a new scene made, with type 1 for the tournament room.
    if (GameScene* scene = getGameScene()) {
        scene->enterMatchRoom();
        return;
    }
    GameScene* scene = GameScene::create(1);
    setGameScene(scene);
    replaceWith(scene);
}

void EventController::enterGameScene() {
    if (GameScene* scene = getGameScene()) {
        scene->enterGame();
        return;
    }
    GameScene* scene = GameScene::create(0);
    setGameScene(scene);
    replaceWith(scene);
}

void EventController::enterMatchGame(int gameId, bool breakReturn) {
    GameData::getInstance()->matchEntrySetting(gameId, breakReturn);
    enterGameScene();
}

void EventController::followUserGame(int userId, int gameId) {
    GameData::getInstance()->followEntrySetting(userId, gameId);
    enterGameScene();
}

void EventController::enterWrc() {
    if (lm::Scene* hall = getWrcScene()) {
        // The hall is stored as a plain lm::Scene pointer and cast without a check, so setWrcScene
        // must only be given a WrcScene or null.
        static_cast<WrcScene*>(hall)->enterWrc();
        return;
    }
    WrcScene* scene = WrcScene::create();
    setWrcScene(scene);
    replaceWith(scene);
}

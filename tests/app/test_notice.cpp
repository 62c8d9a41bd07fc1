/*
 * Follows a notice from sender to receiver: a Notification owns a tagged value,
 * NotificationWrapper hands the notice to the registered listeners, and EventController queues
 * what arrives and acts on it tick by tick. Two counters, raised in constructors and lowered in
 * destructors, show whether notices and values were freed. The first tests call the wrapper on the
 * test's own thread. The queue tests start the event timer, can send from a joined thread, and
 * move the clock by hand, so nothing queued is handled until a test advances it. Which login ran
 * is read back from the journal and the singletons.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "AppFixture.h"
#include "core/Notification.h"
#include "core/NotificationWrapper.h"
#include "core/TValPkg.h"

namespace {

using NoticeTest = AppTest;

// Atomic because the queue tests build notices on a second thread while the checks run on the
// test's thread. The counters are not reset between tests, and the checks compare with absolute
// values, so a test that leaks one object also breaks later ones.
std::atomic<int> g_valuesAlive{0};
// Counts CountedNotice objects only; a plain Notification leaves it unchanged.
std::atomic<int> g_noticesAlive{0};

// The destructor can be marked override only because the base destructor is virtual, so deleting
// the value through a TValPkg pointer still lowers the count.
struct CountedValue : TValPkg {
    CountedValue() : TValPkg(0) { ++g_valuesAlive; }
    ~CountedValue() override { --g_valuesAlive; }
};

// The new value is handed to the base class, which owns it from then on; nothing here deletes it.
struct CountedNotice : Notification {
    CountedNotice(NotificationId id) : Notification(id, new CountedValue(), 0) { ++g_noticesAlive; }
    ~CountedNotice() override { --g_noticesAlive; }
};

// Records which handler ran as well as the id: the plain member stores the id itself, the virtual
// one adds 1000, and the derived override adds 2000.
struct Listener : lm::Node {
    std::vector<int> seen;
    void onNotice(lm::Object* n) { seen.push_back(static_cast<Notification*>(n)->getId()); }
    virtual void onVirtual(lm::Object* n) { seen.push_back(1000 + static_cast<Notification*>(n)->getId()); }
};

struct DerivedListener : Listener {
    void onVirtual(lm::Object* n) override { seen.push_back(2000 + static_cast<Notification*>(n)->getId()); }
};

TEST_F(NoticeTest, TaggedValues) {
    TValPkg none, i(7), f(2.5f), b(true);
    int x = 0;
    TValPkg p(static_cast<void*>(&x));
    EXPECT_EQ(none.type(), 0);
    EXPECT_EQ(none.toObject(), nullptr);
    // Reading a value as a type it does not hold gives a fallback and no conversion: -1 for
    // numbers, null for objects, false for booleans. A stored -1 therefore looks the same as a
    // mismatch unless type() is checked too.
    EXPECT_EQ(none.toInt(), -1);
    EXPECT_EQ(i.type(), 1);
    EXPECT_EQ(i.toInt(), 7);
    EXPECT_EQ(i.toFloat(), -1.0f);
    EXPECT_EQ(f.type(), 2);
    EXPECT_EQ(f.toInt(), -1);
    EXPECT_EQ(f.toFloat(), 2.5f);
    EXPECT_EQ(p.type(), 3);
    EXPECT_EQ(p.toObject(), &x);
    // The pointer held is not null, yet it does not read as true, since only the boolean tag
    // counts here.
    EXPECT_FALSE(p.toBoolean());
    EXPECT_EQ(b.type(), 4);
    EXPECT_TRUE(b.toBoolean());
}

TEST_F(NoticeTest, DeletingANoticeDeletesItsValue) {
    Notification* n = new CountedNotice(NOTIFY_GAME_CONNECTED);
    EXPECT_EQ(g_valuesAlive.load(), 1);
    // Drops the one reference the notice was created with, which destroys it and, through it, the
    // value.
    n->release();
    EXPECT_EQ(g_valuesAlive.load(), 0);
    EXPECT_EQ(g_noticesAlive.load(), 0);
}

TEST_F(NoticeTest, SameListenerTwiceIsCalledOnce) {
    Listener* l = new Listener();
    NotificationWrapper* c = NotificationWrapper::getInstance();
    c->registerNotificationListener(NOTIFY_GAME_CONNECTED, l, notification_selector(Listener::onNotice));
    // Same id, target and member as the line before, so it must not add a second entry; a
    // duplicate would show as {101, 101} in seen.
    c->registerNotificationListener(NOTIFY_GAME_CONNECTED, l, notification_selector(Listener::onNotice));
    EXPECT_EQ(c->listenerCount(NOTIFY_GAME_CONNECTED), 1u);
    c->sendNotification(new CountedNotice(NOTIFY_GAME_CONNECTED));
    EXPECT_EQ(l->seen, (std::vector<int>{101}));
    EXPECT_EQ(g_noticesAlive.load(), 0);  // freed by the sender, not left to the release pool
    EXPECT_EQ(lm::ReleasePool::instance().size(), 0u);
    l->release();
}

TEST_F(NoticeTest, VirtualMembersGoThroughTheTargetsOwnTable) {
    DerivedListener* l = new DerivedListener();
    NotificationWrapper* c = NotificationWrapper::getInstance();
    c->registerNotificationListener(NOTIFY_LOGIN_CONNECTED, l, notification_selector(Listener::onVirtual));
    // A pointer to a virtual member names a table entry, not a function body, so the base and
    // derived spellings count as one registration. The call lands in the override: id 100 gives
    // 2000 + 100 = 2100, where the base body would have left 1100.
    c->registerNotificationListener(NOTIFY_LOGIN_CONNECTED, l, notification_selector(DerivedListener::onVirtual));
    EXPECT_EQ(c->listenerCount(NOTIFY_LOGIN_CONNECTED), 1u);  // the same slot
    c->sendNotification(new Notification(NOTIFY_LOGIN_CONNECTED, new TValPkg(0), 0));
    EXPECT_EQ(l->seen, (std::vector<int>{2100}));
    l->release();
}

TEST_F(NoticeTest, UnregisteredIdDoesNothingAndStillFrees) {
    // sendNotification takes the notice over even when nobody listens, so the caller must not
    // release it afterwards.
    NotificationWrapper::getInstance()->sendNotification(new CountedNotice(NOTIFY_LOGIN_CONNECTED));
    EXPECT_EQ(g_noticesAlive.load(), 0);
    NotificationWrapper::getInstance()->sendNotification(nullptr);
}

TEST_F(NoticeTest, UnregisterByMemberAndByTarget) {
    Listener* a = new Listener();
    Listener* b = new Listener();
    NotificationWrapper* c = NotificationWrapper::getInstance();
    c->registerNotificationListener(NOTIFY_GAME_CONNECTED, a, notification_selector(Listener::onNotice));
    c->registerNotificationListener(NOTIFY_GAME_CONNECTED, b, notification_selector(Listener::onNotice));
    c->registerNotificationListener(NOTIFY_LOGIN_CONNECTED, a, notification_selector(Listener::onNotice));
    // The three-argument form removes one exact match, so listener a stays registered for the same
    // id.
    c->unregisterNotificationListener(NOTIFY_GAME_CONNECTED, b, notification_selector(Listener::onNotice));
    EXPECT_EQ(c->listenerCount(NOTIFY_GAME_CONNECTED), 1u);
    // The one-argument form removes the target under every id, here both the game and the login
    // entry.
    c->unregisterNotificationListener(a);
    EXPECT_EQ(c->listenerCount(NOTIFY_GAME_CONNECTED), 0u);
    EXPECT_EQ(c->listenerCount(NOTIFY_LOGIN_CONNECTED), 0u);
    a->release();
    b->release();
}

// The controller's queue: notices from the task thread are acted on one per 0.1 s tick.
struct EventQueueTest : AppTest {
    void SetUp() override {
        AppTest::SetUp();
        EventController::getInstance()->startEventTimer();
    }
    // Joins before returning, so the notices have been sent when the caller looks, and none has
    // been acted on because the clock has not moved.
    static void sendFromThread(std::vector<NotificationId> ids) {
        std::thread t([ids]() {
            for (NotificationId id : ids) NotificationWrapper::getInstance()->sendNotification(new CountedNotice(id));
        });
        t.join();
    }
    // The logins that ran, by what each left behind: the login record went out (or was
    // tried), the table logic exists, the hall logic counted a login.
    static std::vector<std::string> logins() {
        // The list is built in a fixed order, not by time: login records, then table, then hall. A
        // test of order must therefore look after each tick.
        std::vector<std::string> out;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
            if (e.kind == "login")
                for (const lm::Journal::Field& f : e.fields)
                    if (f.key == "event" && (f.value.s == "record sent" || f.value.s == "record not sent"))
                        out.push_back("LoginLogic::beginLogin");
        // peekInstance is used so that looking does not create the session being looked for.
        if (DravoGameLogic::peekInstance()) out.push_back("DravoGameLogic::loginGame");
        if (WrcGameLogic* hall = WrcGameLogic::peekInstance())
            for (int i = 0; i < hall->getLoginCount(); ++i) out.push_back("WrcGameLogic::loginGame");
        return out;
    }
};

TEST_F(EventQueueTest, TwoNoticesFromAnotherThreadArriveOnTwoTicksInOrder) {
    EventController* ec = EventController::getInstance();
    ec->loginConnect();
    ec->dravoGameConnect();
    // Type 0 sends the game notice to the table logic; the next test uses 1 for the hall.
    SocketWrapper::getInstance()->setGameConnectType(0);
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(1102), 0u);
    sendFromThread({NOTIFY_LOGIN_CONNECTED, NOTIFY_GAME_CONNECTED});
    // The notices are already freed while two entries wait, so the queue does not keep the notice
    // objects alive.
    EXPECT_EQ(g_noticesAlive.load(), 0);
    EXPECT_EQ(ec->queuedNotices(), 2u);
    advance(0.1);
    EXPECT_EQ(logins(), (std::vector<std::string>{"LoginLogic::beginLogin"}));
    // The login registered for its replies before it began.
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(1102), 1u);
    advance(0.1);
    EXPECT_EQ(logins(), (std::vector<std::string>{"LoginLogic::beginLogin", "DravoGameLogic::loginGame"}));
    EXPECT_EQ(ec->queuedNotices(), 0u);
}

TEST_F(EventQueueTest, GameNoticeGoesByConnectionType) {
    EventController* ec = EventController::getInstance();
    ec->wrcConnect();
    SocketWrapper::getInstance()->setGameConnectType(1);  // the hall's connection
    // Without a hall session (the hall was left) the notice makes none.
    sendFromThread({NOTIFY_GAME_CONNECTED});
    advance(0.1);
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr);
    // With a session present, the same notice now logs in.
    WrcGameLogic::getInstance();
    sendFromThread({NOTIFY_GAME_CONNECTED});
    advance(0.1);
    EXPECT_EQ(logins(), (std::vector<std::string>{"WrcGameLogic::loginGame"}));

    // Drops the session with its login count, so the final check sees only what type 7 caused.
    WrcGameLogic::desInstance();
    SocketWrapper::getInstance()->setGameConnectType(7);  // neither table nor hall: dropped
    sendFromThread({NOTIFY_GAME_CONNECTED});
    advance(0.1);
    EXPECT_TRUE(logins().empty());
    // A dropped notice still leaves the queue.
    EXPECT_EQ(ec->queuedNotices(), 0u);
}

TEST_F(EventQueueTest, ConnectCallsRegisterOnce) {
    // The socket layer started against a port nobody listens on: every connect is
    // a real request, answered by a refusal.
    DravoConfig* config = DravoConfig::getInstance();
    config->setReleaseMode(0);
    config->setLoginServerIP("127.0.0.1");
    config->setLoginServerPort(1025);
    SocketWrapper* sw = SocketWrapper::getInstance();
    sw->initialization();
    CallBackManager* manager = sw->getCallBackManager();
    // The index value that stands for no request, as an unsigned number.
    const unsigned none = static_cast<unsigned>(-1);
    EventController* ec = EventController::getInstance();
    ec->dravoGameConnect();
    EXPECT_NE(manager->getGameIndex(), none);
    ec->wrcConnect();
    ec->dravoGameConnect();
    EXPECT_EQ(NotificationWrapper::getInstance()->listenerCount(NOTIFY_GAME_CONNECTED), 1u);
    EXPECT_EQ(manager->getLoginIndex(), none);
    // Any value other than -1 would do; it makes the reset by loginConnect visible.
    LoginLogic::getInstance()->setLoginStatus(3);
    ec->loginConnect();
    EXPECT_EQ(LoginLogic::getInstance()->getLoginStatus(), -1);
    EXPECT_EQ(NotificationWrapper::getInstance()->listenerCount(NOTIFY_LOGIN_CONNECTED), 1u);
    // The login connect went to the socket layer as a request of its own.
    EXPECT_NE(manager->getLoginIndex(), none);
    EXPECT_NE(manager->getLoginIndex(), manager->getGameIndex());
    size_t loginRequests = 0;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
        if (e.kind != "connect request") continue;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const lm::Journal::Field& f : e.fields) loginRequests += f.key == "conn" && f.value.s == "login";
    }
    EXPECT_EQ(loginRequests, 1u);
    SocketWrapper::desInstance();
}

TEST_F(EventQueueTest, CleanupStopsTheTimerAndDropsNotices) {
    EventController* ec = EventController::getInstance();
    ec->loginConnect();
    sendFromThread({NOTIFY_LOGIN_CONNECTED});
    EXPECT_TRUE(ec->isEventTimerRunning());
    // The clock was never advanced, so the notice is still queued here and the empty queue below
    // is the work of cleanup, not of a tick.
    ec->cleanup();
    EXPECT_FALSE(ec->isEventTimerRunning());
    EXPECT_EQ(ec->queuedNotices(), 0u);
}

}  // namespace

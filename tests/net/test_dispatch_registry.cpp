/*
 * Drives MsgControl on a manual clock and checks who is called, with what, and in which order.
 * dispatchProtocol puts a message in a JSON or a binary queue, where it waits for a tick; a tick
 * hands the front message of each queue to the listeners of its key or command. Listeners write to
 * one shared log through g_log, so the order across several of them can be read from a single
 * list. The last two tests look at CCProtocol alone, for the copying and ownership of its
 * contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"

namespace {

// What every listener saw, in order, across listeners.
std::vector<std::string>* g_log = nullptr;

// Records calls as "name:key or command:data", so listener A getting command 7 with data b1 logs
// "A:7:b1". It writes through g_log without a null check, so it may be called only while a fixture
// has the log set.
class Listener : public lm::Node {
public:
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    void onMessage(lm::Object* o) {
        CCProtocol* p = static_cast<CCProtocol*>(o);
        std::string what = p->getKind() == CCProtocol::kBinary ? std::to_string(p->getCommand()) : p->getKey();
        // A message without data is logged as "-", which keeps it apart from one whose data is an
        // empty text.
        g_log->push_back(m_name + ":" + what + ":" + (p->getData() ? p->getData() : "-"));
        // Runs after the entry is logged, so whatever the hook unregisters, frees or dispatches
        // comes later in the log than the call that caused it.
        if (onCall) onCall(p);
    }
    // Logs the key and no data, so an entry shows which of the two handlers was called for the
    // same message.
    void onOther(lm::Object* o) { g_log->push_back(m_name + ":other:" + static_cast<CCProtocol*>(o)->getKey()); }
    std::function<void(CCProtocol*)> onCall;

private:
    std::string m_name;
};

const SEL_ProtocolHandler kOnMessage = protocol_selector(Listener::onMessage);
const SEL_ProtocolHandler kOnOther = protocol_selector(Listener::onOther);

// The message is made with new and the tests do not release it after dispatchProtocol, not even
// when that call refuses it: the dispatcher takes it over either way.
CCProtocol* Json(const std::string& key, const std::string& text) {
    return new CCProtocol(CCProtocol::kJson, key, text.data(), static_cast<unsigned>(text.size()));
}

CCProtocol* Binary(unsigned command, const std::string& data) {
    return new CCProtocol(CCProtocol::kBinary, 1u, command, data.data(), static_cast<unsigned>(data.size()));
}

class Dispatch : public ::testing::Test {
protected:
    // The log must be in place before the timer starts, since a listener called by a tick writes
    // to it at once.
    void SetUp() override {
        g_log = &log;
        control = MsgControl::getInstance();
        control->startControlTimer();
    }
    // The control goes before the log pointer is cleared, so g_log stays valid for as long as the
    // instance that calls the listeners exists.
    void TearDown() override {
        MsgControl::desInstance();
        g_log = nullptr;
    }
    // One dispatcher tick on the manual clock.
    void Tick() { lm::Stage::instance().advance(0.1f); }
    // Swapping empties the log, so an expectation sees just the entries made since the last
    // TakeLog.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
    MsgControl* control = nullptr;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Dispatch, OneOfEachKindPerTickInQueueOrder) {
    Listener a("A");
    control->regMsgCallback("j", &a, kOnMessage);
    control->regMsgCallback(7, &a, kOnMessage);
    control->regMsgCallback(8, &a, kOnMessage);
    control->dispatchProtocol(Json("j", "1"));
    control->dispatchProtocol(Binary(7, "b1"));
    control->dispatchProtocol(Json("j", "2"));
    control->dispatchProtocol(Binary(8, "b2"));
    control->dispatchProtocol(Json("j", "3"));
    EXPECT_EQ(control->queuedJson(), 3u);
    EXPECT_EQ(control->queuedBinary(), 2u);
    // Dispatching only queues. Three JSON and two binary messages then need three ticks, and the
    // third tick has a JSON message alone to hand out.
    EXPECT_TRUE(log.empty());
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:j:1", "A:7:b1"}));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:j:2", "A:8:b2"}));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:j:3"}));
    Tick();
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, EveryCallbackOfTheKeyInRegistrationOrder) {
    Listener a("A"), b("B");
    // B is registered first although A is declared first, so the result shows registration order.
    // A's two handlers count as two registrations under one key.
    control->regMsgCallback("k", &b, kOnMessage);
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback("k", &a, kOnOther);
    control->dispatchProtocol(Json("k", "x"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"B:k:x", "A:k:x", "A:other:k"}));
}

TEST_F(Dispatch, DuplicateRegistrationIsOne) {
    Listener a("A");
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback(5, &a, kOnMessage);
    control->regMsgCallback(5, &a, kOnMessage);
    // A registration is told apart by target and handler within its key, so the second identical
    // one adds nothing and the listener is called once per message.
    EXPECT_EQ(control->callbackCount("k"), 1u);
    EXPECT_EQ(control->callbackCount(5), 1u);
    control->dispatchProtocol(Json("k", "x"));
    control->dispatchProtocol(Binary(5, "y"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:x", "A:5:y"}));
}

TEST_F(Dispatch, UnregisterForTargetRemovesEveryKey) {
    Listener a("A"), b("B");
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback(9, &a, kOnMessage);
    // This registers the listener under the key "commonRsp", as the count below shows, so
    // unregistering by target has to reach that entry too.
    control->regCallbackForTarget(&a, kOnMessage);
    control->regMsgCallback("k", &b, kOnMessage);
    EXPECT_EQ(control->callbackCount("commonRsp"), 1u);
    control->unregCallbackForTarget(&a);
    // B's entry under the same key must stay. The message for command 9 then finds no listener and
    // leaves no log entry.
    EXPECT_EQ(control->callbackCount("k"), 1u);
    EXPECT_EQ(control->callbackCount(9), 0u);
    EXPECT_EQ(control->callbackCount("commonRsp"), 0u);
    control->dispatchProtocol(Json("k", "x"));
    control->dispatchProtocol(Binary(9, "y"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"B:k:x"}));
}

TEST_F(Dispatch, UnregisterRemovesOnlyTheMatchingPair) {
    Listener a("A");
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback("k", &a, kOnOther);
    control->unregMsgCallback("k", &a, kOnMessage);
    // Neither this key nor command 3 has a registration, so both calls must leave the remaining
    // entry as it is.
    control->unregMsgCallback("missing", &a, kOnMessage);
    control->unregMsgCallback(3, &a, kOnMessage);
    control->dispatchProtocol(Json("k", "x"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:other:k"}));
}

TEST_F(Dispatch, CallbackUnregisteringItselfAndDestroyingAnotherIsSafe) {
    Listener a("A"), c("C");
    Listener* b = new Listener("B");
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback("k", b, kOnMessage);
    control->regMsgCallback("k", &c, kOnMessage);
    // Changes the registrations for k while they are being handed a message. A removes itself,
    // which must not make the walk skip C, and B is removed and freed before its turn, so it must
    // not be called through a kept pointer. The second message finds C alone.
    a.onCall = [&](CCProtocol*) {
        control->unregMsgCallback("k", &a, kOnMessage);
        // Another screen closes during the hand-out: it leaves and is freed.
        control->unregCallbackForTarget(b);
        b->release();
        // The hook runs once, because A has already left the list; on a second run b would be null
        // at the release.
        b = nullptr;
    };
    control->dispatchProtocol(Json("k", "1"));
    control->dispatchProtocol(Json("k", "2"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:1", "C:k:1"}));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"C:k:2"}));
}

TEST_F(Dispatch, RegistrationDuringHandOutWaitsForTheNextMessage) {
    Listener a("A"), b("B");
    control->regMsgCallback("k", &a, kOnMessage);
    // The hook runs for both messages. On the second, B is already registered, so the call is a
    // duplicate and B is logged once.
    a.onCall = [&](CCProtocol*) { control->regMsgCallback("k", &b, kOnMessage); };
    control->dispatchProtocol(Json("k", "1"));
    control->dispatchProtocol(Json("k", "2"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:1"}));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:2", "B:k:2"}));
}

TEST_F(Dispatch, NoticeDispatchedFromACallbackComesOnALaterTick) {
    Listener a("A");
    control->regMsgCallback("k", &a, kOnMessage);
    control->regMsgCallback("notice", &a, kOnMessage);
    // The notice goes back to this same listener, so the key test is what stops the hook from
    // dispatching without end. The notice carries the number 42 and no data, hence the "-" in the
    // log.
    a.onCall = [&](CCProtocol* p) {
        if (p->getKey() == "k") control->dispatchProtocol(new CCProtocol(CCProtocol::kJson, "notice", 42));
    };
    control->dispatchProtocol(Json("k", "x"));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:x"}));
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:notice:-"}));
}

TEST_F(Dispatch, UnknownKeysAndNullAreNoOps) {
    Listener a("A");
    control->regMsgCallback("k", &a, kOnMessage);
    control->dispatchProtocol(nullptr);
    control->dispatchProtocol(Json("nobody", "x"));
    control->dispatchProtocol(Binary(404, "y"));
    Tick();
    EXPECT_TRUE(log.empty());
    // Messages that nobody listens for are still taken off their queues, so they cannot pile up.
    EXPECT_EQ(control->queuedJson(), 0u);
    EXPECT_EQ(control->queuedBinary(), 0u);
}

TEST_F(Dispatch, StoppedTimerHandsNothingOut) {
    Listener a("A");
    control->regMsgCallback("k", &a, kOnMessage);
    control->stopControlTimer();
    EXPECT_FALSE(control->isControlTimerRunning());
    // A message dispatched while the timer is stopped is kept, and comes out on the first tick
    // after the restart.
    control->dispatchProtocol(Json("k", "x"));
    Tick();
    EXPECT_TRUE(log.empty());
    control->startControlTimer();
    Tick();
    EXPECT_EQ(TakeLog(), (Log{"A:k:x"}));
}

TEST_F(Dispatch, ProducerOnAnotherThreadLosesNothing) {
    Listener a("A");
    control->regMsgCallback(1, &a, kOnMessage);
    std::thread producer([&] {
        for (int i = 0; i < 50; ++i) control->dispatchProtocol(Binary(1, std::to_string(i)));
    });
    // These ticks run alongside the producer and may find the queue empty. One binary message
    // leaves per tick, so the 50 ticks after the join are enough even if all 20 here found
    // nothing.
    for (int i = 0; i < 20; ++i) Tick();
    producer.join();
    for (int i = 0; i < 50; ++i) Tick();
    // Must stop the test on a wrong count, since the loop below indexes the log up to 49.
    ASSERT_EQ(log.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(log[i], "A:1:" + std::to_string(i));
}

// A connection whose messages pass its queue's bound is refused and only its
// queued messages go; another connection's and local notices stay, in order.
TEST_F(Dispatch, AConnectionPastTheBoundLosesOnlyItsOwnMessages) {
    struct Case {
        const char* name;
        bool binary;
        size_t count;  // messages queued before the refused one
        size_t bytes;  // each
    };
    // By count, the flooder's messages plus "kept" and "local" come to exactly the bound, so one
    // more is over it. By bytes, 15 messages of a sixteenth leave a sixteenth free, less 9 bytes,
    // and the refused message is two sixteenths long.
    const std::vector<Case> cases = {
        {"binary by count", true, MsgControl::kMaxQueuedMessages - 2, 4},
        {"JSON by count", false, MsgControl::kMaxQueuedMessages - 2, 4},
        {"binary by bytes", true, 15, MsgControl::kMaxQueuedBytes / 16},
    };
    // Only the addresses are used, as the identity of the two connections; the values are never
    // read.
    const int flooder = 1, other = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&](const void* source, const std::string& data) {
            CCProtocol* p = c.binary ? Binary(5000, data) : Json("flood", data);
            p->setSource(source);
            return p;
        };
        ASSERT_TRUE(control->dispatchProtocol(make(&other, "kept")));
        for (size_t i = 0; i < c.count; ++i)
            ASSERT_TRUE(control->dispatchProtocol(make(&flooder, std::string(c.bytes, 'f'))));
        ASSERT_TRUE(control->dispatchProtocol(make(nullptr, "local")));
        auto queued = [&] { return c.binary ? control->queuedBinary() : control->queuedJson(); };
        auto bytes = [&] { return c.binary ? control->queuedBinaryBytes() : control->queuedJsonBytes(); };
        EXPECT_EQ(queued(), c.count + 2);
        EXPECT_LE(bytes(), MsgControl::kMaxQueuedBytes);
        // Past the bound: refused, and the flooder's queued messages are gone.
        EXPECT_FALSE(control->dispatchProtocol(make(&flooder, std::string(c.bytes * 2, 'x'))));
        EXPECT_EQ(queued(), 2u);
        // What is left is "kept" with 4 bytes and "local" with 5, so the byte count must fall
        // along with the messages.
        EXPECT_EQ(bytes(), 9u);
        // Local notices are always taken.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(control->dispatchProtocol(make(nullptr, "n")));
        Listener l("l");
        control->regMsgCallback("flood", &l, kOnMessage);
        control->regMsgCallback(5000, &l, kOnMessage);
        for (int i = 0; i < 5; ++i) Tick();
        const std::string key = c.binary ? "5000" : "flood";
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{"l:" + key + ":kept", "l:" + key + ":local", "l:" + key + ":n",
                                                       "l:" + key + ":n", "l:" + key + ":n"}));
        // The listener lives for one pass of the loop, so its registrations have to go before it
        // does.
        control->unregCallbackForTarget(&l);
        EXPECT_EQ(bytes(), 0u);
    }
}

TEST(Protocol, DataIsAZeroTerminatedCopy) {
    const char raw[4] = {'a', 'b', 'c', 'd'};
    // Takes 3 of 4 bytes from an array with no terminator. The copy must end in its own zero after
    // "abc" and not run on into the d.
    CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 2u, 1105u, raw, 3u);
    EXPECT_EQ(p->getType(), 2u);
    EXPECT_EQ(p->getCommand(), 1105u);
    EXPECT_EQ(p->getDataLength(), 3u);
    EXPECT_STREQ(p->getData(), "abc");
    EXPECT_NE(p->getData(), raw);
    p->release();
    CCProtocol* empty = new CCProtocol(CCProtocol::kJson, std::string("k"), nullptr, 0u);
    EXPECT_EQ(empty->getData(), nullptr);
    EXPECT_EQ(empty->getDataLength(), 0u);
    empty->release();
    CCProtocol* number = new CCProtocol(CCProtocol::kJson, "httpImageDownRsp", -1);
    // The number is kept in the unsigned command field, so -1 comes back only after the cast to
    // int.
    EXPECT_EQ(static_cast<int>(number->getCommand()), -1);
    number->release();
}

TEST(Protocol, MessageObjectIsOwned) {
    // Counts its own destruction, so a value of 1 after the release shows that the message let go
    // of the object exactly once.
    struct Counted : lm::Object {
        explicit Counted(int* d) : dead(d) {}
        ~Counted() override { ++*dead; }
        int* dead;
    };
    int dead = 0;
    CCProtocol* p =
        new CCProtocol(CCProtocol::kJson, "SpeakerMessageNotice", new Counted(&dead), CCProtocol::kSpeakerMsg);
    EXPECT_EQ(p->getClassType(), CCProtocol::kSpeakerMsg);
    p->release();
    EXPECT_EQ(dead, 1);
}

/*
 * Carries messages from any thread to callbacks on the main thread, through two queues and two
 * registries. dispatchProtocol takes over the caller's reference and files the message under the
 * mutex; each timer tick pops the front of both queues, looks up the key, calls the entries found
 * there and releases the message. Callback entries are reference counted as well, so one removed
 * during a hand-out is marked while the walk still holds it. The mutex covers only the queues, not
 * the registries.
 */
#include "net/MsgControl.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "net/CCAutoMutex.h"
#include "net/CCProtocol.h"

CCMutex _gControlQueMutex;

namespace {
std::atomic<MsgControl*> s_instance{nullptr};
std::mutex s_instanceMutex;
const char kTimerKey[] = "MsgControl::controlDispatcher";
}  // namespace

MsgControl* MsgControl::getInstance() {
    // The first load spares the usual case the mutex. The second, under the lock, finds an
    // instance another thread made in between, so only one is created. The release store pairs
    // with the acquire load: whoever sees the pointer also sees the constructed object.
    MsgControl* p = s_instance.load(std::memory_order_acquire);
    if (p) return p;
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    p = s_instance.load(std::memory_order_relaxed);
    if (!p) {
        p = new MsgControl();
        s_instance.store(p, std::memory_order_release);
    }
    return p;
}

MsgControl* MsgControl::peekInstance() { return s_instance.load(std::memory_order_acquire); }

void MsgControl::desInstance() {
    MsgControl* p = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_instanceMutex);
        // Swapping the pointer out under the lock means two callers cannot both release the same
        // instance. The teardown itself runs after the lock is dropped, and a getInstance() from
        // then on makes a new object.
        p = s_instance.exchange(nullptr);
    }
    if (p == nullptr) return;
    p->stopControlTimer();
    p->release();
}

MsgControl::~MsgControl() {
    // The timer's lambda captures this as a bare pointer, so no timer may outlive the object.
    lm::Stage::instance().getScheduler()->unscheduleAllForTarget(this);
    if (m_pMsgStrDic) {
        for (auto& kv : *m_pMsgStrDic) releaseAll(kv.second);
        delete m_pMsgStrDic;
    }
    if (m_pMsgNumDic) {
        for (auto& kv : *m_pMsgNumDic) releaseAll(kv.second);
        delete m_pMsgNumDic;
    }
    dropQueues();
}

// ---- registry (main thread) -----------------------------------------------

void MsgControl::addTo(CallBackList& list, lm::Node* target, SEL_ProtocolHandler handler) {
    for (CCCallBack* cb : list) {
        if (cb->matches(target, handler)) return;
    }
    // The list owns the new entry's first reference, which removeFrom or releaseAll gives up.
    // Appending keeps calls in registration order.
    list.push_back(new CCCallBack(target, handler));
}

void MsgControl::removeFrom(CallBackList& list, const lm::Node* target, SEL_ProtocolHandler handler, bool anyHandler) {
    auto gone = [&](CCCallBack* cb) {
        bool hit = cb->getTarget() == target && (anyHandler || cb->getHandler() == handler);
        if (hit) {
            // A hand-out in progress may still hold it: mark before letting go.
            cb->markRemoved();
            cb->release();
        }
        return hit;
    };
    // The predicate has side effects, which is sound because remove_if applies it exactly once to
    // each element; erase then discards only leftover pointers.
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

void MsgControl::releaseAll(CallBackList& list) {
    for (CCCallBack* cb : list) {
        cb->markRemoved();
        cb->release();
    }
    list.clear();
}

void MsgControl::regMsgCallback(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler) {
    if (m_pMsgStrDic == nullptr) m_pMsgStrDic = new std::map<std::string, CallBackList>();
    addTo((*m_pMsgStrDic)[key], target, handler);
}

void MsgControl::regMsgCallback(int key, lm::Node* target, SEL_ProtocolHandler handler) {
    if (m_pMsgNumDic == nullptr) m_pMsgNumDic = new std::map<int, CallBackList>();
    addTo((*m_pMsgNumDic)[key], target, handler);
}

void MsgControl::unregMsgCallback(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler) {
    if (m_pMsgStrDic == nullptr) return;
    auto it = m_pMsgStrDic->find(key);
    if (it != m_pMsgStrDic->end()) removeFrom(it->second, target, handler, false);
}

void MsgControl::unregMsgCallback(int key, lm::Node* target, SEL_ProtocolHandler handler) {
    if (m_pMsgNumDic == nullptr) return;
    auto it = m_pMsgNumDic->find(key);
    if (it != m_pMsgNumDic->end()) removeFrom(it->second, target, handler, false);
}

// A list emptied here keeps its key in the map; hand-out and callbackCount treat it like a missing
// one.
void MsgControl::unregCallbackForTarget(lm::Node* target) {
    if (m_pMsgStrDic) {
        for (auto& kv : *m_pMsgStrDic) removeFrom(kv.second, target, nullptr, true);
    }
    if (m_pMsgNumDic) {
        for (auto& kv : *m_pMsgNumDic) removeFrom(kv.second, target, nullptr, true);
    }
}

void MsgControl::regCallbackForTarget(lm::Node* target, SEL_ProtocolHandler handler) {
    regMsgCallback(std::string("commonRsp"), target, handler);
}

size_t MsgControl::callbackCount(const std::string& key) const {
    if (m_pMsgStrDic == nullptr) return 0;
    auto it = m_pMsgStrDic->find(key);
    return it == m_pMsgStrDic->end() ? 0 : it->second.size();
}

size_t MsgControl::callbackCount(int key) const {
    if (m_pMsgNumDic == nullptr) return 0;
    auto it = m_pMsgNumDic->find(key);
    return it == m_pMsgNumDic->end() ? 0 : it->second.size();
}

// ---- hand-out (main thread) -----------------------------------------------

void MsgControl::handout(const CallBackList* list, CCProtocol* message) {
    if (list == nullptr || list->empty()) return;
    // The snapshot keeps every entry alive for the walk, whatever the callbacks do.
    CallBackList snapshot(*list);
    // All entries are retained before the first call, since that callback may already unregister a
    // later one and release the list's reference. An entry added during the walk is not in the
    // copy and first gets the next message.
    for (CCCallBack* cb : snapshot) cb->retain();
    for (CCCallBack* cb : snapshot) cb->call(message);
    for (CCCallBack* cb : snapshot) cb->release();
}

void MsgControl::handoutProtocol(const std::string& key, CCProtocol* message) {
    if (m_pMsgStrDic == nullptr) return;
    auto it = m_pMsgStrDic->find(key);
    if (it != m_pMsgStrDic->end()) handout(&it->second, message);
}

void MsgControl::handoutProtocol(int key, CCProtocol* message) {
    if (m_pMsgNumDic == nullptr) return;
    auto it = m_pMsgNumDic->find(key);
    if (it != m_pMsgNumDic->end()) handout(&it->second, message);
}

// ---- queues (any thread) --------------------------------------------------

bool MsgControl::dispatchProtocol(CCProtocol* message) {
    // Null reports true because false means a refused connection message.
    if (message == nullptr) return true;
    CCAutoMutex lock(&_gControlQueMutex);
    Queue& queue = message->getKind() == CCProtocol::kBinary ? m_binaryQueue : m_jsonQueue;
    const size_t size = message->getDataLength();
    const void* source = message->getSource();
    // The byte bound is inclusive: with 16777000 bytes queued, a message of 216 reaches 16777216
    // and is taken, one of 217 is refused. A message without a source skips the test but still
    // adds to both totals, leaving less room for the others.
    if (source && (queue.messages.size() >= kMaxQueuedMessages || queue.bytes + size > kMaxQueuedBytes)) {
        // The refused message is not queued yet, so dropSource would not reach it. The source was
        // read beforehand and is only compared as an address from here on.
        message->release();
        dropSource(queue, source);
        return false;
    }
    queue.messages.push_back(message);
    queue.bytes += size;
    return true;
}

// The caller must hold _gControlQueMutex. Messages of other sources keep their order, and each
// length is subtracted before the release that may destroy the message.
void MsgControl::dropSource(Queue& queue, const void* source) {
    std::deque<CCProtocol*> kept;
    for (CCProtocol* p : queue.messages) {
        if (p->getSource() == source) {
            queue.bytes -= p->getDataLength();
            p->release();
        } else {
            kept.push_back(p);
        }
    }
    queue.messages.swap(kept);
}

// The queue's reference passes to the caller. The length subtracted must equal the one added in
// dispatchProtocol, so a payload must not change size while queued, or the byte total drifts.
CCProtocol* MsgControl::popOldest(Queue& queue) {
    CCAutoMutex lock(&_gControlQueMutex);
    if (queue.messages.empty()) return nullptr;
    CCProtocol* p = queue.messages.front();
    queue.messages.pop_front();
    queue.bytes -= p->getDataLength();
    return p;
}

size_t MsgControl::queuedJson() const {
    CCAutoMutex lock(&_gControlQueMutex);
    return m_jsonQueue.messages.size();
}

size_t MsgControl::queuedBinary() const {
    CCAutoMutex lock(&_gControlQueMutex);
    return m_binaryQueue.messages.size();
}

size_t MsgControl::queuedJsonBytes() const {
    CCAutoMutex lock(&_gControlQueMutex);
    return m_jsonQueue.bytes;
}

size_t MsgControl::queuedBinaryBytes() const {
    CCAutoMutex lock(&_gControlQueMutex);
    return m_binaryQueue.bytes;
}

size_t MsgControl::queuedBinaryOf(const std::vector<int>& commands) const {
    CCAutoMutex lock(&_gControlQueMutex);
    size_t n = 0;
    for (const CCProtocol* p : m_binaryQueue.messages) {
        const int command = static_cast<int>(p->getCommand());
        // The comparison adds 1 or 0, so a command listed twice still counts a message once.
        n += std::find(commands.begin(), commands.end(), command) != commands.end();
    }
    return n;
}

void MsgControl::dropQueues() {
    CCAutoMutex lock(&_gControlQueMutex);
    for (Queue* queue : {&m_jsonQueue, &m_binaryQueue}) {
        for (CCProtocol* p : queue->messages) p->release();
        queue->messages.clear();
        queue->bytes = 0;
    }
}

void MsgControl::controlDispatcher(float /*dt*/) {
    // The lock covers taking a message off its queue, not the callbacks: a
    // callback that waits for the task thread (a shutdown joining it) must not
    // find that thread blocked on this lock. A message a callback dispatches
    // still waits for a later tick.
    if (CCProtocol* json = popOldest(m_jsonQueue)) {
        handoutProtocol(json->getKey(), json);
        // This gives up the reference taken from the queue; a callback that keeps the message
        // beyond its return needs its own.
        json->release();
    }
    if (CCProtocol* binary = popOldest(m_binaryQueue)) {
        handoutProtocol(static_cast<int>(binary->getCommand()), binary);
        binary->release();
    }
}

void MsgControl::startControlTimer() {
    // Ten ticks a second with one message per queue make a backlog of 50 JSON messages last about
    // five seconds. The key together with this identifies the timer for stopping and querying.
    lm::Stage::instance().getScheduler()->schedule([this](float dt) { controlDispatcher(dt); }, this, 0.1f,
                                                   lm::Scheduler::kRepeatForever, 0.0f, false, kTimerKey);
}

void MsgControl::stopControlTimer() { lm::Stage::instance().getScheduler()->unschedule(kTimerKey, this); }

bool MsgControl::isControlTimerRunning() const {
    return lm::Stage::instance().getScheduler()->isScheduled(kTimerKey, this);
}

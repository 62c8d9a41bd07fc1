#ifndef DRAVO_NET_MSGCONTROL_H
#define DRAVO_NET_MSGCONTROL_H

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "lm/Node.h"
#include "net/CCCallBack.h"
#include "net/CCMutex.h"

class CCProtocol;

// Guards the dispatcher's two incoming queues.
extern CCMutex _gControlQueMutex;

// The message registry and dispatcher. Producers on any thread queue
// messages with dispatchProtocol; every 0.1 s the main thread hands at most
// one JSON (or local) message and one binary message to every callback
// registered for its key, then destroys it. The registry itself is main-thread
// only.
class MsgControl : public lm::Node {
public:
    static MsgControl* getInstance();
    // Null while none was made.
    static MsgControl* peekInstance();
    // Stops the timer, drops the registrations and queued messages, deletes the singleton.
    static void desInstance();

    // String keys: a JSON "type" or a local notice name. Integer keys: binary
    // command ids. A pair already registered under the key is not added again.
    void regMsgCallback(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler);
    void regMsgCallback(int key, lm::Node* target, SEL_ProtocolHandler handler);
    void unregMsgCallback(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler);
    void unregMsgCallback(int key, lm::Node* target, SEL_ProtocolHandler handler);
    // Every registration of the target under every key (screens call it when they close).
    void unregCallbackForTarget(lm::Node* target);
    // Registers under "commonRsp".
    void regCallbackForTarget(lm::Node* target, SEL_ProtocolHandler handler);

    // Any thread. Takes the message: binary ones to the binary queue, the rest
    // to the JSON queue. Null is ignored.
    void dispatchProtocol(CCProtocol* message);

    // Calls every registration under the key, in registration order. The list
    // walked is a snapshot: callbacks may register or unregister (themselves or
    // others) safely; an entry removed meanwhile is skipped.
    void handoutProtocol(const std::string& key, CCProtocol* message);
    void handoutProtocol(int key, CCProtocol* message);

    void startControlTimer();
    void stopControlTimer();
    bool isControlTimerRunning() const;
    // One tick: the oldest JSON message, then the oldest binary message.
    void controlDispatcher(float dt);

    // For tests and dumps.
    size_t callbackCount(const std::string& key) const;
    size_t callbackCount(int key) const;
    size_t queuedJson() const;
    size_t queuedBinary() const;

    ~MsgControl() override;

private:
    typedef std::vector<CCCallBack*> CallBackList;

    MsgControl() = default;
    static void addTo(CallBackList& list, lm::Node* target, SEL_ProtocolHandler handler);
    static void removeFrom(CallBackList& list, const lm::Node* target, SEL_ProtocolHandler handler, bool anyHandler);
    static void handout(const CallBackList* list, CCProtocol* message);
    static void releaseAll(CallBackList& list);
    CCProtocol* popOldest(std::deque<CCProtocol*>& queue);
    void dropQueues();

    std::map<std::string, CallBackList>* m_pMsgStrDic = nullptr;
    std::map<int, CallBackList>* m_pMsgNumDic = nullptr;
    std::deque<CCProtocol*> m_jsonQueue;
    std::deque<CCProtocol*> m_binaryQueue;
};

#endif

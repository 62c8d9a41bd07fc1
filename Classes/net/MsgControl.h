#pragma once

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

    // Each queue holds at most this much, far above any real burst: a server
    // that sends faster than the dispatcher's pace is cut off, not buffered.
    static constexpr size_t kMaxQueuedMessages = 4096;
    static constexpr size_t kMaxQueuedBytes = 16u << 20;

    // Any thread. Takes the message: binary ones to the binary queue, the rest
    // to the JSON queue. Null is ignored. A message from a connection that
    // would pass its queue's bound is refused: it and every queued message of
    // the same source are dropped and false is returned (the caller closes
    // that connection). Local notices are always taken.
    bool dispatchProtocol(CCProtocol* message);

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
    size_t queuedJsonBytes() const;
    size_t queuedBinaryBytes() const;
    // Binary messages queued whose command is one of commands.
    size_t queuedBinaryOf(const std::vector<int>& commands) const;

    // ---- Lobby requests (MsgControlRequests.cpp) -----------------------------
    // Main thread. Each registers (target, handler) under the reply's "type",
    // once however often it is called, then queues the encoded request on the
    // lobby connection, which connects first when it is down. A null target or
    // handler registers nothing; the request still goes out. Each cancel twin
    // only removes the pair from the reply's type.
    void sendOperateMsg(const std::string& key, const std::string& text, lm::Node* target, SEL_ProtocolHandler handler);
    void unregOperateMsg(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler);

    void getUserInfo(int userId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetUserInfo(lm::Node* target, SEL_ProtocolHandler handler);
    // Non-empty texts pass the Java side's word filter; empty ones are left out.
    void modifyProfile(int gender, const std::string& nickname, const std::string& sign, const std::string& location,
                       int faceId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelModifyProfile(lm::Node* target, SEL_ProtocolHandler handler);
    void getGoldPackages(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetGoldPackages(lm::Node* target, SEL_ProtocolHandler handler);
    void buyGoldPackage(int packId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelBuyGoldPackage(lm::Node* target, SEL_ProtocolHandler handler);
    void getCommodity(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetCommodity(lm::Node* target, SEL_ProtocolHandler handler);
    void buyCommodity(int packId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelBuyCommodity(lm::Node* target, SEL_ProtocolHandler handler);
    void exchangeGoods(int goodsId, const std::string& consignee, const std::string& phone, const std::string& chargeNo,
                       const std::string& address, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelExchangeGoods(lm::Node* target, SEL_ProtocolHandler handler);
    // The content passes the Java side's word filter.
    void sendSpeakerMsg(const std::string& content, int paid, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSendSpeakerMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void sendUserMessage(int friendUserId, const std::string& content, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSendUserMessage(lm::Node* target, SEL_ProtocolHandler handler);
    void sendNewHandTeachOverMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSendNewHandTeachOverMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void getVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void getVIPAward(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetVIPAward(lm::Node* target, SEL_ProtocolHandler handler);
    void getHVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetHVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void getHVIPAward(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetHVIPAward(lm::Node* target, SEL_ProtocolHandler handler);
    void getTaskInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetTaskInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void receiveTaskAward(int taskId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelReceiveTaskAward(lm::Node* target, SEL_ProtocolHandler handler);
    void getActivityInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetActivityInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void getActivityDetail(int activityId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetActivityDetail(lm::Node* target, SEL_ProtocolHandler handler);
    // The three ways of claiming an activity award share one reply type.
    void receiveActivityAward1(int activityId, lm::Node* target, SEL_ProtocolHandler handler);
    void receiveActivityAward2(int activityId, const std::string& chargeNo, const std::string& chargeNoAgain,
                               lm::Node* target, SEL_ProtocolHandler handler);
    void receiveActivityAward3(int activityId, const std::string& phone, const std::string& consignee,
                               const std::string& address, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelReceiveActivityAward(lm::Node* target, SEL_ProtocolHandler handler);
    void getCupInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetCupInfo(lm::Node* target, SEL_ProtocolHandler handler);
    void receiveCupAward(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelReceiveCupAward(lm::Node* target, SEL_ProtocolHandler handler);
    void getTopList(int topId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetTopList(lm::Node* target, SEL_ProtocolHandler handler);
    void getFriendList(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetFriendList(lm::Node* target, SEL_ProtocolHandler handler);
    void getGiftGivingList(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetGiftGivingList(lm::Node* target, SEL_ProtocolHandler handler);
    void getSendOrAccept(int friendId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSendOrAccept(lm::Node* target, SEL_ProtocolHandler handler);
    void addFriend(int userId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelAddFriend(lm::Node* target, SEL_ProtocolHandler handler);
    void removeFriend(int userId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelRemoveFriend(lm::Node* target, SEL_ProtocolHandler handler);
    void reportUserReq(int targetId, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelReportUser(lm::Node* target, SEL_ProtocolHandler handler);
    void smsShareInitReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSmsShareInit(lm::Node* target, SEL_ProtocolHandler handler);
    // These three send the own user id of UserData as "uid".
    void getEventNotify(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetEventNotify(lm::Node* target, SEL_ProtocolHandler handler);
    void returnToTheLobby(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelReturnToTheLobby(lm::Node* target, SEL_ProtocolHandler handler);
    void getQuitMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetQuitMsg(lm::Node* target, SEL_ProtocolHandler handler);
    void slotsInitReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSlotsInit(lm::Node* target, SEL_ProtocolHandler handler);
    void slotsStartReq(int wager, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSlotsStart(lm::Node* target, SEL_ProtocolHandler handler);
    void slotsChangeReq(int index, lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSlotsChange(lm::Node* target, SEL_ProtocolHandler handler);
    void slotsEndReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSlotsEnd(lm::Node* target, SEL_ProtocolHandler handler);
    void slotsGradeReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelSlotsGrade(lm::Node* target, SEL_ProtocolHandler handler);
    void joinOnlineGoldReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelJoinOnlineGold(lm::Node* target, SEL_ProtocolHandler handler);
    void leaveOnlineGoldReq(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelLeaveOnlineGold(lm::Node* target, SEL_ProtocolHandler handler);
    // "what": 0 the online reward, 1 the wheel's free spin. Callers use either
    // argument order; both are the same request.
    void hasOnlineReward(int what, lm::Node* target, SEL_ProtocolHandler handler);
    void hasOnlineReward(lm::Node* target, SEL_ProtocolHandler handler, int what);
    void cancelHasOnlineReward(lm::Node* target, SEL_ProtocolHandler handler);
    void getOnlineReward(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetOnlineReward(lm::Node* target, SEL_ProtocolHandler handler);
    void getWheelList(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetWheelList(lm::Node* target, SEL_ProtocolHandler handler);
    // "level": 0-2 the paid wheels, 3 the free spin. Either argument order.
    void getWheelRun(int level, lm::Node* target, SEL_ProtocolHandler handler);
    void getWheelRun(lm::Node* target, SEL_ProtocolHandler handler, int level);
    void cancelGetWheelRun(lm::Node* target, SEL_ProtocolHandler handler);
    // The reply also reaches every other registration of "getGemPackageRsp".
    void getGemPackages(lm::Node* target, SEL_ProtocolHandler handler);
    void cancelGetGemPackages(lm::Node* target, SEL_ProtocolHandler handler);

    // Without a callback of their own: a reply reaches whoever registered its type.
    // The lobby session's start, in the session of the login like every request ("initSessionRsp").
    void initSession(int versionCode);
    void modifyProfileDefault(int gender, const std::string& nickname, const std::string& sign,
                              const std::string& location, int faceId);
    void submitTaskDoneReq(int taskId);
    void getEventNotifyCom();
    void inviteLobbyReq(int friendId, int timeout);
    void getGemPackages();
    void noticeServerSendsLoudSpeakers(int where, int gold);
    void reqWheelLeave();
    // ---- end of lobby requests -----------------------------------------------

    ~MsgControl() override;

private:
    typedef std::vector<CCCallBack*> CallBackList;

    MsgControl() = default;
    static void addTo(CallBackList& list, lm::Node* target, SEL_ProtocolHandler handler);
    static void removeFrom(CallBackList& list, const lm::Node* target, SEL_ProtocolHandler handler, bool anyHandler);
    static void handout(const CallBackList* list, CCProtocol* message);
    static void releaseAll(CallBackList& list);
    struct Queue {
        std::deque<CCProtocol*> messages;
        size_t bytes = 0;
    };
    CCProtocol* popOldest(Queue& queue);
    static void dropSource(Queue& queue, const void* source);
    void dropQueues();

    std::map<std::string, CallBackList>* m_pMsgStrDic = nullptr;
    std::map<int, CallBackList>* m_pMsgNumDic = nullptr;
    Queue m_jsonQueue;
    Queue m_binaryQueue;
};

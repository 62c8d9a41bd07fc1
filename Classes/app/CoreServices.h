#pragma once

#include <string>
#include <vector>

// The process services of the socket framework and its neighbours as the start-up and
// shutdown sequences and the scene flow call them, in their fixed places. SocketWrapper
// and MsgControl are called for real; DBMsgLogic, ComMsgReceiver, DataStatistics and
// the table and hall logins are stand-ins until their classes exist, when the body here
// becomes the real call. Every call is noted in calls() so the order can be checked.
class CoreServices {
public:
    // SocketWrapper.
    static void socketInitialization();
    // The lobby send timer (0.1 s, on the main thread's scheduler).
    static void startSendTimer();
    // Stops the send timer before the socket layer goes away.
    static void socketDeinitialization();
    static void socketDesInstance();
    static void logConnect();
    // 0 the poker table, 1 the betting hall; other types open nothing.
    static void gameConnect(int connectType);
    // -1 while the socket layer does not exist.
    static int getGameConnectType();

    // DBMsgLogic.
    static void initDBMsgLogic();
    static void uninitDBMsgLogic();
    static void dbMsgLogicDesInstance();

    // MsgControl: the 0.1 s dispatcher timer.
    static void startControlTimer();
    static void msgControlDesInstance();

    // ComMsgReceiver: the push receiver and its payment-push hook.
    static void initMsgReceiver();
    static void uninitMsgReceiver();
    static void msgReceiverDesInstance();
    // The hook belongs to the scene that set it; clearing for another scene leaves it.
    static void setFeePushNotify(const void* ownerScene);
    static void clearFeePushNotify(const void* ownerScene);
    static const void* getFeePushOwner();

    // DataStatistics.
    static void statisticsInit();
    static void statisticsCleanup();

    // DravoGameLogic / WrcGameLogic.
    static void tableLoginGame();
    static void hallLoginGame();

    static std::vector<std::string> calls();
    static void clearCalls();
    static void note(const std::string& call);
};

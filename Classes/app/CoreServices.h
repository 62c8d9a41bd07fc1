#pragma once

#include <string>
#include <vector>

// Stand-ins for the process services that the socket framework and its neighbours
// bring (SocketWrapper, DBMsgLogic, MsgControl, ComMsgReceiver, DataStatistics) and for
// the table and hall logins. The start-up and shutdown sequences and the scene flow
// call them in their fixed places; each one is replaced by the real call when its
// service exists. Every call is noted in calls() so the order can be checked.
class CoreServices {
public:
    // SocketWrapper.
    static void socketInitialization();
    // The lobby send timer (0.1 s, on the main thread's scheduler).
    static void startSendTimer();
    static bool isSendTimerRunning();
    // Stops the send timer before the socket layer goes away.
    static void socketDeinitialization();
    static void socketDesInstance();
    static void logConnect();
    static void gameConnect(int connectType);
    static int getGameConnectType();

    // DBMsgLogic.
    static void initDBMsgLogic();
    static void uninitDBMsgLogic();
    static void dbMsgLogicDesInstance();

    // MsgControl: the 0.1 s dispatcher timer.
    static void startControlTimer();
    static bool isControlTimerRunning();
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

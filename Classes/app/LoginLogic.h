#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AppProperty.h"
#include "lm/Node.h"

// The login protocol with the game server: the 363-byte login record (command 1000)
// and the replies 1100 to 1106 and 1109, which fill the user data and GameData's raw
// reply block and set the login status that the login screen polls. Main thread.
class LoginLogic : public lm::Node {
public:
    // Waiting for the server / signed in / forced update / reply 1103 / barred / stopped.
    enum Status { kWaiting = -1, kSignedIn = 0, kForcedUpdate = 1, kReply1103 = 2, kBarred = 3, kStopped = 4 };
    static constexpr const char* kDefaultNickname = "androidMechine";
    // An SDK user name carrying this marker signed in through the social network.
    static constexpr const char* kSocialMarker = "FACEBOOK53FEFED8_";
    // 1 (social-network login) when the name carries the marker, else 0.
    static int loginTypeOf(const std::string& sdkUserName);
    // A forced update, a bar or a stop: no later reply signs the user in past it.
    static bool stopsTheLogin(int status);
    // The login replies this class registers for (1107 and 1108 are not handled).
    static const std::vector<int>& replyCommands();

    static LoginLogic* getInstance();
    // Null while none was made.
    static LoginLogic* peekInstance();
    static void desInstance();

    APP_PROPERTY_INIT(int, m_loginStatus, LoginStatus, -1)

public:
    void regMsgCallBack();
    void unRegMsgCallBack();
    // Status -1, the nickname from the device name, then the login record out on the
    // login connection. The replies of an earlier login are dropped first.
    void beginLogin();
    void autoLogin() {}

    // The dispatcher's callback: one login reply (a CCProtocol).
    void loginReviceCallBack(lm::Object* protocol);
    // Applies one reply as it arrived; a short reply reads as zeros past its end, a long
    // one is cut to its record. Unknown commands are ignored.
    void applyReply(unsigned command, const char* data, size_t length);

    // The game id of a tournament the user still plays in (reply 1109), 0 when none.
    int getMatchGameId() const;

    // The login record from the user data, the configuration and the device id.
    static std::vector<uint8_t> buildLoginRecord();

private:
    LoginLogic() = default;
    void setStatusFrom(unsigned command, int status);
};

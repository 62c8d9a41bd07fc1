#pragma once

#include "app/AppProperty.h"
#include "lm/Node.h"

// The login protocol with the game server (login record, replies 1100 to 1109).
// For now only the status and the entry points the scene controller calls.
class LoginLogic : public lm::Node {
public:
    static LoginLogic* getInstance();
    static void desInstance();

    // -1 waiting, 0 signed in, 1 forced update, 2 reply 1103, 3 barred, 4 server stopped.
    APP_PROPERTY_INIT(int, m_loginStatus, LoginStatus, -1)

public:
    void regMsgCallBack();
    void unRegMsgCallBack();
    void beginLogin();
    void autoLogin() {}

private:
    LoginLogic() = default;
};

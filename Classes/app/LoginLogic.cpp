#include "app/LoginLogic.h"

#include "app/CoreServices.h"

namespace {
LoginLogic* s_loginLogic = nullptr;
}

LoginLogic* LoginLogic::getInstance() {
    if (!s_loginLogic) s_loginLogic = new LoginLogic();
    return s_loginLogic;
}

void LoginLogic::desInstance() {
    if (s_loginLogic) s_loginLogic->release();
    s_loginLogic = nullptr;
}

void LoginLogic::regMsgCallBack() { CoreServices::note("LoginLogic::regMsgCallBack"); }

void LoginLogic::unRegMsgCallBack() { CoreServices::note("LoginLogic::unRegMsgCallBack"); }

void LoginLogic::beginLogin() {
    setLoginStatus(-1);
    CoreServices::note("LoginLogic::beginLogin");
}

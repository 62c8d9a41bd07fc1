#pragma once

#include "lm/Layer.h"

// The login and loading screen. For now it only takes the controller's re-login flag.
class LoginLoadingLayer : public lm::Layer {
public:
    static LoginLoadingLayer* create();
    bool init() override;
    const char* typeName() const override { return "LoginLoadingLayer"; }

    // True when this screen reconnects without the platform login.
    bool isReLogin() const { return m_reLogin; }

private:
    bool m_reLogin = false;
};

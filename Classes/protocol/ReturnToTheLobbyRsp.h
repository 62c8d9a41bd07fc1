#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "returnToTheLobbyRsp"; "pop-up" 1 asks for the rating pop-up.
class ReturnToTheLobbyRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "returnToTheLobbyRsp";

    ReturnToTheLobbyRsp();
    ~ReturnToTheLobbyRsp() override;
    ReturnToTheLobbyRsp(const ReturnToTheLobbyRsp&) = delete;
    ReturnToTheLobbyRsp& operator=(const ReturnToTheLobbyRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getPopUp() const;
    virtual void setPopUp(int value);

private:
    int m_popUp = 0;
};

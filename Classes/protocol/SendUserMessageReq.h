#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Sends one private message.
class SendUserMessageReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "sendUserMessageReq";

    SendUserMessageReq();
    ~SendUserMessageReq() override;

    std::string encode() override;

    virtual int getFriendUserId() const;
    virtual void setFriendUserId(int value);
    virtual std::string getContent() const;
    virtual void setContent(std::string value);

private:
    int m_friendUserId = 0;
    std::string m_content;
};

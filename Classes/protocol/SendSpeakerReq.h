#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Sends one loudspeaker line.
class SendSpeakerReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SendSpeakerMessageReq";

    SendSpeakerReq();
    ~SendSpeakerReq() override;

    std::string encode() override;

    virtual std::string getContent() const;
    virtual void setContent(std::string value);
    virtual int getPaid() const;
    virtual void setPaid(int value);

private:
    std::string m_content;
    int m_paid = 0;
};

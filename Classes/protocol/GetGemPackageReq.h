#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the real-money gem packages; "channel" is sent only when set.
class GetGemPackageReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getGemPackageReq";

    GetGemPackageReq();
    ~GetGemPackageReq() override;

    std::string encode() override;

    virtual std::string getChannel() const;
    virtual void setChannel(std::string value);

private:
    std::string m_channel;
};

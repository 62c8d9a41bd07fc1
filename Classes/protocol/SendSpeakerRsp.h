#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "SendSpeakerMessageRsp": the gold left after a paid line.
class SendSpeakerRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "SendSpeakerMessageRsp";

    SendSpeakerRsp();
    ~SendSpeakerRsp() override;
    SendSpeakerRsp(const SendSpeakerRsp&) = delete;
    SendSpeakerRsp& operator=(const SendSpeakerRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
};

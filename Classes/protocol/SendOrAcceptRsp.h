#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "sendOrAcceptRsp": the gold after the exchange.
class SendOrAcceptRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "sendOrAcceptRsp";

    SendOrAcceptRsp();
    ~SendOrAcceptRsp() override;
    SendOrAcceptRsp(const SendOrAcceptRsp&) = delete;
    SendOrAcceptRsp& operator=(const SendOrAcceptRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
};

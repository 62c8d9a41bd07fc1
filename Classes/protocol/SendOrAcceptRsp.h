#pragma once

#include "protocol/GoldRsp.h"

// Reply "sendOrAcceptRsp": the gold after the exchange.
class SendOrAcceptRsp : public GoldRsp {
public:
    static constexpr const char* kType = "sendOrAcceptRsp";

    SendOrAcceptRsp();
    ~SendOrAcceptRsp() override;
};

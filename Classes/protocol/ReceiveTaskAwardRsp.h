#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "receiveTaskAwardRsp": totals after the claim and the amounts won.
class ReceiveTaskAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "receiveTaskAwardRsp";

    ReceiveTaskAwardRsp();
    ~ReceiveTaskAwardRsp() override;
};

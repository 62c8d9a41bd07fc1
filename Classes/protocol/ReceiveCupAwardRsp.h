#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "receiveCupAwardRsp": totals after the claim and the amounts won.
class ReceiveCupAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "receiveCupAwardRsp";

    ReceiveCupAwardRsp();
    ~ReceiveCupAwardRsp() override;
};

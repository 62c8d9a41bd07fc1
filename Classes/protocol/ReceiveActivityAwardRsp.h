#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "receiveActivityAwardRsp": totals after the claim and the amounts won.
class ReceiveActivityAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "receiveActivityAwardRsp";

    ReceiveActivityAwardRsp();
    ~ReceiveActivityAwardRsp() override;
};

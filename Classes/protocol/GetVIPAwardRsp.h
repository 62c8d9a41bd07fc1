#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "getVIPAwardRsp": totals after the claim and the amounts won.
class GetVIPAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "getVIPAwardRsp";

    GetVIPAwardRsp();
    ~GetVIPAwardRsp() override;
};

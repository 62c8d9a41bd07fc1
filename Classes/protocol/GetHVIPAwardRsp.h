#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "getHVIPAwardRsp": totals after the claim and the amounts won.
class GetHVIPAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "getHVIPAwardRsp";

    GetHVIPAwardRsp();
    ~GetHVIPAwardRsp() override;
};

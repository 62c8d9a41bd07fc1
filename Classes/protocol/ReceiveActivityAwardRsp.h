#pragma once

#include "protocol/AwardClaimRsp.h"

// Reply "receiveActivityAwardRsp": gold, gems and tickets after the claim, and
// the amounts won. An activity prize can be tickets, so this claim also reads
// "tikt".
class ReceiveActivityAwardRsp : public AwardClaimRsp {
public:
    static constexpr const char* kType = "receiveActivityAwardRsp";

    ReceiveActivityAwardRsp();
    ~ReceiveActivityAwardRsp() override;

    void decode(const cJSON* root);

    virtual int getTikt() const;
    virtual void setTikt(int value);

private:
    int m_tikt = 0;
};

#pragma once

#include "protocol/GoldGemRsp.h"

// Base of the award-claim replies: the totals after the claim ("gold", "gem")
// and the amounts won ("addGold", "addGem"). Each reply only names its type.
class AwardClaimRsp : public GoldGemRsp {
public:
    AwardClaimRsp();
    ~AwardClaimRsp() override;

    void decode(const cJSON* root);

    virtual int getAddGold() const;
    virtual void setAddGold(int value);
    virtual int getAddGem() const;
    virtual void setAddGem(int value);

private:
    int m_addGold = 0;
    int m_addGem = 0;
};

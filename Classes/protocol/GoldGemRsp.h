#pragma once

#include "protocol/GoldRsp.h"

// Base of the replies that carry both totals after the operation: "gold" and
// "gem". Each reply names its type and adds its own keys.
class GoldGemRsp : public GoldRsp {
public:
    GoldGemRsp();
    ~GoldGemRsp() override;

    void decode(const cJSON* root);

    virtual int getGem() const;
    virtual void setGem(int value);

private:
    int m_gem = 0;
};

#pragma once

#include "protocol/GoldGemRsp.h"

// Reply "exchangeGoodsRsp": gold, gems and tickets after the exchange.
class ExchangeGoodsRsp : public GoldGemRsp {
public:
    static constexpr const char* kType = "exchangeGoodsRsp";

    ExchangeGoodsRsp();
    ~ExchangeGoodsRsp() override;

    void decode(const cJSON* root);

    virtual int getTikt() const;
    virtual void setTikt(int value);

private:
    int m_tikt = 0;
};

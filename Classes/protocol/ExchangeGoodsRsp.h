#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "exchangeGoodsRsp": gold, gems and tickets after the exchange.
class ExchangeGoodsRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "exchangeGoodsRsp";

    ExchangeGoodsRsp();
    ~ExchangeGoodsRsp() override;
    ExchangeGoodsRsp(const ExchangeGoodsRsp&) = delete;
    ExchangeGoodsRsp& operator=(const ExchangeGoodsRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getTikt() const;
    virtual void setTikt(int value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
    int gem_ = 0;
    int tikt_ = 0;
};

#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Exchanges tickets for goods.
class ExchangeGoodsReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "exchangeGoodsReq";

    ExchangeGoodsReq();
    ~ExchangeGoodsReq() override;

    std::string encode() override;

    virtual int getGoodsId() const;
    virtual void setGoodsId(int value);
    virtual std::string getConsignee() const;
    virtual void setConsignee(std::string value);
    virtual std::string getPhone() const;
    virtual void setPhone(std::string value);
    virtual std::string getChargeNo() const;
    virtual void setChargeNo(std::string value);
    virtual std::string getAddress() const;
    virtual void setAddress(std::string value);

private:
    int m_goodsId = 0;
    std::string m_consignee;
    std::string m_phone;
    std::string m_chargeNo;
    std::string m_address;
};

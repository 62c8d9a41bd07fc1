#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Claims an activity award; the texts an award form does not ask for stay empty and are not sent.
class ReceiveActivityAwardReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "receiveActivityAwardReq";

    ReceiveActivityAwardReq();
    ~ReceiveActivityAwardReq() override;

    std::string encode() override;

    virtual int getActivityId() const;
    virtual void setActivityId(int value);
    virtual std::string getChargeNo() const;
    virtual void setChargeNo(std::string value);
    virtual std::string getChargeNoAgain() const;
    virtual void setChargeNoAgain(std::string value);
    virtual std::string getPhone() const;
    virtual void setPhone(std::string value);
    virtual std::string getConsignee() const;
    virtual void setConsignee(std::string value);
    virtual std::string getAddress() const;
    virtual void setAddress(std::string value);

private:
    int m_activityId = 0;
    std::string m_chargeNo;
    std::string m_chargeNoAgain;
    std::string m_phone;
    std::string m_consignee;
    std::string m_address;
};

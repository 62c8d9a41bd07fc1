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
    int activityId_ = 0;
    std::string chargeNo_;
    std::string chargeNoAgain_;
    std::string phone_;
    std::string consignee_;
    std::string address_;
};

#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "SmsShareInitRsp": text and link of the SMS share.
class SmsShareInitRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "SmsShareInitRsp";

    SmsShareInitRsp();
    ~SmsShareInitRsp() override;
    SmsShareInitRsp(const SmsShareInitRsp&) = delete;
    SmsShareInitRsp& operator=(const SmsShareInitRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getSmscontent() const;
    virtual void setSmscontent(std::string value);
    virtual std::string getDownurl() const;
    virtual void setDownurl(std::string value);

private:
    std::string m_smscontent;
    std::string m_downurl;
};

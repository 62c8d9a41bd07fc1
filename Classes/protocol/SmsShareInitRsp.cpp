#include "protocol/SmsShareInitRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

SmsShareInitRsp::SmsShareInitRsp() = default;

SmsShareInitRsp::~SmsShareInitRsp() = default;

void SmsShareInitRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setSmscontent(DecodeJson::jsonGetString(root, "smscontent"));
    setDownurl(DecodeJson::jsonGetString(root, "downurl"));
}

std::string SmsShareInitRsp::getSmscontent() const { return m_smscontent; }
void SmsShareInitRsp::setSmscontent(std::string value) { m_smscontent = std::move(value); }

std::string SmsShareInitRsp::getDownurl() const { return m_downurl; }
void SmsShareInitRsp::setDownurl(std::string value) { m_downurl = std::move(value); }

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

std::string SmsShareInitRsp::getSmscontent() const { return smscontent_; }
void SmsShareInitRsp::setSmscontent(std::string value) { smscontent_ = std::move(value); }

std::string SmsShareInitRsp::getDownurl() const { return downurl_; }
void SmsShareInitRsp::setDownurl(std::string value) { downurl_ = std::move(value); }

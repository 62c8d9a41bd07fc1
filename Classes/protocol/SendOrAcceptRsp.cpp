#include "protocol/SendOrAcceptRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

SendOrAcceptRsp::SendOrAcceptRsp() = default;

SendOrAcceptRsp::~SendOrAcceptRsp() = default;

void SendOrAcceptRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
}

std::string SendOrAcceptRsp::getGoldString() const { return goldString_; }
void SendOrAcceptRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t SendOrAcceptRsp::getGold() const { return gold_; }
void SendOrAcceptRsp::setGold(int64_t value) { gold_ = value; }

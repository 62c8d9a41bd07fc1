#include "protocol/SendSpeakerRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

SendSpeakerRsp::SendSpeakerRsp() = default;

SendSpeakerRsp::~SendSpeakerRsp() = default;

void SendSpeakerRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
}

std::string SendSpeakerRsp::getGoldString() const { return goldString_; }
void SendSpeakerRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t SendSpeakerRsp::getGold() const { return gold_; }
void SendSpeakerRsp::setGold(int64_t value) { gold_ = value; }

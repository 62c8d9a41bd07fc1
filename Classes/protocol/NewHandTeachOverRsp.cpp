#include "protocol/NewHandTeachOverRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

NewHandTeachOverRsp::NewHandTeachOverRsp() = default;

NewHandTeachOverRsp::~NewHandTeachOverRsp() = default;

void NewHandTeachOverRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
}

std::string NewHandTeachOverRsp::getGoldString() const { return goldString_; }
void NewHandTeachOverRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t NewHandTeachOverRsp::getGold() const { return gold_; }
void NewHandTeachOverRsp::setGold(int64_t value) { gold_ = value; }

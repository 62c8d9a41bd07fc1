#include "protocol/GoldRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GoldRsp::GoldRsp() = default;

GoldRsp::~GoldRsp() = default;

void GoldRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
}

std::string GoldRsp::getGoldString() const { return goldString_; }
void GoldRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GoldRsp::getGold() const { return gold_; }
void GoldRsp::setGold(int64_t value) { gold_ = value; }

#include "protocol/ExchangeGoodsRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

ExchangeGoodsRsp::ExchangeGoodsRsp() = default;

ExchangeGoodsRsp::~ExchangeGoodsRsp() = default;

void ExchangeGoodsRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setTikt(DecodeJson::jsonGetInt(root, "tikt"));
}

std::string ExchangeGoodsRsp::getGoldString() const { return goldString_; }
void ExchangeGoodsRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t ExchangeGoodsRsp::getGold() const { return gold_; }
void ExchangeGoodsRsp::setGold(int64_t value) { gold_ = value; }

int ExchangeGoodsRsp::getGem() const { return gem_; }
void ExchangeGoodsRsp::setGem(int value) { gem_ = value; }

int ExchangeGoodsRsp::getTikt() const { return tikt_; }
void ExchangeGoodsRsp::setTikt(int value) { tikt_ = value; }

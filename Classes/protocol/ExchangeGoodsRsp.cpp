#include "protocol/ExchangeGoodsRsp.h"

#include "protocol/DecodeJson.h"

ExchangeGoodsRsp::ExchangeGoodsRsp() = default;

ExchangeGoodsRsp::~ExchangeGoodsRsp() = default;

void ExchangeGoodsRsp::decode(const cJSON* root) {
    GoldGemRsp::decode(root);
    if (getSucc() != 0) return;
    setTikt(DecodeJson::jsonGetInt(root, "tikt"));
}

int ExchangeGoodsRsp::getTikt() const { return m_tikt; }
void ExchangeGoodsRsp::setTikt(int value) { m_tikt = value; }

/*
 * Decodes the gold total once as text and once as a 64-bit number, both only on status 0.
 */
#include "protocol/GoldRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GoldRsp::GoldRsp() = default;

GoldRsp::~GoldRsp() = default;

void GoldRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    // Parses the text stored just above, so the two calls can't be swapped.
    setGold(DecodeJson::parseGold(getGoldString()));
}

std::string GoldRsp::getGoldString() const { return m_goldString; }
void GoldRsp::setGoldString(std::string value) { m_goldString = std::move(value); }
int64_t GoldRsp::getGold() const { return m_gold; }
void GoldRsp::setGold(int64_t value) { m_gold = value; }

#include "protocol/FeePush.h"

#include <utility>

#include "protocol/DecodeJson.h"

FeePush::FeePush() = default;

FeePush::~FeePush() = default;

void FeePush::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    setStatus(DecodeJson::jsonGetInt(root, "status", kStatusMissing));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setAmount(DecodeJson::jsonGetDouble(root, "amount"));
}

int FeePush::getStatus() const { return m_status; }
void FeePush::setStatus(int value) { m_status = value; }

int FeePush::getGem() const { return m_gem; }
void FeePush::setGem(int value) { m_gem = value; }

std::string FeePush::getGoldString() const { return m_goldString; }
void FeePush::setGoldString(std::string value) { m_goldString = std::move(value); }

int64_t FeePush::getGold() const { return m_gold; }
void FeePush::setGold(int64_t value) { m_gold = value; }

double FeePush::getAmount() const { return m_amount; }
void FeePush::setAmount(double value) { m_amount = value; }

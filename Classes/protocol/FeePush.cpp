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

int FeePush::getStatus() const { return status_; }
void FeePush::setStatus(int value) { status_ = value; }

int FeePush::getGem() const { return gem_; }
void FeePush::setGem(int value) { gem_ = value; }

std::string FeePush::getGoldString() const { return goldString_; }
void FeePush::setGoldString(std::string value) { goldString_ = std::move(value); }

int64_t FeePush::getGold() const { return gold_; }
void FeePush::setGold(int64_t value) { gold_ = value; }

double FeePush::getAmount() const { return amount_; }
void FeePush::setAmount(double value) { amount_ = value; }

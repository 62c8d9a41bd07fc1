#include "protocol/HVipInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

HVipInfoItem::HVipInfoItem() = default;

HVipInfoItem::HVipInfoItem(const cJSON* element) {
    name_ = DecodeJson::jsonGetString(element, "name");
    gem_ = DecodeJson::jsonGetInt(element, "gem");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
    minAmount_ = DecodeJson::jsonGetInt(element, "minAmount");
    maxAmount_ = DecodeJson::jsonGetInt(element, "maxAmount");
}

HVipInfoItem::~HVipInfoItem() = default;

std::string HVipInfoItem::getName() const { return name_; }
void HVipInfoItem::setName(std::string value) { name_ = std::move(value); }

int HVipInfoItem::getGem() const { return gem_; }
void HVipInfoItem::setGem(int value) { gem_ = value; }

int HVipInfoItem::getGold() const { return gold_; }
void HVipInfoItem::setGold(int value) { gold_ = value; }

int HVipInfoItem::getMinAmount() const { return minAmount_; }
void HVipInfoItem::setMinAmount(int value) { minAmount_ = value; }

int HVipInfoItem::getMaxAmount() const { return maxAmount_; }
void HVipInfoItem::setMaxAmount(int value) { maxAmount_ = value; }

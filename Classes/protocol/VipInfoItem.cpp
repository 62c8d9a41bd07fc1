#include "protocol/VipInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

VipInfoItem::VipInfoItem() = default;

VipInfoItem::VipInfoItem(const cJSON* element) {
    name_ = DecodeJson::jsonGetString(element, "name");
    gem_ = DecodeJson::jsonGetInt(element, "gem");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
    monthAmount_ = DecodeJson::jsonGetInt(element, "monthAmount");
    uvg_ = DecodeJson::jsonGetInt(element, "uvg");
}

VipInfoItem::~VipInfoItem() = default;

std::string VipInfoItem::getName() const { return name_; }
void VipInfoItem::setName(std::string value) { name_ = std::move(value); }

int VipInfoItem::getGem() const { return gem_; }
void VipInfoItem::setGem(int value) { gem_ = value; }

int VipInfoItem::getGold() const { return gold_; }
void VipInfoItem::setGold(int value) { gold_ = value; }

int VipInfoItem::getMonthAmount() const { return monthAmount_; }
void VipInfoItem::setMonthAmount(int value) { monthAmount_ = value; }

int VipInfoItem::getUvg() const { return uvg_; }
void VipInfoItem::setUvg(int value) { uvg_ = value; }

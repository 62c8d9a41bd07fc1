/*
 * Holds one level's name, its gem and gold numbers and its amount bounds, read from a JSON element
 * or set one by one. Nothing here checks that the minimum is below the maximum, and a maximum of 0
 * has its own meaning, so a range test must handle that case first.
 */
#include "protocol/HVipInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

HVipInfoItem::HVipInfoItem() = default;

HVipInfoItem::HVipInfoItem(const cJSON* element) {
    m_name = DecodeJson::jsonGetString(element, "name");
    m_gem = DecodeJson::jsonGetInt(element, "gem");
    m_gold = DecodeJson::jsonGetInt(element, "gold");
    m_minAmount = DecodeJson::jsonGetInt(element, "minAmount");
    m_maxAmount = DecodeJson::jsonGetInt(element, "maxAmount");
}

HVipInfoItem::~HVipInfoItem() = default;

std::string HVipInfoItem::getName() const { return m_name; }
void HVipInfoItem::setName(std::string value) { m_name = std::move(value); }

int HVipInfoItem::getGem() const { return m_gem; }
void HVipInfoItem::setGem(int value) { m_gem = value; }

int HVipInfoItem::getGold() const { return m_gold; }
void HVipInfoItem::setGold(int value) { m_gold = value; }

int HVipInfoItem::getMinAmount() const { return m_minAmount; }
void HVipInfoItem::setMinAmount(int value) { m_minAmount = value; }

int HVipInfoItem::getMaxAmount() const { return m_maxAmount; }
void HVipInfoItem::setMaxAmount(int value) { m_maxAmount = value; }

#include "protocol/VipInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

VipInfoItem::VipInfoItem() = default;

VipInfoItem::VipInfoItem(const cJSON* element) {
    m_name = DecodeJson::jsonGetString(element, "name");
    m_gem = DecodeJson::jsonGetInt(element, "gem");
    m_gold = DecodeJson::jsonGetInt(element, "gold");
    m_monthAmount = DecodeJson::jsonGetInt(element, "monthAmount");
    m_uvg = DecodeJson::jsonGetInt(element, "uvg");
}

VipInfoItem::~VipInfoItem() = default;

std::string VipInfoItem::getName() const { return m_name; }
void VipInfoItem::setName(std::string value) { m_name = std::move(value); }

int VipInfoItem::getGem() const { return m_gem; }
void VipInfoItem::setGem(int value) { m_gem = value; }

int VipInfoItem::getGold() const { return m_gold; }
void VipInfoItem::setGold(int value) { m_gold = value; }

int VipInfoItem::getMonthAmount() const { return m_monthAmount; }
void VipInfoItem::setMonthAmount(int value) { m_monthAmount = value; }

int VipInfoItem::getUvg() const { return m_uvg; }
void VipInfoItem::setUvg(int value) { m_uvg = value; }

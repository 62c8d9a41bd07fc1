/*
 * Reads the four amounts of an award from one JSON element and keeps them as plain integers that
 * the setters can replace.
 */
#include "protocol/AwardsItem.h"

#include "protocol/DecodeJson.h"

AwardsItem::AwardsItem() = default;

AwardsItem::AwardsItem(const cJSON* element) {
    // The element goes to DecodeJson unchecked; its getters supply the defaults when it is null or
    // not an object.
    m_gold = DecodeJson::jsonGetInt(element, "gold");
    m_dj_zhanbu = DecodeJson::jsonGetInt(element, "dj_zhanbu");
    m_dj_huanpai = DecodeJson::jsonGetInt(element, "dj_huanpai");
    m_dj_toushi = DecodeJson::jsonGetInt(element, "dj_toushi");
}

AwardsItem::~AwardsItem() = default;

int AwardsItem::getGold() const { return m_gold; }
void AwardsItem::setGold(int value) { m_gold = value; }

int AwardsItem::getDj_zhanbu() const { return m_dj_zhanbu; }
void AwardsItem::setDj_zhanbu(int value) { m_dj_zhanbu = value; }

int AwardsItem::getDj_huanpai() const { return m_dj_huanpai; }
void AwardsItem::setDj_huanpai(int value) { m_dj_huanpai = value; }

int AwardsItem::getDj_toushi() const { return m_dj_toushi; }
void AwardsItem::setDj_toushi(int value) { m_dj_toushi = value; }

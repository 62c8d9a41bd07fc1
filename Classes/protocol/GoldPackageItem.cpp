/*
 * Fills a package from one JSON element in the constructor, or starts it at 0 for the setters to
 * fill. The three numbers are stored as given, with no range check in this class.
 */
#include "protocol/GoldPackageItem.h"

#include "protocol/DecodeJson.h"

GoldPackageItem::GoldPackageItem() = default;

GoldPackageItem::GoldPackageItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    m_gold = DecodeJson::jsonGetInt(element, "gold");
    m_costGem = DecodeJson::jsonGetInt(element, "costGem");
}

GoldPackageItem::~GoldPackageItem() = default;

int GoldPackageItem::getID() const { return ID_; }
void GoldPackageItem::setID(int value) { ID_ = value; }

int GoldPackageItem::getGold() const { return m_gold; }
void GoldPackageItem::setGold(int value) { m_gold = value; }

int GoldPackageItem::getCostGem() const { return m_costGem; }
void GoldPackageItem::setCostGem(int value) { m_costGem = value; }

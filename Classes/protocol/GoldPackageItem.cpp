#include "protocol/GoldPackageItem.h"

#include "protocol/DecodeJson.h"

GoldPackageItem::GoldPackageItem() = default;

GoldPackageItem::GoldPackageItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
    costGem_ = DecodeJson::jsonGetInt(element, "costGem");
}

GoldPackageItem::~GoldPackageItem() = default;

int GoldPackageItem::getID() const { return ID_; }
void GoldPackageItem::setID(int value) { ID_ = value; }

int GoldPackageItem::getGold() const { return gold_; }
void GoldPackageItem::setGold(int value) { gold_ = value; }

int GoldPackageItem::getCostGem() const { return costGem_; }
void GoldPackageItem::setCostGem(int value) { costGem_ = value; }

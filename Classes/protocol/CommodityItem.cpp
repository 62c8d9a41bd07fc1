#include "protocol/CommodityItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

CommodityItem::CommodityItem() : commodityObj_(std::make_unique<CommodityObj>()) {}

CommodityItem::CommodityItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    costGem_ = DecodeJson::jsonGetInt(element, "costGem");
    name_ = DecodeJson::jsonGetString(element, "name");
    commodityObj_ = std::make_unique<CommodityObj>(DecodeJson::jsonGetObject(element, "obj"));
}

CommodityItem::~CommodityItem() = default;

int CommodityItem::getID() const { return ID_; }
void CommodityItem::setID(int value) { ID_ = value; }

int CommodityItem::getCostGem() const { return costGem_; }
void CommodityItem::setCostGem(int value) { costGem_ = value; }

std::string CommodityItem::getName() const { return name_; }
void CommodityItem::setName(std::string value) { name_ = std::move(value); }

CommodityObj* CommodityItem::getCommodityObj() const { return commodityObj_.get(); }

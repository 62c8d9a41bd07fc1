#include "protocol/CommodityItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

CommodityItem::CommodityItem() : m_commodityObj(std::make_unique<CommodityObj>()) {}

CommodityItem::CommodityItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    m_costGem = DecodeJson::jsonGetInt(element, "costGem");
    m_name = DecodeJson::jsonGetString(element, "name");
    m_commodityObj = std::make_unique<CommodityObj>(DecodeJson::jsonGetObject(element, "obj"));
}

CommodityItem::~CommodityItem() = default;

int CommodityItem::getID() const { return ID_; }
void CommodityItem::setID(int value) { ID_ = value; }

int CommodityItem::getCostGem() const { return m_costGem; }
void CommodityItem::setCostGem(int value) { m_costGem = value; }

std::string CommodityItem::getName() const { return m_name; }
void CommodityItem::setName(std::string value) { m_name = std::move(value); }

CommodityObj* CommodityItem::getCommodityObj() const { return m_commodityObj.get(); }

#include "protocol/CupItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

CupItem::CupItem() = default;

CupItem::CupItem(const cJSON* element) {
    cupId_ = DecodeJson::jsonGetInt(element, "cupId", -1);
    name_ = DecodeJson::jsonGetString(element, "name");
}

CupItem::~CupItem() = default;

int CupItem::getCupId() const { return cupId_; }
void CupItem::setCupId(int value) { cupId_ = value; }

std::string CupItem::getName() const { return name_; }
void CupItem::setName(std::string value) { name_ = std::move(value); }

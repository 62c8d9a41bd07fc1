#include "protocol/CupItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

CupItem::CupItem() = default;

CupItem::CupItem(const cJSON* element) {
    m_cupId = DecodeJson::jsonGetInt(element, "cupId", -1);
    m_name = DecodeJson::jsonGetString(element, "name");
}

CupItem::~CupItem() = default;

int CupItem::getCupId() const { return m_cupId; }
void CupItem::setCupId(int value) { m_cupId = value; }

std::string CupItem::getName() const { return m_name; }
void CupItem::setName(std::string value) { m_name = std::move(value); }

#include "protocol/CupItemInfo.h"

#include <utility>

#include "protocol/DecodeJson.h"

CupItemInfo::CupItemInfo() = default;

CupItemInfo::CupItemInfo(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "ID");
    m_name = DecodeJson::jsonGetString(element, "Name");
    m_description = DecodeJson::jsonGetString(element, "Description");
    m_gem = DecodeJson::jsonGetInt(element, "gem");
    m_gold = DecodeJson::jsonGetInt(element, "gold");
    m_count = DecodeJson::jsonGetInt(element, "count");
    m_grade = DecodeJson::jsonGetInt(element, "grade");
    m_nextCount = DecodeJson::jsonGetInt(element, "nextCount");
    m_status = DecodeJson::jsonGetInt(element, "status");
    m_skill = DecodeJson::jsonGetInt(element, "skill");
}

CupItemInfo::~CupItemInfo() = default;

int CupItemInfo::getID() const { return ID_; }
void CupItemInfo::setID(int value) { ID_ = value; }

std::string CupItemInfo::getName() const { return m_name; }
void CupItemInfo::setName(std::string value) { m_name = std::move(value); }

std::string CupItemInfo::getDescription() const { return m_description; }
void CupItemInfo::setDescription(std::string value) { m_description = std::move(value); }

int CupItemInfo::getGem() const { return m_gem; }
void CupItemInfo::setGem(int value) { m_gem = value; }

int CupItemInfo::getGold() const { return m_gold; }
void CupItemInfo::setGold(int value) { m_gold = value; }

int CupItemInfo::getCount() const { return m_count; }
void CupItemInfo::setCount(int value) { m_count = value; }

int CupItemInfo::getGrade() const { return m_grade; }
void CupItemInfo::setGrade(int value) { m_grade = value; }

int CupItemInfo::getNextCount() const { return m_nextCount; }
void CupItemInfo::setNextCount(int value) { m_nextCount = value; }

int CupItemInfo::getStatus() const { return m_status; }
void CupItemInfo::setStatus(int value) { m_status = value; }

int CupItemInfo::getSkill() const { return m_skill; }
void CupItemInfo::setSkill(int value) { m_skill = value; }

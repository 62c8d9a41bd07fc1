#include "protocol/CupItemInfo.h"

#include <utility>

#include "protocol/DecodeJson.h"

CupItemInfo::CupItemInfo() = default;

CupItemInfo::CupItemInfo(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "ID");
    name_ = DecodeJson::jsonGetString(element, "Name");
    description_ = DecodeJson::jsonGetString(element, "Description");
    gem_ = DecodeJson::jsonGetInt(element, "gem");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
    count_ = DecodeJson::jsonGetInt(element, "count");
    grade_ = DecodeJson::jsonGetInt(element, "grade");
    nextCount_ = DecodeJson::jsonGetInt(element, "nextCount");
    status_ = DecodeJson::jsonGetInt(element, "status");
    skill_ = DecodeJson::jsonGetInt(element, "skill");
}

CupItemInfo::~CupItemInfo() = default;

int CupItemInfo::getID() const { return ID_; }
void CupItemInfo::setID(int value) { ID_ = value; }

std::string CupItemInfo::getName() const { return name_; }
void CupItemInfo::setName(std::string value) { name_ = std::move(value); }

std::string CupItemInfo::getDescription() const { return description_; }
void CupItemInfo::setDescription(std::string value) { description_ = std::move(value); }

int CupItemInfo::getGem() const { return gem_; }
void CupItemInfo::setGem(int value) { gem_ = value; }

int CupItemInfo::getGold() const { return gold_; }
void CupItemInfo::setGold(int value) { gold_ = value; }

int CupItemInfo::getCount() const { return count_; }
void CupItemInfo::setCount(int value) { count_ = value; }

int CupItemInfo::getGrade() const { return grade_; }
void CupItemInfo::setGrade(int value) { grade_ = value; }

int CupItemInfo::getNextCount() const { return nextCount_; }
void CupItemInfo::setNextCount(int value) { nextCount_ = value; }

int CupItemInfo::getStatus() const { return status_; }
void CupItemInfo::setStatus(int value) { status_ = value; }

int CupItemInfo::getSkill() const { return skill_; }
void CupItemInfo::setSkill(int value) { skill_ = value; }

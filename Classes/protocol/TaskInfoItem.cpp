#include "protocol/TaskInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

TaskInfoItem::TaskInfoItem() = default;

TaskInfoItem::TaskInfoItem(const cJSON* element) {
    m_name = DecodeJson::jsonGetString(element, "name");
    m_des = DecodeJson::jsonGetString(element, "des");
    m_taskId = DecodeJson::jsonGetInt(element, "taskId");
    m_goldString = DecodeJson::jsonGetGoldText(element, "gold");
    m_gold = DecodeJson::parseGold(m_goldString);
    m_gem = DecodeJson::jsonGetInt(element, "gem");
    m_nums = DecodeJson::jsonGetInt(element, "nums");
    m_ct = DecodeJson::jsonGetInt(element, "ct");
    m_fs = DecodeJson::jsonGetInt(element, "fs");
    m_gs = DecodeJson::jsonGetInt(element, "gs");
    m_tt = DecodeJson::jsonGetInt(element, "tt");
    m_gc = DecodeJson::jsonGetInt(element, "gc");
    m_ut = DecodeJson::jsonGetInt(element, "ut");
}

TaskInfoItem::~TaskInfoItem() = default;

std::string TaskInfoItem::getName() const { return m_name; }
void TaskInfoItem::setName(std::string value) { m_name = std::move(value); }

std::string TaskInfoItem::getDes() const { return m_des; }
void TaskInfoItem::setDes(std::string value) { m_des = std::move(value); }

int TaskInfoItem::getTaskId() const { return m_taskId; }
void TaskInfoItem::setTaskId(int value) { m_taskId = value; }

std::string TaskInfoItem::getGoldString() const { return m_goldString; }
void TaskInfoItem::setGoldString(std::string value) { m_goldString = std::move(value); }
int64_t TaskInfoItem::getGold() const { return m_gold; }
void TaskInfoItem::setGold(int64_t value) { m_gold = value; }

int TaskInfoItem::getGem() const { return m_gem; }
void TaskInfoItem::setGem(int value) { m_gem = value; }

int TaskInfoItem::getNums() const { return m_nums; }
void TaskInfoItem::setNums(int value) { m_nums = value; }

int TaskInfoItem::getCt() const { return m_ct; }
void TaskInfoItem::setCt(int value) { m_ct = value; }

int TaskInfoItem::getFs() const { return m_fs; }
void TaskInfoItem::setFs(int value) { m_fs = value; }

int TaskInfoItem::getGs() const { return m_gs; }
void TaskInfoItem::setGs(int value) { m_gs = value; }

int TaskInfoItem::getTt() const { return m_tt; }
void TaskInfoItem::setTt(int value) { m_tt = value; }

int TaskInfoItem::getGc() const { return m_gc; }
void TaskInfoItem::setGc(int value) { m_gc = value; }

int TaskInfoItem::getUt() const { return m_ut; }
void TaskInfoItem::setUt(int value) { m_ut = value; }

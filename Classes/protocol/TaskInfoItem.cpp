#include "protocol/TaskInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

TaskInfoItem::TaskInfoItem() = default;

TaskInfoItem::TaskInfoItem(const cJSON* element) {
    name_ = DecodeJson::jsonGetString(element, "name");
    des_ = DecodeJson::jsonGetString(element, "des");
    taskId_ = DecodeJson::jsonGetInt(element, "taskId");
    goldString_ = DecodeJson::jsonGetGoldText(element, "gold");
    gold_ = DecodeJson::parseGold(goldString_);
    gem_ = DecodeJson::jsonGetInt(element, "gem");
    nums_ = DecodeJson::jsonGetInt(element, "nums");
    ct_ = DecodeJson::jsonGetInt(element, "ct");
    fs_ = DecodeJson::jsonGetInt(element, "fs");
    gs_ = DecodeJson::jsonGetInt(element, "gs");
    tt_ = DecodeJson::jsonGetInt(element, "tt");
    gc_ = DecodeJson::jsonGetInt(element, "gc");
    ut_ = DecodeJson::jsonGetInt(element, "ut");
}

TaskInfoItem::~TaskInfoItem() = default;

std::string TaskInfoItem::getName() const { return name_; }
void TaskInfoItem::setName(std::string value) { name_ = std::move(value); }

std::string TaskInfoItem::getDes() const { return des_; }
void TaskInfoItem::setDes(std::string value) { des_ = std::move(value); }

int TaskInfoItem::getTaskId() const { return taskId_; }
void TaskInfoItem::setTaskId(int value) { taskId_ = value; }

std::string TaskInfoItem::getGoldString() const { return goldString_; }
void TaskInfoItem::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t TaskInfoItem::getGold() const { return gold_; }
void TaskInfoItem::setGold(int64_t value) { gold_ = value; }

int TaskInfoItem::getGem() const { return gem_; }
void TaskInfoItem::setGem(int value) { gem_ = value; }

int TaskInfoItem::getNums() const { return nums_; }
void TaskInfoItem::setNums(int value) { nums_ = value; }

int TaskInfoItem::getCt() const { return ct_; }
void TaskInfoItem::setCt(int value) { ct_ = value; }

int TaskInfoItem::getFs() const { return fs_; }
void TaskInfoItem::setFs(int value) { fs_ = value; }

int TaskInfoItem::getGs() const { return gs_; }
void TaskInfoItem::setGs(int value) { gs_ = value; }

int TaskInfoItem::getTt() const { return tt_; }
void TaskInfoItem::setTt(int value) { tt_ = value; }

int TaskInfoItem::getGc() const { return gc_; }
void TaskInfoItem::setGc(int value) { gc_ = value; }

int TaskInfoItem::getUt() const { return ut_; }
void TaskInfoItem::setUt(int value) { ut_ = value; }

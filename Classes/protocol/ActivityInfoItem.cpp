#include "protocol/ActivityInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

ActivityInfoItem::ActivityInfoItem() = default;

ActivityInfoItem::ActivityInfoItem(const cJSON* element) {
    title_ = DecodeJson::jsonGetString(element, "title");
    info_ = DecodeJson::jsonGetString(element, "info");
    icon_ = DecodeJson::jsonGetString(element, "icon");
    startTime_ = DecodeJson::jsonGetString(element, "startTime");
    endTime_ = DecodeJson::jsonGetString(element, "endTime");
    ID_ = DecodeJson::jsonGetInt(element, "id");
    canReceive_ = DecodeJson::jsonGetInt(element, "canReceive");
}

ActivityInfoItem::~ActivityInfoItem() = default;

std::string ActivityInfoItem::getTitle() const { return title_; }
void ActivityInfoItem::setTitle(std::string value) { title_ = std::move(value); }

std::string ActivityInfoItem::getInfo() const { return info_; }
void ActivityInfoItem::setInfo(std::string value) { info_ = std::move(value); }

std::string ActivityInfoItem::getIcon() const { return icon_; }
void ActivityInfoItem::setIcon(std::string value) { icon_ = std::move(value); }

std::string ActivityInfoItem::getStartTime() const { return startTime_; }
void ActivityInfoItem::setStartTime(std::string value) { startTime_ = std::move(value); }

std::string ActivityInfoItem::getEndTime() const { return endTime_; }
void ActivityInfoItem::setEndTime(std::string value) { endTime_ = std::move(value); }

int ActivityInfoItem::getID() const { return ID_; }
void ActivityInfoItem::setID(int value) { ID_ = value; }

int ActivityInfoItem::getCanReceive() const { return canReceive_; }
void ActivityInfoItem::setCanReceive(int value) { canReceive_ = value; }

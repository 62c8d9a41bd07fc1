/*
 * Turns one JSON element into an activity record and gives access to its fields. The element is
 * only read during construction; the strings are kept as members, and later changes go through the
 * setters.
 */
#include "protocol/ActivityInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

ActivityInfoItem::ActivityInfoItem() = default;

ActivityInfoItem::ActivityInfoItem(const cJSON* element) {
    // There is no null check here: the defaults for a null or non-object element come from the
    // DecodeJson getters.
    m_title = DecodeJson::jsonGetString(element, "title");
    m_info = DecodeJson::jsonGetString(element, "info");
    m_icon = DecodeJson::jsonGetString(element, "icon");
    // Both times stay as the text received; nothing here parses or compares them.
    m_startTime = DecodeJson::jsonGetString(element, "startTime");
    m_endTime = DecodeJson::jsonGetString(element, "endTime");
    ID_ = DecodeJson::jsonGetInt(element, "id");
    m_canReceive = DecodeJson::jsonGetInt(element, "canReceive");
}

ActivityInfoItem::~ActivityInfoItem() = default;

// The text getters return copies, so a caller's string is unaffected by a later setter.
std::string ActivityInfoItem::getTitle() const { return m_title; }
// Taken by value and moved in, so passing a temporary avoids copying the text.
void ActivityInfoItem::setTitle(std::string value) { m_title = std::move(value); }

std::string ActivityInfoItem::getInfo() const { return m_info; }
void ActivityInfoItem::setInfo(std::string value) { m_info = std::move(value); }

std::string ActivityInfoItem::getIcon() const { return m_icon; }
void ActivityInfoItem::setIcon(std::string value) { m_icon = std::move(value); }

std::string ActivityInfoItem::getStartTime() const { return m_startTime; }
void ActivityInfoItem::setStartTime(std::string value) { m_startTime = std::move(value); }

std::string ActivityInfoItem::getEndTime() const { return m_endTime; }
void ActivityInfoItem::setEndTime(std::string value) { m_endTime = std::move(value); }

int ActivityInfoItem::getID() const { return ID_; }
void ActivityInfoItem::setID(int value) { ID_ = value; }

int ActivityInfoItem::getCanReceive() const { return m_canReceive; }
void ActivityInfoItem::setCanReceive(int value) { m_canReceive = value; }

#include "protocol/FriendInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

FriendInfoItem::FriendInfoItem() = default;

FriendInfoItem::FriendInfoItem(const cJSON* element) : FriendIdentityItem(element) {
    m_vip = DecodeJson::jsonGetInt(element, "vip");
    m_online = DecodeJson::jsonGetInt(element, "online");
    m_goldString = DecodeJson::jsonGetGoldText(element, "gold");
    m_gold = DecodeJson::parseGold(m_goldString);
}

FriendInfoItem::~FriendInfoItem() = default;

int FriendInfoItem::getVip() const { return m_vip; }
void FriendInfoItem::setVip(int value) { m_vip = value; }

int FriendInfoItem::getOnline() const { return m_online; }
void FriendInfoItem::setOnline(int value) { m_online = value; }

std::string FriendInfoItem::getGoldString() const { return m_goldString; }
void FriendInfoItem::setGoldString(std::string value) { m_goldString = std::move(value); }
int64_t FriendInfoItem::getGold() const { return m_gold; }
void FriendInfoItem::setGold(int64_t value) { m_gold = value; }

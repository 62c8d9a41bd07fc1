#include "protocol/giftGivingInfoItem.h"

#include "protocol/DecodeJson.h"

giftGivingInfoItem::giftGivingInfoItem() = default;

giftGivingInfoItem::giftGivingInfoItem(const cJSON* element) : FriendIdentityItem(element) {
    m_giftingStatus = DecodeJson::jsonGetInt(element, "giftingStatus");
    m_gold = DecodeJson::jsonGetInt(element, "gold");
}

giftGivingInfoItem::~giftGivingInfoItem() = default;

int giftGivingInfoItem::getGiftingStatus() const { return m_giftingStatus; }
void giftGivingInfoItem::setGiftingStatus(int value) { m_giftingStatus = value; }

int giftGivingInfoItem::getGold() const { return m_gold; }
void giftGivingInfoItem::setGold(int value) { m_gold = value; }

#include "protocol/giftGivingInfoItem.h"

#include "protocol/DecodeJson.h"

giftGivingInfoItem::giftGivingInfoItem() = default;

giftGivingInfoItem::giftGivingInfoItem(const cJSON* element) : FriendIdentityItem(element) {
    giftingStatus_ = DecodeJson::jsonGetInt(element, "giftingStatus");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
}

giftGivingInfoItem::~giftGivingInfoItem() = default;

int giftGivingInfoItem::getGiftingStatus() const { return giftingStatus_; }
void giftGivingInfoItem::setGiftingStatus(int value) { giftingStatus_ = value; }

int giftGivingInfoItem::getGold() const { return gold_; }
void giftGivingInfoItem::setGold(int value) { gold_ = value; }

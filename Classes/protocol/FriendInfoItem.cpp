#include "protocol/FriendInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

FriendInfoItem::FriendInfoItem() = default;

FriendInfoItem::FriendInfoItem(const cJSON* element) : FriendIdentityItem(element) {
    vip_ = DecodeJson::jsonGetInt(element, "vip");
    online_ = DecodeJson::jsonGetInt(element, "online");
    goldString_ = DecodeJson::jsonGetGoldText(element, "gold");
    gold_ = DecodeJson::parseGold(goldString_);
}

FriendInfoItem::~FriendInfoItem() = default;

int FriendInfoItem::getVip() const { return vip_; }
void FriendInfoItem::setVip(int value) { vip_ = value; }

int FriendInfoItem::getOnline() const { return online_; }
void FriendInfoItem::setOnline(int value) { online_ = value; }

std::string FriendInfoItem::getGoldString() const { return goldString_; }
void FriendInfoItem::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t FriendInfoItem::getGold() const { return gold_; }
void FriendInfoItem::setGold(int64_t value) { gold_ = value; }

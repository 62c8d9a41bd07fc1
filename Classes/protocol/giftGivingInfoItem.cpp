#include "protocol/giftGivingInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

giftGivingInfoItem::giftGivingInfoItem() = default;

giftGivingInfoItem::giftGivingInfoItem(const cJSON* element)
{
    userId_ = DecodeJson::jsonGetInt(element, "userId");
    nickname_ = DecodeJson::jsonGetString(element, "nickname");
    gender_ = DecodeJson::jsonGetInt(element, "gender");
    loginType_ = DecodeJson::jsonGetInt(element, "utype");
    faceid_ = DecodeJson::jsonGetInt(element, "faceid");
    giftingStatus_ = DecodeJson::jsonGetInt(element, "giftingStatus");
    gold_ = DecodeJson::jsonGetInt(element, "gold");
}

giftGivingInfoItem::~giftGivingInfoItem() = default;

int giftGivingInfoItem::getUserId() const { return userId_; }
void giftGivingInfoItem::setUserId(int value) { userId_ = value; }

std::string giftGivingInfoItem::getNickname() const { return nickname_; }
void giftGivingInfoItem::setNickname(std::string value) { nickname_ = std::move(value); }

int giftGivingInfoItem::getGender() const { return gender_; }
void giftGivingInfoItem::setGender(int value) { gender_ = value; }

int giftGivingInfoItem::getLoginType() const { return loginType_; }
void giftGivingInfoItem::setLoginType(int value) { loginType_ = value; }

int giftGivingInfoItem::getFaceid() const { return faceid_; }
void giftGivingInfoItem::setFaceid(int value) { faceid_ = value; }

int giftGivingInfoItem::getGiftingStatus() const { return giftingStatus_; }
void giftGivingInfoItem::setGiftingStatus(int value) { giftingStatus_ = value; }

int giftGivingInfoItem::getGold() const { return gold_; }
void giftGivingInfoItem::setGold(int value) { gold_ = value; }

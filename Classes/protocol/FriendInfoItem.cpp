#include "protocol/FriendInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

FriendInfoItem::FriendInfoItem() = default;

FriendInfoItem::FriendInfoItem(const cJSON* element)
{
    userId_ = DecodeJson::jsonGetInt(element, "userId");
    nickname_ = DecodeJson::jsonGetString(element, "nickname");
    gender_ = DecodeJson::jsonGetInt(element, "gender");
    loginType_ = DecodeJson::jsonGetInt(element, "utype");
    faceid_ = DecodeJson::jsonGetInt(element, "faceid");
    vip_ = DecodeJson::jsonGetInt(element, "vip");
    online_ = DecodeJson::jsonGetInt(element, "online");
    goldString_ = DecodeJson::jsonGetGoldText(element, "gold");
    gold_ = DecodeJson::parseGold(goldString_);
}

FriendInfoItem::~FriendInfoItem() = default;

int FriendInfoItem::getUserId() const { return userId_; }
void FriendInfoItem::setUserId(int value) { userId_ = value; }

std::string FriendInfoItem::getNickname() const { return nickname_; }
void FriendInfoItem::setNickname(std::string value) { nickname_ = std::move(value); }

int FriendInfoItem::getGender() const { return gender_; }
void FriendInfoItem::setGender(int value) { gender_ = value; }

int FriendInfoItem::getLoginType() const { return loginType_; }
void FriendInfoItem::setLoginType(int value) { loginType_ = value; }

int FriendInfoItem::getFaceid() const { return faceid_; }
void FriendInfoItem::setFaceid(int value) { faceid_ = value; }

int FriendInfoItem::getVip() const { return vip_; }
void FriendInfoItem::setVip(int value) { vip_ = value; }

int FriendInfoItem::getOnline() const { return online_; }
void FriendInfoItem::setOnline(int value) { online_ = value; }

std::string FriendInfoItem::getGoldString() const { return goldString_; }
void FriendInfoItem::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t FriendInfoItem::getGold() const { return gold_; }
void FriendInfoItem::setGold(int64_t value) { gold_ = value; }

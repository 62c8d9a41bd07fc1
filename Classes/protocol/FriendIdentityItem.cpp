#include "protocol/FriendIdentityItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

FriendIdentityItem::FriendIdentityItem() = default;

FriendIdentityItem::FriendIdentityItem(const cJSON* element) {
    userId_ = DecodeJson::jsonGetInt(element, "userId");
    nickname_ = DecodeJson::jsonGetString(element, "nickname");
    gender_ = DecodeJson::jsonGetInt(element, "gender");
    loginType_ = DecodeJson::jsonGetInt(element, "utype");
    faceid_ = DecodeJson::jsonGetInt(element, "faceid");
}

FriendIdentityItem::~FriendIdentityItem() = default;

int FriendIdentityItem::getUserId() const { return userId_; }
void FriendIdentityItem::setUserId(int value) { userId_ = value; }

std::string FriendIdentityItem::getNickname() const { return nickname_; }
void FriendIdentityItem::setNickname(std::string value) { nickname_ = std::move(value); }

int FriendIdentityItem::getGender() const { return gender_; }
void FriendIdentityItem::setGender(int value) { gender_ = value; }

int FriendIdentityItem::getLoginType() const { return loginType_; }
void FriendIdentityItem::setLoginType(int value) { loginType_ = value; }

int FriendIdentityItem::getFaceid() const { return faceid_; }
void FriendIdentityItem::setFaceid(int value) { faceid_ = value; }

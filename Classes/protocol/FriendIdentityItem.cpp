#include "protocol/FriendIdentityItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

FriendIdentityItem::FriendIdentityItem() = default;

FriendIdentityItem::FriendIdentityItem(const cJSON* element) {
    m_userId = DecodeJson::jsonGetInt(element, "userId");
    m_nickname = DecodeJson::jsonGetString(element, "nickname");
    m_gender = DecodeJson::jsonGetInt(element, "gender");
    m_loginType = DecodeJson::jsonGetInt(element, "utype");
    m_faceid = DecodeJson::jsonGetInt(element, "faceid");
}

FriendIdentityItem::~FriendIdentityItem() = default;

int FriendIdentityItem::getUserId() const { return m_userId; }
void FriendIdentityItem::setUserId(int value) { m_userId = value; }

std::string FriendIdentityItem::getNickname() const { return m_nickname; }
void FriendIdentityItem::setNickname(std::string value) { m_nickname = std::move(value); }

int FriendIdentityItem::getGender() const { return m_gender; }
void FriendIdentityItem::setGender(int value) { m_gender = value; }

int FriendIdentityItem::getLoginType() const { return m_loginType; }
void FriendIdentityItem::setLoginType(int value) { m_loginType = value; }

int FriendIdentityItem::getFaceid() const { return m_faceid; }
void FriendIdentityItem::setFaceid(int value) { m_faceid = value; }

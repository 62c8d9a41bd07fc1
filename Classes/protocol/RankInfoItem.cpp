#include "protocol/RankInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

RankInfoItem::RankInfoItem() : m_titleInfo(std::make_unique<TitleInfo>()) {}

RankInfoItem::RankInfoItem(const cJSON* element) {
    m_extInfo1 = DecodeJson::jsonGetString(element, "extInfo1");
    m_extInfo2 = DecodeJson::jsonGetString(element, "extInfo2");
    m_nickname = DecodeJson::jsonGetString(element, "nickname");
    m_contryId = DecodeJson::jsonGetInt(element, "country_id");
    m_place = DecodeJson::jsonGetInt(element, "place");
    m_userId = DecodeJson::jsonGetInt(element, "userId");
    m_gender = DecodeJson::jsonGetInt(element, "gender");
    m_faceid = DecodeJson::jsonGetInt(element, "faceid");
    m_titleInfo = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(element, "title"));
}

RankInfoItem::~RankInfoItem() = default;

std::string RankInfoItem::getExtInfo1() const { return m_extInfo1; }
void RankInfoItem::setExtInfo1(std::string value) { m_extInfo1 = std::move(value); }

std::string RankInfoItem::getExtInfo2() const { return m_extInfo2; }
void RankInfoItem::setExtInfo2(std::string value) { m_extInfo2 = std::move(value); }

std::string RankInfoItem::getNickname() const { return m_nickname; }
void RankInfoItem::setNickname(std::string value) { m_nickname = std::move(value); }

int RankInfoItem::getContryId() const { return m_contryId; }
void RankInfoItem::setContryId(int value) { m_contryId = value; }

int RankInfoItem::getPlace() const { return m_place; }
void RankInfoItem::setPlace(int value) { m_place = value; }

int RankInfoItem::getUserId() const { return m_userId; }
void RankInfoItem::setUserId(int value) { m_userId = value; }

int RankInfoItem::getGender() const { return m_gender; }
void RankInfoItem::setGender(int value) { m_gender = value; }

int RankInfoItem::getFaceid() const { return m_faceid; }
void RankInfoItem::setFaceid(int value) { m_faceid = value; }

TitleInfo* RankInfoItem::getTitleInfo() const { return m_titleInfo.get(); }

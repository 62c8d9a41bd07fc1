#include "protocol/RankInfoItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

RankInfoItem::RankInfoItem() : titleInfo_(std::make_unique<TitleInfo>()) {}

RankInfoItem::RankInfoItem(const cJSON* element) {
    extInfo1_ = DecodeJson::jsonGetString(element, "extInfo1");
    extInfo2_ = DecodeJson::jsonGetString(element, "extInfo2");
    nickname_ = DecodeJson::jsonGetString(element, "nickname");
    contryId_ = DecodeJson::jsonGetInt(element, "country_id");
    place_ = DecodeJson::jsonGetInt(element, "place");
    userId_ = DecodeJson::jsonGetInt(element, "userId");
    gender_ = DecodeJson::jsonGetInt(element, "gender");
    faceid_ = DecodeJson::jsonGetInt(element, "faceid");
    titleInfo_ = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(element, "title"));
}

RankInfoItem::~RankInfoItem() = default;

std::string RankInfoItem::getExtInfo1() const { return extInfo1_; }
void RankInfoItem::setExtInfo1(std::string value) { extInfo1_ = std::move(value); }

std::string RankInfoItem::getExtInfo2() const { return extInfo2_; }
void RankInfoItem::setExtInfo2(std::string value) { extInfo2_ = std::move(value); }

std::string RankInfoItem::getNickname() const { return nickname_; }
void RankInfoItem::setNickname(std::string value) { nickname_ = std::move(value); }

int RankInfoItem::getContryId() const { return contryId_; }
void RankInfoItem::setContryId(int value) { contryId_ = value; }

int RankInfoItem::getPlace() const { return place_; }
void RankInfoItem::setPlace(int value) { place_ = value; }

int RankInfoItem::getUserId() const { return userId_; }
void RankInfoItem::setUserId(int value) { userId_ = value; }

int RankInfoItem::getGender() const { return gender_; }
void RankInfoItem::setGender(int value) { gender_ = value; }

int RankInfoItem::getFaceid() const { return faceid_; }
void RankInfoItem::setFaceid(int value) { faceid_ = value; }

TitleInfo* RankInfoItem::getTitleInfo() const { return titleInfo_.get(); }

#include "protocol/ProfileFields.h"

#include <utility>

ProfileFields::ProfileFields() = default;

ProfileFields::~ProfileFields() = default;

int ProfileFields::getGender() const { return m_gender; }
void ProfileFields::setGender(int value) { m_gender = value; }

std::string ProfileFields::getNickName() const { return m_nickName; }
void ProfileFields::setNickName(std::string value) { m_nickName = std::move(value); }

std::string ProfileFields::getSign() const { return m_sign; }
void ProfileFields::setSign(std::string value) { m_sign = std::move(value); }

std::string ProfileFields::getLocation() const { return m_location; }
void ProfileFields::setLocation(std::string value) { m_location = std::move(value); }

int ProfileFields::getFaceID() const { return m_faceID; }
void ProfileFields::setFaceID(int value) { m_faceID = value; }

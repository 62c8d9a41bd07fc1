#include "protocol/ProfileFields.h"

#include <utility>

ProfileFields::ProfileFields() = default;

ProfileFields::~ProfileFields() = default;

int ProfileFields::getGender() const { return gender_; }
void ProfileFields::setGender(int value) { gender_ = value; }

std::string ProfileFields::getNickName() const { return nickName_; }
void ProfileFields::setNickName(std::string value) { nickName_ = std::move(value); }

std::string ProfileFields::getSign() const { return sign_; }
void ProfileFields::setSign(std::string value) { sign_ = std::move(value); }

std::string ProfileFields::getLocation() const { return location_; }
void ProfileFields::setLocation(std::string value) { location_ = std::move(value); }

int ProfileFields::getFaceID() const { return faceID_; }
void ProfileFields::setFaceID(int value) { faceID_ = value; }

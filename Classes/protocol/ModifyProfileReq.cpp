#include "protocol/ModifyProfileReq.h"

#include <utility>

#include <cjson/cJSON.h>

ModifyProfileReq::ModifyProfileReq() = default;

ModifyProfileReq::~ModifyProfileReq() = default;

std::string ModifyProfileReq::encode()
{
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "gender", gender_);
    if (!nickName_.empty())
        cJSON_AddStringToObject(object, "nickname", nickName_.c_str());
    if (!sign_.empty())
        cJSON_AddStringToObject(object, "sign", sign_.c_str());
    if (!location_.empty())
        cJSON_AddStringToObject(object, "location", location_.c_str());
    cJSON_AddNumberToObject(object, "faceid", faceID_);
    return printAndFree(object);
}

int ModifyProfileReq::getGender() const { return gender_; }
void ModifyProfileReq::setGender(int value) { gender_ = value; }

std::string ModifyProfileReq::getNickName() const { return nickName_; }
void ModifyProfileReq::setNickName(std::string value) { nickName_ = std::move(value); }

std::string ModifyProfileReq::getSign() const { return sign_; }
void ModifyProfileReq::setSign(std::string value) { sign_ = std::move(value); }

std::string ModifyProfileReq::getLocation() const { return location_; }
void ModifyProfileReq::setLocation(std::string value) { location_ = std::move(value); }

int ModifyProfileReq::getFaceID() const { return faceID_; }
void ModifyProfileReq::setFaceID(int value) { faceID_ = value; }

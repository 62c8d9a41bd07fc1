#include "protocol/ModifyProfileRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

ModifyProfileRsp::ModifyProfileRsp() = default;

ModifyProfileRsp::~ModifyProfileRsp() = default;

void ModifyProfileRsp::decode(const cJSON* root)
{
    StatusRspMsg::decode(root);
    if (getSucc() != 0)
        return;
    setGender(DecodeJson::jsonGetInt(root, "gender"));
    setNickName(DecodeJson::jsonGetString(root, "nickname"));
    setSign(DecodeJson::jsonGetString(root, "sign"));
    setLocation(DecodeJson::jsonGetString(root, "location"));
    setFaceID(DecodeJson::jsonGetInt(root, "faceid"));
}

int ModifyProfileRsp::getGender() const { return gender_; }
void ModifyProfileRsp::setGender(int value) { gender_ = value; }

std::string ModifyProfileRsp::getNickName() const { return nickName_; }
void ModifyProfileRsp::setNickName(std::string value) { nickName_ = std::move(value); }

std::string ModifyProfileRsp::getSign() const { return sign_; }
void ModifyProfileRsp::setSign(std::string value) { sign_ = std::move(value); }

std::string ModifyProfileRsp::getLocation() const { return location_; }
void ModifyProfileRsp::setLocation(std::string value) { location_ = std::move(value); }

int ModifyProfileRsp::getFaceID() const { return faceID_; }
void ModifyProfileRsp::setFaceID(int value) { faceID_ = value; }

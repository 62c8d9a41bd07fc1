/*
 * Copies the stored profile into ProfileFields on status 0; on another status those fields keep
 * their earlier values, so test getSucc() first.
 */
#include "protocol/ModifyProfileRsp.h"

#include "protocol/DecodeJson.h"

ModifyProfileRsp::ModifyProfileRsp() = default;

ModifyProfileRsp::~ModifyProfileRsp() = default;

void ModifyProfileRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setGender(DecodeJson::jsonGetInt(root, "gender"));
    setNickName(DecodeJson::jsonGetString(root, "nickname"));
    setSign(DecodeJson::jsonGetString(root, "sign"));
    setLocation(DecodeJson::jsonGetString(root, "location"));
    setFaceID(DecodeJson::jsonGetInt(root, "faceid"));
}

#include "protocol/InitSessionReq.h"

#include <cjson/cJSON.h>

InitSessionReq::InitSessionReq(int versionCode) : versionCode_(versionCode) {}

InitSessionReq::~InitSessionReq() = default;

std::string InitSessionReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "versionCode", versionCode_);
    cJSON_AddNumberToObject(object, "uid", getUid());
    cJSON_AddStringToObject(object, "channel", "9game");
    return printAndFree(object);
}

int InitSessionReq::getVersionCode() const { return versionCode_; }
void InitSessionReq::setVersionCode(int value) { versionCode_ = value; }

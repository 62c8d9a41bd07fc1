/*
 * Builds the session request from the version code given at construction, the user id from the
 * base class and a fixed channel text. The id is read when encode() runs, not at construction.
 */
#include "protocol/InitSessionReq.h"

#include <cjson/cJSON.h>

InitSessionReq::InitSessionReq(int versionCode) : m_versionCode(versionCode) {}

InitSessionReq::~InitSessionReq() = default;

std::string InitSessionReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "versionCode", m_versionCode);
    cJSON_AddNumberToObject(object, "uid", getUid());
    cJSON_AddStringToObject(object, "channel", "9game");
    return printAndFree(object);
}

int InitSessionReq::getVersionCode() const { return m_versionCode; }
void InitSessionReq::setVersionCode(int value) { m_versionCode = value; }

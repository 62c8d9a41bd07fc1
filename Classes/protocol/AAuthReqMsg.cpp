/*
 * Holds the session of a request and supplies the two ends of encoding: derived requests start
 * from getJsonObject, add their own keys and finish with printAndFree. setSession has to come
 * before encode, or "sid" goes out empty.
 */
#include "protocol/AAuthReqMsg.h"

#include <utility>

#include <cjson/cJSON.h>

AAuthReqMsg::AAuthReqMsg() = default;
AAuthReqMsg::~AAuthReqMsg() = default;

void AAuthReqMsg::decode(const cJSON*) {}

std::string AAuthReqMsg::encode() { return std::string(); }

void AAuthReqMsg::setSession(std::string sid, uint32_t uid) {
    m_sid = std::move(sid);
    m_uid = uid;
}

const std::string& AAuthReqMsg::getSid() const { return m_sid; }

uint32_t AAuthReqMsg::getUid() const { return m_uid; }

cJSON* AAuthReqMsg::getJsonObject() const {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddStringToObject(object, "sid", m_sid.c_str());
    return object;
}

std::string AAuthReqMsg::printAndFree(cJSON* object) {
    if (object == nullptr) return std::string();
    char* printed = cJSON_PrintUnformatted(object);
    // Freed before the print result is checked, so a failed print does not leak the object.
    cJSON_Delete(object);
    if (printed == nullptr) return std::string();
    std::string text(printed);
    cJSON_free(printed);
    return text;
}

/*
 * Encodes the profile request with the type tag and the id of the user asked for.
 */
#include "protocol/GetUserInfoReq.h"

#include <cjson/cJSON.h>

GetUserInfoReq::GetUserInfoReq() = default;

GetUserInfoReq::~GetUserInfoReq() = default;

std::string GetUserInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    // An id that was never set goes out as 0.
    cJSON_AddNumberToObject(object, "friendUserID", m_friendUserID);
    return printAndFree(object);
}

int GetUserInfoReq::getFriendUserID() const { return m_friendUserID; }
void GetUserInfoReq::setFriendUserID(int value) { m_friendUserID = value; }

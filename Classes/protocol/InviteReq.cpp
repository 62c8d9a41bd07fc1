/*
 * Builds an invitation from a friend id and a timeout, both required by the constructor and
 * replaceable through the setters until encode() runs. Neither number is checked before it is
 * written out.
 */
#include "protocol/InviteReq.h"

#include <cjson/cJSON.h>

InviteReq::InviteReq(int friendId, int timeOut) : m_friendId(friendId), m_timeOut(timeOut) {}

InviteReq::~InviteReq() = default;

std::string InviteReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendId", m_friendId);
    cJSON_AddNumberToObject(object, "timeout", m_timeOut);
    return printAndFree(object);
}

int InviteReq::getFriendId() const { return m_friendId; }
void InviteReq::setFriendId(int value) { m_friendId = value; }

int InviteReq::getTimeOut() const { return m_timeOut; }
void InviteReq::setTimeOut(int value) { m_timeOut = value; }

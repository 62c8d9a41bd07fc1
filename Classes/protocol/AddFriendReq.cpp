/*
 * Builds the add-friend request on top of the session object.
 */
#include "protocol/AddFriendReq.h"

#include <cjson/cJSON.h>

AddFriendReq::AddFriendReq() = default;

AddFriendReq::~AddFriendReq() = default;

std::string AddFriendReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "friendUserId", m_friendUserId);
    // Frees the object too; with friend 42 the text ends in
    // "type":"addFriendReq","friendUserId":42}.
    return printAndFree(object);
}

int AddFriendReq::getFriendUserId() const { return m_friendUserId; }
void AddFriendReq::setFriendUserId(int value) { m_friendUserId = value; }

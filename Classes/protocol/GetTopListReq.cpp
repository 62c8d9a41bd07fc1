/*
 * Encodes the ranking request: the type tag plus topId, which the caller sets beforehand through
 * setTopId().
 */
#include "protocol/GetTopListReq.h"

#include <cjson/cJSON.h>

GetTopListReq::GetTopListReq() = default;

GetTopListReq::~GetTopListReq() = default;

std::string GetTopListReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    // Written even when it was never set, in which case it goes out as 0.
    cJSON_AddNumberToObject(object, "topId", m_topId);
    return printAndFree(object);
}

int GetTopListReq::getTopId() const { return m_topId; }
void GetTopListReq::setTopId(int value) { m_topId = value; }

/*
 * Builds the purchase request for a prop package on top of the session object.
 */
#include "protocol/BuyCommodityReq.h"

#include <cjson/cJSON.h>

BuyCommodityReq::BuyCommodityReq() = default;

BuyCommodityReq::~BuyCommodityReq() = default;

std::string BuyCommodityReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "packId", m_packId);
    // The object must not be used afterwards, since printing also frees it.
    return printAndFree(object);
}

int BuyCommodityReq::getPackId() const { return m_packId; }
void BuyCommodityReq::setPackId(int value) { m_packId = value; }

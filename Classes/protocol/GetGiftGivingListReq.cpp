#include "protocol/GetGiftGivingListReq.h"

#include <cjson/cJSON.h>

GetGiftGivingListReq::GetGiftGivingListReq() = default;

GetGiftGivingListReq::~GetGiftGivingListReq() = default;

std::string GetGiftGivingListReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}

#include "protocol/StatusRspMsg.h"

#include <climits>
#include <cmath>
#include <utility>

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

namespace {

int clampToInt(double value) {
    if (std::isnan(value)) return StatusRspMsg::kSuccUnreadable;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// A number, or a string holding exactly one JSON number, gives that number;
// anything else cannot be read as success.
int readSucc(const cJSON* item) {
    if (cJSON_IsNumber(item)) return clampToInt(item->valuedouble);
    if (!cJSON_IsString(item) || item->valuestring == nullptr) return StatusRspMsg::kSuccUnreadable;
    cJSON* inner = cJSON_ParseWithOpts(item->valuestring, nullptr, 1);
    int succ = cJSON_IsNumber(inner) ? clampToInt(inner->valuedouble) : StatusRspMsg::kSuccUnreadable;
    cJSON_Delete(inner);
    return succ;
}

}  // namespace

StatusRspMsg::StatusRspMsg() = default;
StatusRspMsg::~StatusRspMsg() = default;

std::string StatusRspMsg::getType() const { return m_type; }
void StatusRspMsg::setType(std::string type) { m_type = std::move(type); }
std::string StatusRspMsg::getEmsg() const { return m_emsg; }
void StatusRspMsg::setEmsg(std::string emsg) { m_emsg = std::move(emsg); }
int StatusRspMsg::getSucc() const { return m_succ; }
void StatusRspMsg::setSucc(int succ) { m_succ = succ; }

void StatusRspMsg::decode(const cJSON* root) {
    std::string type = DecodeJson::jsonGetString(root, "type");
    const cJSON* item = cJSON_IsObject(root) ? cJSON_GetObjectItemCaseSensitive(root, "succ") : nullptr;
    if (item != nullptr) {
        int succ = readSucc(item);
        if (succ != 0) setEmsg(DecodeJson::jsonGetString(root, "emsg"));
        setSucc(succ);
    }
    setType(std::move(type));
}

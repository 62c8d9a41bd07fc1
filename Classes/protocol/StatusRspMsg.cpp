#include "protocol/StatusRspMsg.h"

#include <utility>

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

StatusRspMsg::StatusRspMsg() = default;
StatusRspMsg::~StatusRspMsg() = default;

std::string StatusRspMsg::getType() const { return type_; }
void StatusRspMsg::setType(std::string type) { type_ = std::move(type); }
std::string StatusRspMsg::getEmsg() const { return emsg_; }
void StatusRspMsg::setEmsg(std::string emsg) { emsg_ = std::move(emsg); }
int StatusRspMsg::getSucc() const { return succ_; }
void StatusRspMsg::setSucc(int succ) { succ_ = succ; }

void StatusRspMsg::decode(const cJSON* root)
{
    std::string type = DecodeJson::jsonGetString(root, "type");
    if (cJSON_IsObject(root) && cJSON_GetObjectItemCaseSensitive(root, "succ") != nullptr) {
        int succ = DecodeJson::jsonGetInt(root, "succ");
        if (succ != 0)
            setEmsg(DecodeJson::jsonGetString(root, "emsg"));
        setSucc(succ);
    }
    setType(std::move(type));
}

#include "protocol/GetActivityInfoRsp.h"

#include "protocol/DecodeJson.h"

GetActivityInfoRsp::GetActivityInfoRsp() = default;

GetActivityInfoRsp::~GetActivityInfoRsp() = default;

void GetActivityInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearActInfoItems();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_actInfoItems.push_back(std::make_unique<ActivityInfoItem>(element));
}

std::vector<ActivityInfoItem*> GetActivityInfoRsp::getActInfoItems() const {
    std::vector<ActivityInfoItem*> out;
    out.reserve(m_actInfoItems.size());
    for (const auto& element : m_actInfoItems) out.push_back(element.get());
    return out;
}

void GetActivityInfoRsp::clearActInfoItems() { m_actInfoItems.clear(); }

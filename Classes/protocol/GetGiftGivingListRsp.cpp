#include "protocol/GetGiftGivingListRsp.h"

#include "protocol/DecodeJson.h"

GetGiftGivingListRsp::GetGiftGivingListRsp() = default;

GetGiftGivingListRsp::~GetGiftGivingListRsp() = default;

void GetGiftGivingListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearGiftGivingInfoItems();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_giftGivingInfoItems.push_back(std::make_unique<giftGivingInfoItem>(element));
}

std::vector<giftGivingInfoItem*> GetGiftGivingListRsp::getGiftGivingInfoItems() const {
    std::vector<giftGivingInfoItem*> out;
    out.reserve(m_giftGivingInfoItems.size());
    for (const auto& element : m_giftGivingInfoItems) out.push_back(element.get());
    return out;
}

void GetGiftGivingListRsp::clearGiftGivingInfoItems() { m_giftGivingInfoItems.clear(); }

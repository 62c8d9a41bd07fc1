#include "protocol/GetGiftGivingListRsp.h"

#include "protocol/DecodeJson.h"

GetGiftGivingListRsp::GetGiftGivingListRsp() = default;

GetGiftGivingListRsp::~GetGiftGivingListRsp() = default;

void GetGiftGivingListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearGiftGivingInfoItems();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        giftGivingInfoItems_.push_back(std::make_unique<giftGivingInfoItem>(element));
}

std::vector<giftGivingInfoItem*> GetGiftGivingListRsp::getGiftGivingInfoItems() const {
    std::vector<giftGivingInfoItem*> out;
    out.reserve(giftGivingInfoItems_.size());
    for (const auto& element : giftGivingInfoItems_) out.push_back(element.get());
    return out;
}

void GetGiftGivingListRsp::clearGiftGivingInfoItems() { giftGivingInfoItems_.clear(); }

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/StatusRspMsg.h"
#include "protocol/giftGivingInfoItem.h"

// Reply "getGiftingListRsp": the friends that can be gifted.
class GetGiftGivingListRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getGiftingListRsp";

    GetGiftGivingListRsp();
    ~GetGiftGivingListRsp() override;
    GetGiftGivingListRsp(const GetGiftGivingListRsp&) = delete;
    GetGiftGivingListRsp& operator=(const GetGiftGivingListRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<giftGivingInfoItem*> getGiftGivingInfoItems() const;
    void clearGiftGivingInfoItems();

private:
    std::vector<std::unique_ptr<giftGivingInfoItem>> m_giftGivingInfoItems;
};

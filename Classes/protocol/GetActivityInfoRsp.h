#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/ActivityInfoItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getActivityInfoRsp": the activity list.
class GetActivityInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getActivityInfoRsp";

    GetActivityInfoRsp();
    ~GetActivityInfoRsp() override;
    GetActivityInfoRsp(const GetActivityInfoRsp&) = delete;
    GetActivityInfoRsp& operator=(const GetActivityInfoRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<ActivityInfoItem*> getActInfoItems() const;
    void clearActInfoItems();

private:
    std::vector<std::unique_ptr<ActivityInfoItem>> m_actInfoItems;
};

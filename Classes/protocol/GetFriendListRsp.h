#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/FriendInfoItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getFriendListRsp": one page of friends.
class GetFriendListRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getFriendListRsp";

    GetFriendListRsp();
    ~GetFriendListRsp() override;
    GetFriendListRsp(const GetFriendListRsp&) = delete;
    GetFriendListRsp& operator=(const GetFriendListRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<FriendInfoItem*> getFriendInfoItems() const;
    void clearFriendInfoItems();

private:
    std::vector<std::unique_ptr<FriendInfoItem>> m_friendInfoItems;
};

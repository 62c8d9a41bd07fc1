#include "protocol/GetFriendListRsp.h"

#include "protocol/DecodeJson.h"

GetFriendListRsp::GetFriendListRsp() = default;

GetFriendListRsp::~GetFriendListRsp() = default;

void GetFriendListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearFriendInfoItems();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        friendInfoItems_.push_back(std::make_unique<FriendInfoItem>(element));
}

std::vector<FriendInfoItem*> GetFriendListRsp::getFriendInfoItems() const {
    std::vector<FriendInfoItem*> out;
    out.reserve(friendInfoItems_.size());
    for (const auto& element : friendInfoItems_) out.push_back(element.get());
    return out;
}

void GetFriendListRsp::clearFriendInfoItems() { friendInfoItems_.clear(); }

#include "protocol/GetFriendListRsp.h"

#include "protocol/DecodeJson.h"

GetFriendListRsp::GetFriendListRsp() = default;

GetFriendListRsp::~GetFriendListRsp() = default;

void GetFriendListRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearFriendInfoItems();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_friendInfoItems.push_back(std::make_unique<FriendInfoItem>(element));
}

std::vector<FriendInfoItem*> GetFriendListRsp::getFriendInfoItems() const {
    std::vector<FriendInfoItem*> out;
    out.reserve(m_friendInfoItems.size());
    for (const auto& element : m_friendInfoItems) out.push_back(element.get());
    return out;
}

void GetFriendListRsp::clearFriendInfoItems() { m_friendInfoItems.clear(); }

/*
 * Collects the listed users as shared records, sorts them by gold and hands them out by index.
 */
#include "hall/logic/WrcUserListData.h"

#include <algorithm>

#include "hall/wire/MSG_WRJH_SendUserList.h"

void WrcUserListData::clear() {
    m_users.clear();
    m_isUpdate = true;
}

void WrcUserListData::addUserListItem(const MSG_WRJH_SendUserList& user) {
    auto u = std::make_shared<WRC_UserList_Data>();
    u->userId = user.userId;
    u->name = user.name;  // bounded to its 32 bytes by the reader
    u->gender = user.gender;
    u->faceId = user.faceId;
    u->gold = user.gold;
    m_users.push_back(std::move(u));
}

// Stable, so users with equal gold keep the order they arrived in.
void WrcUserListData::sortUserList() { std::stable_sort(m_users.begin(), m_users.end(), lesser_callback_); }

WRC_UserList_Data* WrcUserListData::getUserListInfo(int index) const {
    if (index < 0 || index >= getUserListNum()) return nullptr;
    // The list keeps ownership; the pointer must not outlive the record.
    return m_users[static_cast<size_t>(index)].get();
}

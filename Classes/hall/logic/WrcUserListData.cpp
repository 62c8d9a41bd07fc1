#include "hall/logic/WrcUserListData.h"

#include "hall/wire/MSG_WRJH_SendUserList.h"

void WrcUserListData::setonlinenum(int32_t count) {
    m_online = count;
    m_calls.push_back("setonlinenum " + std::to_string(count));
}

void WrcUserListData::clear() {
    m_users.clear();
    m_calls.push_back("clear");
}

void WrcUserListData::addUserListItem(const MSG_WRJH_SendUserList& user) {
    m_users.push_back(user.userId);
    m_calls.push_back("addUserListItem " + std::to_string(user.userId));
}

void WrcUserListData::sortUserList() { m_calls.push_back("sortUserList"); }

void WrcUserListData::setisUpdate(bool update) {
    m_update = update;
    m_calls.push_back(update ? "setisUpdate 1" : "setisUpdate 0");
}

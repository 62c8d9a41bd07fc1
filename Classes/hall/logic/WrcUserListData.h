#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/wire/WRC_UserList_Data.h"

struct MSG_WRJH_SendUserList;

// The users in the hall as the server last listed them (371, 372, 373), richest first once
// sorted, the online count (360) and whether the list must be asked for again.
class WrcUserListData {
public:
    WrcUserListData() = default;
    virtual ~WrcUserListData() = default;
    WrcUserListData(const WrcUserListData&) = delete;
    WrcUserListData& operator=(const WrcUserListData&) = delete;

    virtual int32_t getonlinenum() const { return m_onlinenum; }
    virtual void setonlinenum(int32_t v) { m_onlinenum = v; }
    virtual bool getisUpdate() const { return m_isUpdate; }
    virtual void setisUpdate(bool v) { m_isUpdate = v; }

    // Every record gone; the list is stale.
    void clear();
    void addUserListItem(const MSG_WRJH_SendUserList& user);
    // Highest gold first.
    void sortUserList();
    int getUserListNum() const { return static_cast<int>(m_users.size()); }
    // Null when out of range.
    WRC_UserList_Data* getUserListInfo(int index) const;
    // Shared: an open list keeps the records it shows while a new list arrives.
    std::vector<std::shared_ptr<WRC_UserList_Data>> getUserListAllInfo() const { return m_users; }
    static bool lesser_callback_(const std::shared_ptr<WRC_UserList_Data>& a,
                                 const std::shared_ptr<WRC_UserList_Data>& b) {
        return a->gold > b->gold;
    }

private:
    std::vector<std::shared_ptr<WRC_UserList_Data>> m_users;
    int32_t m_onlinenum = 0;
    bool m_isUpdate = true;
};

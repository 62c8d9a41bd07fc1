#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MSG_WRJH_SendUserList;

// The hall's user list, owned by the session. A stand-in until the list is
// built: it keeps the users and notes each call.
class WrcUserListData {
public:
    void setonlinenum(int32_t count);
    int32_t getonlinenum() const { return m_online; }
    void clear();
    void addUserListItem(const MSG_WRJH_SendUserList& user);
    void sortUserList();
    void setisUpdate(bool update);
    bool getisUpdate() const { return m_update; }
    size_t size() const { return m_users.size(); }
    const std::vector<int32_t>& userIds() const { return m_users; }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    int32_t m_online = 0;
    bool m_update = true;
    std::vector<int32_t> m_users;
    std::vector<std::string> m_calls;
};

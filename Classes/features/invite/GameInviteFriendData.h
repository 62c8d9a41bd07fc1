#pragma once

#include <vector>

#include "table/wire/MSG_SendFriendList.h"

// The invitable friends of the table server's last list (5351 clears, 5352 appends), in
// arrival order. Owned by the table logic; it survives the pop-up.
class GameInviteFriendData {
public:
    virtual ~GameInviteFriendData() = default;

    virtual bool getHaveData() const { return m_haveData; }
    virtual void setHaveData(bool v) { m_haveData = v; }

    void clear() { m_friends.clear(); }
    void addInviteFriendItem(const MSG_SendFriendList& r) { m_friends.push_back(r); }
    int getInviteFriendNum() const { return static_cast<int>(m_friends.size()); }
    // Friend i, or null when i is out of range.
    const MSG_SendFriendList* getFriendInfo(int i) const;
    void statistic() {}

private:
    bool m_haveData = false;
    std::vector<MSG_SendFriendList> m_friends;
};

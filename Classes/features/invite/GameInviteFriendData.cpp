/*
 * Looks up one friend; use the pointer before the list changes.
 */
#include "features/invite/GameInviteFriendData.h"

const MSG_SendFriendList* GameInviteFriendData::getFriendInfo(int i) const {
    return i >= 0 && i < getInviteFriendNum() ? &m_friends[static_cast<size_t>(i)] : nullptr;
}

/*
 * Splits the reply into equal friend records, each decoded by MSG_SendFriendList; one failure
 * refuses the whole list.
 */
#include "table/wire/MSG_InviteFriendList.h"

#include <utility>

bool MSG_InviteFriendList::read(const uint8_t* data, size_t len, MSG_InviteFriendList& out) {
    if (!data || len < kSize) return false;
    MSG_InviteFriendList r;
    // With 100 bytes, n is 2 and 18 bytes are ignored.
    const size_t n = len / MSG_SendFriendList::kSize;
    r.friends.resize(n);
    for (size_t i = 0; i < n; ++i)
        if (!MSG_SendFriendList::read(data + i * MSG_SendFriendList::kSize, MSG_SendFriendList::kSize, r.friends[i]))
            return false;
    out = std::move(r);
    return true;
}

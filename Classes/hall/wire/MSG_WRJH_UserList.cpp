/*
 * Splits the data into 49-byte records by integer division: 100 bytes give two users and leave 2
 * bytes unread. One unreadable record discards the whole list.
 */
#include "hall/wire/MSG_WRJH_UserList.h"

#include <utility>

bool MSG_WRJH_UserList::read(const uint8_t* data, size_t len, MSG_WRJH_UserList& out) {
    if (!data || len < kSize) return false;
    MSG_WRJH_UserList r;
    const size_t n = len / MSG_WRJH_SendUserList::kSize;
    r.users.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        MSG_WRJH_SendUserList u;
        const size_t at = i * MSG_WRJH_SendUserList::kSize;
        if (!MSG_WRJH_SendUserList::read(data + at, len - at, u)) return false;
        r.users.push_back(std::move(u));
    }
    out = std::move(r);
    return true;
}

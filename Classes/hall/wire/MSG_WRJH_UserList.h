#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hall/wire/MSG_WRJH_SendUserList.h"

// Reply 372: whole 49-byte user records back to back; a shorter remainder
// is not a user and is left out.
struct MSG_WRJH_UserList {
    static constexpr size_t kSize = MSG_WRJH_SendUserList::kSize;  // at least one user

    std::vector<MSG_WRJH_SendUserList> users;

    // Reads every whole record of the data; false (out untouched) when not
    // even one arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_UserList& out);
};

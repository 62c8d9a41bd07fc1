/*
 * Decodes a task's user, count and variable-length text.
 */
#include "table/wire/MSG_GameTask.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_GameTask::read(const uint8_t* data, size_t len, MSG_GameTask& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameTask r;
    // len is at least 12 here, so len - 12 cannot wrap; it may be 0.
    if (!in.peekAt(0, r.userId) || !in.peekAt(8, r.count) || !in.seek(12) || !in.readFixedString(len - 12, r.text))
        return false;
    out = std::move(r);
    return true;
}

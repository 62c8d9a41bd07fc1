/*
 * Decodes five prizes, sent as gold and gems pairs, into two parallel arrays.
 */
#include "table/wire/MSG_GF_RtnUserGetBXData.h"

#include "protocol/ByteCursor.h"

bool MSG_GF_RtnUserGetBXData::read(const uint8_t* data, size_t len, MSG_GF_RtnUserGetBXData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GF_RtnUserGetBXData r;
    bool ok = true;
    for (size_t i = 0; i < 5; ++i) ok = ok && in.peekAt(10 + 8 * i, r.gold[i]);
    // Pairs are eight bytes apart: prize 4 has gold at 42 and gems at 46.
    for (size_t i = 0; i < 5; ++i) ok = ok && in.peekAt(14 + 8 * i, r.gems[i]);
    if (!ok) return false;
    out = r;
    return true;
}

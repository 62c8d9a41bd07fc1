/*
 * Encodes and decodes the action request; write's field order and read's offsets must change
 * together.
 */
#include "table/wire/MSG_UserOperate.h"

#include "protocol/ByteCursor.h"
#include "protocol/ByteWriter.h"

void MSG_UserOperate::write(ByteWriter& w) const {
    head.write(w);
    // These follow the 45-byte head, so they land at 45, 49, 53, 54 and 55 and end at 59.
    w.i32(0).i32(kSubId).u8(chair).u8(op).i32(amount);
}

bool MSG_UserOperate::read(const uint8_t* data, size_t len, MSG_UserOperate& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserOperate r;
    int32_t sub = 0;
    const bool ok = MSG_ReqHead::read(data, len, r.head) && in.peekAt(49, sub) && in.peekAt(53, r.chair) &&
                    in.peekAt(54, r.op) && in.peekAt(55, r.amount);
    if (!ok || sub != kSubId) return false;
    out = r;
    return true;
}

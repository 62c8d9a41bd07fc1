#pragma once

#include <cstddef>
#include <cstdint>

#include "table/wire/MSG_ReqHead.h"

class ByteWriter;

// The action request (command 4003): the request head, int32 0 at 45, the
// request's sub id 30 at 49, then my chair, one operation bit and the amount.
struct MSG_UserOperate {
    static constexpr size_t kSize = 59;
    static constexpr int32_t kSubId = 30;

    MSG_ReqHead head;
    uint8_t chair = 0;   // at 53
    uint8_t op = 0;      // at 54, one OP_ bit
    int32_t amount = 0;  // at 55, the raise for OP_ADD, else 0

    void write(ByteWriter& w) const;
    // Reads an action request; false (out untouched) when fewer bytes arrived
    // or the sub id is not 30.
    static bool read(const uint8_t* data, size_t len, MSG_UserOperate& out);
};

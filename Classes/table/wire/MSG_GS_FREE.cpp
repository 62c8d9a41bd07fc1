/*
 * Accepts a long enough record and resets out, decoding no field.
 */
#include "table/wire/MSG_GS_FREE.h"

bool MSG_GS_FREE::read(const uint8_t* data, size_t len, MSG_GS_FREE& out) {
    if (!data || len < kSize) return false;
    out = MSG_GS_FREE();
    return true;
}

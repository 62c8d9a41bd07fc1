/*
 * Takes the one byte at offset 4 out of reply 305; the four bytes before it are skipped.
 */
#include "hall/wire/WrcLoginFinished.h"

#include "protocol/ByteCursor.h"

bool WrcLoginFinished::read(const uint8_t* data, size_t len, WrcLoginFinished& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcLoginFinished r;
    if (!in.peekAt(kCipherSwitchAt, r.cipherSwitch)) return false;
    out = r;
    return true;
}

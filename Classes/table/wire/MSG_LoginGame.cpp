/*
 * Writes and reads the table login; both methods must keep to the same layout.
 */
#include "table/wire/MSG_LoginGame.h"

#include "protocol/ByteCursor.h"
#include "protocol/ByteWriter.h"

void MSG_LoginGame::write(ByteWriter& w) const {
    // The parts add up to kSize: 4 + 4 + 33 + 4 + 4 + 12 = 61.
    w.i32(0).i32(gameId).fixedString(sessionKey, kKeySize).i32(seatCount).i32(target).zeros(12);
}

bool MSG_LoginGame::read(const uint8_t* data, size_t len, MSG_LoginGame& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_LoginGame r;
    const bool ok = in.peekAt(4, r.gameId) && in.seek(8) && in.readFixedString(kKeySize, r.sessionKey) &&
                    in.peekAt(41, r.seatCount) && in.peekAt(45, r.target);
    if (!ok) return false;
    out = r;
    return true;
}

#pragma once

#include <cstdint>

// Shared values of the table protocol.

// Every per-chair array in a record has nine entries, whatever the seat count.
constexpr int kTableChairCount = 9;
constexpr int kTableMaxPots = 9;
constexpr int kTableBoardCards = 5;
constexpr int kTableHoleCards = 2;
constexpr int kTableBestCards = 5;

// Operation bits: the allowed mask of a turn, and the op byte of an action.
enum : uint8_t {
    OP_GIVEUP = 0x01,  // fold
    OP_FOLLOW = 0x02,  // call
    OP_ADD = 0x04,     // raise
    OP_PASS = 0x08,    // check
    OP_ALLIN = 0x10,   // all-in
};
constexpr uint8_t kAllOpBits = OP_GIVEUP | OP_FOLLOW | OP_ADD | OP_PASS | OP_ALLIN;

// USER_STATUS of a user at the table; 2 and 7 also count as seated.
enum USER_STATUS : int32_t {
    USER_LEFT = 0,
    USER_SIT = 3,
    USER_PLAY = 4,
    USER_LOOK_ON = 6,
};

// GameDJId: the props usable at the table.
enum GameDJId : int32_t {
    DJ_CHANGE_CARD = 1,
    DJ_SEE_THROUGH = 2,
    DJ_DIVINATION = 3,
};

inline bool isTableChair(int chair) { return chair >= 0 && chair < kTableChairCount; }
inline bool isSeatedStatus(int status) { return status == 2 || status == 3 || status == 4 || status == 7; }

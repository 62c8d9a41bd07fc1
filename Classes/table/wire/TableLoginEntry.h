#pragma once

#include <cstdint>

// How the table was entered, as the table login needs it (taken from the
// game state and the settings by the caller).
struct TableLoginEntry {
    bool followFriend = false;   // following a friend into the table
    int32_t enterGameType = 0;   // not 0: a tournament
    bool entryGameRoom = false;  // a room was chosen from the list
    int32_t enterGameId = 0;
    int32_t followUserId = 0;
    int32_t enteredPlayerNum = 0;  // the stored seat count, for a quick start
};

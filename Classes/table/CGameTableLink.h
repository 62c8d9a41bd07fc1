#ifndef DRAVO_TABLE_CGAMETABLELINK_H
#define DRAVO_TABLE_CGAMETABLELINK_H

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "table/CGameChip.h"
#include "table/CGameProcessManager.h"
#include "table/MSG_MyGameInfo.h"

// What the table components ask of the table logic that the logic does not
// offer yet: the random draws of the chip jitter, the phase queue, the chip
// denominations, the stored 3003 record and the player's requests. Each is one
// call to forward once the logic carries it. Main thread only.
class CGameTableLink {
public:
    CGameTableLink() = delete;

    // Uniform 0..n-1; 0 when n <= 0. Values queued by pushRandValues come
    // first (taken modulo n), then the seeded generator.
    static int getRand(int n);
    static void setRandSeed(unsigned seed);
    static void pushRandValues(const std::vector<int>& values);

    static CGameProcessManager* getProcessManager();
    static CGameChip* getGameChip();
    static MSG_MyGameInfo& getMyGameInfo();

    // Player requests (4003 with one operation bit, 4056), through the table logic.
    static bool sendGameGiveUpMsg();
    static bool sendGameFollowMsg();
    static bool sendGamePassMsg();
    static bool sendGameAllInMsg();
    static bool sendGameAddMsg(int32_t amount);
    static bool sendSitDownMsg();

    // Back to the state of a new table (tests).
    static void reset();

private:
    static bool sendOperate(uint8_t op, int32_t amount);
};

#endif

#pragma once

#include <cstdint>

struct GameRoomOtherConfig;
class Settings;

// The slot-machine reminders of a normal room: after enough hands played,
// with enough gold, or after winning enough today. Each comes once (the
// day's-win one once a day: the settings clear its flag on a new day), the
// first one due in that order; a threshold the room leaves at 0 or below
// keeps its reminder off.
class SlotTipRules {
public:
    enum Tip { kNone = 0, kByHands, kByGold, kByDayWin };

    struct Counts {
        int hands = 0;       // hands played in this room
        int64_t gold = 0;    // the user's gold
        int dayWinGold = 0;  // today's winnings
    };

    static Tip pick(const GameRoomOtherConfig& room, const Settings& shown, const Counts& now);
    // Stores that the tip was shown, so it does not come again.
    static void markShown(Tip tip, Settings& shown);
};

#pragma once

// The dravo program's command line.

#include <string>

class HostOptions {
public:
    static constexpr double kDefaultSeconds = 30.0;

    double seconds = kDefaultSeconds;  // clock seconds to run at most
    bool fast = false;                 // run the clock as fast as it goes, not in real time
    std::string serversPath;           // deployment file; empty: start the local test peer
    std::string logPath;               // human log; empty: standard output
    std::string eventsPath;            // JSON lines; empty: none
    std::string dataDir;               // writable folder; empty: a fresh temporary one
    std::string snapshotsDir;          // schematic pictures of the screens; empty: none
    static constexpr int kDefaultHands = 3;
    int hands = kDefaultHands;  // hands the auto-player plays at the table before leaving
    bool hall = false;          // enter the betting hall instead of a table
    bool shop = false;          // after the hands: the table's shop, then on to a bust and the relief
    bool props = false;         // after the hands: a change card, a see-through and a divination
    bool slot = false;          // after the hands: the table's slot machine
    bool cups = false;          // after the hands: a cup won, shown, listed and claimed
    bool presents = false;  // after the hands: presents and a friend request to a bot, from its card and gift button
    bool tutorial = false;  // a new user: the tutorial's two scripted hands before the hands
    bool lottery = false;   // after the hands: on to the lottery's target, then a draw
    bool invite = false;    // after the hands: a friend invited, the invitation back accepted, a hand at its table
    bool match = false;     // the tournament room and one tournament's hands instead of a table
    static constexpr int kDefaultRounds = 3;
    int rounds = kDefaultRounds;  // hall rounds to follow before leaving
    bool shortResult = false;     // the local hall starts each next round five seconds after the result
    bool chat = false;  // at the table: the chat and the loudspeaker; in the hall: the trend, the user list, the chat
    bool lobbyTour = false;     // before the table: the lobby's dialogs
    bool tour = false;          // every visit in turn: the lobby's, the table's, the tournament's, the hall's, the quit
    bool secondsGiven = false;  // --seconds was on the command line
    bool handsGiven = false;    // --hands was
    bool roundsGiven = false;   // --rounds was
    bool help = false;

    // False with a message for a bad command line.
    bool parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

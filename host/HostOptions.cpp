/*
 * Turns the command line into the option fields that Host::run reads, and holds the help text.
 * parse walks the arguments once from left to right: a switch sets a flag, an option with a value
 * also uses up the argument after it, and numbers go through two strict parsers. The first bad
 * argument ends the walk with a message in error, while fields set before it keep their new
 * values. Which options work together is not checked here; Host::run settles that.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
// Takes the text only if all of it reads as a finite number above 0 and up to 1e7, and leaves out
// alone otherwise. "2.5" and "1e3" (1000) pass; "30s" fails because end stops at the s.
bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but does not clear it on success, so a leftover value
    // would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // end == text.c_str() means no number was found at all. isfinite has to be there for "nan",
    // which strtod accepts: comparisons with NaN are false, so neither range check would catch it.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(v) || v <= 0 || v > 1e7) return false;
    out = v;
    return true;
}

// Takes whole numbers from 1 to 10000, for --rounds as well as --hands, and writes out only on
// success. "2.5" fails because end stops at the point.
bool parseHands(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // The fixed base 10 reads "010" as ten; base 0 would take it as octal eight.
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || v < 1 || v > 10000) return false;
    // The range check above makes this narrowing from long lossless.
    out = static_cast<int>(v);
    return true;
}
}  // namespace

// Returns one string literal joined from adjacent pieces, so it lives as long as the program and
// must not be freed. Nothing ties the text to parse: a new option or a changed default has to be
// entered here by hand. The quoted "hands 2 of 3" is the form Host::run builds for a run that
// falls short.
const char* HostOptions::usage() {
    return "usage: dravo [--servers FILE] [--seconds N] [--fast] [--log FILE] [--events FILE] [--data DIR]\n"
           "             [--snapshots DIR] [--hands N] [--hall [--rounds N]] [--shop] [--props] [--chat] [--slot]\n"
           "             [--cups] [--lottery] [--invite] [--short-result] [--match] [--presents] [--tutorial]\n"
           "             [--lobby-tour] [--tour]\n"
           "  --servers FILE  deployment file (JSON: game, lobby, web, pay, key); without it the local\n"
           "                  test peer is started on free loopback ports\n"
           "  --seconds N     clock seconds to run at most (default 30)\n"
           "  --fast          run the clock at ten times real time (the network stays real)\n"
           "  --log FILE      readable event log (default: standard output)\n"
           "  --events FILE   the same events as JSON lines\n"
           "  --data DIR      writable folder (default: a new temporary folder)\n"
           "  --snapshots DIR a picture of the screen at every scene change, dialog, toast,\n"
           "                  pop-up, tutorial tip, hall round steps 3, 4, 8 and 9, the shop run's\n"
           "                  pages and sale, the props run's seen card and foretold board, the\n"
           "                  chat, lottery and invitation runs' steps, the lobby tour's spins,\n"
           "                  wins and rankings pages, and at the end\n"
           "  --hands N       hands to play at the table before leaving it (default 3), counting\n"
           "                  only hands it is dealt into; without --seconds the run lasts long\n"
           "                  enough for them\n"
           "  --hall          enter the betting hall from the lobby instead of a table and bet there\n"
           "  --rounds N      hall rounds to follow before leaving the hall (default 3)\n"
           "  --shop          after the hands: the table's shop, then play on until the local\n"
           "                  peer busts the player, and let the relief run out; with --hall the\n"
           "                  hall's shop from its second round and the hall's relief\n"
           "  --props         after the hands: a hand in which the player changes a card after the\n"
           "                  deal, sees through a player and uses divination on the flop (more\n"
           "                  hands until all three were used)\n"
           "  --short-result  with --hall: the local hall starts each next round five seconds after\n"
           "                  the result, while the desk's last steps still run, as a faster server may\n"
           "  --chat          after the hands: the table's chat (an emoji, a phrase, a text and a\n"
           "                  2 s voice clip by the pop-up, a loudspeaker line by the bar; the bots'\n"
           "                  answers, the task line and the loudspeaker line logged); with --hall:\n"
           "                  once a round's betting has closed, the trend (its road logged), the\n"
           "                  user list (its rows logged, one red packet when others are online) and\n"
           "                  the chat (one emoji, one text) by the desk menu's buttons, a loudspeaker\n"
           "                  line, the microphone held 2 s; every chat line logged\n"
           "  --slot          after the hands: the table's slot machine (wagers, two spins, a card\n"
           "                  change, a collect, the jackpot the local peer awards, closed with a\n"
           "                  round open)\n"
           "  --cups          after the hands: the next hand's cup from the local peer, its award\n"
           "                  screen and flying cup waited out, the cup list opened by the cup\n"
           "                  button and its award claimed, then the daily reward the local peer\n"
           "                  pushes, claimed on the table's pop-up\n"
           "  --presents      after the hands: a bot's card (a rose from its quick presents, then a\n"
           "                  friend request) and a beer from the gift button beside its seat; the\n"
           "                  local peer's bot answers each with one of its own\n"
           "  --tutorial      sign in as a new user: the tutorial's two scripted hands at the table\n"
           "                  (an enabled button at each of its waits), then the real table and its\n"
           "                  hands (--hands)\n"
           "  --lottery       after the hands: more hands up to the lottery's target, then the\n"
           "                  lottery by the desk menu's button, one card drawn, the prizes logged\n"
           "  --invite        after the hands: the invite pop-up from an empty seat, the first\n"
           "                  friend invited; that friend's invitation back accepted, then a hand\n"
           "                  at the friend's table; with --hall: the hall's invitation after the\n"
           "                  first round accepted, then a hand at the friend's table\n"
           "  --match         the tournament room instead of a table: its leaderboard, profile and\n"
           "                  rules, the shop offered for a tournament beyond the gold, then one it\n"
           "                  can pay: the rules at its table, the hands (--hands), the tournament\n"
           "                  to its end (the ranking list, a bounty, the end, play again, the\n"
           "                  second end's promotion), back to the room and the lobby\n"
           "  --lobby-tour    first, in the lobby: the wheel of fortune (a free spin, a gem spin, a\n"
           "                  level too dear: the pay dialog and its shop), the rankings (their\n"
           "                  pages, a listed player's card, the help) and a friend's card (removed);\n"
           "                  then the run goes on as without it\n"
           "  --tour          every visit built so far in one run: the lobby's dialogs as --lobby-tour\n"
           "                  walks them, the tutorial, the table's hands (--hands, 1 by default),\n"
           "                  its cup, props, presents, shop and relief, slot machine, chat and\n"
           "                  lottery, an invitation to a friend's table and a hand there, the\n"
           "                  tournament room and a tournament played to its end, then the hall's\n"
           "                  rounds (--rounds, 1 by default) with its shop, relief and chat, then\n"
           "                  the quit;\n"
           "                  exits with 1 when a visit falls short\n"
           "A run short of its hands or rounds says how far it got (\"hands 2 of 3\") and exits with 1.\n";
}

// Returns false with error filled at the first argument it cannot use. An option given twice keeps
// its last value, so "--hands 2 --hands 5" plays 5.
bool HostOptions::parse(int argc, const char* const* argv, std::string& error) {
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Fetches the value of the option in arg. It holds i by reference, so taking the value
        // also moves the loop past it and the value is not read as an option next.
        auto value = [&](std::string& out) {
            // An empty value is refused like a missing one. Host::run takes an empty path as "not
            // given", so --data "" would otherwise quietly lead to a temporary folder.
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--fast") {
            // Also raises the time Host::run allows when no --seconds is given, for example 150
            // instead of 30 per table hand.
            fast = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still makes parse
            // fail.
            help = true;
        } else if (arg == "--seconds") {
            std::string text;
            if (!value(text)) return false;
            if (!parseSeconds(text, seconds)) {
                error = "--seconds wants a positive number, not \"" + text + "\"";
                return false;
            }
            // Makes Host::run take the number as it is. Without it the run gets at least the time
            // its visits need: for --hands 3 alone that is 30 + 30 * 3 = 120.
            secondsGiven = true;
        } else if (arg == "--hands") {
            std::string text;
            if (!value(text)) return false;
            if (!parseHands(text, hands)) {
                error = "--hands wants a whole number from 1, not \"" + text + "\"";
                return false;
            }
            // Kept apart from the number so that --tour can tell a count asked for from the
            // default: it plays 1 hand unless this is set, and "--hands 3 --tour" plays 3.
            handsGiven = true;
        } else if (arg == "--hall") {
            // Takes the place of the table visits unless --tour is given too.
            hall = true;
        } else if (arg == "--shop") {
            shop = true;
        } else if (arg == "--props") {
            // Has a visit only when the run includes the table, so beside --hall or --match it
            // adds none unless --tour is given. The same goes for --slot, --cups, --presents,
            // --tutorial and --lottery.
            props = true;
        } else if (arg == "--short-result") {
            // Reaches only the local peer, as one of its features, and only in a run with the
            // hall; with --servers no peer is started and it changes nothing.
            shortResult = true;
        } else if (arg == "--chat") {
            chat = true;
        } else if (arg == "--slot") {
            slot = true;
        } else if (arg == "--cups") {
            cups = true;
        } else if (arg == "--presents") {
            presents = true;
        } else if (arg == "--tutorial") {
            tutorial = true;
        } else if (arg == "--lottery") {
            lottery = true;
        } else if (arg == "--invite") {
            // With --hall this selects the hall's invitation instead of the table's, except under
            // --tour, which keeps to the table's.
            invite = true;
        } else if (arg == "--match") {
            match = true;
        } else if (arg == "--lobby-tour") {
            lobbyTour = true;
        } else if (arg == "--tour") {
            // Host::run reads this as nearly all the visit switches at once, so the flags
            // themselves stay as they were given.
            tour = true;
        } else if (arg == "--rounds") {
            std::string text;
            if (!value(text)) return false;
            // Shares the hands' parser, and with it the limit of 10000.
            if (!parseHands(text, rounds)) {
                error = "--rounds wants a whole number from 1, not \"" + text + "\"";
                return false;
            }
            roundsGiven = true;
        } else if (arg == "--servers") {
            // Paths are stored unchecked; a file or folder that cannot be used is reported later,
            // when Host::run opens it.
            if (!value(serversPath)) return false;
        } else if (arg == "--log") {
            if (!value(logPath)) return false;
        } else if (arg == "--events") {
            if (!value(eventsPath)) return false;
        } else if (arg == "--data") {
            if (!value(dataDir)) return false;
        } else if (arg == "--snapshots") {
            if (!value(snapshotsDir)) return false;
        } else {
            // Stray words without dashes end up here too, as no positional arguments are taken.
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

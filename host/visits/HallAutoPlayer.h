#pragma once

// Plays the betting hall by itself: once the lobby shows it enters the hall and, while betting
// is open, taps the chip buttons, the areas and the bet buttons through their touch items as a
// finger would: bets on one to three areas, confirms by the button or lets the clock confirm,
// re-bets every third round, tries an area's limit now and then, and sits one round in four out. It follows the wanted
// number of rounds, notes each round's gold before and after, and compares the desk's gold with the peer's account when
// it has one (a "problem" entry when they differ). At each step of a round it logs what the desk shows ("desk": the
// cards as their pictures show them, each side's hand type and best five, the winner mark, the biggest-winner banner).
// It runs the visits in the hall it was given (the shop run's, say), which may take a round's betting, and after the
// last round's banner and the visits it leaves as a person would: the back key, then the quit dialog's confirm button.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tour.h"
#include "Visit.h"

class WrcGameLayer;

class HallAutoPlayer : public Visit {
public:
    // The peer's account of a user (false when it has none), null without a local peer.
    using Account = std::function<bool(int32_t userId, int64_t& gold)>;
    explicit HallAutoPlayer(int rounds, Account account = nullptr, std::vector<std::unique_ptr<Visit>> inHall = {})
        : m_rounds(rounds), m_account(std::move(account)), m_inHall(std::move(inHall)) {}

    const char* name() const override { return "hall"; }
    // Once per frame, on the main thread.
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    // The rounds followed without a problem, the visits in the hall complete, the lobby back.
    bool complete() const override { return m_complete; }
    int roundsFollowed() const { return m_settled; }
    int problems() const { return m_problems; }

private:
    enum class Stage { Lobby, Hall, Asking, Leaving, Done };
    void atLobby(double elapsed);
    void atHall(double elapsed);
    void asking(double elapsed);
    // Taps this round's bets.
    void bet(int round);
    // Logs the round's bets once their 420 went (or betting closed without it).
    void noteBet();
    // Every fourth round from the second: the largest chip on an area it would take past its limit.
    void tryTheLimit(int round);
    // Once the settled round's steps ran and the won gold is counted up (or the next round cut
    // it short): the desk's gold, checked against the peer.
    void endOfRound(double elapsed, bool cut);
    // Logs what the desk shows after the round's step.
    void logDesk(WrcGameLayer* layer, int round, int step);
    // The visit in the hall under way; true once they are all over.
    bool visitsOver(double elapsed);
    void finish(bool lobby);

    int m_rounds;
    Account m_account;
    Tour m_inHall;
    // The round that settled last, until its entry is logged.
    struct Settling {
        int round = 0;
        std::string before;  // the desk's gold as that round began
        bool open = false;
    };
    // This round's bets, until the 420 is known.
    struct Bet {
        int round = 0;
        std::string taps;
        int64_t placed = 0;
        bool byButton = false;
        bool open = false;
    };
    int m_settled = 0;
    int m_settledSeen = 0;
    int m_seenRound = 0;
    std::string m_startShown;  // the desk's gold as the round under way began
    Settling m_settling;
    Bet m_bet;
    double m_idleSince = -1;
    int m_problems = 0;
    int m_betRound = 0;
    int m_lastStep = 0;
    int m_lastStepRound = 0;
    int m_lastRound = 0;  // the round whose result was the last one wanted
    Stage m_stage = Stage::Lobby;
    double m_lobbySince = -1;
    double m_leftAt = 0;
    double m_askedAt = -1;
    double m_bannerAt = -1;
    bool m_done = false;
    bool m_complete = false;
};

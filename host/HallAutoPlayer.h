#pragma once

// Plays the betting hall by itself: once the lobby shows it enters the hall and, while betting
// is open, taps the chip buttons, the areas and the bet buttons through their touch items as a
// finger would: bets on one to three areas, confirms by the button or lets the clock confirm,
// re-bets every third round, tries an area's limit now and then, and sits one round in four out. It follows the wanted
// number of rounds, notes each round's gold before and after, and compares the desk's gold with the peer's account when
// it has one (a "problem" entry when they differ). At each step of a round it logs what the desk shows ("desk": the
// cards as their pictures show them, each side's hand type and best five, the winner mark, the biggest-winner banner).
// After the last round's banner it leaves as a person would: the back key, then the quit dialog's confirm button.
// In a shop run it opens the hall's quick-gold shop from the second round as a finger would (the largest chip on the
// player's area until the gold does not cover it), goes through it as at the table, plays on until the hall offers
// the relief, lets its countdown run out and waits for the present before it leaves.

#include <cstdint>
#include <functional>
#include <utility>

#include "ShopVisit.h"

class WrcGameLayer;

class HallAutoPlayer {
public:
    // The peer's account of a user (false when it has none), null without a local peer.
    using Account = std::function<bool(int32_t userId, int64_t& gold)>;
    explicit HallAutoPlayer(int rounds, Account account = nullptr, bool shop = false)
        : m_rounds(rounds), m_account(std::move(account)), m_shop(shop) {}

    // Once per frame, on the main thread.
    void update(double elapsed);
    bool done() const { return m_done; }
    int roundsFollowed() const { return m_settled; }
    int problems() const { return m_problems; }
    // Run for each payment the Java side was asked for (the local peer's push of its result).
    void setPaymentHandler(std::function<void()> onPaid) { m_visit.setPaymentHandler(std::move(onPaid)); }

private:
    enum class Stage { Lobby, Hall, Asking, Leaving, Done };
    void atLobby(double elapsed);
    void atHall(double elapsed);
    void asking(double elapsed);
    // Taps this round's bets.
    void bet(int round);
    // Every fourth round from the second: the largest chip on an area it would take past its limit.
    void tryTheLimit(int round);
    // Once the round's steps ran and the won gold is counted up: its gold, checked against the peer.
    void endOfRound(double elapsed);
    // Logs what the desk shows after the round's step.
    void logDesk(WrcGameLayer* layer, int round, int step);
    // The shop run's steps in the hall; true once they are over (at once without a shop run).
    enum class Errand { None, Shop, Bust, Relief, Present, Over };
    bool errand(WrcGameLayer* layer, double elapsed);
    // Taps the largest chip on the player's area until the gold does not cover it: the quick shop.
    void openShop(WrcGameLayer* layer, int round, double elapsed);

    int m_rounds;
    Account m_account;
    bool m_shop = false;
    Errand m_errand = Errand::None;
    double m_errandAt = 0;
    int64_t m_reliefGold = 0;  // the gold when the relief closed
    ShopVisit m_visit;
    int m_settled = 0;
    int m_seenRound = 0;
    int m_checkedRound = 0;
    int64_t m_goldBefore = 0;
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
};

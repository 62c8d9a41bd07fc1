#pragma once

// Plays the phone by itself, as a person's touches would: once the lobby shows it taps the
// carousel's poker room, and whenever it is the local player's turn it picks an action on the
// action menu and taps it. The hands (actions, board, result) reach the journal from the table
// logic; the player notes its own choices. After the wanted number of hands it was dealt into (a
// hand watched after a late join does not count) it taps the desk menu's back button and
// confirms, and back in the lobby it presses the back key until the quit dialog shows (each
// press closes what lies on top) and taps its button.
// In a shop run it first taps the desk menu's shop button and goes through the shop: a
// quick-buy item, a prop package, a gem package and the day's sale, then closes it; it plays
// on until the table offers the relief, taps its charge (a payment, whose result the local peer
// pushes), lets its countdown run out and waits for the present.
#include <cstddef>
#include <functional>
#include <string>

#include "ShopVisit.h"

class AutoPlayer {
public:
    explicit AutoPlayer(int hands, bool shop = false) : m_hands(hands), m_shop(shop) {}

    // Once per frame, on the main thread.
    void update(double elapsed);
    // The wanted hands are played and the table was left.
    bool done() const { return m_done; }
    int handsPlayed() const { return m_played; }
    // Run for each payment the Java side was asked for (the local peer's push of its result).
    void setPaymentHandler(std::function<void()> onPaid) { m_visit.setPaymentHandler(std::move(onPaid)); }

    // The choice for a turn: 0 fold, 1 the middle button (check, call or all-in), 2 the right one.
    static int choose(int handNumber, int street, int toCall, int stack);
    // The hand as the table logic has it, once per frame: a hand counts when it ends after the
    // player held cards in it.
    void watchHand(int handNumber, bool ended, bool meInHand, double elapsed);

private:
    enum class Stage { Lobby, Table, Leaving, BackInLobby, Done };
    // The shop run's steps at the table, after the hands.
    enum class Errand { None, Shop, Bust, Relief, Present, Over };
    void atLobby(double elapsed);
    void atTable(double elapsed);
    void leaving(double elapsed);
    void backInLobby(double elapsed);
    // The shop run's step; true while it keeps the player at the table.
    bool errand(double elapsed);
    // Logs the gems once a payment's push has changed them.
    void notePush();
    void playTurn(double elapsed);

    int m_hands;
    bool m_shop = false;
    Errand m_errand = Errand::None;
    double m_errandAt = 0;
    bool m_charged = false;
    bool m_pushed = false;
    int m_gemsBefore = 0;
    ShopVisit m_visit;
    int m_played = 0;
    int m_lastEnded = 0;
    int m_dealtIn = 0;  // the last hand it held cards in
    Stage m_stage = Stage::Lobby;
    double m_lobbySince = -1;
    double m_lastTap = -10;
    double m_leftAt = 0;
    double m_confirmAt = -1;
    // Back-key presses in the lobby on the way to the quit dialog, bounded.
    static constexpr int kMaxBackPresses = 8;
    int m_backPresses = 0;
    double m_endedAt = 0;
    bool m_done = false;
};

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
    explicit AutoPlayer(int hands, bool shop = false) : hands_(hands), shop_(shop) {}

    // Once per frame, on the main thread.
    void update(double elapsed);
    // The wanted hands are played and the table was left.
    bool done() const { return done_; }
    int handsPlayed() const { return played_; }
    // Run for each payment the Java side was asked for (the local peer's push of its result).
    void setPaymentHandler(std::function<void()> onPaid) { visit_.setPaymentHandler(std::move(onPaid)); }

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

    int hands_;
    bool shop_ = false;
    Errand errand_ = Errand::None;
    double errandAt_ = 0;
    bool charged_ = false;
    bool pushed_ = false;
    int gemsBefore_ = 0;
    ShopVisit visit_;
    int played_ = 0;
    int lastEnded_ = 0;
    int dealtIn_ = 0;  // the last hand it held cards in
    Stage stage_ = Stage::Lobby;
    double lobbySince_ = -1;
    double lastTap_ = -10;
    double leftAt_ = 0;
    double confirmAt_ = -1;
    // Back-key presses in the lobby on the way to the quit dialog, bounded.
    static constexpr int kMaxBackPresses = 8;
    int backPresses_ = 0;
    double endedAt_ = 0;
    bool done_ = false;
};

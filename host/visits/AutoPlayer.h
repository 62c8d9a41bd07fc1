#pragma once

// The table's visit, played as a person's touches would: once the lobby shows it taps the
// carousel's poker room and then a tile of the room choice, and whenever it is the local player's turn it picks an
// action on the action menu and taps it. The hands (actions, board, result) reach the journal from the table logic; the
// player notes its own choices. After the wanted number of hands it was dealt into (a hand watched after a late join
// does not count) it runs the visits at the table it was given (the shop run's, say), playing the turns they leave it,
// then taps the desk menu's back button, confirms, and is done once the lobby shows again. A table where no more hands
// come (every opponent out for a while with no hand running, or the network-failure dialog) is left at once, short of
// its hands.
#include <cstddef>
#include <memory>
#include <vector>

#include "Tour.h"
#include "Visit.h"

class DravoGameLayer;
class DravoGameLogic;

class AutoPlayer : public Visit {
public:
    // `tournament`: a tournament's table another visit already entered, left for the
    // tournament room instead of the lobby.
    explicit AutoPlayer(int hands, std::vector<std::unique_ptr<Visit>> atTable = {}, bool tournament = false);

    const char* name() const override { return "table"; }
    // Once per frame, on the main thread.
    void update(double elapsed) override;
    // The wanted hands are played and the table was left.
    bool done() const override { return m_done; }
    // ... and the visits at the table were complete and the lobby came back.
    bool complete() const override { return m_complete; }
    int handsPlayed() const { return m_played; }

    // The choice for a turn: 0 fold, 1 the middle button (check, call or all-in), 2 the right one.
    static int choose(int handNumber, int street, int toCall, int stack);
    // The hand as the table logic has it, once per frame: a hand counts when it ends after the
    // player held cards in it.
    void watchHand(int handNumber, bool ended, bool meInHand, double elapsed);

private:
    enum class Stage { Lobby, Table, Leaving, Done };
    void atLobby(double elapsed);
    void atTable(double elapsed);
    // Entered from the room list: taps a tile of the room choice, which connects.
    void takeRoomTile(DravoGameLayer& layer, double elapsed);
    void leaving(double elapsed);
    // True once it saw that no more hands come, and set off.
    bool noMoreHands(const DravoGameLogic& logic, DravoGameLayer& layer, double elapsed);
    // Taps the desk menu's back button (why: the reason it leaves short, or null).
    void leave(DravoGameLayer& layer, double elapsed, const char* why);
    // The visit at the table under way; false once they are all over.
    bool visitAtTable(int hand, double elapsed);
    void playTurn(double elapsed);
    void finish(bool lobby);

    int m_hands;
    Tour m_atTable;
    bool m_tournament;
    int m_played = 0;
    int m_lastEnded = 0;
    int m_dealtIn = 0;  // the last hand it held cards in
    Stage m_stage = Stage::Lobby;
    double m_lobbySince = -1;
    double m_lastTap = -10;
    double m_leftAt = 0;
    double m_confirmAt = -1;
    double m_endedAt = 0;
    double m_aloneSince = -1;      // since when nobody else sits at the table
    bool m_visitsStarted = false;  // the visits at the table are under way
    bool m_done = false;
    bool m_complete = false;
};

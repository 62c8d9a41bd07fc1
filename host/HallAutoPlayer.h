#pragma once

// Plays the betting hall by itself: once the lobby shows it enters the hall, bets on one area at
// each round start and confirms, as the confirm button would, follows the wanted number of rounds
// (their records reach the journal from the hall session) and then leaves the hall for the lobby.

class HallAutoPlayer {
public:
    explicit HallAutoPlayer(int rounds) : rounds_(rounds) {}

    // Once per frame, on the main thread.
    void update(double elapsed);
    bool done() const { return done_; }
    int roundsFollowed() const { return settled_; }

private:
    enum class Stage { Lobby, Hall, Leaving, Done };
    void atLobby(double elapsed);
    void atHall(double elapsed);

    int rounds_;
    int settled_ = 0;
    int betRound_ = 0;
    Stage stage_ = Stage::Lobby;
    double lobbySince_ = -1;
    double leftAt_ = 0;
    bool done_ = false;
};

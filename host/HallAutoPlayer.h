#pragma once

// Plays the betting hall by itself: once the lobby shows it enters the hall, bets on one area at
// each round start and confirms, as the confirm button would, and follows the wanted number of
// rounds. At each step of a round it logs what the desk shows ("desk": the cards as their pictures
// show them, each side's hand type and best five, the winner mark, the biggest-winner banner).
// After the last round's banner it leaves as a person would: the back key, then the quit dialog's
// confirm button.

class WrcGameLayer;

class HallAutoPlayer {
public:
    explicit HallAutoPlayer(int rounds) : rounds_(rounds) {}

    // Once per frame, on the main thread.
    void update(double elapsed);
    bool done() const { return done_; }
    int roundsFollowed() const { return settled_; }

private:
    enum class Stage { Lobby, Hall, Asking, Leaving, Done };
    void atLobby(double elapsed);
    void atHall(double elapsed);
    void asking(double elapsed);
    // Logs what the desk shows after the round's step.
    void logDesk(WrcGameLayer* layer, int round, int step);

    int rounds_;
    int settled_ = 0;
    int betRound_ = 0;
    int lastStep_ = 0;
    int lastStepRound_ = 0;
    int lastRound_ = 0;  // the round whose result was the last one wanted
    Stage stage_ = Stage::Lobby;
    double lobbySince_ = -1;
    double leftAt_ = 0;
    double askedAt_ = -1;
    double bannerAt_ = -1;
    bool done_ = false;
};

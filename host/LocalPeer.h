#pragma once

// The local test peer: the servers' side of the protocols on free loopback ports, for runs
// without a deployment file. Its one job here is to start, say where it listens, and stop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Deployment.h"

class LocalPeer {
public:
    LocalPeer();
    ~LocalPeer();
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    // Starts the peer and fills `out` with its endpoints, key and a fallback package of this
    // run. False with a reason when the peer cannot start (or is not part of this build).
    // `timeScale`: how many times faster than real time the client's clock runs (the hall's
    // rounds keep pace with it). `features`: the visits of the run whose scripts the peer
    // plays besides the hands and rounds ("shop": the table busts the player in the hand after
    // the `hands` the run plays first (and the props visit's, with "props") and offers the relief,
    // the hall offers it after the round hallReliefRound(), 0-based; "props": the table offers
    // the props and a bot changes a card each hand; "short result": the hall's next round
    // comes five seconds after each result; "match": four tournaments at the login, the
    // leaderboard, the own profile and players' pictures; "lobby tour": the wheel's list and
    // its spins, spin by spin); each feature's script lives in
    // LocalPeer.cpp, in the list of scripts there.
    bool start(platform::Deployment& out, std::string& error, double timeScale = 1.0,
               const std::vector<std::string>& features = {}, int hands = 2);
    // The payment server's result of a purchase: the lobby pushes "FeePush" with the user's
    // new gems and gold.
    void pushPayment(int gems, long long gold);
    void stop();
    bool isRunning() const;
    // The requests the lobby server refused (a session it did not issue, a bad layout).
    std::vector<std::string> problems() const;
    // The hall's account of a user, as the peer keeps it (false when the peer has none).
    bool hallGold(int32_t userId, int64_t& gold) const;
    static int hallReliefRound();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

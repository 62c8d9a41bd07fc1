#include "LocalPeer.h"

#include <random>

#include "peer/HallPeer.h"
#include "peer/LoginPeer.h"
#include "peer/TablePeer.h"

// The peer library (peer/, dravo_peer) is wired here and only here. So far it serves the game
// server's side: the login connection and the game connection share its endpoint, its login
// side signs any user in, and the table and the hall serve the connections that logged in to them. The lobby and web
// servers keep their fixed ports on the same loopback host until the peer serves them too.
struct LocalPeer::Impl {
    std::unique_ptr<peer::LoginPeer> game;
    std::unique_ptr<peer::TablePeer> table;  // the poker table, on the game endpoint too
    std::unique_ptr<peer::HallPeer> hall;    // the betting hall, on the game endpoint too
};

namespace {
const char kLoopback[] = "127.0.0.1";

// A fresh key text for this run: 29 printable characters, like the shipped configuration's.
std::string makeKey() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string key;
    for (int i = 0; i < 29; ++i) key += kChars[pick(rd)];
    return key;
}
}  // namespace

LocalPeer::LocalPeer() : impl_(std::make_unique<Impl>()) {}

LocalPeer::~LocalPeer() { stop(); }

bool LocalPeer::start(platform::Deployment& out, std::string& error) {
    stop();
    const std::string key = makeKey();
    auto game = std::make_unique<peer::LoginPeer>(key);
    auto table = std::make_unique<peer::TablePeer>(game->frames());
    auto hall = std::make_unique<peer::HallPeer>(game->frames());
    hall->ServeSignedIn(*game);
    peer::LoginPeer* login = game.get();
    table->SetScript(peer::TablePeer::LocalPlay([login](int32_t& userId, std::string& name) {
        const std::vector<peer::LoginPeer::Request> signedIn = login->Requests();
        if (signedIn.empty()) return false;
        userId = signedIn.back().sdkUserId > 0 ? signedIn.back().sdkUserId : 1;  // as the login side signs in
        name = signedIn.back().displayName;
        return true;
    }));
    if (!game->Start()) {
        error = "the local test peer cannot listen on loopback";
        return false;
    }
    platform::Deployment d;
    d.setGame(kLoopback, game->port());
    d.setLobby(kLoopback);
    d.setWeb(kLoopback);
    d.setKey(key);
    impl_->game = std::move(game);
    impl_->table = std::move(table);
    impl_->hall = std::move(hall);
    out = d;
    return true;
}

void LocalPeer::stop() {
    if (impl_->table) impl_->table->Stop();  // ends its pauses, so the serving threads can join
    if (impl_->hall) impl_->hall->Stop();
    if (impl_->game) {
        impl_->game->Stop();
        impl_->game.reset();
    }
    impl_->table.reset();
    impl_->hall.reset();
}

bool LocalPeer::isRunning() const { return impl_->game != nullptr; }

// dravo-peer: the server side of the client's protocols on loopback, for the
// host and for manual runs. Prints its ports as one JSON line on stdout, e.g.
// {"game":40123}, then serves until SIGINT or SIGTERM.
//
// The key text comes from the environment (DRAVO_PEER_KEY) or from a file
// (--key-file PATH); it is never printed.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "peer/hall/HallPeer.h"
#include "peer/login/LoginPeer.h"
#include "peer/table/TablePeer.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

bool ReadKeyFile(const char* path, std::string& key) {
    std::ifstream in(path);
    if (!in) return false;
    std::getline(in, key);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string key;
    if (const char* env = std::getenv("DRAVO_PEER_KEY")) key = env;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key-file") == 0 && i + 1 < argc) {
            if (!ReadKeyFile(argv[++i], key)) {
                std::fprintf(stderr, "dravo-peer: cannot read the key file\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: dravo-peer [--key-file PATH]   (or DRAVO_PEER_KEY in the environment)\n");
            return 2;
        }
    }

    // The stop signals are held back except while waiting for them, so one
    // that comes early is not missed.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
    sigset_t stops;
    sigset_t waiting;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, &waiting);
    sigdelset(&waiting, SIGINT);
    sigdelset(&waiting, SIGTERM);

    // The login and game connections share this endpoint; its login side signs any user in.
    peer::LoginPeer game(key);
    game.frames().OnOther([](peer::PeerConnection&, const peer::Frame& frame) {
        std::fprintf(stderr, "dravo-peer: game command %u (%zu bytes)\n", frame.command, frame.data.size());
    });
    // Table commands on the same endpoint: endless hands against bots.
    peer::TablePeer table(game.frames());
    table.SetScript(peer::TablePeer::LocalPlay([&game](int32_t& userId, std::string& name) {
        const std::vector<peer::LoginPeer::Request> signedIn = game.Requests();
        if (signedIn.empty()) return false;
        userId = signedIn.back().sdkUserId > 0 ? signedIn.back().sdkUserId : 1;
        name = signedIn.back().displayName;
        return true;
    }));
    // Hall commands too: endless rounds for the user the login side signed in.
    peer::HallPeer hall(game.frames());
    hall.ServeSignedIn(game);
    if (!game.Start()) {
        std::fprintf(stderr, "dravo-peer: cannot listen on loopback\n");
        return 1;
    }
    std::printf("{\"game\":%u}\n", static_cast<unsigned>(game.port()));
    std::fflush(stdout);
    while (!g_stop) sigsuspend(&waiting);
    table.Stop();
    hall.Stop();
    game.Stop();
    return 0;
}

#pragma once

#include <string>
#include <vector>

#include "peer/frame/PeerConnection.h"

namespace peer {

// What a game side keeps of one client's connection; each side's visit adds
// what its play needs.
struct SideVisit {
    PeerConnection* connection = nullptr;
    std::string sessionKey;      // the key the login carried
    bool left = false;           // the client left or is gone
    bool underSession = false;   // the frames go out under the session key
    std::vector<Frame> pending;  // logins read during a pause, handled after the play
};

// One frame a game side sent.
struct SentFrame {
    uint32_t command = 0;
    int32_t sub = 0;  // the table's 4003 sub id (0 elsewhere)
    Bytes data;
    bool sessionKey = false;  // sent under the session key
};

}  // namespace peer

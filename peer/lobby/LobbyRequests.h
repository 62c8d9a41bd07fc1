#pragma once

#include <cstdint>
#include <string>

namespace peer {

// The lobby server's check of a request, as a server that issued the session
// would make it: "sid" first and the session issued, for paged requests
// "pageSize" and "pageNo" next, then "type", then the request's own keys in
// their order and of their JSON type ("uid", where carried, the user's id).
// Written from the request layouts, not from the client's records.
class LobbyRequests {
public:
    enum class Fault { kNone, kSession, kLayout };
    struct Verdict {
        Fault fault = Fault::kNone;
        std::string problem;  // empty when the request is sound
        bool ok() const { return fault == Fault::kNone; }
    };

    // One JSON request text against the session the login issued.
    static Verdict Check(const std::string& text, const std::string& sid, uint32_t uid);
    // The heartbeat: "{'type':'Heartbeat','sid':'<session>'}", not JSON.
    static bool IsHeartbeat(const std::string& text);
    static Verdict CheckHeartbeat(const std::string& text, const std::string& sid);
    // True when the type is a request this server knows.
    static bool Known(const std::string& type);
};

}  // namespace peer

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "peer/frame/FrameFlood.h"
#include "peer/frame/FramePeer.h"

namespace peer {

// The game server's login side: reads the 363-byte login record (command 1000)
// and answers it with the replies its script gives (1100 to 1106 and 1109).
// It stands on a FramePeer, so the game connection's commands can be served by
// the same endpoint (register them on frames() before Start).
class LoginPeer {
public:
    static constexpr uint32_t kLoginCommand = 1000;
    static constexpr size_t kRecordSize = 363;

    // The login record as the server reads it.
    struct Request {
        int32_t word0 = 0;
        int32_t word1 = 0;
        int32_t platformId = 0;
        int32_t projectId = 0;
        std::string version;
        int32_t sdkUserId = 0;
        std::string sdkUserName;
        std::string displayName;
        std::string timestamp;
        std::string sign;
        std::string deviceId;
        std::string displayName2;
        int32_t loginType = 0;
        // Every byte the layout leaves unnamed is zero, and every text ends in its field.
        bool wellFormed = false;
        Bytes raw;

        // False when the data is not exactly one record.
        static bool Parse(const Bytes& data, Request& out);
    };
    struct Reply {
        uint32_t command = 0;
        Bytes data;
        // For kFloodHere: what is sent, and how many frames.
        FrameFlood::Shape shape = FrameFlood::kSmall;
        size_t count = 0;
    };
    // Not replies but steps of a script: the connection is closed here, or a
    // frame (command 1102, the data given) whose checksum is wrong is sent, or
    // a flood of frames (Flood()) is sent until its count or the client's close.
    static constexpr uint32_t kCloseHere = 0;
    static constexpr uint32_t kBadCrcHere = 1;
    static constexpr uint32_t kFloodHere = 2;
    static Reply Flood(FrameFlood::Shape shape, size_t count) { return {kFloodHere, {}, shape, count}; }
    // The replies to one login, sent in order (empty: no answer at all).
    using Script = std::function<std::vector<Reply>(const Request&)>;

    explicit LoginPeer(std::string keyText);
    ~LoginPeer();
    LoginPeer(const LoginPeer&) = delete;
    LoginPeer& operator=(const LoginPeer&) = delete;

    FramePeer& frames() { return m_frames; }
    // May be changed while the peer runs; applies from the next login.
    void SetScript(Script script);
    bool Start();
    void Stop();
    unsigned short port() const { return m_frames.port(); }

    // The last kKept logins are kept; the count covers the whole run.
    static constexpr size_t kKept = 256;
    std::vector<Request> Requests() const;
    size_t RequestCount() const;

    // The session of the last 1105 sent (its key text and user id); false before any.
    bool IssuedSession(std::string& key, uint32_t& userId) const;

    // Signs any user in: user 1102, a small room list 1104, a fresh session 1105.
    static std::vector<Reply> DefaultReplies(const Request& request);
    // The same with three tournaments more in the room list: 31 (its fees above the user's
    // gold), 32 and 33.
    static std::vector<Reply> MatchReplies(const Request& request);

    // The 1102 of DefaultReplies; teachDone 0 signs a new user in (the tutorial comes).
    static Bytes DefaultUserReply(const Request& request, uint8_t teachDone);
    // Reply records as their layouts give them.
    static Bytes UserReply(uint32_t userId, const std::string& nickname, uint8_t gender, int32_t faceId, int32_t gems,
                           int64_t gold, int32_t gameCount, uint8_t teachDone, uint8_t registered);
    static Bytes RoomRecord(int32_t kind, int32_t level, int32_t gameId, int32_t online, const std::string& name,
                            const std::string& json);
    static Bytes SessionReply(int32_t userId, const std::string& key);
    static Bytes TextReply(const std::string& text);
    static Bytes VersionReply(uint8_t kind, const std::string& version, const std::string& description,
                              const std::string& url);
    static Bytes MatchReply(int32_t gameId);
    // A fresh session key: 32 hexadecimal characters.
    static std::string NewSessionKey();

private:
    void OnLogin(PeerConnection& connection, const Frame& frame);

    FramePeer m_frames;
    mutable std::mutex m_mutex;
    Script m_script;
    std::deque<Request> m_requests;
    size_t m_requestCount = 0;
    std::string m_issuedKey;
    uint32_t m_issuedUserId = 0;
};

}  // namespace peer

/*
 * Answers binary login records with a scripted list of replies. The handler set in the constructor
 * parses each record, logs it, runs the current script and sends the replies in order; some
 * command values steer the connection instead of naming a message. The static builders write
 * fields at fixed offsets into zero-filled buffers. One mutex guards the script, the request log
 * and the last issued session, and it is not held while the script runs or data is sent.
 */
#include "peer/login/LoginPeer.h"

#include <cstdio>
#include <random>

#include "peer/frame/FrameCodec.h"

namespace peer {

namespace {

// Writes the low byte first whatever the host's own order: 1102 becomes 4E 04 00 00. The buffer
// has to reach four bytes past `off`.
void PutI32(Bytes& b, size_t off, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(u >> (8 * i));
}

void PutI64(Bytes& b, size_t off, int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) b[off + i] = static_cast<uint8_t>(u >> (8 * i));
}

// At most size - 1 bytes of the text, so the field always ends in a zero.
void PutText(Bytes& b, size_t off, size_t size, const std::string& s) {
    // Only the text's bytes are written, so the closing zero comes from the buffer's zero fill. A
    // 40-letter name in a 32-byte field keeps 31 letters. `size` must be at least 1.
    const size_t n = s.size() < size - 1 ? s.size() : size - 1;
    for (size_t i = 0; i < n; ++i) b[off + i] = static_cast<uint8_t>(s[i]);
}

int32_t GetI32(const Bytes& b, size_t off) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// The text of a field; false when no zero ends it inside the field.
bool GetText(const Bytes& b, size_t off, size_t size, std::string& out) {
    // A field without a zero still yields all its bytes along with the false result. Bytes after
    // the first zero are ignored.
    size_t n = 0;
    while (n < size && b[off + n] != 0) ++n;
    out.assign(reinterpret_cast<const char*>(b.data() + off), n);
    return n < size;
}

bool AllZero(const Bytes& b, size_t off, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (b[off + i] != 0) return false;
    return true;
}

}  // namespace

// Only a wrong size is refused, and `out` then stays as it was. Bad content is still delivered,
// with `wellFormed` false, so a script or test can look at it.
bool LoginPeer::Request::Parse(const Bytes& data, Request& out) {
    if (data.size() != kRecordSize) return false;
    Request r;
    // In the lines below the call stands left of `&& ok`, so every field is read even after one
    // has failed. The other way round, the first failure would leave the later texts empty.
    bool ok = true;
    r.word0 = GetI32(data, 0);
    r.word1 = GetI32(data, 4);
    // Each field begins where the one before ends, up to byte 363. Offsets such as 53 and 77 are
    // not aligned for integers, hence the reading byte by byte.
    ok = AllZero(data, 8, 45) && ok;
    r.platformId = GetI32(data, 53);
    r.projectId = GetI32(data, 57);
    ok = GetText(data, 61, 16, r.version) && ok;
    r.sdkUserId = GetI32(data, 77);
    ok = GetText(data, 81, 32, r.sdkUserName) && ok;
    ok = GetText(data, 113, 32, r.displayName) && ok;
    ok = GetText(data, 145, 16, r.timestamp) && ok;
    ok = GetText(data, 161, 64, r.sign) && ok;
    ok = GetText(data, 225, 64, r.deviceId) && ok;
    ok = GetText(data, 289, 32, r.displayName2) && ok;
    ok = AllZero(data, 321, 34) && ok;
    r.loginType = GetI32(data, 355);
    ok = AllZero(data, 359, 4) && ok;
    r.wellFormed = ok;
    r.raw = data;
    out = std::move(r);
    return true;
}

LoginPeer::LoginPeer(std::string keyText) : m_frames(std::move(keyText)), m_script(DefaultReplies) {
    m_frames.On(kLoginCommand, [this](PeerConnection& c, const Frame& f) { OnLogin(c, f); });
}

// The frame handler works on this object's members, so the server is stopped before they go away.
LoginPeer::~LoginPeer() { Stop(); }

void LoginPeer::SetScript(Script script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty script is replaced by the default, so OnLogin can call its copy without a check.
    m_script = script ? std::move(script) : Script(DefaultReplies);
}

bool LoginPeer::Start() { return m_frames.Start(); }

void LoginPeer::Stop() { m_frames.Stop(); }

std::vector<LoginPeer::Request> LoginPeer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Request>(m_requests.begin(), m_requests.end());
}

// Counts every parsed record, including those already dropped from the log, so it can exceed the
// size of Requests().
size_t LoginPeer::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestCount;
}

void LoginPeer::OnLogin(PeerConnection& connection, const Frame& frame) {
    Request request;
    // A record of the wrong size is neither logged nor counted, and the client gets no reply to
    // it.
    if (!Request::Parse(frame.data, request)) {
        std::fprintf(stderr, "login peer: a login record of %zu bytes, not %zu\n", frame.data.size(), kRecordSize);
        return;
    }
    Script script;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        ++m_requestCount;
        // Drops the oldest record, which keeps the log at `kKept` entries at most.
        if (m_requests.size() > kKept) m_requests.pop_front();
        // Copied so that it runs without the lock; a script that calls SetScript or Requests would
        // otherwise deadlock.
        script = m_script;
    }
    for (const Reply& reply : script(request)) {
        if (reply.command == kCloseHere) {
            connection.Close();
            return;
        }
        if (reply.command == kFloodHere) {
            // Fewer frames sent than asked for ends the whole reply list, just as a failed send
            // does below.
            if (FrameFlood::Send(connection, reply.shape, reply.count) < reply.count) return;
            continue;
        }
        if (reply.command == kBadCrcHere) {
            // Goes out as command 1102 with the reply's own data. The frame is encoded correctly
            // first; the XOR with a nonzero value is then certain to change its last byte.
            Bytes frame = FrameCodec::Encode(0, 1102, reply.data, true, true, connection.Key());
            frame.back() ^= 0x5A;  // the body no longer matches its CRC
            if (!connection.SendBytes(frame)) return;
            continue;
        }
        // The 37 bytes are the id's 4 and the key's 33, which keeps the reads below inside the
        // data. A shorter reply is still sent but not recorded. Recording comes before the send,
        // so IssuedSession knows the key by the time the client can use it.
        if (reply.command == 1105 && reply.data.size() >= 37) {
            // The session reply: user id at 0, the key text at 4.
            size_t n = 0;
            while (n < 33 && reply.data[4 + n] != 0) ++n;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_issuedKey.assign(reinterpret_cast<const char*>(reply.data.data() + 4), n);
            m_issuedUserId = static_cast<uint32_t>(reply.data[0]) | (static_cast<uint32_t>(reply.data[1]) << 8) |
                             (static_cast<uint32_t>(reply.data[2]) << 16) |
                             (static_cast<uint32_t>(reply.data[3]) << 24);
        }
        if (!connection.SendFrame(0, reply.command, reply.data)) return;
    }
}

bool LoginPeer::IssuedSession(std::string& key, uint32_t& userId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Until a nonempty key has been recorded, both outputs stay untouched. A later login
    // overwrites the earlier one, so only the latest session is known.
    if (m_issuedKey.empty()) return false;
    key = m_issuedKey;
    userId = m_issuedUserId;
    return true;
}

std::vector<LoginPeer::Reply> LoginPeer::DefaultReplies(const Request& request) {
    // Ids of zero or below become 1. DefaultUserReply follows the same rule, so the user reply and
    // the session reply name the same user.
    const int32_t userId = request.sdkUserId > 0 ? request.sdkUserId : 1;
    Bytes rooms;
    auto add = [&rooms](const Bytes& r) { rooms.insert(rooms.end(), r.begin(), r.end()); };
    add(RoomRecord(0, 1, 101, 12, "Beginners 6",
                   "{\"people\":6,\"xm\":50,\"dm\":100,\"sg\":2000,\"mg\":20000,\"eg\":2000,\"ug\":0,\"dg\":0}"));
    add(RoomRecord(0, 2, 102, 5, "Regulars 6",
                   "{\"people\":6,\"xm\":500,\"dm\":1000,\"sg\":20000,\"mg\":200000,\"eg\":20000,\"ug\":0,\"dg\":0}"));
    add(RoomRecord(0, 1, 201, 20, "Beginners 9",
                   "{\"people\":9,\"xm\":50,\"dm\":100,\"sg\":2000,\"mg\":20000,\"eg\":2000,\"ug\":0,\"dg\":0}"));
    add(RoomRecord(1, 1, 30, 8, "Sit and Go", "{\"award\":50000,\"apply\":5000,\"service\":500,\"cleargold\":0}"));
    // The room records travel end to end in one reply: four of 304 bytes make 1216.
    return {
        {1102, DefaultUserReply(request, 1)},
        {1104, rooms},
        {1105, SessionReply(userId, NewSessionKey())},
    };
}

Bytes LoginPeer::DefaultUserReply(const Request& request, uint8_t teachDone) {
    const int32_t userId = request.sdkUserId > 0 ? request.sdkUserId : 1;
    const std::string name = request.displayName.empty() ? "player" : request.displayName;
    return UserReply(static_cast<uint32_t>(userId), name, 1, 3, 10, 50000, 0, teachDone, 0);
}

// Appends three tournament rooms to the default room list in place, making seven records or 2128
// bytes. The other replies keep their content and order.
std::vector<LoginPeer::Reply> LoginPeer::MatchReplies(const Request& request) {
    std::vector<Reply> replies = DefaultReplies(request);
    for (Reply& reply : replies) {
        if (reply.command != 1104) continue;
        auto add = [&reply](const Bytes& r) { reply.data.insert(reply.data.end(), r.begin(), r.end()); };
        add(RoomRecord(1, 2, 31, 4, "Final Table",
                       "{\"award\":800000,\"apply\":48000,\"service\":4800,\"cleargold\":0}"));
        add(RoomRecord(1, 1, 32, 15, "Quick Cup", "{\"award\":2000,\"apply\":999,\"service\":100,\"cleargold\":0}"));
        add(RoomRecord(1, 1, 33, 2, "Night Cup", "{\"award\":999,\"apply\":1500,\"service\":150,\"cleargold\":0}"));
    }
    return replies;
}

Bytes LoginPeer::UserReply(uint32_t userId, const std::string& nickname, uint8_t gender, int32_t faceId, int32_t gems,
                           int64_t gold, int32_t gameCount, uint8_t teachDone, uint8_t registered) {
    // Bytes 41 to 48 and 65 to 72 are not written below and go out as zeros.
    Bytes b(75, 0);
    PutI32(b, 0, static_cast<int32_t>(userId));
    PutText(b, 4, 32, nickname);
    b[36] = gender;
    PutI32(b, 37, faceId);
    PutI32(b, 49, gems);
    PutI64(b, 53, gold);
    PutI32(b, 61, gameCount);
    b[73] = teachDone;
    b[74] = registered;
    return b;
}

// The JSON field holds 255 bytes of text; a longer one would be cut off and no longer parse.
Bytes LoginPeer::RoomRecord(int32_t kind, int32_t level, int32_t gameId, int32_t online, const std::string& name,
                            const std::string& json) {
    Bytes b(304, 0);
    PutI32(b, 0, kind);
    PutI32(b, 4, level);
    PutI32(b, 8, gameId);
    PutI32(b, 12, online);
    PutText(b, 16, 32, name);
    PutText(b, 48, 256, json);
    return b;
}

Bytes LoginPeer::SessionReply(int32_t userId, const std::string& key) {
    Bytes b(37, 0);
    PutI32(b, 0, userId);
    // The field takes 32 key characters and the closing zero, which is just the length
    // NewSessionKey makes.
    PutText(b, 4, 33, key);
    return b;
}

Bytes LoginPeer::TextReply(const std::string& text) {
    Bytes b(128, 0);
    PutText(b, 0, 128, text);
    return b;
}

Bytes LoginPeer::VersionReply(uint8_t kind, const std::string& version, const std::string& description,
                              const std::string& url) {
    // One byte for the kind, then fields of 16, 255 and 259 bytes add up to 531. Each text may be
    // one byte shorter than its field.
    Bytes b(531, 0);
    b[0] = kind;
    PutText(b, 1, 16, version);
    PutText(b, 17, 255, description);
    PutText(b, 272, 259, url);
    return b;
}

// Only the game id at offset 4 is set; the rest of the 44 bytes stay zero.
Bytes LoginPeer::MatchReply(int32_t gameId) {
    Bytes b(44, 0);
    PutI32(b, 4, gameId);
    return b;
}

std::string LoginPeer::NewSessionKey() {
    static const char kHex[] = "0123456789abcdef";
    std::random_device rd;
    // Both ends are included, so the pick covers the 16 digits and never reaches the literal's
    // closing zero.
    std::uniform_int_distribution<int> pick(0, 15);
    std::string key;
    for (int i = 0; i < 32; ++i) key += kHex[pick(rd)];
    return key;
}

}  // namespace peer

#pragma once

#include <string>
#include <vector>

namespace peer {

// The lobby server's records, written from the keys the lobby messages carry
// (the client's records are not used, so a key read wrongly there shows up
// here). The values are fixed, so that a test can expect them; a few echo the
// request ("friendUserID" as "userId", "topId", "what", "level", the profile
// fields).
class LobbyReplies {
public:
    // The reply to one request text: the record of its reply type (the request's
    // "type" with "Req" turned into "Rsp"). Nothing for the requests that have
    // no reply (invitations, task reports, leaving the wheel, loudspeaker
    // notices), for the heartbeat and for a text that is no JSON object.
    static std::vector<std::string> For(const std::string& request);

    // The record of a reply or push type. The types without keys of their own
    // (the friend replies, leaving the pool, and any type not known here) carry
    // only "type" and "succ" 0.
    static std::string Record(const std::string& type, const std::string& request = "");

    // Scripted lists of the activity feature, for a test's LobbyPeer::On. Activity i (from 0)
    // has id kFirstActivity + i, title "Activity <id>" and its picture at "act/<id>.png".
    static constexpr int kFirstActivity = 70;
    static std::string ActivityList(int count);
    // One task of a "getTaskInfoRsp": kind "tt" (3 a system task), "fs" 1 award ready, "gs" 1 claimed.
    struct Task {
        int id;
        int tt;
        int fs;
        int gs;
    };
    static std::string TaskList(const std::vector<Task>& tasks);
    // The server's answer to a "receiveTaskAwardReq" against the tasks it listed: paid (the
    // plain claim record) for a listed task whose award is ready and not claimed, else refused
    // ("succ" 1, "emsg" kClaimRefused).
    static constexpr const char* kClaimRefused = "no award for this task";
    static std::string TaskClaim(const std::string& request, const std::vector<Task>& tasks);
    // "SmsShareInitRsp" with that text and link.
    static std::string SmsShare(const std::string& content, const std::string& url);

    // The reply type of a request type, "" when it has none.
    static std::string ReplyType(const std::string& requestType);

    // Fixed values of the records.
    static constexpr const char* kGold = "12345678901";  // every gold total, as text
    static constexpr int kGem = 321;                     // every gem total
    static constexpr int kAddGold = 5000;                // every amount of gold won
    static constexpr int kAddGem = 7;                    // every amount of gems won
    static constexpr int kTikt = 4;                      // every ticket total
    static constexpr const char* kPool = "5000000000";   // the slot machine's jackpot pool
    static constexpr int kSlotCard0 = 0x1C;              // a round's two cards
    static constexpr int kSlotCard1 = 0x2A;
    static constexpr int kSlotNewCard = 0x31;  // a changed card
    static constexpr int kPoolCard0 = 0x11;    // the pool's two cards
    static constexpr int kPoolCard1 = 0x3D;
};

}  // namespace peer

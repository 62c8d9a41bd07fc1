#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hall/logic/WrcConst.h"
#include "lm/Node.h"
#include "net/ReplyTable.h"
#include "table/wire/TableRequest.h"

class WrcGameLogic;

// The hall messenger: the hall's request builders and its one list of
// replies. Builders return the finished request as the table's do (the
// 45-byte request head with the session key, type 1; the login 300 has no
// head and type 0); sending it is the connection's job, which drops it while
// the game connection is down.
//
// An instance is the receive side: it registers the 31 reply ids with the
// dispatcher and hands every reply that passes the guards and the size check
// to one handler of its parent logic, the hall session.
class WrcGameMsg : public lm::Node {
public:
    enum RequestId : uint32_t {
        REQ_HEART = 100,
        REQ_LOGIN = 300,
        REQ_LEFT = 321,
        REQ_CHAT_INDEX = 322,
        REQ_CHAT = 323,
        REQ_VOICE = 324,
        REQ_QUICK_BUY_GOLD = 340,
        REQ_SPEAKER = 345,
        REQ_RECEIVE_BANKRUPT = 351,
        REQ_ONLINE_NUM = 360,
        REQ_HONG_BAO = 361,
        REQ_USER_LIST = 370,
        REQ_REFUSE_INVITE = 380,
        REQ_HISTORY = 410,
        REQ_XZ = 420,
    };

    enum ReplyId : int32_t {
        RSP_HEART = 100,
        RSP_CONNECT_ERROR = 101,
        RSP_LOGIN_OTHER_PLACE = 109,
        RSP_USER_IN_OTHER_GAME = 110,
        RSP_LOGIN_FAILED = 302,
        RSP_LOGIN_SUCCESS = 303,
        RSP_LOGIN_CONFIG = 304,
        RSP_LOGIN_FINISHED = 305,
        RSP_GOLD_GEM = 320,
        RSP_USER_LEFT = 321,
        RSP_COMMON_CHAT = 322,
        RSP_INPUT_CHAT = 323,
        RSP_VOICE = 324,
        RSP_QUICK_BUY_SUC = 341,
        RSP_QUICK_BUY_FAIL = 342,
        RSP_BANKRUPT = 350,
        RSP_BANKRUPT_PRESENT = 352,
        RSP_ONLINE_NUM = 360,
        RSP_HONG_BAO = 362,
        RSP_HONG_BAO_FAIL = 363,
        RSP_USER_LIST_START = 371,
        RSP_USER_LIST_DATA = 372,
        RSP_USER_LIST_END = 373,
        RSP_INVITE_ME = 381,
        RSP_GAME_CONFIG = 400,
        RSP_GAME_DATA = 401,
        RSP_XZ_PUSH = 402,
        RSP_XZ_PAUSE = 403,
        RSP_GAME_RESULT = 404,
        RSP_HISTORY = 410,
        RSP_XZ_RESULT = 421,
    };

    // The one list of the hall's replies: registration, size checks and
    // dispatch all read it.
    using Replies = ReplyTable<WrcGameLogic>;
    static const Replies& replies();

    // The reply ids the hall registers, in registration order (the rows' ids).
    static constexpr int kReplyIdCount = 31;
    static const int32_t (&CommonWrcMsg)[kReplyIdCount];

    static constexpr uint32_t kTypeLogin = 0;
    static constexpr uint32_t kTypeHall = 1;
    static constexpr size_t kLoginSize = 61;
    static constexpr size_t kXZSize = 73;
    static constexpr size_t kChatTextSize = 64;

    // Builders. sessionKey is the key text of the session key block; at most
    // 32 bytes of it are sent.
    static TableRequest sendLoginMsg(const std::string& sessionKey);
    static TableRequest sendHeartMsg(const std::string& sessionKey);
    static TableRequest sendLeftMsg(const std::string& sessionKey);
    static TableRequest sendGameChatEmojAndMsgIndex(const std::string& sessionKey, int32_t index);
    // The text is cut to 63 bytes at a character boundary, so a zero always ends it.
    static TableRequest sendGameChatMsg(const std::string& sessionKey, const std::string& text);
    // Invalid when the voice text does not fit one frame (as the table's).
    static TableRequest sendGameVoiceMsg(const std::string& sessionKey, int32_t myUserId, const std::string& voice);
    static TableRequest sendQuickBuyGoldMsg(const std::string& sessionKey, uint8_t itemIndex);
    static TableRequest sendGameSpeakerMsg(const std::string& sessionKey);
    static TableRequest sendReceiveBankrupt(const std::string& sessionKey, bool take);
    static TableRequest sendGetOnlineNumMsg(const std::string& sessionKey);
    static TableRequest sendHongBaoMsg(const std::string& sessionKey);
    static TableRequest sendGetUserListMsg(const std::string& sessionKey);
    static TableRequest sendRefuseInviteMsg(const std::string& sessionKey);
    static TableRequest sendGameHistoryMsg(const std::string& sessionKey);
    static TableRequest sendGameXZMsg(const std::string& sessionKey, const int32_t (&bets)[kWrcAreaCount]);

    using ReplyVerdict = ::ReplyVerdict;
    static bool isReplyId(int32_t id);
    static ReplyVerdict checkReply(int32_t id, const uint8_t* data, size_t len);

    // ---- receive side -------------------------------------------------------
    static WrcGameMsg* create();
    bool init() override;
    ~WrcGameMsg() override;

    WrcGameLogic* getParentLogic() const { return m_parentLogic; }
    void setParentLogic(WrcGameLogic* logic) { m_parentLogic = logic; }
    bool getLoginSucess() const { return m_loginSucess; }
    void setLoginSucess(bool v) { m_loginSucess = v; }
    bool getSendLeft() const { return m_sendLeft; }
    void setSendLeft(bool v) { m_sendLeft = v; }

    // Registers the reply ids (again, after a close), arms the session-key
    // switch of this connection's reply 305 and opens the game connection
    // for the hall (type 1).
    void connect();
    // Closes the game connection and unregisters the reply ids.
    void close();
    void regMsgCallback();
    void unregMsgCallback();
    bool isRegistered() const { return m_registered; }
    // The dispatcher's callback for every registered reply id.
    void msgReceiver(lm::Object* message);
    // The game connection's close notice (SocketWrapper::kGameClosedNotice).
    void onConnectionClosed(lm::Object* notice);
    // The hall login went out: a close before its end (302 or 305) is shown.
    void noteLoginSent() { m_loginSent = true; }

    // Sends a built request on the game connection; false when it was not
    // valid or the connection is down.
    static bool sendRequest(const TableRequest& request);
    // Leave request 321, only after reply 303; true when it went out.
    bool sendLeftMsg();
    // Replies dropped by the guards or the size check (tests).
    int getDroppedCount() const { return m_dropped; }
    const char* typeName() const override { return "WrcGameMsg"; }

protected:
    WrcGameMsg() = default;

private:
    WrcGameLogic* m_parentLogic = nullptr;
    bool m_loginSucess = false;
    bool m_sendLeft = false;
    // The hall login went out; its end came (302, 305, or 101 with its own
    // dialog) or the connection closed first.
    bool m_loginSent = false;
    bool m_loginEnded = false;
    bool m_registered = false;
    int m_dropped = 0;
};

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "lm/Node.h"
#include "net/ReplyTable.h"
#include "table/wire/TableLoginEntry.h"
#include "table/wire/TableRequest.h"

class CCProtocol;
class DravoGameLogic;

// The table messenger: the request builders, the reply ids and in-hand sub
// ids, and the size checks every reply passes before a handler sees it. Each
// builder returns the finished request; sending it (only while the game
// connection is up) is the connection's job. Requests other than the login
// start with the 45-byte request head carrying the session key.
//
// An instance is the receive side: it opens the game connection, registers
// the reply ids with the dispatcher, sends the table login when the
// connection is ready and hands every reply that passes the guards and the
// size checks to one handler of the table logic.
class DravoGameMsg : public lm::Node {
public:
    enum RequestId : uint32_t {
        REQ_LOGIN = 3001,
        REQ_LOGIN_FOLLOW = 3002,
        REQ_HEART = 100,
        REQ_LEFT = 4007,
        REQ_OPERATE = 4003,
        REQ_DJ = 4012,
        REQ_TRUST_CANCEL = 4008,
        REQ_CHAT = 4020,
        REQ_VOICE = 4021,
        REQ_CHAT_INDEX = 4009,
        REQ_QUICK_BUY_GOLD = 4040,
        REQ_CHANGE_DESK = 4060,
        REQ_CHANGE_ROOM = 107,
        REQ_ROOM_ONLINE = 106,
        REQ_STAND_UP = 4064,
        REQ_SIT_DOWN = 4056,
        REQ_READY = 4004,
        REQ_PRESENT = 4070,
        REQ_AUTO_EXCHANGE = 4085,
        REQ_SPEAKER = 4080,
        REQ_KICK_USER = 4015,
        REQ_RECEIVE_BANKRUPT = 5301,
        REQ_MATCH_JJ = 4010,
        REQ_CK_CHOOSE = 5201,
        REQ_GET_FRIEND_LIST = 5350,
        REQ_INVITE_FRIEND = 5400,
        REQ_REFUSE_INVITE = 5402,
    };

    enum ReplyId : int32_t {
        RSP_HEART = 100,
        RSP_CONNECT_ERROR = 101,
        RSP_UNUSED_102 = 102,
        RSP_ROOM_INFO_START = 103,
        RSP_ROOM_INFO = 104,
        RSP_ROOM_INFO_END = 105,
        RSP_ROOM_ONLINE = 106,
        RSP_CHANGE_ROOM = 108,
        RSP_LOGIN_OTHER_PLACE = 109,
        RSP_USER_IN_OTHER_GAME = 110,
        RSP_LOGIN_SUCCESS = 3003,
        RSP_LOGIN_FAILED = 3004,
        RSP_LOGIN_FINISHED = 3005,
        RSP_ROOM_CONFIG = 3007,
        RSP_PROCESS_CONFIG = 3008,
        RSP_GIFT_CONFIG = 3009,
        RSP_DJ_CONFIG_START = 3010,
        RSP_DJ_CONFIG_DATA = 3011,
        RSP_DJ_CONFIG_END = 3012,
        RSP_SIT_FAILED = 3501,
        RSP_USER_ENTER_DESK = 3502,
        RSP_USER_STATUS = 3503,
        RSP_USER_GOLD = 3504,
        RSP_GOLD_NOT_ENOUGH = 3506,
        RSP_UNUSED_3507 = 3507,
        RSP_GOLD_PRESENT = 3508,
        RSP_DESK_INFO = 4002,
        RSP_PLAYING = 4003,
        RSP_TRUST = 4008,
        RSP_CHAT_INDEX = 4009,
        RSP_DJ_LIST = 4011,
        RSP_DJ_FAIL = 4013,
        RSP_DJ_RESULT = 4014,
        RSP_UNUSED_4016 = 4016,
        RSP_UNUSED_4017 = 4017,
        RSP_INPUT_CHAT = 4020,
        RSP_VOICE = 4021,
        RSP_TASK = 4030,
        RSP_TASK_FINISH = 4031,
        RSP_QUICK_BUY_SUC = 4041,
        RSP_QUICK_BUY_FAIL = 4042,
        RSP_CHANGE_DESK_SUCCESS = 4061,
        RSP_CHANGE_DESK_FINISH = 4062,
        RSP_CHANGE_DESK_FAILED = 4063,
        RSP_LOOK_ON = 4065,
        RSP_SIT_WAITING = 4057,
        RSP_PRESENT = 4071,
        RSP_CUP = 5000,
        RSP_LOTTERY = 5200,
        RSP_LOTTERY_RECEIVE = 5202,
        RSP_GOLD_TOO_MUCH = 5250,
        RSP_BANKRUPT = 5300,
        RSP_INVITE_LIST_START = 5351,
        RSP_INVITE_LIST_DATA = 5352,
        RSP_INVITE_LIST_END = 5353,
        RSP_INVITE_RESULT = 5401,
        RSP_INVITE_ME = 5403,
    };

    // Sub ids of the in-hand reply 4003 (int32 at 4).
    enum PlayingSubId : int32_t {
        SUB_USER_CHIP = 1,
        SUB_ALL_USER_CHIP = 2,
        SUB_GAME_START = 3,
        SUB_USER_START_OP = 4,
        SUB_USER_OP_RESULT = 5,
        SUB_TURN_END = 6,
        SUB_NEW_TURN = 7,
        SUB_GAME_END = 8,
        SUB_MATCH_SORT = 9,
        SUB_USE_DJ = 10,
        SUB_SCENE_FREE = 20,
        SUB_SCENE_GAME = 21,
    };

    // The one list of the table's replies: registration, size checks and
    // dispatch all read it. Row order is the registration order.
    using Replies = ReplyTable<DravoGameLogic>;
    static const Replies& replies();
    // The reply ids the table registers, in registration order (the rows' ids).
    static constexpr int kReplyIdCount = 57;
    static const int32_t (&CommonGameMsg)[kReplyIdCount];

    static constexpr uint32_t kTypeLogin = 0;
    static constexpr uint32_t kTypeTable = 1;
    static constexpr size_t kSessionKeySize = 33;
    static constexpr size_t kReqHeadSize = 45;  // MSG_ReqHead
    static constexpr size_t kLoginSize = 61;    // MSG_LoginGame
    static constexpr size_t kOperateSize = 59;  // MSG_UserOperate
    static constexpr size_t kChatTextSize = 64;
    // A request must fit the connection's output stream as one frame: the
    // 32-byte frame head, the 12-byte body head, the data and the zero padding
    // to a multiple of 8.
    static constexpr size_t kOutputStreamSize = 61440;
    static constexpr size_t kFrameHeadSize = 32;
    static constexpr size_t kBodyHeadSize = 12;
    static constexpr size_t kMaxRequestData = (kOutputStreamSize - kFrameHeadSize) / 8 * 8 - kBodyHeadSize;
    static constexpr size_t kVoiceOverhead = kReqHeadSize + 4 + 1;
    static constexpr size_t kMaxVoiceText = kMaxRequestData - kVoiceOverhead;

    // Builders. sessionKey is the key text of the session key block; texts
    // longer than 32 bytes are cut so the 33-byte field stays terminated.
    static TableRequest sendLoginMsg(const std::string& sessionKey, const TableLoginEntry& entry);
    static TableRequest sendHeartMsg(const std::string& sessionKey);
    static TableRequest sendLeftMsg(const std::string& sessionKey);
    // Invalid for a chair outside 0..8, an op that is not exactly one OP_ bit,
    // or a negative raise; the amount is sent only with OP_ADD.
    static TableRequest sendGameOperateMsg(const std::string& sessionKey, int myChair, uint8_t op, int32_t amount);
    // Invalid for a prop id other than 1..3.
    static TableRequest sendGameDJMsg(const std::string& sessionKey, int32_t propId, int32_t a, int32_t b, int32_t c);
    static TableRequest sendGameDJHPMsg(const std::string& sessionKey, int32_t cardIndex);
    static TableRequest sendGameDJTSMsg(const std::string& sessionKey, int32_t userId, int32_t cardIndex);
    static TableRequest sendGameDJZBMsg(const std::string& sessionKey);
    static TableRequest sendGameTrustCancleMsg(const std::string& sessionKey);
    // The text is cut to 64 bytes at a character boundary; a full field has
    // no terminating zero.
    static TableRequest sendGameChatMsg(const std::string& sessionKey, const std::string& text);
    // Invalid when the voice text is longer than kMaxVoiceText.
    static TableRequest sendGameVoiceMsg(const std::string& sessionKey, int32_t myUserId, const std::string& voice);
    static TableRequest sendGameChatEmojAndMsgIndex(const std::string& sessionKey, int32_t index);
    static TableRequest sendQuickBuyGoldMsg(const std::string& sessionKey, uint8_t itemIndex);
    static TableRequest sendChangeDeskMsg(const std::string& sessionKey);
    static TableRequest sendChangeRoomMsg(const std::string& sessionKey, int32_t gameId, int32_t seatCount,
                                          int32_t handChips);
    static TableRequest sendRoomOnlineUpdateMsg(const std::string& sessionKey);
    static TableRequest sendStandUpMsg(const std::string& sessionKey);
    static TableRequest sendSitDownMsg(const std::string& sessionKey);
    static TableRequest sendReadyMsg(const std::string& sessionKey);
    static TableRequest sendPresentMsg(const std::string& sessionKey, int32_t myUserId, int32_t targetUserId,
                                       int32_t present, bool addFriend);
    static TableRequest sendAutoExchangeMsg(const std::string& sessionKey, uint8_t flag, int32_t amount);
    static TableRequest sendGameSpeakerMsg(const std::string& sessionKey);
    static TableRequest sendKickUserMsg(const std::string& sessionKey, int32_t userId);
    static TableRequest sendReceiveBankrupt(const std::string& sessionKey, bool take);
    static TableRequest sendMatchJJ(const std::string& sessionKey);
    static TableRequest sendCKChoose(const std::string& sessionKey);
    static TableRequest sendGetFriendList(const std::string& sessionKey);
    static TableRequest sendInviteFriendMsg(const std::string& sessionKey, int32_t friendUserId);
    static TableRequest sendRefuseInviteMsg(const std::string& sessionKey);

    // The first at most maxBytes bytes of text, never ending inside a UTF-8
    // character.
    static std::string cutUtf8(const std::string& text, size_t maxBytes);

    // Reply checks, for the receiver before it calls a handler.
    using ReplyVerdict = ::ReplyVerdict;
    static constexpr ReplyVerdict REPLY_HANDLE = ReplyVerdict::Handle;
    static constexpr ReplyVerdict REPLY_IGNORE = ReplyVerdict::Ignore;
    static constexpr ReplyVerdict REPLY_DROP = ReplyVerdict::Drop;
    static bool isReplyId(int32_t id);
    // Registered and received, but nothing handles them.
    static bool isUnhandledReply(int32_t id);
    // Replies that carry no record: handled even with an empty body.
    static bool hasNoRecord(int32_t id);
    // The least data a reply's record needs (0 for none).
    static size_t minReplySize(int32_t id);
    static bool isPlayingSubId(int32_t sub);
    // The least data of 4003 with that sub id, head included (0 when unknown).
    static size_t minPlayingSize(int32_t sub);
    static ReplyVerdict checkReply(int32_t id, const uint8_t* data, size_t len);

    // ---- receive side -------------------------------------------------------
    static DravoGameMsg* create();
    ~DravoGameMsg() override;

    // Opens the game connection for the table (type 0) and arms the session-key
    // switch of the first login's reply 3005.
    void connect();
    void regMsgCallBack();
    void unregMsgCallBack();
    // Closes the game connection and unregisters the reply ids.
    void freeConnect();
    // The dispatcher's callback for every registered reply id.
    void msgReceiver(lm::Object* message);
    // The game connection's close notice (SocketWrapper::kGameClosedNotice).
    void onConnectionClosed(lm::Object* notice);

    // The table login (3001 or 3002) built from the way the table was entered;
    // false when it could not be built (the connection drops it while down).
    bool sendLoginGame();
    // Leave request 4007, only after a successful login and only once; later
    // replies are then ignored.
    bool sendLeftMsg();
    // Sends a built request on the game connection; false when it was not
    // valid or the connection is down.
    bool sendRequest(const TableRequest& request);

    bool getLoginSuccess() const { return m_loginSuccess; }
    void setLoginSuccess(bool v) { m_loginSuccess = v; }
    bool isLeftSent() const { return m_leftSent; }
    bool isRegistered() const { return m_registered; }
    // Replies dropped by the guards or the size checks (for tests).
    int getDroppedCount() const { return m_dropped; }
    // A frame check for the network side: true (with the key) when the
    // message is the first reply 3005 of the connection and asks for the
    // session key. Each armed check answers true at most once.
    static bool sessionKeySwitch(const CCProtocol& message, const std::string& sessionKey, std::atomic<bool>& armed,
                                 std::string& key);
    // The same check for any game's login end: the first reply replyId of the
    // connection, its flag byte at flagOffset (the table's 3005 at 16, the
    // hall's 305 at 4).
    static bool sessionKeySwitch(const CCProtocol& message, int32_t replyId, size_t flagOffset,
                                 const std::string& sessionKey, std::atomic<bool>& armed, std::string& key);
    const char* typeName() const override { return "DravoGameMsg"; }

protected:
    DravoGameMsg() = default;

private:
    bool m_loginSuccess = false;
    // The table login went out; its end came (3004 or 3005) or the connection closed first.
    bool m_loginSent = false;
    bool m_loginEnded = false;
    bool m_leftSent = false;
    bool m_registered = false;
    int m_dropped = 0;
};

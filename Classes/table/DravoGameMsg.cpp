/*
 * Builds the table's outgoing requests and decides whether an incoming reply may be handled before
 * its record is parsed. A builder writes the session head, appends its fields in wire order and
 * wraps the bytes with a command number; refused arguments give a default TableRequest, which
 * callers test with valid(). checkReply takes a reply through the id tables and then the minimum
 * sizes, with a second size check for the sub-record of a playing reply. The methods share no
 * mutable state, so calls may come in any order.
 */
#include "table/DravoGameMsg.h"

#include "net/ByteWriter.h"
#include "table/GameBankruptData.h"
#include "table/GameCupData.h"
#include "table/GameGiftConfig.h"
#include "table/GameInviteMeData.h"
#include "table/GameProcessConfig.h"
#include "table/GameRoomOtherConfig.h"
#include "table/MSG_ChangeRoomResult.h"
#include "table/MSG_ConnectError.h"
#include "table/MSG_DJFail.h"
#include "table/MSG_DJResult.h"
#include "table/MSG_DeskInfo.h"
#include "table/MSG_GC_RoomSysInfo.h"
#include "table/MSG_GC_UserBaseInfo.h"
#include "table/MSG_GC_UserChat.h"
#include "table/MSG_GF_RtnUserGetBXData.h"
#include "table/MSG_GS_FREE.h"
#include "table/MSG_GS_GAME.h"
#include "table/MSG_GameAllUserJetton.h"
#include "table/MSG_GameEnd.h"
#include "table/MSG_GameJetton.h"
#include "table/MSG_GamePlayingHead.h"
#include "table/MSG_GameStart.h"
#include "table/MSG_GameTask.h"
#include "table/MSG_GameTaskFinish.h"
#include "table/MSG_GameTrust.h"
#include "table/MSG_GameTurnEnd.h"
#include "table/MSG_GameVoice.h"
#include "table/MSG_InviteFriendList.h"
#include "table/MSG_InviteFriendResult.h"
#include "table/MSG_LoginFail.h"
#include "table/MSG_LoginFinished.h"
#include "table/MSG_LoginGame.h"
#include "table/MSG_LoginOtherPlace.h"
#include "table/MSG_MatchSort.h"
#include "table/MSG_MyGameInfo.h"
#include "table/MSG_NewTurnStart.h"
#include "table/MSG_QuickBuyGoldFail.h"
#include "table/MSG_ReqHead.h"
#include "table/MSG_QuickBuyGoldSuc.h"
#include "table/MSG_RoomOnlineList.h"
#include "table/MSG_SitFail.h"
#include "table/MSG_UserCKBXData.h"
#include "table/MSG_UserGoldChange.h"
#include "table/MSG_UserGoldPresent.h"
#include "table/MSG_UserLookOn.h"
#include "table/MSG_UserOPResult.h"
#include "table/MSG_UserOperate.h"
#include "table/MSG_UserPresent.h"
#include "table/MSG_UserStartOP.h"
#include "table/MSG_UserStatusChange.h"
#include "table/MSG_UserUseDJAction.h"
#include "table/TableConst.h"
#include "table/UserInOtherGameInfo.h"

// The ids isReplyId accepts. The array length is fixed by kReplyIdCount, so a new id needs the
// count raised with it; a count above the number of entries would pad with zeros and let id 0
// pass.
const int32_t DravoGameMsg::CommonGameMsg[kReplyIdCount] = {
    100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  3003, 3004, 3005, 3007, 3008,
    3009, 3010, 3011, 3012, 3501, 3502, 3503, 3504, 3506, 3507, 3508, 4002, 4003, 4008, 4009,
    4011, 4013, 4014, 4016, 4017, 4020, 4021, 4030, 4031, 4041, 4042, 4061, 4062, 4063, 4065,
    4057, 4071, 5000, 5200, 5202, 5250, 5300, 5351, 5352, 5353, 5401, 5403,
};

namespace {

// Starts a request with the session head already written. total is the size of the whole request:
// the literal totals below are 45 for the head plus the fields, so 61 carries four 32-bit values
// and 46 a single byte.
ByteWriter head(const std::string& sessionKey, size_t total) {
    ByteWriter w(total);
    MSG_ReqHead h;
    h.sessionKey = sessionKey;
    h.write(w);
    return w;
}

// Wraps the finished bytes; only sendLoginMsg passes a type other than the default.
TableRequest request(uint32_t command, ByteWriter&& w, uint32_t type = DravoGameMsg::kTypeTable) {
    TableRequest r;
    r.type = type;
    r.command = command;
    r.data = w.take();
    return r;
}

TableRequest headOnly(uint32_t command, const std::string& sessionKey) {
    return request(command, head(sessionKey, DravoGameMsg::kReqHeadSize));
}

// op & (op - 1) clears the lowest set bit, leaving 0 for a single bit: 4 & 3 is 0, but 6 & 5 is 4.
// Zero would pass that test and needs its own, and the mask refuses single bits outside
// kAllOpBits.
bool isOneOpBit(uint8_t op) { return op != 0 && (op & (op - 1)) == 0 && (op & ~kAllOpBits) == 0; }

}  // namespace

// Picks one of three ways in, tested in this order. Following a friend wins over the others and
// also changes the command; a tournament or chosen room sends the game id; anything else is a
// quick start, where the game id moves to target. With enterGameId 12 and 6 stored seats, a quick
// start sends gameId 0, seatCount 6 and target 12.
TableRequest DravoGameMsg::sendLoginMsg(const std::string& sessionKey, const TableLoginEntry& e) {
    uint32_t command = REQ_LOGIN;
    MSG_LoginGame login;
    login.sessionKey = sessionKey;
    login.gameId = e.enterGameId;
    if (e.followFriend) {
        command = REQ_LOGIN_FOLLOW;
        login.target = e.followUserId;
    } else if (e.enterGameType != 0 || e.entryGameRoom) {
        // tournament or chosen room: the game id alone
    } else {
        // quick start: the stored seat count and the room's game id
        login.gameId = 0;
        login.seatCount = e.enteredPlayerNum;
        login.target = e.enterGameId;
    }
    // The session key is a field of the login record itself, so this request does not go through
    // head().
    ByteWriter w(kLoginSize);
    login.write(w);
    return request(command, std::move(w), kTypeLogin);
}

TableRequest DravoGameMsg::sendHeartMsg(const std::string& k) { return headOnly(REQ_HEART, k); }
TableRequest DravoGameMsg::sendLeftMsg(const std::string& k) { return headOnly(REQ_LEFT, k); }

TableRequest DravoGameMsg::sendGameOperateMsg(const std::string& k, int myChair, uint8_t op, int32_t amount) {
    // The chair is checked before it is narrowed to uint8_t, where -1 would turn into 255.
    if (!isTableChair(myChair) || !isOneOpBit(op)) return TableRequest();
    if (op == OP_ADD && amount < 0) return TableRequest();
    MSG_UserOperate o;
    o.head.sessionKey = k;
    o.chair = static_cast<uint8_t>(myChair);
    o.op = op;
    // An amount counts only for a raise; other operations send 0 whatever was passed.
    o.amount = op == OP_ADD ? amount : 0;
    ByteWriter w(kOperateSize);
    o.write(w);
    return request(REQ_OPERATE, std::move(w));
}

// Accepts the contiguous id range from DJ_CHANGE_CARD to DJ_DIVINATION. What a, b and c hold
// depends on the prop: see-through puts the user id in a and the card index in b, changing a card
// uses b alone, and divination leaves all three 0.
TableRequest DravoGameMsg::sendGameDJMsg(const std::string& k, int32_t propId, int32_t a, int32_t b, int32_t c) {
    if (propId < DJ_CHANGE_CARD || propId > DJ_DIVINATION) return TableRequest();
    ByteWriter w = head(k, 61);
    w.i32(propId).i32(a).i32(b).i32(c);
    return request(REQ_DJ, std::move(w));
}

TableRequest DravoGameMsg::sendGameDJHPMsg(const std::string& k, int32_t cardIndex) {
    return sendGameDJMsg(k, DJ_CHANGE_CARD, 0, cardIndex, 0);
}

TableRequest DravoGameMsg::sendGameDJTSMsg(const std::string& k, int32_t userId, int32_t cardIndex) {
    return sendGameDJMsg(k, DJ_SEE_THROUGH, userId, cardIndex, 0);
}

TableRequest DravoGameMsg::sendGameDJZBMsg(const std::string& k) { return sendGameDJMsg(k, DJ_DIVINATION, 0, 0, 0); }

TableRequest DravoGameMsg::sendGameTrustCancleMsg(const std::string& k) {
    ByteWriter w = head(k, 46);
    w.u8(0);
    return request(REQ_TRUST_CANCEL, std::move(w));
}

TableRequest DravoGameMsg::sendGameChatMsg(const std::string& k, const std::string& text) {
    ByteWriter w = head(k, kReqHeadSize + kChatTextSize);
    // The field has a fixed width, and the text is cut at a character border first so that a long
    // message does not end in half a character.
    w.fixedBytes(cutUtf8(text, kChatTextSize), kChatTextSize);
    return request(REQ_CHAT, std::move(w));
}

TableRequest DravoGameMsg::sendGameVoiceMsg(const std::string& k, int32_t myUserId, const std::string& voice) {
    // Unlike chat text, an overlong voice string is refused instead of shortened; exactly
    // kMaxVoiceText bytes still go out.
    if (voice.size() > kMaxVoiceText) return TableRequest();
    // The size follows the voice text; kVoiceOverhead has to cover the head, the user id and the
    // closing zero byte.
    ByteWriter w = head(k, voice.size() + kVoiceOverhead);
    w.i32(myUserId).bytes(voice.data(), voice.size()).u8(0);
    return request(REQ_VOICE, std::move(w));
}

TableRequest DravoGameMsg::sendGameChatEmojAndMsgIndex(const std::string& k, int32_t index) {
    ByteWriter w = head(k, 49);
    w.i32(index);
    return request(REQ_CHAT_INDEX, std::move(w));
}

TableRequest DravoGameMsg::sendQuickBuyGoldMsg(const std::string& k, uint8_t itemIndex) {
    ByteWriter w = head(k, 46);
    w.u8(itemIndex);
    return request(REQ_QUICK_BUY_GOLD, std::move(w));
}

TableRequest DravoGameMsg::sendChangeDeskMsg(const std::string& k) { return headOnly(REQ_CHANGE_DESK, k); }

TableRequest DravoGameMsg::sendChangeRoomMsg(const std::string& k, int32_t gameId, int32_t seatCount,
                                             int32_t handChips) {
    ByteWriter w = head(k, 57);
    w.i32(gameId).i32(seatCount).i32(handChips);
    return request(REQ_CHANGE_ROOM, std::move(w));
}

TableRequest DravoGameMsg::sendRoomOnlineUpdateMsg(const std::string& k) { return headOnly(REQ_ROOM_ONLINE, k); }
TableRequest DravoGameMsg::sendStandUpMsg(const std::string& k) { return headOnly(REQ_STAND_UP, k); }
TableRequest DravoGameMsg::sendSitDownMsg(const std::string& k) { return headOnly(REQ_SIT_DOWN, k); }
TableRequest DravoGameMsg::sendReadyMsg(const std::string& k) { return headOnly(REQ_READY, k); }

TableRequest DravoGameMsg::sendPresentMsg(const std::string& k, int32_t myUserId, int32_t targetUserId,
                                          int32_t present, bool addFriend) {
    ByteWriter w = head(k, 58);
    // The flag is written first although it is the last parameter; the order of these writes is
    // the wire layout.
    w.u8(addFriend ? 1 : 0).i32(myUserId).i32(targetUserId).i32(present);
    return request(REQ_PRESENT, std::move(w));
}

TableRequest DravoGameMsg::sendAutoExchangeMsg(const std::string& k, uint8_t flag, int32_t amount) {
    ByteWriter w = head(k, 50);
    w.u8(flag).i32(amount);
    return request(REQ_AUTO_EXCHANGE, std::move(w));
}

TableRequest DravoGameMsg::sendGameSpeakerMsg(const std::string& k) { return headOnly(REQ_SPEAKER, k); }

TableRequest DravoGameMsg::sendKickUserMsg(const std::string& k, int32_t userId) {
    ByteWriter w = head(k, 49);
    w.i32(userId);
    return request(REQ_KICK_USER, std::move(w));
}

TableRequest DravoGameMsg::sendReceiveBankrupt(const std::string& k, bool take) {
    ByteWriter w = head(k, 46);
    w.u8(take ? 1 : 0);
    return request(REQ_RECEIVE_BANKRUPT, std::move(w));
}

TableRequest DravoGameMsg::sendMatchJJ(const std::string& k) { return headOnly(REQ_MATCH_JJ, k); }
TableRequest DravoGameMsg::sendCKChoose(const std::string& k) { return headOnly(REQ_CK_CHOOSE, k); }
TableRequest DravoGameMsg::sendGetFriendList(const std::string& k) { return headOnly(REQ_GET_FRIEND_LIST, k); }

TableRequest DravoGameMsg::sendInviteFriendMsg(const std::string& k, int32_t friendUserId) {
    ByteWriter w = head(k, 49);
    w.i32(friendUserId);
    return request(REQ_INVITE_FRIEND, std::move(w));
}

TableRequest DravoGameMsg::sendRefuseInviteMsg(const std::string& k) { return headOnly(REQ_REFUSE_INVITE, k); }

// Shortens UTF-8 text to at most maxBytes bytes without splitting a character, so the result may
// be a few bytes shorter than the limit.
std::string DravoGameMsg::cutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than maxBytes here, so text[cut] is in range. For bytes 61 C3 A9 and a
    // limit of 2, text[2] is the continuation byte A9, so cut steps back to 1 and only 61 stays.
    size_t cut = maxBytes;
    // A continuation byte right after the cut means a character straddles it.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

bool DravoGameMsg::isReplyId(int32_t id) {
    for (int32_t x : CommonGameMsg)
        if (x == id) return true;
    return false;
}

// Known ids that checkReply ignores whatever data they bring.
bool DravoGameMsg::isUnhandledReply(int32_t id) {
    return id == RSP_UNUSED_102 || id == RSP_UNUSED_3507 || id == RSP_UNUSED_4016 || id == RSP_UNUSED_4017;
}

// Replies whose id alone is the message. checkReply accepts them at any length, even empty, so
// code handling an id listed here cannot count on a record being present.
bool DravoGameMsg::hasNoRecord(int32_t id) {
    switch (id) {
    case RSP_HEART:
    case RSP_ROOM_INFO_START:
    case RSP_ROOM_INFO:
    case RSP_ROOM_INFO_END:
    case RSP_DJ_CONFIG_START:
    case RSP_DJ_CONFIG_END:
    case RSP_GOLD_NOT_ENOUGH:
    case RSP_SIT_WAITING:
    case RSP_CHANGE_DESK_SUCCESS:
    case RSP_CHANGE_DESK_FINISH:
    case RSP_CHANGE_DESK_FAILED:
    case RSP_GOLD_TOO_MUCH:
    case RSP_INVITE_LIST_START:
    case RSP_INVITE_LIST_END:
        return true;
    default:
        return false;
    }
}

// The least length at which a reply is let through; longer data is accepted. A reply id that
// carries a record needs a case here, because the default 0 would let any non-empty data pass the
// size check.
size_t DravoGameMsg::minReplySize(int32_t id) {
    switch (id) {
    case RSP_CONNECT_ERROR: return MSG_ConnectError::kSize;
    case RSP_ROOM_ONLINE: return MSG_RoomOnlineList::kSize;
    case RSP_CHANGE_ROOM: return MSG_ChangeRoomResult::kSize;
    case RSP_LOGIN_OTHER_PLACE: return MSG_LoginOtherPlace::kSize;
    case RSP_USER_IN_OTHER_GAME: return UserInOtherGameInfo::kSize;
    case RSP_LOGIN_SUCCESS: return MSG_MyGameInfo::kSize;
    case RSP_LOGIN_FAILED: return MSG_LoginFail::kSize;
    case RSP_LOGIN_FINISHED: return MSG_LoginFinished::kSize;
    case RSP_ROOM_CONFIG: return GameRoomOtherConfig::kSize;
    case RSP_PROCESS_CONFIG: return GameProcessConfig::kSize;
    case RSP_GIFT_CONFIG: return GameGiftConfig::kSize;
    case RSP_DJ_CONFIG_DATA: return 1;  // JSON text
    case RSP_SIT_FAILED: return MSG_SitFail::kSize;
    case RSP_USER_ENTER_DESK: return MSG_GC_UserBaseInfo::kSize;
    case RSP_USER_STATUS: return MSG_UserStatusChange::kSize;
    case RSP_USER_GOLD: return MSG_UserGoldChange::kSize;
    case RSP_GOLD_PRESENT: return MSG_UserGoldPresent::kSize;
    case RSP_DESK_INFO: return MSG_DeskInfo::kSize;
    // This covers the head only; checkReply measures the sub-record separately through
    // minPlayingSize.
    case RSP_PLAYING: return MSG_GamePlayingHead::kSize;
    case RSP_TRUST: return MSG_GameTrust::kSize;
    case RSP_CHAT_INDEX: return MSG_GC_UserChat::kSize;
    case RSP_DJ_LIST: return 1;  // JSON text
    case RSP_DJ_FAIL: return MSG_DJFail::kSize;
    case RSP_DJ_RESULT: return MSG_DJResult::kSize;
    case RSP_INPUT_CHAT: return MSG_GC_RoomSysInfo::kSize;
    case RSP_VOICE: return MSG_GameVoice::kSize;
    case RSP_TASK: return MSG_GameTask::kSize;
    case RSP_TASK_FINISH: return MSG_GameTaskFinish::kSize;
    case RSP_QUICK_BUY_SUC: return MSG_QuickBuyGoldSuc::kSize;
    case RSP_QUICK_BUY_FAIL: return MSG_QuickBuyGoldFail::kSize;
    case RSP_LOOK_ON: return MSG_UserLookOn::kSize;
    case RSP_PRESENT: return MSG_UserPresent::kSize;
    case RSP_CUP: return GameCupData::kSize;
    case RSP_LOTTERY: return MSG_UserCKBXData::kSize;
    case RSP_LOTTERY_RECEIVE: return MSG_GF_RtnUserGetBXData::kSize;
    case RSP_BANKRUPT: return GameBankruptData::kSize;
    case RSP_INVITE_LIST_DATA: return MSG_InviteFriendList::kSize;
    case RSP_INVITE_RESULT: return MSG_InviteFriendResult::kSize;
    case RSP_INVITE_ME: return GameInviteMeData::kSize;
    default: return 0;
    }
}

// A size of 0 doubles as the mark of an unknown sub id, so a record listed in minPlayingSize must
// have a size above 0.
bool DravoGameMsg::isPlayingSubId(int32_t sub) { return minPlayingSize(sub) != 0; }

// The result is compared with the length of the whole reply, not with what remains after the head.
size_t DravoGameMsg::minPlayingSize(int32_t sub) {
    switch (sub) {
    case SUB_USER_CHIP: return MSG_GameJetton::kSize;
    case SUB_ALL_USER_CHIP: return MSG_GameAllUserJetton::kSize;
    case SUB_GAME_START: return MSG_GameStart::kSize;
    case SUB_USER_START_OP: return MSG_UserStartOP::kSize;
    case SUB_USER_OP_RESULT: return MSG_UserOPResult::kSize;
    case SUB_TURN_END: return MSG_GameTurnEnd::kSize;
    case SUB_NEW_TURN: return MSG_NewTurnStart::kSize;
    case SUB_GAME_END: return MSG_GameEnd::kSize;
    case SUB_MATCH_SORT: return MSG_MatchSort::kSize;
    case SUB_USE_DJ: return MSG_UserUseDJAction::kSize;
    case SUB_SCENE_FREE: return MSG_GS_FREE::kSize;
    case SUB_SCENE_GAME: return MSG_GS_GAME::kSize;
    default: return 0;
    }
}

// Sorts a reply into handle, ignore or drop. Unknown ids, unhandled ids and empty data are
// ignored, while a record that is too short is dropped. For a reply that needs 8 bytes, and is not
// a playing reply, 0 bytes are ignored, 5 dropped and 8 handled.
DravoGameMsg::ReplyVerdict DravoGameMsg::checkReply(int32_t id, const uint8_t* data, size_t len) {
    if (!isReplyId(id) || isUnhandledReply(id)) return REPLY_IGNORE;
    // A null pointer counts as empty whatever length came with it, so the head read below never
    // gets one.
    if (!data) len = 0;
    // Has to come before the empty-data test, which would otherwise ignore these replies when they
    // arrive without data.
    if (hasNoRecord(id)) return REPLY_HANDLE;
    if (len == 0) return REPLY_IGNORE;
    if (len < minReplySize(id)) return REPLY_DROP;
    if (id == RSP_PLAYING) {
        MSG_GamePlayingHead headRecord;
        if (!MSG_GamePlayingHead::read(data, len, headRecord)) return REPLY_DROP;
        const size_t need = minPlayingSize(headRecord.subId);
        // An unknown sub id is ignored like an unknown reply id, not dropped as a damaged record.
        if (need == 0) return REPLY_IGNORE;
        if (len < need) return REPLY_DROP;
    }
    return REPLY_HANDLE;
}

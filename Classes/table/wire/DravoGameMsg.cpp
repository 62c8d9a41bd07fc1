/*
 * Encodes the table's requests and routes the server's replies to DravoGameLogic. The static
 * builders only produce bytes, and an empty TableRequest stands for refused input; sending is a
 * separate step. On the way back, one constexpr table of rows drives registration, size checks and
 * dispatch, and msgReceiver takes each registered reply through it. An instance follows one
 * connection at a time: connect clears the login and leave flags, and these then decide whether a
 * leave may go out, whether replies are still taken and whether a closed connection is reported.
 */
#include "table/wire/DravoGameMsg.h"

#include <memory>

#include "app/EventController.h"
#include "core/Settings.h"
#include "net/CCCallBack.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "protocol/ByteWriter.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/GameBankruptData.h"
#include "table/wire/GameCupData.h"
#include "table/wire/GameGiftConfig.h"
#include "table/wire/GameInviteMeData.h"
#include "table/wire/GameProcessConfig.h"
#include "table/wire/GameRoomOtherConfig.h"
#include "table/wire/MSG_ChangeRoomResult.h"
#include "table/wire/MSG_ConnectError.h"
#include "table/wire/MSG_DJConfigData.h"
#include "table/wire/MSG_DJFail.h"
#include "table/wire/MSG_DJList.h"
#include "table/wire/MSG_DJResult.h"
#include "table/wire/MSG_DeskInfo.h"
#include "table/wire/MSG_GC_RoomSysInfo.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_GC_UserChat.h"
#include "table/wire/MSG_GF_RtnUserGetBXData.h"
#include "table/wire/MSG_GS_FREE.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameAllUserJetton.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameJetton.h"
#include "table/wire/MSG_GamePlayingHead.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/MSG_GameTask.h"
#include "table/wire/MSG_GameTaskFinish.h"
#include "table/wire/MSG_GameTrust.h"
#include "table/wire/MSG_GameTurnEnd.h"
#include "table/wire/MSG_GameVoice.h"
#include "table/wire/MSG_InviteFriendList.h"
#include "table/wire/MSG_InviteFriendResult.h"
#include "table/wire/MSG_LoginFail.h"
#include "table/wire/MSG_LoginFinished.h"
#include "table/wire/MSG_LoginGame.h"
#include "table/wire/MSG_LoginOtherPlace.h"
#include "table/wire/MSG_MatchSort.h"
#include "table/wire/MSG_MyGameInfo.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/MSG_QuickBuyGoldFail.h"
#include "table/wire/MSG_QuickBuyGoldSuc.h"
#include "table/wire/MSG_ReqHead.h"
#include "table/wire/MSG_RoomOnlineList.h"
#include "table/wire/MSG_SitFail.h"
#include "table/wire/MSG_UserCKBXData.h"
#include "table/wire/MSG_UserGoldChange.h"
#include "table/wire/MSG_UserGoldPresent.h"
#include "table/wire/MSG_UserLookOn.h"
#include "table/wire/MSG_UserOPResult.h"
#include "table/wire/MSG_UserOperate.h"
#include "table/wire/MSG_UserPresent.h"
#include "table/wire/MSG_UserStartOP.h"
#include "table/wire/MSG_UserStatusChange.h"
#include "table/wire/MSG_UserUseDJAction.h"
#include "table/wire/TableConst.h"
#include "table/wire/UserInOtherGameInfo.h"

namespace {

// Starts the body of every request except the login. The total counts the head as well as the
// fields the caller appends, so it must change together with them. The literal totals below all
// allow 45 bytes for the head: 61 is 45 plus four 4-byte integers, and 46 is 45 plus one byte.
ByteWriter head(const std::string& sessionKey, size_t total) {
    ByteWriter w(total);
    MSG_ReqHead h;
    h.sessionKey = sessionKey;
    h.write(w);
    return w;
}

// Takes over the writer's bytes, so the caller must not use the writer afterwards. Only the login
// passes a type of its own.
TableRequest request(uint32_t command, ByteWriter&& w, uint32_t type = DravoGameMsg::kTypeTable) {
    TableRequest r;
    r.type = type;
    r.command = command;
    r.data = w.take();
    return r;
}

// For requests whose command says everything and which carry no fields.
TableRequest headOnly(uint32_t command, const std::string& sessionKey) {
    return request(command, head(sessionKey, DravoGameMsg::kReqHeadSize));
}

// Clearing the lowest set bit leaves zero only when a single bit was set: 4 & 3 is 0 and passes, 6
// & 5 is 4 and is refused. Zero would pass that test as well, so it is excluded first. The last
// term refuses bits outside the known operations.
bool isOneOpBit(uint8_t op) { return op != 0 && (op & (op - 1)) == 0 && (op & ~kAllOpBits) == 0; }

}  // namespace

TableRequest DravoGameMsg::sendLoginMsg(const std::string& sessionKey, const TableLoginEntry& e) {
    uint32_t command = REQ_LOGIN;
    MSG_LoginGame login;
    login.sessionKey = sessionKey;
    login.gameId = e.enterGameId;
    // The order of the branches is the priority: following a friend wins even if a game type or a
    // chosen room is set as well. What target holds depends on the branch taken. It is the
    // friend's user id when following, and the room's game id in a quick start, where gameId is 0
    // instead.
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
    ByteWriter w(kLoginSize);
    login.write(w);
    return request(command, std::move(w), kTypeLogin);
}

TableRequest DravoGameMsg::sendHeartMsg(const std::string& k) { return headOnly(REQ_HEART, k); }
TableRequest DravoGameMsg::sendLeftMsg(const std::string& k) { return headOnly(REQ_LEFT, k); }

TableRequest DravoGameMsg::sendGameOperateMsg(const std::string& k, int myChair, uint8_t op, int32_t amount) {
    // The chair is checked while it is still an int, because the cast to uint8_t below would turn
    // -1 into 255. Exactly one operation bit may be set; a combination is refused, not split up.
    if (!isTableChair(myChair) || !isOneOpBit(op)) return TableRequest();
    if (op == OP_ADD && amount < 0) return TableRequest();
    MSG_UserOperate o;
    o.head.sessionKey = k;
    o.chair = static_cast<uint8_t>(myChair);
    o.op = op;
    // Only OP_ADD carries an amount. For any other operation the caller's value is replaced by 0,
    // so a leftover amount never goes out.
    o.amount = op == OP_ADD ? amount : 0;
    ByteWriter w(kOperateSize);
    o.write(w);
    return request(REQ_OPERATE, std::move(w));
}

TableRequest DravoGameMsg::sendGameDJMsg(const std::string& k, int32_t propId, int32_t a, int32_t b, int32_t c) {
    // Any id between these two constants passes. The wrappers below fix the meaning of the
    // arguments: a is a user id, b is a card index, and whatever a prop does not use is 0.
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
    // The text field has a fixed width, so longer text is cut first, on a character boundary.
    // Filling the field straight from the string could leave half a character at its end.
    w.fixedBytes(cutUtf8(text, kChatTextSize), kChatTextSize);
    return request(REQ_CHAT, std::move(w));
}

TableRequest DravoGameMsg::sendGameVoiceMsg(const std::string& k, int32_t myUserId, const std::string& voice) {
    // Voice text that is too long is refused whole, unlike chat text, which is shortened.
    if (voice.size() > kMaxVoiceText) return TableRequest();
    // kVoiceOverhead has to cover everything but the text itself: the head, the 4-byte user id and
    // the closing zero byte.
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

TableRequest DravoGameMsg::sendPresentMsg(const std::string& k, int32_t myUserId, int32_t targetUserId, int32_t present,
                                          bool addFriend) {
    // The fields are packed without padding: 45 for the head, 1 for the flag and three times 4
    // make 58.
    ByteWriter w = head(k, 58);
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

std::string DravoGameMsg::cutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than maxBytes here, so text[cut] is a valid index. With maxBytes 4 and
    // "ab" followed by a 3-byte character and "c", the cut moves from 4 to 3 to 2, where the
    // character's lead byte stands, and "ab" is returned. The result can therefore be shorter than
    // maxBytes.
    size_t cut = maxBytes;
    // A continuation byte right after the cut means a character straddles it.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

namespace {

using L = DravoGameLogic;
using Replies = DravoGameMsg::Replies;
using M = DravoGameMsg;

// Sub ids of 4003; each size counts the 8-byte head.
constexpr Replies::Row kPlayingRows[] = {
    Replies::record<MSG_GameJetton, &L::gamePlayUserChip>(M::SUB_USER_CHIP),
    Replies::record<MSG_GameAllUserJetton, &L::gamePlayAllUserChip>(M::SUB_ALL_USER_CHIP),
    Replies::record<MSG_GameStart, &L::gamePlayStart>(M::SUB_GAME_START),
    Replies::record<MSG_UserStartOP, &L::gamePlayUserStartOp>(M::SUB_USER_START_OP),
    Replies::record<MSG_UserOPResult, &L::gamePlayUserOpResult>(M::SUB_USER_OP_RESULT),
    Replies::record<MSG_GameTurnEnd, &L::gamePlayTurnEnd>(M::SUB_TURN_END),
    Replies::record<MSG_NewTurnStart, &L::gamePlayNewTurn>(M::SUB_NEW_TURN),
    Replies::record<MSG_GameEnd, &L::gamePlayEnd>(M::SUB_GAME_END),
    Replies::record<MSG_MatchSort, &L::gamePlayMatchSort>(M::SUB_MATCH_SORT),
    Replies::record<MSG_UserUseDJAction, &L::gamePlayDJMsg>(M::SUB_USE_DJ),
    Replies::record<MSG_GS_FREE, &L::gamePlaySceneFree>(M::SUB_SCENE_FREE),
    Replies::record<MSG_GS_GAME, &L::gamePlaySceneGame>(M::SUB_SCENE_GAME),
};
// Defined ahead of the main table, because the RSP_PLAYING row there refers to it. Replies under
// that id are told apart by their sub id, looked up in these rows.
constexpr Replies kPlaying(kPlayingRows);

// The replies in registration order.
constexpr Replies::Row kReplyRows[] = {
    Replies::signal<&L::receiveHeart>(M::RSP_HEART),
    Replies::record<MSG_ConnectError, &L::connectError>(M::RSP_CONNECT_ERROR),
    Replies::unhandled(M::RSP_UNUSED_102),
    Replies::signal<&L::gameRoomInfoStart>(M::RSP_ROOM_INFO_START),
    Replies::signal<&L::gameRoomInfo>(M::RSP_ROOM_INFO),
    Replies::signal<&L::gameRoomInfoEnd>(M::RSP_ROOM_INFO_END),
    Replies::record<MSG_RoomOnlineList, &L::gameRoomOnlineUpdate>(M::RSP_ROOM_ONLINE),
    Replies::record<MSG_ChangeRoomResult, &L::changeRoomResult>(M::RSP_CHANGE_ROOM),
    Replies::record<MSG_LoginOtherPlace, &L::loginOtherPlace>(M::RSP_LOGIN_OTHER_PLACE),
    Replies::record<UserInOtherGameInfo, &L::userInOtherGame>(M::RSP_USER_IN_OTHER_GAME),
    Replies::record<MSG_MyGameInfo, &L::loginSuccess>(M::RSP_LOGIN_SUCCESS),
    Replies::record<MSG_LoginFail, &L::loginFaild>(M::RSP_LOGIN_FAILED),
    Replies::record<MSG_LoginFinished, &L::loginFinished>(M::RSP_LOGIN_FINISHED),
    Replies::record<GameRoomOtherConfig, &L::roomConfig>(M::RSP_ROOM_CONFIG),
    Replies::record<GameProcessConfig, &L::gameProcessConfig>(M::RSP_PROCESS_CONFIG),
    Replies::record<GameGiftConfig, &L::gameGiftConfig>(M::RSP_GIFT_CONFIG),
    Replies::signal<&L::gameDJConfigStart>(M::RSP_DJ_CONFIG_START),
    Replies::record<MSG_DJConfigData, &L::gameDJConfigData>(M::RSP_DJ_CONFIG_DATA, 1),  // JSON text
    Replies::signal<&L::gameDJConfigEnd>(M::RSP_DJ_CONFIG_END),
    Replies::record<MSG_SitFail, &L::userSitFaild>(M::RSP_SIT_FAILED),
    Replies::record<MSG_GC_UserBaseInfo, &L::userEnterDesk>(M::RSP_USER_ENTER_DESK),
    Replies::record<MSG_UserStatusChange, &L::userStatusChange>(M::RSP_USER_STATUS),
    Replies::record<MSG_UserGoldChange, &L::userGoldChange>(M::RSP_USER_GOLD),
    Replies::signal<&L::userGoldNotEnough>(M::RSP_GOLD_NOT_ENOUGH),
    Replies::unhandled(M::RSP_UNUSED_3507),
    Replies::record<MSG_UserGoldPresent, &L::userGoldPresent>(M::RSP_GOLD_PRESENT),
    Replies::record<MSG_DeskInfo, &L::gameDeskInfoMsg>(M::RSP_DESK_INFO),
    Replies::nested<MSG_GamePlayingHead>(M::RSP_PLAYING, kPlaying),
    Replies::record<MSG_GameTrust, &L::gameTrustMsg>(M::RSP_TRUST),
    Replies::record<MSG_GC_UserChat, &L::userCommonChatMsg>(M::RSP_CHAT_INDEX),
    Replies::record<MSG_DJList, &L::gameDJList>(M::RSP_DJ_LIST, 1),  // JSON text
    Replies::record<MSG_DJFail, &L::gameDJFail>(M::RSP_DJ_FAIL),
    Replies::record<MSG_DJResult, &L::gameDJResult>(M::RSP_DJ_RESULT),
    Replies::unhandled(M::RSP_UNUSED_4016),
    Replies::unhandled(M::RSP_UNUSED_4017),
    Replies::record<MSG_GC_RoomSysInfo, &L::userInputChatMsg>(M::RSP_INPUT_CHAT),
    Replies::record<MSG_GameVoice, &L::gameVoiceMsg>(M::RSP_VOICE),
    Replies::record<MSG_GameTask, &L::gameTaskMsg>(M::RSP_TASK),
    Replies::record<MSG_GameTaskFinish, &L::gameTaskFinishMsg>(M::RSP_TASK_FINISH),
    Replies::record<MSG_QuickBuyGoldSuc, &L::quickBuyGoldSuc>(M::RSP_QUICK_BUY_SUC),
    Replies::record<MSG_QuickBuyGoldFail, &L::quickBuyGoldFail>(M::RSP_QUICK_BUY_FAIL),
    Replies::signal<&L::changeDeskSucess>(M::RSP_CHANGE_DESK_SUCCESS),
    Replies::signal<&L::changeDeskFinish>(M::RSP_CHANGE_DESK_FINISH),
    Replies::signal<&L::changeDeskFaild>(M::RSP_CHANGE_DESK_FAILED),
    Replies::record<MSG_UserLookOn, &L::userLookOnMsg>(M::RSP_LOOK_ON),
    Replies::signal<&L::userSitWaiting>(M::RSP_SIT_WAITING),
    Replies::record<MSG_UserPresent, &L::userPresent>(M::RSP_PRESENT),
    Replies::record<GameCupData, &L::userCupMsg>(M::RSP_CUP),
    Replies::record<MSG_UserCKBXData, &L::gameLotteryMsg>(M::RSP_LOTTERY),
    Replies::record<MSG_GF_RtnUserGetBXData, &L::gameLotteryReceiveMsg>(M::RSP_LOTTERY_RECEIVE),
    Replies::signal<&L::goldTooMuchTip>(M::RSP_GOLD_TOO_MUCH),
    Replies::record<GameBankruptData, &L::bankruptMsg>(M::RSP_BANKRUPT),
    Replies::signal<&L::inviteFriendListStart>(M::RSP_INVITE_LIST_START),
    Replies::record<MSG_InviteFriendList, &L::inviteFriendListData>(M::RSP_INVITE_LIST_DATA),
    Replies::signal<&L::inviteFriendListEnd>(M::RSP_INVITE_LIST_END),
    Replies::record<MSG_InviteFriendResult, &L::inviteFriendResult>(M::RSP_INVITE_RESULT),
    Replies::record<GameInviteMeData, &L::inviteMEMsg>(M::RSP_INVITE_ME),
};
// Everything on the receive side reads this one table, so a new reply needs a row here and not a
// separate registration or size check.
constexpr Replies kReplies(kReplyRows);

static_assert(kReplies.wellFormed(), "every reply id once, with its size");
// Adding or removing a row without changing kReplyIdCount stops the build here. CommonGameMsg is
// declared with that count, so the two have to agree.
static_assert(kReplies.size() == DravoGameMsg::kReplyIdCount, "kReplyIdCount counts the rows");

// The registered ids, read off the rows.
constexpr auto kReplyIds = Replies::idsOf(kReplyRows);

}  // namespace

// Bound to constexpr data, so the reference is already valid while other files run their static
// initialisers.
const int32_t (&DravoGameMsg::CommonGameMsg)[DravoGameMsg::kReplyIdCount] = kReplyIds.ids;

const DravoGameMsg::Replies& DravoGameMsg::replies() { return kReplies; }

bool DravoGameMsg::isReplyId(int32_t id) { return kReplies.find(id) != nullptr; }

// An id without a row gives false here, and in hasNoRecord as well. False therefore does not mean
// that the reply is handled; isReplyId tells whether the id is known at all.
bool DravoGameMsg::isUnhandledReply(int32_t id) {
    const Replies::Row* r = kReplies.find(id);
    return r && r->kind == Replies::kUnhandled;
}

bool DravoGameMsg::hasNoRecord(int32_t id) {
    const Replies::Row* r = kReplies.find(id);
    return r && r->kind == Replies::kSignal;
}

size_t DravoGameMsg::minReplySize(int32_t id) { return kReplies.minSize(id); }

// Sub ids are a number space of their own and mean something only inside an RSP_PLAYING reply, so
// they are not to be mixed with the ids above.
bool DravoGameMsg::isPlayingSubId(int32_t sub) { return kPlaying.find(sub) != nullptr; }

size_t DravoGameMsg::minPlayingSize(int32_t sub) { return kPlaying.minSize(sub); }

DravoGameMsg::ReplyVerdict DravoGameMsg::checkReply(int32_t id, const uint8_t* data, size_t len) {
    return kReplies.check(id, data, len);
}

// ---- receive side -------------------------------------------------------------

DravoGameMsg* DravoGameMsg::create() {
    DravoGameMsg* m = new DravoGameMsg();
    if (!m->init()) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

// The callbacks name this object as their target, so they have to come off before it goes. After
// freeConnect this does nothing.
DravoGameMsg::~DravoGameMsg() { unregMsgCallBack(); }

bool DravoGameMsg::sessionKeySwitch(const CCProtocol& message, const std::string& sessionKey, std::atomic<bool>& armed,
                                    std::string& key) {
    // For the table's login the deciding reply is RSP_LOGIN_FINISHED with its flag byte at offset
    // 16, so the data must hold at least 17 bytes.
    return sessionKeySwitch(message, RSP_LOGIN_FINISHED, 16, sessionKey, armed, key);
}

bool DravoGameMsg::sessionKeySwitch(const CCProtocol& message, int32_t replyId, size_t flagOffset,
                                    const std::string& sessionKey, std::atomic<bool>& armed, std::string& key) {
    // These filters run before armed is touched, so another reply, or one too short to hold the
    // flag, leaves the switch armed for the real login end. The exchange further down reads and
    // clears the flag in one atomic step, so of two calls racing each other only one can go on.
    if (message.getKind() != CCProtocol::kBinary || static_cast<int32_t>(message.getCommand()) != replyId) return false;
    const char* data = message.getData();
    if (!data || message.getDataLength() <= flagOffset) return false;
    // Only the first login end of a connection decides, whatever it says.
    if (!armed.exchange(false)) return false;
    // By now armed is spent. A zero flag or an empty session key therefore leaves the key
    // unchanged, and no later reply on this connection can switch it.
    if (static_cast<uint8_t>(data[flagOffset]) == 0 || sessionKey.empty()) return false;
    key = sessionKey;
    return true;
}

void DravoGameMsg::connect() {
    // The order matters: flags left over from an earlier connection would make msgReceiver drop
    // replies or onConnectionClosed stay silent, and the callbacks and the key switch must be in
    // place before the connection is started at the end.
    m_leftSent = false;
    m_loginSuccess = false;
    m_loginSent = false;
    m_loginEnded = false;
    regMsgCallBack();
    const std::string sessionKey = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    // Each connect makes a fresh flag, which arms the switch again. The flag is shared because
    // copies of the lambda must all see the same one. The lambda holds the key and the flag by
    // value and not this object, so it does not depend on this object's lifetime.
    auto armed = std::make_shared<std::atomic<bool>>(true);
    SocketWrapper::getInstance()->setGameKeySwitch([sessionKey, armed](const CCProtocol& message, std::string& key) {
        return sessionKeySwitch(message, sessionKey, *armed, key);
    });
    EventController::getInstance()->dravoGameConnect();
}

void DravoGameMsg::regMsgCallBack() {
    // Makes a repeated connect harmless: without the guard every callback would be registered a
    // second time.
    if (m_registered) return;
    MsgControl* mc = MsgControl::getInstance();
    for (const Replies::Row& r : kReplies) mc->regMsgCallback(r.id, this, protocol_selector(DravoGameMsg::msgReceiver));
    mc->regMsgCallback(static_cast<int>(SocketWrapper::kGameClosedNotice), this,
                       protocol_selector(DravoGameMsg::onConnectionClosed));
    m_registered = true;
}

void DravoGameMsg::unregMsgCallBack() {
    if (!m_registered) return;
    // Cleared before the lookup, so the object counts as unregistered even when there is no
    // MsgControl left to take the callbacks off.
    m_registered = false;
    MsgControl* mc = MsgControl::peekInstance();
    if (!mc) return;
    for (const Replies::Row& r : kReplies)
        mc->unregMsgCallback(r.id, this, protocol_selector(DravoGameMsg::msgReceiver));
    mc->unregMsgCallback(static_cast<int>(SocketWrapper::kGameClosedNotice), this,
                         protocol_selector(DravoGameMsg::onConnectionClosed));
}

void DravoGameMsg::onConnectionClosed(lm::Object* notice) {
    // Only this table's connection, closed after its login went out and
    // before the login ended: the keep-alive that would notice has not started.
    if (!SocketWrapper::isGameClosedNotice(notice)) return;
    if (!m_loginSent || m_loginEnded || m_leftSent) return;
    // Set before the logic is told, so a second notice, even one raised while the first is being
    // handled, stops at the check above. Until the next connect the closure is reported at most
    // once.
    m_loginEnded = true;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    if (logic) logic->gameConnectionClosed();
}

void DravoGameMsg::freeConnect() {
    // Comes first, so that the close below cannot come back to this object as a closed notice or a
    // late reply.
    unregMsgCallBack();
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
        // Drops the lambda along with its copy of the session key.
        sw->setGameKeySwitch(nullptr);
        sw->gameClose();
    }
}

bool DravoGameMsg::sendRequest(const TableRequest& request) {
    // This is where a request refused by its builder ends, so callers can pass on a builder's
    // result without checking it. Data above kMaxRequestData is turned away too.
    if (!request.valid() || request.data.size() > kMaxRequestData) return false;
    SocketWrapper* sw = SocketWrapper::peekInstance();
    if (!sw) return false;
    return sw->gameSendMsg(request.type, request.command, reinterpret_cast<const char*>(request.data.data()),
                           static_cast<unsigned>(request.data.size()));
}

bool DravoGameMsg::sendLoginGame() {
    GameData* gd = GameData::getInstance();
    TableLoginEntry entry;
    entry.followFriend = gd->getFollowFriend();
    entry.enterGameType = gd->getEnterGameType();
    entry.entryGameRoom = gd->getEntryGameRoom();
    entry.enterGameId = gd->getEnterGameID();
    entry.followUserId = gd->getFollowUserID();
    entry.enteredPlayerNum = Settings::getInstance()->getEnteredPlayerNum();
    const TableRequest login = sendLoginMsg(gd->getLoginReplyBlock().getSessionKey(), entry);
    // Once set, the flag stays set until the next connect, even if a later login is not valid. It
    // is raised before the send, so a connection that closes during the send already counts as
    // closed after the login.
    m_loginSent = m_loginSent || login.valid();
    // Through the logic, which keeps what it sent.
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance()) {
        logic->sendRequest(login);
        // Here true means only that the login was well formed. The direct path below returns the
        // socket's own answer instead.
        return login.valid();
    }
    return sendRequest(login);
}

bool DravoGameMsg::sendLeftMsg() {
    // A leave goes out at most once per connection, and only after a login success has been
    // handled.
    if (m_leftSent || !m_loginSuccess) return false;
    // From here on msgReceiver drops every reply, so nothing that arrives after the leave can
    // still change the table. Setting it ahead of the send also stops a nested call from sending a
    // second leave.
    m_leftSent = true;
    const TableRequest leave = sendLeftMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey());
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance())
        logic->sendRequest(leave);
    else
        sendRequest(leave);
    return true;
}

void DravoGameMsg::msgReceiver(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    // Anything that is not a binary protocol message is passed over without counting as dropped.
    if (!p || p->getKind() != CCProtocol::kBinary) return;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    // Without a parent layer there is no table to show the reply on. Such replies count as dropped
    // but are not held against the connection, since nothing is wrong with their content.
    if (m_leftSent || !logic || !logic->getParentLayer()) {
        ++m_dropped;
        return;
    }
    const int32_t id = static_cast<int32_t>(p->getCommand());
    const uint8_t* data = reinterpret_cast<const uint8_t*>(p->getData());
    // A null pointer is paired with length 0, so the size check does not trust a length that has
    // no data behind it.
    const size_t len = data ? p->getDataLength() : 0;
    const ReplyVerdict verdict = checkReply(id, data, len);
    // Dispatch runs only if the check has passed, and it can still fail when the record turns out
    // to be unreadable.
    if (verdict != REPLY_HANDLE || !kReplies.dispatch(*logic, id, data, len)) {
        ++m_dropped;
        // Too short for its record, or unreadable: counts against the connection.
        SocketWrapper* sw = SocketWrapper::peekInstance();
        // A reply that passed the check but failed in dispatch still has the verdict REPLY_HANDLE,
        // so it is noted as malformed too. Only REPLY_IGNORE is let off.
        if (verdict != REPLY_IGNORE && sw) sw->noteMalformed(*p);
        return;
    }
    // The login flag follows a login reply its handler has taken.
    if (id == RSP_LOGIN_SUCCESS) m_loginSuccess = true;
    // A refused login is an end as well, so a close that follows it is not reported again.
    // RSP_LOGIN_SUCCESS does not end the login: if the connection closes between it and
    // RSP_LOGIN_FINISHED, onConnectionClosed still tells the logic.
    if (id == RSP_LOGIN_FAILED || id == RSP_LOGIN_FINISHED) m_loginEnded = true;
}

#include "table/wire/DravoGameMsg.h"

#include <memory>

#include "app/EventController.h"
#include "app/GameData.h"
#include "app/Settings.h"
#include "net/ByteWriter.h"
#include "net/CCCallBack.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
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

const int32_t DravoGameMsg::CommonGameMsg[kReplyIdCount] = {
    100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  3003, 3004, 3005, 3007, 3008, 3009, 3010, 3011, 3012,
    3501, 3502, 3503, 3504, 3506, 3507, 3508, 4002, 4003, 4008, 4009, 4011, 4013, 4014, 4016, 4017, 4020, 4021, 4030,
    4031, 4041, 4042, 4061, 4062, 4063, 4065, 4057, 4071, 5000, 5200, 5202, 5250, 5300, 5351, 5352, 5353, 5401, 5403,
};

namespace {

ByteWriter head(const std::string& sessionKey, size_t total) {
    ByteWriter w(total);
    MSG_ReqHead h;
    h.sessionKey = sessionKey;
    h.write(w);
    return w;
}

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

bool isOneOpBit(uint8_t op) { return op != 0 && (op & (op - 1)) == 0 && (op & ~kAllOpBits) == 0; }

}  // namespace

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
    ByteWriter w(kLoginSize);
    login.write(w);
    return request(command, std::move(w), kTypeLogin);
}

TableRequest DravoGameMsg::sendHeartMsg(const std::string& k) { return headOnly(REQ_HEART, k); }
TableRequest DravoGameMsg::sendLeftMsg(const std::string& k) { return headOnly(REQ_LEFT, k); }

TableRequest DravoGameMsg::sendGameOperateMsg(const std::string& k, int myChair, uint8_t op, int32_t amount) {
    if (!isTableChair(myChair) || !isOneOpBit(op)) return TableRequest();
    if (op == OP_ADD && amount < 0) return TableRequest();
    MSG_UserOperate o;
    o.head.sessionKey = k;
    o.chair = static_cast<uint8_t>(myChair);
    o.op = op;
    o.amount = op == OP_ADD ? amount : 0;
    ByteWriter w(kOperateSize);
    o.write(w);
    return request(REQ_OPERATE, std::move(w));
}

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
    w.fixedBytes(cutUtf8(text, kChatTextSize), kChatTextSize);
    return request(REQ_CHAT, std::move(w));
}

TableRequest DravoGameMsg::sendGameVoiceMsg(const std::string& k, int32_t myUserId, const std::string& voice) {
    if (voice.size() > kMaxVoiceText) return TableRequest();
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

bool DravoGameMsg::isUnhandledReply(int32_t id) {
    return id == RSP_UNUSED_102 || id == RSP_UNUSED_3507 || id == RSP_UNUSED_4016 || id == RSP_UNUSED_4017;
}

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

size_t DravoGameMsg::minReplySize(int32_t id) {
    switch (id) {
        case RSP_CONNECT_ERROR:
            return MSG_ConnectError::kSize;
        case RSP_ROOM_ONLINE:
            return MSG_RoomOnlineList::kSize;
        case RSP_CHANGE_ROOM:
            return MSG_ChangeRoomResult::kSize;
        case RSP_LOGIN_OTHER_PLACE:
            return MSG_LoginOtherPlace::kSize;
        case RSP_USER_IN_OTHER_GAME:
            return UserInOtherGameInfo::kSize;
        case RSP_LOGIN_SUCCESS:
            return MSG_MyGameInfo::kSize;
        case RSP_LOGIN_FAILED:
            return MSG_LoginFail::kSize;
        case RSP_LOGIN_FINISHED:
            return MSG_LoginFinished::kSize;
        case RSP_ROOM_CONFIG:
            return GameRoomOtherConfig::kSize;
        case RSP_PROCESS_CONFIG:
            return GameProcessConfig::kSize;
        case RSP_GIFT_CONFIG:
            return GameGiftConfig::kSize;
        case RSP_DJ_CONFIG_DATA:
            return 1;  // JSON text
        case RSP_SIT_FAILED:
            return MSG_SitFail::kSize;
        case RSP_USER_ENTER_DESK:
            return MSG_GC_UserBaseInfo::kSize;
        case RSP_USER_STATUS:
            return MSG_UserStatusChange::kSize;
        case RSP_USER_GOLD:
            return MSG_UserGoldChange::kSize;
        case RSP_GOLD_PRESENT:
            return MSG_UserGoldPresent::kSize;
        case RSP_DESK_INFO:
            return MSG_DeskInfo::kSize;
        case RSP_PLAYING:
            return MSG_GamePlayingHead::kSize;
        case RSP_TRUST:
            return MSG_GameTrust::kSize;
        case RSP_CHAT_INDEX:
            return MSG_GC_UserChat::kSize;
        case RSP_DJ_LIST:
            return 1;  // JSON text
        case RSP_DJ_FAIL:
            return MSG_DJFail::kSize;
        case RSP_DJ_RESULT:
            return MSG_DJResult::kSize;
        case RSP_INPUT_CHAT:
            return MSG_GC_RoomSysInfo::kSize;
        case RSP_VOICE:
            return MSG_GameVoice::kSize;
        case RSP_TASK:
            return MSG_GameTask::kSize;
        case RSP_TASK_FINISH:
            return MSG_GameTaskFinish::kSize;
        case RSP_QUICK_BUY_SUC:
            return MSG_QuickBuyGoldSuc::kSize;
        case RSP_QUICK_BUY_FAIL:
            return MSG_QuickBuyGoldFail::kSize;
        case RSP_LOOK_ON:
            return MSG_UserLookOn::kSize;
        case RSP_PRESENT:
            return MSG_UserPresent::kSize;
        case RSP_CUP:
            return GameCupData::kSize;
        case RSP_LOTTERY:
            return MSG_UserCKBXData::kSize;
        case RSP_LOTTERY_RECEIVE:
            return MSG_GF_RtnUserGetBXData::kSize;
        case RSP_BANKRUPT:
            return GameBankruptData::kSize;
        case RSP_INVITE_LIST_DATA:
            return MSG_InviteFriendList::kSize;
        case RSP_INVITE_RESULT:
            return MSG_InviteFriendResult::kSize;
        case RSP_INVITE_ME:
            return GameInviteMeData::kSize;
        default:
            return 0;
    }
}

bool DravoGameMsg::isPlayingSubId(int32_t sub) { return minPlayingSize(sub) != 0; }

size_t DravoGameMsg::minPlayingSize(int32_t sub) {
    switch (sub) {
        case SUB_USER_CHIP:
            return MSG_GameJetton::kSize;
        case SUB_ALL_USER_CHIP:
            return MSG_GameAllUserJetton::kSize;
        case SUB_GAME_START:
            return MSG_GameStart::kSize;
        case SUB_USER_START_OP:
            return MSG_UserStartOP::kSize;
        case SUB_USER_OP_RESULT:
            return MSG_UserOPResult::kSize;
        case SUB_TURN_END:
            return MSG_GameTurnEnd::kSize;
        case SUB_NEW_TURN:
            return MSG_NewTurnStart::kSize;
        case SUB_GAME_END:
            return MSG_GameEnd::kSize;
        case SUB_MATCH_SORT:
            return MSG_MatchSort::kSize;
        case SUB_USE_DJ:
            return MSG_UserUseDJAction::kSize;
        case SUB_SCENE_FREE:
            return MSG_GS_FREE::kSize;
        case SUB_SCENE_GAME:
            return MSG_GS_GAME::kSize;
        default:
            return 0;
    }
}

DravoGameMsg::ReplyVerdict DravoGameMsg::checkReply(int32_t id, const uint8_t* data, size_t len) {
    if (!isReplyId(id) || isUnhandledReply(id)) return REPLY_IGNORE;
    if (!data) len = 0;
    if (hasNoRecord(id)) return REPLY_HANDLE;
    if (len == 0) return REPLY_IGNORE;
    if (len < minReplySize(id)) return REPLY_DROP;
    if (id == RSP_PLAYING) {
        MSG_GamePlayingHead headRecord;
        if (!MSG_GamePlayingHead::read(data, len, headRecord)) return REPLY_DROP;
        const size_t need = minPlayingSize(headRecord.subId);
        if (need == 0) return REPLY_IGNORE;
        if (len < need) return REPLY_DROP;
    }
    return REPLY_HANDLE;
}

// ---- receive side -------------------------------------------------------------

namespace {

// Reads a record with its one checked reader and hands it to the handler;
// false when the reader refuses the bytes.
template <typename R, typename F>
bool readThen(const uint8_t* data, size_t len, F&& handler) {
    R record;
    if (!R::read(data, len, record)) return false;
    handler(record);
    return true;
}

}  // namespace

DravoGameMsg* DravoGameMsg::create() {
    DravoGameMsg* m = new DravoGameMsg();
    if (!m->init()) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

DravoGameMsg::~DravoGameMsg() { unregMsgCallBack(); }

bool DravoGameMsg::sessionKeySwitch(const CCProtocol& message, const std::string& sessionKey, std::atomic<bool>& armed,
                                    std::string& key) {
    if (message.getKind() != CCProtocol::kBinary || message.getCommand() != RSP_LOGIN_FINISHED) return false;
    const char* data = message.getData();
    if (!data || message.getDataLength() < MSG_LoginFinished::kSize) return false;
    // Only the first 3005 of a connection decides, whatever it says.
    if (!armed.exchange(false)) return false;
    if (static_cast<uint8_t>(data[16]) == 0 || sessionKey.empty()) return false;
    key = sessionKey;
    return true;
}

void DravoGameMsg::connect() {
    m_leftSent = false;
    m_loginSuccess = false;
    regMsgCallBack();
    const std::string sessionKey = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    auto armed = std::make_shared<std::atomic<bool>>(true);
    SocketWrapper::getInstance()->setGameKeySwitch([sessionKey, armed](const CCProtocol& message, std::string& key) {
        return sessionKeySwitch(message, sessionKey, *armed, key);
    });
    EventController::getInstance()->dravoGameConnect();
}

void DravoGameMsg::regMsgCallBack() {
    if (m_registered) return;
    MsgControl* mc = MsgControl::getInstance();
    for (int32_t id : CommonGameMsg) mc->regMsgCallback(id, this, protocol_selector(DravoGameMsg::msgReceiver));
    m_registered = true;
}

void DravoGameMsg::unregMsgCallBack() {
    if (!m_registered) return;
    m_registered = false;
    MsgControl* mc = MsgControl::peekInstance();
    if (!mc) return;
    for (int32_t id : CommonGameMsg) mc->unregMsgCallback(id, this, protocol_selector(DravoGameMsg::msgReceiver));
}

void DravoGameMsg::freeConnect() {
    unregMsgCallBack();
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
        sw->setGameKeySwitch(nullptr);
        sw->gameClose();
    }
}

bool DravoGameMsg::sendRequest(const TableRequest& request) {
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
    // Through the logic, which keeps what it sent.
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance()) {
        logic->sendRequest(login);
        return login.valid();
    }
    return sendRequest(login);
}

bool DravoGameMsg::sendLeftMsg() {
    if (m_leftSent || !m_loginSuccess) return false;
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
    if (!p || p->getKind() != CCProtocol::kBinary) return;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    if (m_leftSent || !logic || !logic->getParentLayer()) {
        ++m_dropped;
        return;
    }
    const int32_t id = static_cast<int32_t>(p->getCommand());
    const uint8_t* data = reinterpret_cast<const uint8_t*>(p->getData());
    const size_t len = data ? p->getDataLength() : 0;
    if (checkReply(id, data, len) != REPLY_HANDLE) {
        ++m_dropped;
        return;
    }
    dispatchReply(id, data, len);
}

void DravoGameMsg::dispatchReply(int32_t id, const uint8_t* d, size_t n) {
    DravoGameLogic* L = DravoGameLogic::getInstance();
    bool ok = true;
    switch (id) {
        case RSP_HEART:
            L->receiveHeart();
            break;
        case RSP_CONNECT_ERROR:
            ok = readThen<MSG_ConnectError>(d, n, [L](const MSG_ConnectError& r) { L->connectError(r); });
            break;
        case RSP_ROOM_INFO_START:
            L->gameRoomInfoStart();
            break;
        case RSP_ROOM_INFO:
            L->gameRoomInfo();
            break;
        case RSP_ROOM_INFO_END:
            L->gameRoomInfoEnd();
            break;
        case RSP_ROOM_ONLINE:
            ok = readThen<MSG_RoomOnlineList>(d, n, [L](const MSG_RoomOnlineList& r) { L->gameRoomOnlineUpdate(r); });
            break;
        case RSP_CHANGE_ROOM:
            ok = readThen<MSG_ChangeRoomResult>(d, n, [L](const MSG_ChangeRoomResult& r) { L->changeRoomResult(r); });
            break;
        case RSP_LOGIN_OTHER_PLACE:
            ok = readThen<MSG_LoginOtherPlace>(d, n, [L](const MSG_LoginOtherPlace& r) { L->loginOtherPlace(r); });
            break;
        case RSP_USER_IN_OTHER_GAME:
            ok = readThen<UserInOtherGameInfo>(d, n, [L](const UserInOtherGameInfo& r) { L->userInOtherGame(r); });
            break;
        case RSP_LOGIN_SUCCESS:
            ok = readThen<MSG_MyGameInfo>(d, n, [L](const MSG_MyGameInfo& r) { L->loginSuccess(r); });
            if (ok) m_loginSuccess = true;
            break;
        case RSP_LOGIN_FAILED:
            ok = readThen<MSG_LoginFail>(d, n, [L](const MSG_LoginFail& r) { L->loginFaild(r); });
            break;
        case RSP_LOGIN_FINISHED:
            ok = readThen<MSG_LoginFinished>(d, n, [L](const MSG_LoginFinished& r) { L->loginFinished(r); });
            break;
        case RSP_ROOM_CONFIG:
            ok = readThen<GameRoomOtherConfig>(d, n, [L](const GameRoomOtherConfig& r) { L->roomConfig(r); });
            break;
        case RSP_PROCESS_CONFIG:
            ok = readThen<GameProcessConfig>(d, n, [L](const GameProcessConfig& r) { L->gameProcessConfig(r); });
            break;
        case RSP_GIFT_CONFIG:
            ok = readThen<GameGiftConfig>(d, n, [L](const GameGiftConfig& r) { L->gameGiftConfig(r); });
            break;
        case RSP_DJ_CONFIG_START:
            L->gameDJConfigStart();
            break;
        case RSP_DJ_CONFIG_DATA:
            ok = readThen<MSG_DJConfigData>(d, n, [L](const MSG_DJConfigData& r) { L->gameDJConfigData(r); });
            break;
        case RSP_DJ_CONFIG_END:
            L->gameDJConfigEnd();
            break;
        case RSP_SIT_FAILED:
            ok = readThen<MSG_SitFail>(d, n, [L](const MSG_SitFail& r) { L->userSitFaild(r); });
            break;
        case RSP_USER_ENTER_DESK:
            ok = readThen<MSG_GC_UserBaseInfo>(d, n, [L](const MSG_GC_UserBaseInfo& r) { L->userEnterDesk(r); });
            break;
        case RSP_USER_STATUS:
            ok = readThen<MSG_UserStatusChange>(d, n, [L](const MSG_UserStatusChange& r) { L->userStatusChange(r); });
            break;
        case RSP_USER_GOLD:
            ok = readThen<MSG_UserGoldChange>(d, n, [L](const MSG_UserGoldChange& r) { L->userGoldChange(r); });
            break;
        case RSP_GOLD_NOT_ENOUGH:
            L->userGoldNotEnough();
            break;
        case RSP_GOLD_PRESENT:
            ok = readThen<MSG_UserGoldPresent>(d, n, [L](const MSG_UserGoldPresent& r) { L->userGoldPresent(r); });
            break;
        case RSP_DESK_INFO:
            ok = readThen<MSG_DeskInfo>(d, n, [L](const MSG_DeskInfo& r) { L->gameDeskInfoMsg(r); });
            break;
        case RSP_PLAYING:
            dispatchPlaying(d, n);
            return;
        case RSP_TRUST:
            ok = readThen<MSG_GameTrust>(d, n, [L](const MSG_GameTrust& r) { L->gameTrustMsg(r); });
            break;
        case RSP_CHAT_INDEX:
            ok = readThen<MSG_GC_UserChat>(d, n, [L](const MSG_GC_UserChat& r) { L->userCommonChatMsg(r); });
            break;
        case RSP_DJ_LIST:
            ok = readThen<MSG_DJList>(d, n, [L](const MSG_DJList& r) { L->gameDJList(r); });
            break;
        case RSP_DJ_FAIL:
            ok = readThen<MSG_DJFail>(d, n, [L](const MSG_DJFail& r) { L->gameDJFail(r); });
            break;
        case RSP_DJ_RESULT:
            ok = readThen<MSG_DJResult>(d, n, [L](const MSG_DJResult& r) { L->gameDJResult(r); });
            break;
        case RSP_INPUT_CHAT:
            ok = readThen<MSG_GC_RoomSysInfo>(d, n, [L](const MSG_GC_RoomSysInfo& r) { L->userInputChatMsg(r); });
            break;
        case RSP_VOICE:
            ok = readThen<MSG_GameVoice>(d, n, [L](const MSG_GameVoice& r) { L->gameVoiceMsg(r); });
            break;
        case RSP_TASK:
            ok = readThen<MSG_GameTask>(d, n, [L](const MSG_GameTask& r) { L->gameTaskMsg(r); });
            break;
        case RSP_TASK_FINISH:
            ok = readThen<MSG_GameTaskFinish>(d, n, [L](const MSG_GameTaskFinish& r) { L->gameTaskFinishMsg(r); });
            break;
        case RSP_QUICK_BUY_SUC:
            ok = readThen<MSG_QuickBuyGoldSuc>(d, n, [L](const MSG_QuickBuyGoldSuc& r) { L->quickBuyGoldSuc(r); });
            break;
        case RSP_QUICK_BUY_FAIL:
            ok = readThen<MSG_QuickBuyGoldFail>(d, n, [L](const MSG_QuickBuyGoldFail& r) { L->quickBuyGoldFail(r); });
            break;
        case RSP_CHANGE_DESK_SUCCESS:
            L->changeDeskSucess();
            break;
        case RSP_CHANGE_DESK_FINISH:
            L->changeDeskFinish();
            break;
        case RSP_CHANGE_DESK_FAILED:
            L->changeDeskFaild();
            break;
        case RSP_LOOK_ON:
            ok = readThen<MSG_UserLookOn>(d, n, [L](const MSG_UserLookOn& r) { L->userLookOnMsg(r); });
            break;
        case RSP_SIT_WAITING:
            L->userSitWaiting();
            break;
        case RSP_PRESENT:
            ok = readThen<MSG_UserPresent>(d, n, [L](const MSG_UserPresent& r) { L->userPresent(r); });
            break;
        case RSP_CUP:
            ok = readThen<GameCupData>(d, n, [L](const GameCupData& r) { L->userCupMsg(r); });
            break;
        case RSP_LOTTERY:
            ok = readThen<MSG_UserCKBXData>(d, n, [L](const MSG_UserCKBXData& r) { L->gameLotteryMsg(r); });
            break;
        case RSP_LOTTERY_RECEIVE:
            ok = readThen<MSG_GF_RtnUserGetBXData>(
                d, n, [L](const MSG_GF_RtnUserGetBXData& r) { L->gameLotteryReceiveMsg(r); });
            break;
        case RSP_GOLD_TOO_MUCH:
            L->goldTooMuchTip();
            break;
        case RSP_BANKRUPT:
            ok = readThen<GameBankruptData>(d, n, [L](const GameBankruptData& r) { L->bankruptMsg(r); });
            break;
        case RSP_INVITE_LIST_START:
            L->inviteFriendListStart();
            break;
        case RSP_INVITE_LIST_DATA:
            ok = readThen<MSG_InviteFriendList>(d, n,
                                                [L](const MSG_InviteFriendList& r) { L->inviteFriendListData(r); });
            break;
        case RSP_INVITE_LIST_END:
            L->inviteFriendListEnd();
            break;
        case RSP_INVITE_RESULT:
            ok = readThen<MSG_InviteFriendResult>(d, n,
                                                  [L](const MSG_InviteFriendResult& r) { L->inviteFriendResult(r); });
            break;
        case RSP_INVITE_ME:
            ok = readThen<GameInviteMeData>(d, n, [L](const GameInviteMeData& r) { L->inviteMEMsg(r); });
            break;
        default:
            break;  // registered without a handler
    }
    if (!ok) ++m_dropped;
}

void DravoGameMsg::dispatchPlaying(const uint8_t* d, size_t n) {
    DravoGameLogic* L = DravoGameLogic::getInstance();
    MSG_GamePlayingHead head;
    if (!MSG_GamePlayingHead::read(d, n, head)) {
        ++m_dropped;
        return;
    }
    bool ok = true;
    switch (head.subId) {
        case SUB_USER_CHIP:
            ok = readThen<MSG_GameJetton>(d, n, [L](const MSG_GameJetton& r) { L->gamePlayUserChip(r); });
            break;
        case SUB_ALL_USER_CHIP:
            ok = readThen<MSG_GameAllUserJetton>(d, n,
                                                 [L](const MSG_GameAllUserJetton& r) { L->gamePlayAllUserChip(r); });
            break;
        case SUB_GAME_START:
            ok = readThen<MSG_GameStart>(d, n, [L](const MSG_GameStart& r) { L->gamePlayStart(r); });
            break;
        case SUB_USER_START_OP:
            ok = readThen<MSG_UserStartOP>(d, n, [L](const MSG_UserStartOP& r) { L->gamePlayUserStartOp(r); });
            break;
        case SUB_USER_OP_RESULT:
            ok = readThen<MSG_UserOPResult>(d, n, [L](const MSG_UserOPResult& r) { L->gamePlayUserOpResult(r); });
            break;
        case SUB_TURN_END:
            ok = readThen<MSG_GameTurnEnd>(d, n, [L](const MSG_GameTurnEnd& r) { L->gamePlayTurnEnd(r); });
            break;
        case SUB_NEW_TURN:
            ok = readThen<MSG_NewTurnStart>(d, n, [L](const MSG_NewTurnStart& r) { L->gamePlayNewTurn(r); });
            break;
        case SUB_GAME_END:
            ok = readThen<MSG_GameEnd>(d, n, [L](const MSG_GameEnd& r) { L->gamePlayEnd(r); });
            break;
        case SUB_MATCH_SORT:
            ok = readThen<MSG_MatchSort>(d, n, [L](const MSG_MatchSort& r) { L->gamePlayMatchSort(r); });
            break;
        case SUB_USE_DJ:
            ok = readThen<MSG_UserUseDJAction>(d, n, [L](const MSG_UserUseDJAction& r) { L->gamePlayDJMsg(r); });
            break;
        case SUB_SCENE_FREE:
            ok = readThen<MSG_GS_FREE>(d, n, [L](const MSG_GS_FREE& r) { L->gamePlaySceneFree(r); });
            break;
        case SUB_SCENE_GAME:
            ok = readThen<MSG_GS_GAME>(d, n, [L](const MSG_GS_GAME& r) { L->gamePlaySceneGame(r); });
            break;
        default:
            break;  // other sub ids change nothing
    }
    if (!ok) ++m_dropped;
}

/*
 * Builds the hall's requests and routes its replies to the session. The static builders either
 * write a request themselves or borrow a table builder and replace its command. On the receive
 * side one constexpr row table drives registration, size checks and dispatch, so a new reply
 * starts with a row there. connect() registers the callbacks and installs the key switch before it
 * asks for the connection, and close() undoes all three. Login flags kept along the way decide
 * whether a closed connection is reported to the session.
 */
#include "hall/wire/WrcGameMsg.h"

#include <memory>

#include "app/EventController.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/MSG_WC_UserXZResult.h"
#include "hall/wire/MSG_WRJH_History.h"
#include "hall/wire/MSG_WRJH_HongBao.h"
#include "hall/wire/MSG_WRJH_HongBaoFail.h"
#include "hall/wire/MSG_WRJH_OnlineNum.h"
#include "hall/wire/MSG_WRJH_RtnRoomSysInfo.h"
#include "hall/wire/MSG_WRJH_RtnUserChat.h"
#include "hall/wire/MSG_WRJH_TSXZDataMsg.h"
#include "hall/wire/MSG_WRJH_UserList.h"
#include "hall/wire/MSG_WRJH_VoiceChat.h"
#include "hall/wire/WrcBankruptData.h"
#include "hall/wire/WrcGameConfig.h"
#include "hall/wire/WrcInviteMeData.h"
#include "hall/wire/WrcLoginConfig.h"
#include "hall/wire/WrcLoginFinished.h"
#include "hall/wire/WrcMyGameInfo.h"
#include "hall/wire/WrcOtherGameInfo.h"
#include "hall/wire/WrcRoundData.h"
#include "hall/wire/WrcRoundResult.h"
#include "hall/wire/WrcUserGoldGem.h"
#include "net/CCCallBack.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "protocol/ByteWriter.h"
#include "state/GameData.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/MSG_ConnectError.h"
#include "table/wire/MSG_LoginFail.h"
#include "table/wire/MSG_LoginOtherPlace.h"
#include "table/wire/MSG_QuickBuyGoldFail.h"
#include "table/wire/MSG_QuickBuyGoldSuc.h"
#include "table/wire/MSG_ReqHead.h"
#include "table/wire/MSG_UserGoldPresent.h"

namespace {

// One byte less than the head's key field, which gives the login the same limit of 32 key bytes.
constexpr size_t kKeyChars = MSG_ReqHead::kKeySize - 1;

// Moves the bytes out of the writer, which is spent afterwards. Only the login passes a type other
// than the default.
TableRequest request(uint32_t command, ByteWriter&& w, uint32_t type = WrcGameMsg::kTypeHall) {
    TableRequest r;
    r.type = type;
    r.command = command;
    r.data = w.take();
    return r;
}

// The total covers the head and whatever the caller appends to the returned writer, for example 45
// + 64 = 109 bytes for a chat text.
ByteWriter head(const std::string& sessionKey, size_t total) {
    ByteWriter w(total);
    MSG_ReqHead h;
    h.sessionKey = sessionKey;
    h.write(w);
    return w;
}

TableRequest headOnly(uint32_t command, const std::string& sessionKey) {
    return request(command, head(sessionKey, MSG_ReqHead::kSize));
}

// A table builder of the same layout under the hall's id.
TableRequest renamed(TableRequest r, uint32_t command) {
    // An invalid request keeps its own command and stays invalid, so sendRequest can still refuse
    // it. The type is left as the table builder set it.
    if (r.valid()) r.command = command;
    return r;
}

}  // namespace

TableRequest WrcGameMsg::sendLoginMsg(const std::string& sessionKey) {
    ByteWriter w(kLoginSize);
    // The login carries no request head. Its two leading integers take 8 bytes, so the key field
    // is 61 - 8 = 53 bytes wide, of which at most 32 hold key text.
    w.i32(2).i32(40).fixedString(sessionKey.substr(0, kKeyChars), kLoginSize - 8);
    return request(REQ_LOGIN, std::move(w), kTypeLogin);
}

TableRequest WrcGameMsg::sendHeartMsg(const std::string& k) { return headOnly(REQ_HEART, k); }
TableRequest WrcGameMsg::sendLeftMsg(const std::string& k) { return headOnly(REQ_LEFT, k); }

TableRequest WrcGameMsg::sendGameChatEmojAndMsgIndex(const std::string& k, int32_t index) {
    return renamed(DravoGameMsg::sendGameChatEmojAndMsgIndex(k, index), REQ_CHAT_INDEX);
}

TableRequest WrcGameMsg::sendGameChatMsg(const std::string& k, const std::string& text) {
    ByteWriter w = head(k, MSG_ReqHead::kSize + kChatTextSize);
    w.fixedString(DravoGameMsg::cutUtf8(text, kChatTextSize - 1), kChatTextSize);
    return request(REQ_CHAT, std::move(w));
}

TableRequest WrcGameMsg::sendGameVoiceMsg(const std::string& k, int32_t myUserId, const std::string& voice) {
    return renamed(DravoGameMsg::sendGameVoiceMsg(k, myUserId, voice), REQ_VOICE);
}

TableRequest WrcGameMsg::sendQuickBuyGoldMsg(const std::string& k, uint8_t itemIndex) {
    return renamed(DravoGameMsg::sendQuickBuyGoldMsg(k, itemIndex), REQ_QUICK_BUY_GOLD);
}

TableRequest WrcGameMsg::sendGameSpeakerMsg(const std::string& k) { return headOnly(REQ_SPEAKER, k); }

TableRequest WrcGameMsg::sendReceiveBankrupt(const std::string& k, bool take) {
    return renamed(DravoGameMsg::sendReceiveBankrupt(k, take), REQ_RECEIVE_BANKRUPT);
}

TableRequest WrcGameMsg::sendGetOnlineNumMsg(const std::string& k) { return headOnly(REQ_ONLINE_NUM, k); }
TableRequest WrcGameMsg::sendHongBaoMsg(const std::string& k) { return headOnly(REQ_HONG_BAO, k); }
TableRequest WrcGameMsg::sendGetUserListMsg(const std::string& k) { return headOnly(REQ_USER_LIST, k); }
TableRequest WrcGameMsg::sendRefuseInviteMsg(const std::string& k) { return headOnly(REQ_REFUSE_INVITE, k); }
TableRequest WrcGameMsg::sendGameHistoryMsg(const std::string& k) { return headOnly(REQ_HISTORY, k); }

// Taking the array by reference fixes the number of bets at compile time: 45 head bytes plus seven
// 4-byte bets make the 73 of kXZSize.
TableRequest WrcGameMsg::sendGameXZMsg(const std::string& k, const int32_t (&bets)[kWrcAreaCount]) {
    ByteWriter w = head(k, kXZSize);
    for (int32_t bet : bets) w.i32(bet);
    return request(REQ_XZ, std::move(w));
}

namespace {

using L = WrcGameLogic;
using Replies = WrcGameMsg::Replies;
using M = WrcGameMsg;

// The replies in registration order. A record is read only when the data
// reaches the end of its last field read; longer data is read up to the
// record's size.
constexpr Replies::Row kReplyRows[] = {
    Replies::signal<&L::receiveHeart>(M::RSP_HEART),
    Replies::record<MSG_ConnectError, &L::connectError>(M::RSP_CONNECT_ERROR),
    Replies::record<MSG_LoginOtherPlace, &L::loginOtherPlace>(M::RSP_LOGIN_OTHER_PLACE),
    Replies::record<WrcOtherGameInfo, &L::userInOtherGame>(M::RSP_USER_IN_OTHER_GAME),
    Replies::record<MSG_LoginFail, &L::loginFaild>(M::RSP_LOGIN_FAILED),
    Replies::record<WrcMyGameInfo, &L::loginSuccess>(M::RSP_LOGIN_SUCCESS),
    Replies::record<WrcLoginConfig, &L::loginConfig>(M::RSP_LOGIN_CONFIG, WrcLoginConfig::kReadSize),
    Replies::record<WrcLoginFinished, &L::loginFinished>(M::RSP_LOGIN_FINISHED),
    Replies::record<WrcUserGoldGem, &L::userGoldGemChange>(M::RSP_GOLD_GEM),
    Replies::signal<&L::userLeft>(M::RSP_USER_LEFT),
    Replies::record<MSG_WRJH_RtnUserChat, &L::userCommonChatMsg>(M::RSP_COMMON_CHAT),
    Replies::record<MSG_WRJH_RtnRoomSysInfo, &L::userInputChatMsg>(M::RSP_INPUT_CHAT),
    Replies::record<MSG_WRJH_VoiceChat, &L::gameVoiceMsg>(M::RSP_VOICE),
    Replies::record<MSG_QuickBuyGoldSuc, &L::quickBuyGoldSuc>(M::RSP_QUICK_BUY_SUC),
    Replies::record<MSG_QuickBuyGoldFail, &L::quickBuyGoldFail>(M::RSP_QUICK_BUY_FAIL),
    Replies::record<WrcBankruptData, &L::bankruptMsg>(M::RSP_BANKRUPT),
    Replies::record<MSG_UserGoldPresent, &L::bankruptPresent>(M::RSP_BANKRUPT_PRESENT),
    Replies::record<MSG_WRJH_OnlineNum, &L::updateOnlinePeople>(M::RSP_ONLINE_NUM),
    Replies::record<MSG_WRJH_HongBao, &L::hongBaoMsg>(M::RSP_HONG_BAO),
    Replies::record<MSG_WRJH_HongBaoFail, &L::hongBaoFailMsg>(M::RSP_HONG_BAO_FAIL),
    Replies::signal<&L::userListStart>(M::RSP_USER_LIST_START),
    Replies::record<MSG_WRJH_UserList, &L::userListData>(M::RSP_USER_LIST_DATA),
    Replies::signal<&L::userListEnd>(M::RSP_USER_LIST_END),
    Replies::record<WrcInviteMeData, &L::inviteMEMsg>(M::RSP_INVITE_ME),
    Replies::record<WrcGameConfig, &L::gameConfigMsg>(M::RSP_GAME_CONFIG),
    Replies::record<WrcRoundData, &L::gameDataMsg>(M::RSP_GAME_DATA),
    Replies::record<MSG_WRJH_TSXZDataMsg, &L::gameXZPushMsg>(M::RSP_XZ_PUSH),
    Replies::signal<&L::gameXZPauseMsg>(M::RSP_XZ_PAUSE),
    Replies::record<WrcRoundResult, &L::gameResultMsg>(M::RSP_GAME_RESULT),
    Replies::record<MSG_WC_UserXZResult, &L::userXZResultMsg>(M::RSP_XZ_RESULT),
    Replies::record<MSG_WRJH_History, &L::gameHistoryMsg>(M::RSP_HISTORY),
};
constexpr Replies kReplies(kReplyRows);

// Both checks stop the build, so a repeated id, or a row added without raising kReplyIdCount,
// never reaches the dispatcher.
static_assert(kReplies.wellFormed(), "every reply id once, with its size");
static_assert(kReplies.size() == WrcGameMsg::kReplyIdCount, "kReplyIdCount counts the rows");

// The registered ids, read off the rows.
constexpr auto kReplyIds = Replies::idsOf(kReplyRows);

}  // namespace

// Bound to the ids derived from the rows, so the public list cannot drift from what is registered.
const int32_t (&WrcGameMsg::CommonWrcMsg)[WrcGameMsg::kReplyIdCount] = kReplyIds.ids;

const WrcGameMsg::Replies& WrcGameMsg::replies() { return kReplies; }

bool WrcGameMsg::isReplyId(int32_t id) { return kReplies.find(id) != nullptr; }

WrcGameMsg::ReplyVerdict WrcGameMsg::checkReply(int32_t id, const uint8_t* data, size_t len) {
    return kReplies.check(id, data, len);
}

// ---- receive side -------------------------------------------------------------

WrcGameMsg* WrcGameMsg::create() {
    WrcGameMsg* m = new WrcGameMsg();
    if (!m->init()) {
        // init can fail only before it registers anything, so the destructor finds m_registered
        // false and has nothing to undo.
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool WrcGameMsg::init() {
    if (!lm::Node::init()) return false;
    regMsgCallback();
    return true;
}

WrcGameMsg::~WrcGameMsg() { unregMsgCallback(); }

void WrcGameMsg::regMsgCallback() {
    // init and connect both come through here; the flag makes the second call a no-op, while a
    // connect after close registers again.
    if (m_registered) return;
    MsgControl* mc = MsgControl::getInstance();
    for (const Replies::Row& r : kReplies) mc->regMsgCallback(r.id, this, protocol_selector(WrcGameMsg::msgReceiver));
    // The close notice shares the dispatcher with the replies but has its own callback and no row,
    // so it is not one of the 31 ids.
    mc->regMsgCallback(static_cast<int>(SocketWrapper::kGameClosedNotice), this,
                       protocol_selector(WrcGameMsg::onConnectionClosed));
    m_registered = true;
}

void WrcGameMsg::unregMsgCallback() {
    if (!m_registered) return;
    // Cleared before the dispatcher is looked up, so the messenger counts as unregistered even
    // when the dispatcher is already gone.
    m_registered = false;
    MsgControl* mc = MsgControl::peekInstance();
    if (!mc) return;
    // Must mirror regMsgCallback id for id and selector for selector, or a registration naming
    // this object would remain.
    for (const Replies::Row& r : kReplies) mc->unregMsgCallback(r.id, this, protocol_selector(WrcGameMsg::msgReceiver));
    mc->unregMsgCallback(static_cast<int>(SocketWrapper::kGameClosedNotice), this,
                         protocol_selector(WrcGameMsg::onConnectionClosed));
}

void WrcGameMsg::onConnectionClosed(lm::Object* notice) {
    // Only this hall's connection, closed after its login went out and before
    // the login ended: the keep-alive that would notice starts only at 305.
    if (!SocketWrapper::isGameClosedNotice(notice)) return;
    // A close after the leave request is expected and not reported either.
    if (!m_loginSent || m_loginEnded || m_sendLeft) return;
    // Set before the session is told, so a further notice, even one arriving during that call, is
    // not reported twice.
    m_loginEnded = true;
    if (m_parentLogic) m_parentLogic->gameConnectionClosed();
}

void WrcGameMsg::connect() {
    // Each connection starts its login afresh. m_loginSucess and m_sendLeft are not touched here;
    // they have setters.
    m_loginSent = false;
    m_loginEnded = false;
    regMsgCallback();
    const std::string sessionKey = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    // Copies of the callback share this one flag, and each connect makes a new one, so nothing
    // carries over from an earlier connection.
    auto armed = std::make_shared<std::atomic<bool>>(true);
    // Installed before the connection is requested, so it is in place when 305 arrives. It
    // captures the key by value and not this object, so it does not depend on the messenger's
    // lifetime.
    SocketWrapper::getInstance()->setGameKeySwitch([sessionKey, armed](const CCProtocol& message, std::string& key) {
        return DravoGameMsg::sessionKeySwitch(message, RSP_LOGIN_FINISHED, WrcLoginFinished::kCipherSwitchAt,
                                              sessionKey, *armed, key);
    });
    EventController::getInstance()->wrcConnect();
}

void WrcGameMsg::close() {
    // Without a socket wrapper there is nothing to close, but the callbacks are still unregistered
    // below.
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
        sw->setGameKeySwitch(nullptr);
        sw->gameClose();
    }
    unregMsgCallback();
}

bool WrcGameMsg::sendRequest(const TableRequest& request) {
    // The size limit also keeps the narrowing of the length to unsigned below from losing
    // anything.
    if (!request.valid() || request.data.size() > DravoGameMsg::kMaxRequestData) return false;
    SocketWrapper* sw = SocketWrapper::peekInstance();
    if (!sw) return false;
    return sw->gameSendMsg(request.type, request.command, reinterpret_cast<const char*>(request.data.data()),
                           static_cast<unsigned>(request.data.size()));
}

bool WrcGameMsg::sendLeftMsg() {
    if (!m_loginSucess) return false;
    const TableRequest leave = sendLeftMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey());
    // The session's own sendRequest is preferred; without a session the static one here hands the
    // request to the connection directly.
    if (m_parentLogic)
        m_parentLogic->sendRequest(leave);
    else
        sendRequest(leave);
    // From now on onConnectionClosed stays silent about a close.
    m_sendLeft = true;
    return true;
}

void WrcGameMsg::msgReceiver(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    // Anything that is not a binary protocol message is passed over without counting as dropped.
    if (!p || p->getKind() != CCProtocol::kBinary) return;
    // Without a session and its layer nobody can handle the reply. It is counted, but not held
    // against the connection.
    if (!m_parentLogic || !m_parentLogic->getParentLayer()) {
        ++m_dropped;
        return;
    }
    const int32_t id = static_cast<int32_t>(p->getCommand());
    const uint8_t* data = reinterpret_cast<const uint8_t*>(p->getData());
    // Null data counts as length 0, so the size check never trusts a length with no bytes behind
    // it.
    const size_t len = data ? p->getDataLength() : 0;
    const ReplyVerdict verdict = checkReply(id, data, len);
    // dispatch runs only for a Handle verdict and can still fail: a 410 that announces 5 codes but
    // brings 3 passes the 1-byte minimum, then its read returns false and it is dropped here.
    if (verdict != ReplyVerdict::Handle || !kReplies.dispatch(*m_parentLogic, id, data, len)) {
        ++m_dropped;
        // Too short for its record, or unreadable: counts against the connection.
        SocketWrapper* sw = SocketWrapper::peekInstance();
        // An ignored reply is only counted; the other failures are also reported to the socket
        // wrapper.
        if (verdict != ReplyVerdict::Ignore && sw) sw->noteMalformed(*p);
        return;
    }
    // The flags change after the handler has returned, so during loginSuccess the session still
    // sees the old value unless it sets it itself.
    if (id == RSP_LOGIN_SUCCESS) m_loginSucess = true;
    // Success, refusal and connect error all end the login, after which a close is no longer
    // reported through onConnectionClosed.
    if (id == RSP_LOGIN_FAILED || id == RSP_LOGIN_FINISHED || id == RSP_CONNECT_ERROR) m_loginEnded = true;
}

/*
 * Holds the betting hall's session state and turns server replies into changes of that state and
 * of the hall's screen. A typical handler stores its record first, then reaches the components
 * through m_parentLayer, testing for null because the layer or a component may be absent. A round
 * begins in gameDataMsg, which resets the bets. myXZConfirm sends the player's bets,
 * userXZResultMsg replaces them with the server's figures, and gameResultMsg hands the outcome to
 * the sequencer. My gold, the unconfirmed bets and the uncollected win are kept apart, so the gold
 * shown on the desk is derived from all three.
 */
#include "hall/logic/WrcGameLogic.h"

#include <cstdlib>

#include "core/ResourceLoader.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameTip.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/logic/WrcHeart.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/popups/WrcHistoryLayer.h"
#include "hall/popups/WrcUserListLayer.h"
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
#include "hall/wire/WrcGameMsg.h"
#include "hall/wire/WrcLoginFinished.h"
#include "hall/wire/WrcUserGoldGem.h"
#include "lm/Journal.h"
#include "net/MsgControl.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/wire/MSG_ConnectError.h"
#include "table/wire/MSG_LoginFail.h"
#include "table/wire/MSG_LoginOtherPlace.h"
#include "table/wire/MSG_QuickBuyGoldFail.h"
#include "table/wire/MSG_QuickBuyGoldSuc.h"
#include "table/wire/MSG_UserGoldPresent.h"
#include "utils/GameRandom.h"
#include "utils/TableText.h"

namespace {

// The gold comes from the server as any 64-bit value: the shown and usable gold stop at the
// ends of the range instead of wrapping.
int64_t clampedGold(__int128 v) {
    // Callers widen to 128 bits before they subtract, so the true difference arrives here. A gold
    // of INT64_MIN less a bet of 100 comes back as INT64_MIN, not as a huge positive number.
    if (v > INT64_MAX) return INT64_MAX;
    if (v < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(v);
}
// The single session, null until getInstance first runs and again after desInstance.
WrcGameLogic* g_logic = nullptr;

// Joins the amounts for the journal; with three areas, 100, 0 and 50 give "100,0,50". It reads
// kWrcAreaCount entries, so v must point to at least that many.
std::string areaList(const int32_t* v) {
    std::string out;
    for (int i = 0; i < kWrcAreaCount; ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}
}  // namespace

// Builds the session on first use. A call after desInstance therefore starts a new one with none
// of the old bets, gold or records.
WrcGameLogic* WrcGameLogic::getInstance() {
    if (!g_logic) g_logic = new WrcGameLogic();
    return g_logic;
}

// Never creates the session, so code that may run before it exists or after it has ended can ask
// here and test for null.
WrcGameLogic* WrcGameLogic::peekInstance() { return g_logic; }

// The global is cleared before the delete, so code reached from the destructor that calls
// peekInstance gets null and not a half-destroyed object. Calling this without a session does
// nothing.
void WrcGameLogic::desInstance() {
    WrcGameLogic* logic = g_logic;
    g_logic = nullptr;
    delete logic;
}

// The chat store gets a function instead of a pointer, so it reads m_parentLayer at the moment it
// needs it and follows later changes of the layer.
WrcGameLogic::WrcGameLogic()
    : m_chat(new WrcChatDataMgr([this] { return m_parentLayer; })),
      m_userList(new WrcUserListData()),
      m_history(new WrcHistoryData()) {
    m_gameMsg = WrcGameMsg::create();
    if (m_gameMsg) {
        // This reference is held until the destructor releases it. Creation may have failed, which
        // is why later uses of m_gameMsg test it for null.
        m_gameMsg->retain();
        m_gameMsg->setParentLogic(this);
    }
}

WrcGameLogic::~WrcGameLogic() {
    if (m_gameMsg) {
        // Callbacks and the back pointer go before the release: another holder could keep the
        // messenger alive, and it must not call into a deleted session.
        m_gameMsg->unregMsgCallback();
        m_gameMsg->setParentLogic(nullptr);
        m_gameMsg->release();
        m_gameMsg = nullptr;
    }
    delete m_chat;
    delete m_userList;
    delete m_history;
}

// ---- bets ---------------------------------------------------------------------------

void WrcGameLogic::setMyXZGoldTmp(int area, int32_t value) {
    // An area outside the valid range is dropped silently, and the matching getter answers 0 for
    // it. The confirmed and the earlier bets follow the same rule.
    if (validArea(area)) m_myXZGoldTmp[area] = value;
}
int32_t WrcGameLogic::getMyXZGoldTmp(int area) const { return validArea(area) ? m_myXZGoldTmp[area] : 0; }
// Summed in 64 bits because the areas together can pass the 32-bit range: two bets of
// 2,000,000,000 make 4,000,000,000.
int64_t WrcGameLogic::getMyXZGoldTmpTotal() const {
    int64_t total = 0;
    for (int32_t v : m_myXZGoldTmp) total += v;
    return total;
}
void WrcGameLogic::clearMyXZGoldTmp() {
    for (int32_t& v : m_myXZGoldTmp) v = 0;
}
void WrcGameLogic::setMyXZGoldConfirm(int area, int32_t value) {
    if (validArea(area)) m_myXZGoldConfirm[area] = value;
}
int32_t WrcGameLogic::getMyXZGoldConfirm(int area) const { return validArea(area) ? m_myXZGoldConfirm[area] : 0; }
void WrcGameLogic::clearMyXZGoldConfirm() {
    for (int32_t& v : m_myXZGoldConfirm) v = 0;
}
void WrcGameLogic::setMyXZGoldBefore(int area, int32_t value) {
    if (validArea(area)) m_myXZGoldBefore[area] = value;
}
int32_t WrcGameLogic::getMyXZGoldBefore(int area) const { return validArea(area) ? m_myXZGoldBefore[area] : 0; }
int64_t WrcGameLogic::getMyXZGoldBeforeTotal() const {
    int64_t total = 0;
    for (int32_t v : m_myXZGoldBefore) total += v;
    return total;
}
void WrcGameLogic::clearMyXZGoldBefore() {
    for (int32_t& v : m_myXZGoldBefore) v = 0;
}
// Overwrites and does not add, whatever the name says: an area with 100 placed now and 300 in the
// earlier bets ends at 300, and an area without an earlier bet goes to 0.
void WrcGameLogic::addMyXZGoldBeforeToTmp() {
    for (int i = 0; i < kWrcAreaCount; ++i) m_myXZGoldTmp[i] = m_myXZGoldBefore[i];
}

// Unconfirmed bets are still part of m_myInfo.gold, so they are taken off here: gold 1000 with 300
// placed leaves 700. Once userXZResultMsg has cleared them, this equals the stored gold.
int64_t WrcGameLogic::getMyCanUseGold() const {
    return clampedGold(static_cast<__int128>(m_myInfo.gold) - getMyXZGoldTmpTotal());
}

// Both conditions are needed: after the bets are sent the status still says betting, and it is
// m_myXZOver that shuts out further bets.
bool WrcGameLogic::isCanXZ() const { return m_wrcStatus == WRC_STATUS_BETTING && !m_myXZOver; }

// Sends the placed bets at most once until clearGameData lowers m_myXZOver. With no amount above
// zero it returns before setting the flag, so the player can still bet in this round.
void WrcGameLogic::myXZConfirm() {
    if (m_myXZOver) return;
    bool any = false;
    for (int32_t v : m_myXZGoldTmp) any = any || v > 0;
    if (!any) return;
    sendRequest(
        WrcGameMsg::sendGameXZMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), m_myXZGoldTmp));
    // Set on sending, not on the reply, so a second press while the answer is under way sends
    // nothing. The amounts stay in m_myXZGoldTmp until userXZResultMsg clears them.
    m_myXZOver = true;
    lm::Journal::instance().record("bet", {{"round", m_round}, {"event", "420"}, {"bets", areaList(m_myXZGoldTmp)}});
}

// Counts the held-back win into the desk. With gold 1500 of which 500 is an uncollected win, the
// desk stood at 1000 and now moves to 1500; zeroing m_myWinGoldTmp stops showDeskGold from
// subtracting it again.
void WrcGameLogic::refreashMyGold() {
    m_myWinGoldTmp = 0;
    m_deskGold = m_myInfo.gold;
    if (WrcDeskInfo* desk = deskInfo()) desk->addGoldEffect(m_myInfo.gold);
}

// An unchanged value leaves the stacks' timing alone. The field is stored before the reset because
// resetStackStepTime receives no argument.
void WrcGameLogic::changePushSpaceTime(int seconds) {
    if (seconds == m_pushSpaceTime) return;
    m_pushSpaceTime = seconds;
    if (m_parentLayer)
        if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->resetStackStepTime();
}

// Null both without a parent layer and when the layer has no desk info, so callers need a single
// test.
WrcDeskInfo* WrcGameLogic::deskInfo() const { return m_parentLayer ? m_parentLayer->getWrcDeskInfo() : nullptr; }

// Switches the chip selector and the play menu but leaves m_wrcStatus as it is; a caller that also
// ends or opens the phase sets the status itself.
void WrcGameLogic::setBetting(bool open) {
    if (!m_parentLayer) return;
    if (WrcChipSelect* select = m_parentLayer->getWrcChipSlelect()) select->setSelectMode(open);
    if (WrcPlayMenu* menu = m_parentLayer->getWrcPlayMenu()) {
        if (open)
            menu->XZStart();
        else
            menu->XZStop();
    }
}

// Resets what belongs to one round and lets the player bet again. m_myXZGoldBefore is left out on
// purpose: addMyXZGoldBeforeToTmp needs those bets in the following round.
void WrcGameLogic::clearGameData() {
    clearMyXZGoldTmp();
    clearMyXZGoldConfirm();
    m_myWinGoldTmp = 0;
    m_myXZOver = false;
    m_bankruptcy = false;
}

int WrcGameLogic::getRand(int n) { return GameRandom::getRand(n); }

// The attempt is counted even without a parent layer, but then no login is sent. The messenger is
// told about the login after the request has gone out.
void WrcGameLogic::loginGame() {
    ++m_logins;
    if (!m_parentLayer) return;
    sendRequest(WrcGameMsg::sendLoginMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
    if (m_gameMsg) m_gameMsg->noteLoginSent();
}

void WrcGameLogic::sendRequest(const TableRequest& request) {
    if (!request.valid()) return;
    // Keeps the record of sent requests bounded by dropping the older half at once. With a limit
    // of 100, the request that finds 100 entries removes the oldest 50 and becomes the 51st.
    if (m_sent.size() >= kSentKept) m_sent.erase(m_sent.begin(), m_sent.begin() + kSentKept / 2);
    m_sent.push_back(request);
    WrcGameMsg::sendRequest(request);
}

// ---- helpers ---------------------------------------------------------------------------

std::string WrcGameLogic::text(const char* key) const { return ResourceLoader::getInstance()->getStringByKey(key); }

// The text is kept in m_lastPrompt even when no layer can show it. The dialog helpers below do the
// same.
void WrcGameLogic::toast(const std::string& t, float size) {
    m_lastPrompt = t;
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

// A plain notice: no callback, and the back key may close it.
void WrcGameLogic::showDialog(const std::string& t) {
    m_lastPrompt = t;
    if (m_parentLayer) m_parentLayer->displayDialog(t, nullptr, true);
}

void WrcGameLogic::showGameCloseDialog(const std::string& t) {
    m_lastPrompt = t;
    if (m_parentLayer) m_parentLayer->displayGameCloseDialog(t);
}

void WrcGameLogic::showLoginFaildDialog(const std::string& t) {
    m_lastPrompt = t;
    if (m_parentLayer) m_parentLayer->displayLoginFaildDialog(t);
}

// With gold 1500, an uncollected win of 200 and unconfirmed bets of 300, the desk shows 1000.
// m_myInfo.gold itself is not changed.
void WrcGameLogic::showDeskGold() {
    // A result not collected yet and the bets not yet confirmed are not in the shown gold.
    m_deskGold = clampedGold(static_cast<__int128>(m_myInfo.gold) - m_myWinGoldTmp - getMyXZGoldTmpTotal());
    if (WrcDeskInfo* desk = deskInfo()) {
        desk->setMyGold(m_deskGold);
        desk->setMyGem(m_myInfo.gems);
    }
}

void WrcGameLogic::stopHeart() {
    if (m_parentLayer && m_parentLayer->getWrcHeart()) m_parentLayer->getWrcHeart()->stop();
}

// Stamps the entry with the current m_round, so the counter has to be raised before a new round's
// first entry.
void WrcGameLogic::journalRound(const char* event, const std::string& detail) {
    lm::Journal::instance().record("round", {{"round", m_round}, {"event", event}, {"detail", detail}});
}

// ---- reply handlers ----------------------------------------------------------------------

void WrcGameLogic::receiveHeart() {
    if (m_parentLayer && m_parentLayer->getWrcHeart()) m_parentLayer->getWrcHeart()->receiveHeart();
}

// Code 5 gets the game-close dialog, all others the login-failed one. A code outside 1 to 5 keeps
// the tracking-failure text set as the default.
void WrcGameLogic::connectError(const MSG_ConnectError& r) {
    // Once the user chose to leave, the server's closing is no news.
    if (m_gameMsg && m_gameMsg->getSendLeft()) return;
    const char* key = "game_network_tracking_fail_tip";
    switch (r.code) {
        case 1:
            key = "game_network_fail_tip";
            break;
        case 2:
            key = "game_network_room_closed_tip";
            break;
        case 3:
            key = "game_timeout_tips";
            break;
        case 4:
            key = "game_network_account_not_found_tip";
            break;
        case 5:
            key = "game_network_bind_room_tip";
            break;
        default:
            break;
    }
    stopHeart();
    if (m_parentLayer) m_parentLayer->loadingDismiss();
    if (r.code == 5)
        showGameCloseDialog(text(key));
    else
        showLoginFaildDialog(text(key));
}

void WrcGameLogic::gameConnectionClosed() {
    // As a server's network failure (101 code 1): the dialog leaves the hall.
    if (m_parentLayer) m_parentLayer->loadingDismiss();
    showLoginFaildDialog(text("game_network_fail_tip"));
}

// A notice about another user is ignored. The text comes from the reply itself, not from the
// string table.
void WrcGameLogic::loginOtherPlace(const MSG_LoginOtherPlace& r) {
    if (isMe(r.userId)) showGameCloseDialog(r.text);
}

void WrcGameLogic::userInOtherGame(const WrcOtherGameInfo& r) {
    m_otherGame = r;
    // Kind 1 offers the way into the running match; any other kind ends in the login-failed dialog
    // with its own text.
    if (r.kind == 1) {
        m_lastPrompt = text("game_match_goto_match_tip");
        if (m_parentLayer) m_parentLayer->displayBreakReturnDialog(m_lastPrompt);
    } else {
        showLoginFaildDialog(text("game_match_goto_match_tip1"));
    }
}

void WrcGameLogic::loginFaild(const MSG_LoginFail& r) {
    switch (r.code) {
        case 100:
        case 103:
        case 111: {
            const char* key = r.code == 100   ? "game_network_account_not_found_tip1"
                              : r.code == 103 ? "game_network_tracking_fail_tip"
                                              : "game_network_fail_tip";
            if (m_parentLayer) m_parentLayer->loadingDismiss();
            showLoginFaildDialog(text(key));
            break;
        }
        case 106:
            m_lastPrompt = text("game_slot_buy_gold_tip");
            if (m_parentLayer) m_parentLayer->displayLoginFaildChargeDialog(m_lastPrompt);
            break;
        case 110:
            showGameCloseDialog(text("game_network_bind_room_tip"));
            break;
        // An unlisted code is appended to the general text, so 107 ends it with "(107)" and the
        // player can report the number.
        default: {
            // The text is shown, never used as a format.
            const std::string t = text("game_login_fail") + "(" + std::to_string(r.code) + ")";
            if (m_parentLayer) m_parentLayer->loadingDismiss();
            showLoginFaildDialog(t);
            break;
        }
    }
}

// No win or bet is subtracted here: the desk takes the reply's gold as it is. UserData gets the
// same figures, since code outside the hall reads the balance there. The heartbeat waits for
// loginFinished.
void WrcGameLogic::loginSuccess(const WrcMyGameInfo& r) {
    m_myInfo = r;
    m_deskGold = r.gold;
    if (WrcDeskInfo* desk = deskInfo()) {
        desk->setMyGold(r.gold);
        desk->setMyGem(r.gems);
    }
    UserData* user = UserData::getInstance();
    user->setGem(r.gems);
    user->setGold(r.gold);
    lm::Journal::instance().record("hall", {{"event", "login"}, {"user", r.userId}, {"gold", r.gold}});
}

void WrcGameLogic::loginConfig(const WrcLoginConfig& r) {
    m_loginConfig = r;
    m_hasLoginConfig = true;
}

void WrcGameLogic::loginFinished(const WrcLoginFinished& r) {
    // The cipher switch itself happened on the network side at the frame
    // boundary right after this reply (the messenger armed it on connect).
    if (m_parentLayer) {
        if (WrcHeart* heart = m_parentLayer->getWrcHeart()) heart->start();
        m_parentLayer->loadingDismiss();
    }
    // gameDataMsg reads this flag: a result that arrives before it is set is shown at once, a
    // later one is left to the sequence that gameResultMsg starts.
    m_loginFinished = true;
    lm::Journal::instance().record("hall", {{"event", "login finished"}, {"switch", r.cipherSwitch ? 1 : 0}});
}

// Updates both copies of the balance, then goes through showDeskGold so that a win still being
// collected does not appear on the desk early.
void WrcGameLogic::userGoldGemChange(const WrcUserGoldGem& r) {
    m_myInfo.gems = r.gems;
    m_myInfo.gold = r.gold;
    UserData* user = UserData::getInstance();
    user->setGem(r.gems);
    user->setGold(r.gold);
    showDeskGold();
}

void WrcGameLogic::userCommonChatMsg(const MSG_WRJH_RtnUserChat& r) { m_chat->setUserCommonChat(r); }

void WrcGameLogic::userInputChatMsg(const MSG_WRJH_RtnRoomSysInfo& r) { m_chat->setUserInputChat(r); }

void WrcGameLogic::gameVoiceMsg(const MSG_WRJH_VoiceChat& r) { m_chat->setVoiceChatMsg(r.voice, r.userId, r.name); }

// The reply supplies the amount bought, while the two balances are the ones last stored in
// m_myInfo.
void WrcGameLogic::quickBuyGoldSuc(const MSG_QuickBuyGoldSuc& r) {
    // One string, one order: the table's (gold bought, gems, gold).
    showDialog(TableText::fillNumbers(text("shop_buy_succ_1"), {r.value, m_myInfo.gems, m_myInfo.gold}));
    if (m_parentLayer) m_parentLayer->updateShopLayerInfo(m_myInfo.gold, m_myInfo.gems);
}

void WrcGameLogic::quickBuyGoldFail(const MSG_QuickBuyGoldFail& r) {
    showDialog(text(r.reason == 2 ? "shop_buy_fail_tip_pay" : "shop_buy_fail"));
}

// The flag falls again with the next clearGameData, but the record in m_bankrupt stays. Counts
// from 1 to 3 also ask for the loudspeaker notice; 0 or 4 do not.
void WrcGameLogic::bankruptMsg(const WrcBankruptData& r) {
    if (!isMe(r.userId)) return;
    m_bankrupt = r;
    m_bankruptcy = true;
    if (r.noticeCount >= 1 && r.noticeCount <= 3)
        MsgControl::getInstance()->noticeServerSendsLoudSpeakers(kBankruptSpeakerWhere, r.noticeCount);
}

void WrcGameLogic::bankruptPresent(const MSG_UserGoldPresent& r) {
    if (r.kind != 1 || !isMe(r.userId)) return;
    toast(TableText::fillNumbers(text("game_get_gold"), {r.amount}), 22);
}

void WrcGameLogic::updateOnlinePeople(const MSG_WRJH_OnlineNum& r) { m_userList->setonlinenum(r.count); }

// The text enters the chat in either case. The sender gets a confirming toast in place of the
// packet, which goes to the layer for everybody else.
void WrcGameLogic::hongBaoMsg(const MSG_WRJH_HongBao& r) {
    m_chat->setSystemChat(r.text);
    if (isMe(r.senderId))
        toast(text("wrc_send_hb_gold_ok"), 20);
    else if (m_parentLayer)
        m_parentLayer->hongBaoMsgInfo(r);
}

void WrcGameLogic::hongBaoFailMsg(const MSG_WRJH_HongBaoFail& r) {
    if (isMe(r.senderId)) toast(text("wrc_send_hb_gold_fail"), 20);
}

// Opens a list transfer: the old entries go, userListData may then append several batches, and
// userListEnd sorts and shows them.
void WrcGameLogic::userListStart() { m_userList->clear(); }

void WrcGameLogic::userListData(const MSG_WRJH_UserList& r) {
    for (const MSG_WRJH_SendUserList& u : r.users) m_userList->addUserListItem(u);
}

// Sorting precedes the refresh so an open list never draws the unsorted batches. The update flag,
// raised by gameResultMsg, is lowered once the list is complete.
void WrcGameLogic::userListEnd() {
    m_userList->sortUserList();
    if (m_parentLayer)
        if (WrcUserListLayer* list = m_parentLayer->getUserListLayer()) list->refreshUserListView();
    m_userList->setisUpdate(false);
}

void WrcGameLogic::inviteMEMsg(const WrcInviteMeData& r) {
    // The tip reads the stored record when accepted: keep only invitations to me.
    if (!isMe(r.invitedId)) return;
    m_inviteMe = r;
    if (m_parentLayer) m_parentLayer->displayInviteMeTip();
}

// The configuration is stored first because gameEnterInit takes no argument. It is kept even
// without a layer.
void WrcGameLogic::gameConfigMsg(const WrcGameConfig& r) {
    m_gameConfig = r;
    if (!m_parentLayer) return;
    if (WrcChipSelect* select = m_parentLayer->getWrcChipSlelect()) select->gameEnterInit();
    if (WrcChipXZRect* areas = m_parentLayer->getWrcChipXZRect()) areas->gameEnterInit();
}

// Handles the start of betting and the result phase; any other kind is ignored. A betting message
// resets the round and then either starts the opening sequence or, for a late arrival, puts the
// table straight into its current state.
void WrcGameLogic::gameDataMsg(const WrcRoundData& r) {
    if (r.kind == WrcRoundData::KIND_BETTING) {
        m_startData = r;
        ++m_round;
        if (m_parentLayer) m_parentLayer->clearGamePlayData();
        // A win not yet counted in, or bets never answered, left the desk below my gold: the new
        // round ends that sequence, so the desk shows my gold and the win boxes go.
        clearGameData();
        if (m_parentLayer)
            if (WrcChipStackCollect* collect = m_parentLayer->getWrcChipCollect()) collect->clear();
        // Runs after clearGameData, when no win or bet is left to subtract, so showDeskGold yields
        // the full gold. Nothing is redrawn if the desk already shows it.
        if (WrcDeskInfo* desk = deskInfo())
            if (desk->getShownGold() != m_myInfo.gold) showDeskGold();
        changePushSpaceTime(r.pushSpaceTime);
        if (WrcDeskInfo* desk = deskInfo()) desk->setTimeClock(r.clock);
        const std::string detail = "clock " + std::to_string(r.clock) + " of " + std::to_string(r.length);
        // A fresh round goes to the sequencer and returns early; m_wrcStatus and the betting
        // controls are not touched on this path.
        if (isFreshRound(r.clock, r.length)) {
            journalRound("start", detail);
            if (m_parentLayer)
                if (WrcGameProgress* progress = m_parentLayer->getWrcGameProgress()) progress->gameStart();
            return;
        }
        if (m_parentLayer) {
            if (WrcDeskPoker* poker = m_parentLayer->getWrcDeskPoker()) poker->gameStartIng();
            if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->gameStart();
        }
        // The remaining clock decides a late join: 8 opens the controls with the betting status, 0
        // keeps them shut with the closed status. The two lines must agree, as isCanXZ reads the
        // status and not the controls.
        setBetting(r.clock != 0);
        m_wrcStatus = r.clock != 0 ? WRC_STATUS_BETTING : WRC_STATUS_CLOSED;
        journalRound("late join", detail + (r.clock != 0 ? ", betting open" : ", betting closed"));
    } else if (r.kind == WrcRoundData::KIND_RESULT) {
        m_endData = r;
        m_wrcStatus = WRC_STATUS_RESULT;
        if (WrcDeskInfo* desk = deskInfo()) desk->setTimeClock(r.clock);
        if (m_parentLayer)
            if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->gameEnd();
        setBetting(false);
        std::string detail = "winner " + std::to_string(r.winner);
        // Arrived during the result phase: the end cards and the wait tip at once.
        if (!m_loginFinished) {
            detail += ", shown at once";
            if (m_parentLayer) {
                if (WrcDeskPoker* poker = m_parentLayer->getWrcDeskPoker()) poker->gameEndIng();
                if (WrcGameTip* tip = m_parentLayer->getWrcGameTip()) tip->waitTip();
            }
        }
        journalRound("end", detail);
        // The winner enters the history with the result phase, whether or not the end cards were
        // shown at once.
        m_history->gameEndData(r.winner);
    }
}

void WrcGameLogic::gameXZPushMsg(const MSG_WRJH_TSXZDataMsg& r) {
    if (m_parentLayer)
        if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->totalXZPush(r);
}

// Stores the outcome and holds the win back from the desk until refreashMyGold or the next
// clearGameData zeroes it. The sequencer starts last, when the result, win and status are in
// place.
void WrcGameLogic::gameResultMsg(const WrcRoundResult& r) {
    m_result = r;
    m_myWinGoldTmp = r.myTotalWin;
    m_wrcStatus = WRC_STATUS_RESULT;
    m_userList->setisUpdate(true);
    ++m_settled;
    journalRound("result", "my win " + std::to_string(r.myTotalWin));
    lm::Journal::instance().record(
        "bet", {{"round", m_round}, {"event", "result"}, {"areas", areaList(r.myResult)}, {"win", r.myTotalWin}});
    if (m_parentLayer)
        if (WrcGameProgress* progress = m_parentLayer->getWrcGameProgress()) progress->gameEnd();
}

// The history is stored even while its panel is closed; an open panel is redrawn.
void WrcGameLogic::gameHistoryMsg(const MSG_WRJH_History& r) {
    m_history->receiveMsg(r);
    if (m_parentLayer)
        if (WrcHistoryLayer* trend = m_parentLayer->getHistoryLayer()) trend->refreshView();
}

// The server's figures replace the local ones. Suppose gold 1000 with 300 placed: the reply brings
// 700, and because the temporary bets are zeroed, the usable gold stays 700 and does not drop to
// 400.
void WrcGameLogic::userXZResultMsg(const MSG_WC_UserXZResult& r) {
    m_myXZOver = true;
    for (int i = 0; i < kWrcAreaCount; ++i) {
        m_myXZGoldTmp[i] = 0;
        m_myXZGoldConfirm[i] = r.myBets[i];
        // Kept beyond this round so that addMyXZGoldBeforeToTmp can place the same bets again.
        m_myXZGoldBefore[i] = r.myBets[i];
    }
    m_myInfo.gold = r.gold;
    m_deskGold = r.gold;
    lm::Journal::instance().record("bet", {{"round", m_round},
                                           {"event", "421"},
                                           {"mine", areaList(r.myBets)},
                                           {"totals", areaList(r.areaTotals)},
                                           {"gold", r.gold}});
    if (WrcDeskInfo* desk = deskInfo()) desk->setMyGold(r.gold);
    if (m_parentLayer)
        if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->myXZConfirmResult(r);
    // Shuts the controls for the rest of the round. m_wrcStatus is left alone, since m_myXZOver
    // already makes isCanXZ false.
    setBetting(false);
}

/*
 * Turns the messages of the table server into changes of one model of the table (users, chairs,
 * the running hand, the match), then into calls on the layer that draws it. The model is changed
 * before the display, so a handler can keep the state right with no layer attached. What must be
 * seen in order, such as the deal, the collected bets, the board and the payout, goes as steps
 * into a process queue whose runner hands them to the layer. A login wipes the table and stores
 * who the local player is before users are seated. A hand then runs from its start through turns,
 * results and collected pots to its end, while a player who joins midway gets it as one snapshot.
 */
#include "table/logic/DravoGameLogic.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "features/chat/GamePlayerEmoj.h"
#include "features/invite/GameInviteFriendLayer.h"
#include "features/lottery/GameLotteryLayer.h"
#include "features/player/CGamePlayerGiftMenu.h"
#include "features/player/CGamePresentSend.h"
#include "features/speaker/CGameSpeakerLayer.h"
#include "lm/Journal.h"
#include "net/MsgControl.h"
#include "state/GameData.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "table/cards/CardCode.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/components/GameDeskSitDown.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/SlotTipRules.h"
#include "table/seats/CGamePlaySendCard.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/seats/CGamePlayerTimer.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/GameFailCodes.h"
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
#include "table/wire/MSG_GameJetton.h"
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
#include "table/wire/MSG_LoginOtherPlace.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/MSG_QuickBuyGoldFail.h"
#include "table/wire/MSG_QuickBuyGoldSuc.h"
#include "table/wire/MSG_RoomOnlineList.h"
#include "table/wire/MSG_SitFail.h"
#include "table/wire/MSG_UserCKBXData.h"
#include "table/wire/MSG_UserGoldChange.h"
#include "table/wire/MSG_UserGoldPresent.h"
#include "table/wire/MSG_UserLookOn.h"
#include "table/wire/MSG_UserOPResult.h"
#include "table/wire/MSG_UserPresent.h"
#include "table/wire/MSG_UserStatusChange.h"
#include "table/wire/MSG_UserUseDJAction.h"
#include "utils/TableText.h"

namespace {

// The one table object, or null while there is none. getInstance builds it on demand, desInstance
// destroys it, and peekInstance only looks, which suits callbacks that may run after the table has
// gone.
DravoGameLogic* g_logic = nullptr;

// Where the loudspeaker announcement of a bankruptcy comes from.
constexpr int kBankruptSpeakerWhere = 101;

std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

// Words for the journal only; the sounds and displays of an action are chosen by its code. A code
// outside the five listed reads "none".
const char* opName(uint8_t op) {
    switch (op) {
        case OP_GIVEUP:
            return "fold";
        case OP_FOLLOW:
            return "call";
        case OP_ADD:
            return "raise";
        case OP_PASS:
            return "check";
        case OP_ALLIN:
            return "allin";
        default:
            return "none";
    }
}

// Writes n cards for the journal, parted by spaces. The test for invalid and face-down cards also
// guards the two lookups below, which index short strings by rank and suit and so need both in
// range.
std::string cardsText(const uint8_t* cards, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        const uint8_t c = cards[i];
        if (!CardCode::isValid(c) || CardCode::isFaceDown(c)) {
            s += "??";
            continue;
        }
        // Ranks count from 1 and suits from 0: rank 1 of suit 3 reads "As", rank 10 of suit 0
        // reads "Td".
        s += "A23456789TJQK"[CardCode::rank(c) - 1];
        s += "dchs"[CardCode::suit(c)];
    }
    return s;
}

}  // namespace

// ---- singleton --------------------------------------------------------------

DravoGameLogic* DravoGameLogic::getInstance() {
    if (!g_logic) g_logic = new DravoGameLogic();
    return g_logic;
}

DravoGameLogic* DravoGameLogic::peekInstance() { return g_logic; }

void DravoGameLogic::desInstance() {
    // Deleting null does nothing, so a second call has no effect. With the pointer reset,
    // peekInstance reports no table and the next getInstance builds a new one with fresh state.
    delete g_logic;
    g_logic = nullptr;
}

DravoGameLogic::DravoGameLogic() = default;

DravoGameLogic::~DravoGameLogic() {
    CGameProcessManager* q = CGameTableLink::getProcessManager();
    // The runner that getProcessManager installs captures this object. It has to come off the
    // queue before the object dies, or a step run later would call into freed memory. The
    // comparison leaves alone a queue that never got this runner.
    if (q == m_runnerOn) {
        q->setRunner(nullptr);
        q->clear();
    }
    if (m_gameMsg) {
        // Only this object's own reference is given up here, and the message object may live on
        // through another one. The callback is therefore taken off first, so that no message can
        // reach a deleted table.
        m_gameMsg->unregMsgCallBack();
        m_gameMsg->release();
        m_gameMsg = nullptr;
    }
}

DravoGameMsg* DravoGameLogic::getGameMsg() {
    if (!m_gameMsg) {
        m_gameMsg = DravoGameMsg::create();
        // The reference taken here is the one the destructor releases. When creation fails the
        // member stays null, and the next call tries again.
        if (m_gameMsg) m_gameMsg->retain();
    }
    return m_gameMsg;
}

CGameProcessManager* DravoGameLogic::getProcessManager() {
    // The queue may be replaced (tests): the steps always run on this table.
    CGameProcessManager* q = CGameTableLink::getProcessManager();
    if (q != m_runnerOn) {
        // Installed once per queue: m_runnerOn remembers which queue has it. The layer is looked
        // up when a step runs, not now, so a layer attached later is used, and a step without a
        // layer returns 0.
        q->setRunner([this](const CGameProcessManager::Process& p) {
            return m_parentLayer ? m_parentLayer->runProcess(p) : 0.f;
        });
        m_runnerOn = q;
    }
    return q;
}

MSG_MyGameInfo& DravoGameLogic::getMyGameInfo() { return CGameTableLink::getMyGameInfo(); }

int32_t DravoGameLogic::getMyUserId() const { return CGameTableLink::getMyGameInfo().userId; }

bool DravoGameLogic::isMatch() const { return GameData::getInstance()->getEnterGameType() == 1; }

int DravoGameLogic::getRand(int n) { return CGameTableLink::getRand(n); }

namespace {
// The gift buttons follow every seat change of a handler, whichever way it returns.
struct GiftMenuRefresh {
    DravoGameLayer* layer;
    // Both handlers declare this object as their first local, so it is destroyed last and the
    // refresh sees the seats after all their changes.
    ~GiftMenuRefresh() {
        if (layer) layer->refreshGiftMenu();
    }
};
}  // namespace

// Answers only for the requests sent from this table: userPresent adds to the list and
// clearDeskData empties it.
bool DravoGameLogic::isUserFriend(int32_t userId) const {
    for (int32_t id : m_friendRequests)
        if (id == userId) return true;
    return false;
}

// ---- seat model ---------------------------------------------------------------

int DravoGameLogic::getChairIdByUserId(int32_t userId) const {
    // Empty chairs hold user id 0. Without this line a search for id 0 would find the first empty
    // chair and report it as taken.
    if (userId == 0) return -1;
    for (int c = 0; c < getMaxPlayerNum() && c < kTableChairCount; ++c)
        if (m_chairUser[c] == userId) return c;
    return -1;
}

// A user without a chair gives -1, which callers such as userPresent use to drop an animation that
// has no seat to start from or to reach.
int DravoGameLogic::getViewIdByUserId(int32_t userId) const {
    const int chair = getChairIdByUserId(userId);
    return chair < 0 ? -1 : getViewIdByChairId(chair);
}

// The opposite way, from a view back to the user. Here 0 stands for nobody, both for an empty
// chair and for a view that maps to no chair.
int32_t DravoGameLogic::getUserIdByViewId(int view) const {
    const int chair = m_seats.getChairIdByViewId(view);
    return validChair(chair) ? m_chairUser[chair] : 0;
}

// The pointer leads into m_users. It must not be kept once the user has left the table or
// clearDeskData has run, because both remove the entry.
const DravoGameLogic::PlayerInfo* DravoGameLogic::getDeskUserInfo(int32_t userId) const {
    auto it = m_users.find(userId);
    return it == m_users.end() ? nullptr : &it->second;
}

// The chair has to be valid already, as it indexes m_chairUser unchecked; both callers test it
// with validChair. Only the model changes here, and the callers update the views.
void DravoGameLogic::seatUser(const PlayerInfo& info) {
    const int chair = info.chair;
    // A user moving chairs leaves the old one first.
    const int old = getChairIdByUserId(info.userId);
    // A move from chair 2 to chair 5 empties chair 2 first. Otherwise the user would stand in
    // both, and getChairIdByUserId would go on returning 2, the first match.
    if (old >= 0 && old != chair) unseatChair(old);
    m_chairUser[chair] = info.userId;
    // My own chair takes a path of its own in the seat model. The callers follow it with
    // resetViewID, so that the seats on screen are mapped anew.
    if (info.userId == getMyUserId()) {
        m_seats.meSitDown(chair);
    } else {
        m_seats.userSeated(chair);
    }
}

void DravoGameLogic::unseatChair(int chair) {
    if (!validChair(chair)) return;
    const int32_t uid = m_chairUser[chair];
    m_chairUser[chair] = 0;
    if (uid != 0 && uid == getMyUserId()) m_seats.meStandUp();
    m_seats.userLeft(chair);
}

void DravoGameLogic::refreshViews() {
    if (!m_parentLayer) return;
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) seats->resetViewID();
}

// ---- helpers ----------------------------------------------------------------

std::string DravoGameLogic::text(const char* key) const { return ResourceLoader::getInstance()->getStringByKey(key); }

// The text is kept in m_lastPrompt even when there is no layer to show it. The other prompts of
// this class do the same.
void DravoGameLogic::toast(const std::string& t, float size) {
    m_lastPrompt = t;
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

// Picks the window by the display kind that came with the failure text. A kind not listed falls
// back to a plain dialog, so the message is shown in some form as long as there is a layer.
void DravoGameLogic::showFailDialog(const std::string& t, int display) {
    m_lastPrompt = t;
    if (!m_parentLayer) return;
    switch (display) {
        case GameFailText::CHARGE_DIALOG:
            m_parentLayer->displayGoldNotEnoughDialog(t, false);
            break;
        case GameFailText::CLOSING_DIALOG:
            m_parentLayer->displayGameCloseDialog(t);
            break;
        case GameFailText::TOAST:
            m_parentLayer->displayToast(t, 20);
            break;
        default:
            m_parentLayer->displayDialog(t, nullptr, false);
            break;
    }
}

// Pots already collected plus the bets still in front of the chairs: pots of 200 and 100 with bets
// of 20 and 40 give 360. Needed when a running hand is joined, where no earlier actions were seen
// to add up.
void DravoGameLogic::recomputePotTotal() {
    long long total = 0;
    for (int i = 0; i < m_hand.potCount && i < kTableMaxPots; ++i) total += m_hand.pots[i];
    for (int c = 0; c < kTableChairCount; ++c) total += m_hand.roundBet[c];
    m_hand.potTotal = total;
}

void DravoGameLogic::journalHand(const char* event, const std::string& detail) {
    lm::Journal::instance().record("hand", {{"hand", m_hand.handNumber}, {"event", event}, {"detail", detail}});
}

// A running hand's entry, as the desk shows it: the open board, the pots (the
// desk draws four at most) and their total.
void DravoGameLogic::journalJoin() {
    std::string detail = "board " + cardsText(m_hand.board, m_hand.boardCount) + "; pots";
    long long total = 0;
    for (int i = 0; i < m_hand.potCount && i < kTableMaxPots; ++i) {
        // A pot beyond the drawn ones is left out of the list but still counted in the total. Bets
        // not yet collected are missing from this total, unlike m_hand.potTotal: with pots of 300
        // and bets of 60 the journal says 300.
        if (i < CGamePlayChiziManage::kShownPots) detail += " " + std::to_string(m_hand.pots[i]);
        total += m_hand.pots[i];
    }
    detail += "; total " + std::to_string(total);
    journalHand("join", detail);
}

void DravoGameLogic::sendRequest(const TableRequest& request) {
    // An invalid request is dropped before anything changes, so it neither ends my turn nor enters
    // the list of sent requests.
    if (!request.valid()) return;
    // Acted: the turn is answered even before the server's result comes back.
    if (request.command == DravoGameMsg::REQ_OPERATE) m_myTurn = false;
    // The list of sent requests is bounded. Once it is full the older half is dropped in one go,
    // which keeps the newest entries in order and avoids shifting the list on each send.
    if (m_sent.size() >= kSentKept) m_sent.erase(m_sent.begin(), m_sent.begin() + kSentKept / 2);
    m_sent.push_back(request);
    // Nothing is created here: the request goes out only if getGameMsg has already built the
    // message object. It is recorded in m_sent either way.
    if (m_gameMsg) m_gameMsg->sendRequest(request);
}

void DravoGameLogic::loginGame() {
    GameData* gd = GameData::getInstance();
    // Remembers whether this login follows a friend. The flag is fixed at the moment of login, and
    // loginFaild and loginFinished read it when the reply comes; after the first finished login it
    // turns false.
    m_followFriendLogin = m_firstLogin && gd->getFollowFriend();
    getGameMsg()->sendLoginGame();
}

void DravoGameLogic::clearGameData() {
    // Steps still waiting belong to the hand being wiped. Left in the queue, they would be drawn
    // over the next one.
    getProcessManager()->clear();
    m_gameStatus = kStatusFree;
    m_meInGame = false;
    m_myTurn = false;
    // HandState is reset as a whole, so the hand count has to be carried across. It runs on over a
    // visit and goes back to 0 only in beginVisit.
    const int handNumber = m_hand.handNumber;
    m_hand = HandState();
    m_hand.handNumber = handNumber;
    m_lastTurn = MSG_UserStartOP();
    for (int& s : m_funStatus) s = 0;
    if (m_parentLayer) m_parentLayer->clearHandDisplay();
}

void DravoGameLogic::beginVisit() {
    // With the count at 0 the next gamePlayStart makes it 1, the value that brings up the opening
    // banner of a tournament.
    m_hand.handNumber = 0;
    m_matchSort = MSG_MatchSort();
    m_matchChair = -1;
    m_matchEnd = false;
    m_matchEndShown = false;
}

// Forgets the whole table: the hand, the chat, the users and their chairs. It runs before a new
// table's data arrives, since anything left over would mix with it. The model is emptied first,
// and the displays only if there is a layer.
void DravoGameLogic::clearDeskData() {
    clearGameData();
    m_chatData.clear();
    for (int32_t& u : m_chairUser) u = 0;
    m_users.clear();
    m_friendRequests.clear();
    m_seats.clear();
    m_seats.meStandUp();
    if (!m_parentLayer) return;
    if (CGamePlayerGiftMenu* gifts = m_parentLayer->getGiftMenu()) gifts->clean();
    if (CGamePresentSend* send = m_parentLayer->getPresentSend()) send->clear();
    if (CGameSpeakerLayer* bar = m_parentLayer->getGameSpeakerLayer()) bar->clearTask();
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) seats->clear();
    if (GameDeskSitDown* sit = m_parentLayer->getGameDeskSitDown()) {
        sit->clear();
        sit->setStatus(SIT_NONE);
    }
}

// ---- connection, login ----------------------------------------------------------

void DravoGameLogic::receiveHeart() {
    if (m_parentLayer) m_parentLayer->heartReceived();
}

void DravoGameLogic::connectError(const MSG_ConnectError& r) {
    GameData* gd = GameData::getInstance();
    // Reads the follow flag directly from GameData, not the copy that loginGame takes.
    const bool follow = m_firstLogin && gd->getFollowFriend();
    // The tournament has ended when its last ranking (sub 9) said so.
    const GameFailText f = GameFailCodes::connectError(r.code, follow, isMatch() && m_matchSort.matchOver != 0);
    std::string t = text(f.key);
    if (f.withCode) t = GameFailCodes::formatWithCode(t, r.code);
    if (m_parentLayer) m_parentLayer->loadingDismiss();
    m_lastPrompt = t;
    if (!m_parentLayer) return;
    if (f.display == GameFailText::CHARGE_DIALOG)
        m_parentLayer->displayGoldNotEnoughDialog(t, false);
    else
        m_parentLayer->displayGameCloseDialog(t);
}

void DravoGameLogic::gameRoomOnlineUpdate(const MSG_RoomOnlineList& r) {
    GameData* gd = GameData::getInstance();
    for (const MSG_RoomOnlineList::Room& room : r.rooms) gd->updateNormalOLPeople(room.gameId, room.online);
}

void DravoGameLogic::changeRoomResult(const MSG_ChangeRoomResult& r) {
    // Success wipes the old table and leaves the loading display up for a later message to
    // dismiss. A refusal keeps the table as it is, takes the loading display away and tells the
    // reason.
    if (r.result == 0) {
        clearDeskData();
        return;
    }
    const GameFailText f = GameFailCodes::changeRoom(r.result);
    if (m_parentLayer) m_parentLayer->loadingDismiss();
    showFailDialog(text(f.key), f.display);
}

void DravoGameLogic::loginOtherPlace(const MSG_LoginOtherPlace& r) {
    // The server's text is shown as it is: never a format.
    m_lastPrompt = r.text;
    if (m_parentLayer) m_parentLayer->displaySessionEndDialog(r.text);
}

void DravoGameLogic::userInOtherGame(const UserInOtherGameInfo& r) {
    m_otherGame = r;
    if (!m_parentLayer) return;
    if (r.kind == 1) {
        // Copied, because the callback below runs when the player presses a button, long after the
        // message r refers to is gone.
        const int matchId = r.matchId;
        m_lastPrompt = text("game_match_goto_match_tip");
        m_parentLayer->displayDialog(
            m_lastPrompt,
            [] {
                // The dialog may outlive the table. peekInstance is asked at the press rather than
                // this being captured, and it does not build a new table just to leave it.
                if (DravoGameLogic* l = peekInstance())
                    if (l->m_parentLayer) l->m_parentLayer->exitGame();
            },
            [matchId] {
                // Leaves as the back button does (4007 has time to go out), then enters the tournament.
                if (DravoGameLogic* l = peekInstance())
                    if (l->m_parentLayer) l->m_parentLayer->enterMatchGame(matchId);
            },
            false);
    } else {
        m_lastPrompt = text("game_match_goto_match_tip1");
        m_parentLayer->displayDialog(m_lastPrompt, nullptr, false);
    }
}

void DravoGameLogic::loginSuccess(const MSG_MyGameInfo& r) {
    // The wipe comes before the new player's data, and users are seated after both. From the next
    // line on getMyUserId returns the new id, on which each "is it me" test of this class rests.
    clearDeskData();
    CGameTableLink::getMyGameInfo() = r;
    m_seats.setMaxPlayerNum(r.seatCount);
    if (m_parentLayer) m_parentLayer->changeMaxPlayerNum(r.seatCount);
    UserData::getInstance()->setGold(r.gold);
    UserData::getInstance()->setGem(r.gems);
}

void DravoGameLogic::loginFaild(const MSG_LoginFail& r) {
    // The follow-a-friend wording applies only until the first login has finished; a later login
    // gets the ordinary text for the same code.
    const GameFailText f = GameFailCodes::loginFailed(r.code, m_firstLogin && m_followFriendLogin);
    std::string t = text(f.key);
    if (f.withCode) t = GameFailCodes::formatWithCode(t, r.code);
    m_lastPrompt = t;
    if (!m_parentLayer) return;
    m_parentLayer->loadingDismiss();
    if (f.display == GameFailText::CHARGE_DIALOG)
        m_parentLayer->displayGoldNotEnoughDialog(t, false);
    else
        m_parentLayer->displayGameCloseDialog(t);
}

void DravoGameLogic::gameConnectionClosed() {
    m_lastPrompt = text("game_network_fail_tip");
    if (!m_parentLayer) return;
    m_parentLayer->loadingDismiss();
    m_parentLayer->displayGameCloseDialog(m_lastPrompt);
}

void DravoGameLogic::loginFinished(const MSG_LoginFinished& r) {
    GameData* gd = GameData::getInstance();
    // Kept aside because m_firstLogin is cleared at the end, while several steps below must run
    // for the first login only: a change of room logs in again.
    const bool first = m_firstLogin;
    // The key switch itself happened on the network side at the frame
    // boundary right after this reply (DravoGameMsg::sessionKeySwitch).
    if (first) m_handsPlayed = r.handCount;
    if (m_parentLayer) m_parentLayer->startHeart();
    m_curRoomGameId = r.roomGameId;
    gd->setCurRoomGameId(r.roomGameId);
    // May be null for a room that is not in the list. The blinds and the buy-in range then stay
    // unset, and the rest of the login goes on.
    NormalRoomInfo* room = gd->getNormalRoomInfoByGameId(r.roomGameId);
    if (room) {
        CGameTableLink::getGameChip()->setMZGold(room->getXm(), room->getDm());
        if (m_parentLayer) {
            m_parentLayer->setBuyInRange(room->getSg(), room->getMg());
            m_parentLayer->setDeskInfo(getMaxPlayerNum(), room->getXm(), room->getDm());
        }
    }
    if (first && m_followFriendLogin && !isMeOnDesk()) {
        const bool poor = room && UserData::getInstance()->getGold() < room->getSg();
        m_lastPrompt = text(poor ? "game_slot_buy_gold_tip" : "game_room_room_full_tip");
        if (m_parentLayer) {
            if (poor)
                m_parentLayer->displayGoldNotEnoughDialog(m_lastPrompt, false);
            else
                m_parentLayer->displayDialog(m_lastPrompt, nullptr, false);
        }
    }
    if (m_parentLayer) {
        if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) seats->checkInviteMenu();
        m_parentLayer->loadingDismiss();
    }
    if (isMatch()) {
        toast(text("game_match_welcome_tip"), 20);
    } else {
        // Remembers the last ordinary room and its table size. Tournaments take the other branch
        // and leave these settings untouched.
        Settings::getInstance()->setEnteredGameId(r.roomGameId);
        Settings::getInstance()->setEnteredPlayerNum(getMaxPlayerNum());
        if (m_gameStatus == kStatusPlaying && !m_meInGame && m_parentLayer) m_parentLayer->displayWaitNextHand(true);
        if (first) sendRequest(DravoGameMsg::sendRoomOnlineUpdateMsg(sessionKey()));
    }
    // The seat is known by now, so the sit-down button can be shown or removed correctly.
    refreshSitDown();
    m_firstLogin = false;
}

// ---- configuration --------------------------------------------------------------

void DravoGameLogic::roomConfig(const GameRoomOtherConfig& r) {
    m_roomConfig = r;
    m_hasRoomConfig = true;
}
void DravoGameLogic::gameProcessConfig(const GameProcessConfig& r) { m_processConfig = r; }
void DravoGameLogic::gameGiftConfig(const GameGiftConfig& r) { m_giftConfig = r; }

// The prop settings arrive as a start, any number of data messages and an end. Emptying them here
// lets a repeated set replace the earlier one instead of adding to it.
void DravoGameLogic::gameDJConfigStart() { m_djData.clearDJConfig(); }

void DravoGameLogic::gameDJConfigData(const MSG_DJConfigData& r) {
    m_djData.addDJInfo(r.id, r.enabled, r.bc, r.price, r.cards[0], r.cards[1], r.cards[2]);
}

void DravoGameLogic::gameDJConfigEnd() {
    // Worked out once all entries are in; what depends on the complete set, such as the button
    // below, follows it.
    m_djData.statistic();
    GameData* gd = GameData::getInstance();
    // Built disabled: each hand start that I play enables it.
    if (gd->getEnterGameType() != 0 || gd->getNewHandTeach() || !m_djData.isDJEnable(DJ_SEE_THROUGH)) return;
    if (CGamePlayMenu* menu = m_parentLayer ? m_parentLayer->getGamePlayMenu() : nullptr) menu->displayMenuDJTS(false);
}

void DravoGameLogic::gameDJList(const MSG_DJList& r) {
    m_djData.clearDJNum();
    // The ids count from 1 and the array from 0, so prop 1 takes counts[0]. The numbers were
    // cleared just before, which makes this list replace the old stock.
    for (int id = DJ_CHANGE_CARD; id <= DJ_DIVINATION; ++id) m_djData.addDJNum(id, r.counts[id - 1]);
    if (CGamePlayMenu* menu = m_parentLayer ? m_parentLayer->getGamePlayMenu() : nullptr)
        menu->setDJTSCardNum(m_djData.getDJNum(DJ_SEE_THROUGH));
}

void DravoGameLogic::gameDJFail(const MSG_DJFail& r) {
    const GameFailText f = GameFailCodes::djFailed(r.code);
    std::string t = text(f.key);
    if (f.withCode) t = GameFailCodes::formatWithCode(t, r.code);
    journalHand("prop refused", "code " + std::to_string(r.code));
    toast(t, 20);
}

void DravoGameLogic::gameDJResult(const MSG_DJResult& r) {
    journalHand("prop used", "user " + std::to_string(r.userId) + " prop " + std::to_string(r.propId) + " left " +
                                 std::to_string(r.count));
    if (r.userId == getMyUserId()) {
        m_djData.addDJNum(r.propId, r.count);
        if (r.propId == DJ_SEE_THROUGH)
            if (CGamePlayMenu* menu = m_parentLayer ? m_parentLayer->getGamePlayMenu() : nullptr)
                menu->setDJTSCardNum(r.count);
    }
    // Anyone's change of a card is shown at the seat.
    if (r.propId != DJ_CHANGE_CARD || !m_parentLayer) return;
    const int chair = getChairIdByUserId(r.userId);
    if (!validChair(chair)) return;
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage())
        if (CGamePlayer* p = seats->getPlayerByChairId(chair)) p->useDJHP();
}

// ---- seats ----------------------------------------------------------------------

void DravoGameLogic::userSitFaild(const MSG_SitFail& r) {
    const GameFailText f = GameFailCodes::sitFailed(r.code);
    std::string t = text(f.key);
    if (f.withCode) t = GameFailCodes::formatWithCode(t, r.code);
    if (m_parentLayer) m_parentLayer->loadingDismiss();
    showFailDialog(t, f.display);
}

void DravoGameLogic::userEnterDesk(const MSG_GC_UserBaseInfo& r) {
    const GiftMenuRefresh refresh{m_parentLayer};
    PlayerInfo info;
    info.userId = r.userId;
    info.name = r.name;
    info.gender = r.gender;
    info.vipLevel = r.vipLevel;
    info.sysFaceId = r.sysFaceId;
    info.keptValue = r.keptValue;
    info.chair = r.chair;
    info.status = r.status;
    // Both are required: a seated status with a chair number off the table counts as not seated.
    // The user is still kept in m_users, with chair -1, so that a later status change can seat
    // them.
    const bool seated = isSeatedStatus(r.status) && validChair(r.chair);
    if (!seated) info.chair = -1;
    // Stored before the seat is handled, and written over an existing entry, so a user who enters
    // twice appears once, with the newer data.
    m_users[r.userId] = info;
    const bool me = r.userId == getMyUserId();
    if (!seated) {
        if (me) refreshSitDown();
        return;
    }
    seatUser(info);
    if (!m_parentLayer) return;
    CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage();
    if (!seats) return;
    // My own seat decides where the others are drawn, so the views are mapped anew before
    // playerEntry places anyone.
    if (me) {
        seats->resetViewID();
        refreshSitDown();
    }
    seats->playerEntry(&r);
}

void DravoGameLogic::userStatusChange(const MSG_UserStatusChange& r) {
    const GiftMenuRefresh refresh{m_parentLayer};
    auto it = m_users.find(r.userId);
    const bool me = r.userId == getMyUserId();
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    if (isSeatedStatus(r.status) && validChair(r.chair)) {
        if (it == m_users.end()) return;  // never entered: nothing to show
        it->second.status = r.status;
        // Compared with the chair table, not with the stored chair, as the chair table is what
        // seatUser changes. A message that repeats the current chair therefore only updates the
        // status, without a second entry at the seat.
        const bool moved = getChairIdByUserId(r.userId) != r.chair;
        // Has to be set before seatUser, which takes its target chair from this record.
        it->second.chair = r.chair;
        if (moved) {
            seatUser(it->second);
            if (seats) {
                if (me) seats->resetViewID();
                // playerEntry expects the message of a user entering, so one is rebuilt from what
                // userEnterDesk stored. Chair and status come from the new message.
                MSG_GC_UserBaseInfo entry;
                entry.userId = it->second.userId;
                entry.name = it->second.name;
                entry.gender = it->second.gender;
                entry.vipLevel = it->second.vipLevel;
                entry.sysFaceId = it->second.sysFaceId;
                entry.keptValue = it->second.keptValue;
                entry.chair = r.chair;
                entry.status = r.status;
                seats->playerEntry(&entry);
            }
        } else if (seats) {
            if (CGamePlayer* p = seats->getPlayerByChairId(r.chair)) p->setDeskStatus(r.status, false);
        }
        if (me) refreshSitDown();
        return;
    }
    // Left the seat (stood up, looks on, or left the table).
    const int chair = getChairIdByUserId(r.userId);
    // The seat display is told first and the chair emptied after it. A user who had no chair, such
    // as a looker-on leaving, skips this part.
    if (chair >= 0) {
        if (seats)
            if (CGamePlayer* p = seats->getPlayerByChairId(chair)) p->setDeskStatus(USER_LEFT, true);
        unseatChair(chair);
        // Whoever leaves during a hand counts as folded but stays in inHand, so gamePlayEnd still
        // takes over and journals that chair's result.
        if (m_hand.inHand[chair] && m_gameStatus == kStatusPlaying) m_hand.folded[chair] = 1;
    }
    // Only someone who left the table is forgotten. One who stood up keeps the entry with chair
    // -1, which a later sit-down needs, as users without an entry are ignored above.
    if (it != m_users.end()) {
        if (r.status == USER_LEFT)
            m_users.erase(it);
        else {
            it->second.status = r.status;
            it->second.chair = -1;
        }
    }
    if (me) {
        m_meInGame = false;
        m_myTurn = false;
        if (m_parentLayer)
            if (CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu()) menu->hideAllMenu();
        refreshSitDown();
    }
}

void DravoGameLogic::userGoldChange(const MSG_UserGoldChange& r) {
    if (r.userId != getMyUserId()) return;
    // The balance is kept in two places, the table's own record and UserData, and both are set to
    // the new values. The purchase text in quickBuyGoldSuc reads the first of them.
    MSG_MyGameInfo& mine = getMyGameInfo();
    mine.gems = r.gems;
    mine.gold = r.gold;
    UserData::getInstance()->setGem(r.gems);
    UserData::getInstance()->setGold(r.gold);
}

void DravoGameLogic::userGoldPresent(const MSG_UserGoldPresent& r) {
    if (r.userId != getMyUserId()) return;
    if (r.kind == 1)
        toast(TableText::fillNumbers(text("game_get_gold"), {r.amount}), 22);
    else if (r.kind == 2)
        toast(text("game_chip_exchange"), 20);
}

void DravoGameLogic::gameDeskInfoMsg(const MSG_DeskInfo& r) {
    // Only the status is taken here, not the hand itself. loginFinished and changeDeskFinish read
    // it later to decide whether to tell me to wait for the next hand.
    if (r.handRunning) {
        m_gameStatus = kStatusPlaying;
        if (m_parentLayer) m_parentLayer->smallWaitingDismiss();
        return;
    }
    m_gameStatus = kStatusFree;
    if (!isMatch() && m_parentLayer) m_parentLayer->displaySmallWaiting();
}

// ---- the hand ---------------------------------------------------------------------

void DravoGameLogic::gamePlayUserChip(const MSG_GameJetton& r) {
    if (!validChair(r.chair)) return;
    // Stored even when no player is shown on the chair; the seat display follows only where there
    // is one.
    m_hand.stack[r.chair] = r.handChips;
    if (m_parentLayer)
        if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage())
            if (CGamePlayer* p = seats->getPlayerByChairId(r.chair)) p->setHandChip(r.handChips);
}

void DravoGameLogic::gamePlayAllUserChip(const MSG_GameAllUserJetton& r) {
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    // Bounded twice: by the seats of this table and by the size of the arrays.
    for (int c = 0; c < getMaxPlayerNum() && c < kTableChairCount; ++c) {
        m_hand.stack[c] = r.handChips[c];
        if (seats)
            if (CGamePlayer* p = seats->getPlayerByChairId(c)) p->setHandChip(r.handChips[c]);
    }
}

void DravoGameLogic::gamePlayStart(const MSG_GameStart& r) {
    // A new hand ends whatever the last one still shows.
    clearGameData();
    // Allowances and the once-per-chair see-through count per hand.
    m_djData.clearDJUsedTime();
    m_gameStatus = kStatusPlaying;
    // clearGameData has kept the count, so this is the next hand of the visit. Joining a running
    // hand raises it too, so the first full hand after such an entry is number 2.
    ++m_hand.handNumber;
    // A dealer byte naming no chair costs the button only.
    m_hand.dealerChair = validChair(r.dealerChair) ? r.dealerChair : -1;
    m_hand.smallBlind = r.smallBlind;
    m_hand.bigBlind = r.bigBlind;
    for (int c = 0; c < kTableChairCount; ++c) {
        // A chair beyond this table's seats is out of the hand whatever its byte says, and a chair
        // that is out gets no bet. The stack is taken over for each chair.
        const bool in = c < getMaxPlayerNum() && r.inHand[c] != 0;
        m_hand.inHand[c] = in ? 1 : 0;
        m_hand.roundBet[c] = in ? r.bets[c] : 0;
        m_hand.stack[c] = r.stacks[c];
    }
    m_hand.myCards[0] = r.holeCards[0];
    m_hand.myCards[1] = r.holeCards[1];
    m_hand.potCount = 0;
    m_hand.potTotal = r.pot;
    m_meInGame = isMeOnDesk() && m_hand.inHand[getMyChairID()] != 0;

    std::string detail = "dealer " + std::to_string(m_hand.dealerChair) + " blinds " + std::to_string(r.smallBlind) +
                         "/" + std::to_string(r.bigBlind);
    if (m_meInGame) detail += " mine " + cardsText(r.holeCards, 2);
    journalHand("start", detail);

    // Hands of the new-player lesson do not count towards the slot reminders.
    if (m_meInGame && !GameData::getInstance()->getNewHandTeach()) ++m_handsPlayed;
    if (!m_parentLayer) return;
    // From here on only the display changes; the model of the new hand is complete, so anything
    // called below may read it.
    DravoGameLayer* layer = m_parentLayer;
    layer->closeHandPrompts();
    layer->gameCupClear();
    CGamePlayerManage* seats = layer->getGamePlayerManage();
    if (seats) {
        seats->setNewZJ(getViewIdByChairId(m_hand.dealerChair));
        seats->gameStart(&r);
    }
    for (int c = 0; c < kTableChairCount; ++c)
        if (m_hand.roundBet[c] > 0 && seats) getProcessManager()->setLastXZView(getViewIdByChairId(c));
    if (CGamePlayMenu* menu = layer->getGamePlayMenu())
        if (CGamePlayMenuJiaZhu* jz = menu->getJZMenu()) jz->setMZGold(r.smallBlind, r.bigBlind);
    layer->setPotTotal(m_hand.potTotal);
    CGameProcessManager::Process deal;
    deal.step = PROCESS_DEAL;
    // Without a dealer the deal starts at the first view in the hand.
    deal.arg = m_hand.dealerChair >= 0 ? getViewIdByChairId(m_hand.dealerChair)
                                       : (seats ? seats->getNextGameInPlayerViewId(getMaxPlayerNum() - 1) : 0);
    // Queued rather than drawn at once. The queue was emptied above, so the deal is its first step
    // and the board of a preset hand follows it.
    getProcessManager()->addProcess(deal);
    if (r.presetBoard[0] != 0) {
        // The count, then the cards.
        CGameProcessManager::Process board;
        board.step = PROCESS_PRESET_BOARD;
        // The count comes from the message and is cut to the size of the board before anything is
        // copied. A count of 3 takes the bytes at 1, 2 and 3 into board places 0, 1 and 2.
        const int n = r.presetBoard[0] > kTableBoardCards ? kTableBoardCards : r.presetBoard[0];
        board.bytes.assign(r.presetBoard + 1, r.presetBoard + 1 + n);
        board.arg = n;
        for (int i = 0; i < n; ++i) m_hand.board[i] = r.presetBoard[1 + i];
        m_hand.boardCount = n;
        getProcessManager()->addProcess(board);
    }
    layer->setBlindsText(r.smallBlind, r.bigBlind);
    if (isMatch() && isMeOnDesk()) m_matchChair = getMyChairID();
    if (isMatch() && m_hand.handNumber == 1) {
        layer->displayMatchStart();
        Audio::getInstance()->playEffect("game_myturn.ogg");
    }
    if (m_meInGame && !GameData::getInstance()->getNewHandTeach() && m_djData.isDJEnable(DJ_SEE_THROUGH))
        if (CGamePlayMenu* menu = layer->getGamePlayMenu()) menu->displayMenuDJTS(true);
}

void DravoGameLogic::gamePlayUserStartOp(const MSG_UserStartOP& r) {
    if (!validChair(r.chair)) return;
    // Kept as received until the next turn replaces it or clearGameData resets it.
    m_lastTurn = r;
    m_hand.actingChair = r.chair;
    m_hand.stack[r.chair] = r.stack;
    // All three are needed: a seated player who joined midway is at the table but not in the hand,
    // and gets no action menu.
    const bool mine = m_meInGame && isMeOnDesk() && r.chair == getMyChairID();
    m_myTurn = mine;
    if (!m_parentLayer) return;
    CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage();
    if (seats) {
        if (CGamePlayer* p = seats->getPlayerByChairId(r.chair)) p->setHandChip(r.stack);
        seats->playerOPStart(r.chair);
    }
    // A looker-on sees whose turn it is, through the seats above, and nothing more. The menus
    // below are for players in the hand.
    if (!m_meInGame) return;
    CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu();
    if (mine) {
        if (menu) menu->startOperate(&r);
        Audio::getInstance()->playEffect("game_myturn.ogg");
        m_parentLayer->closeTurnPopups();
        return;
    }
    CGamePlayer* me = seats ? seats->getPlayerByChairId(getMyChairID()) : nullptr;
    if (menu && me && me->isPlayAndNotGiveUp() && me->isCanOperate()) menu->setOptionMenu(&r);
}

void DravoGameLogic::gamePlayUserOpResult(const MSG_UserOPResult& r) {
    if (!validChair(r.chair)) return;
    const int chair = r.chair;
    // The bet is the chair's total for the round and replaces the old one, while r.added is what
    // this action put in. A raise from 20 to 60 brings a bet of 60 and an added amount of 40.
    m_hand.roundBet[chair] = r.roundBet;
    m_hand.stack[chair] = r.stack;
    if (r.op == OP_GIVEUP) m_hand.folded[chair] = 1;
    // The running total grows with each action until gamePlayTurnEnd replaces it by the sum of the
    // pots: 30 at the start, a raise adding 60 and a call adding 50 make 140.
    if (r.op == OP_FOLLOW || r.op == OP_ADD || r.op == OP_ALLIN) m_hand.potTotal += r.added;
    // Cleared only if this chair was the one to act, so a result for another chair does not erase
    // the current turn.
    if (chair == m_hand.actingChair) m_hand.actingChair = -1;
    const bool mine = isMeOnDesk() && chair == getMyChairID();
    if (mine) m_myTurn = false;

    std::string detail = "chair " + std::to_string(chair) + " " + opName(r.op);
    if (r.added > 0) detail += " " + std::to_string(r.added);
    journalHand("action", detail);

    if (!m_parentLayer) return;
    CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage();
    CGamePlayer* p = seats ? seats->getPlayerByChairId(chair) : nullptr;
    // With no player shown on the chair the male voice is used. The number of recordings to draw
    // from depends on the voice for a call and a raise, and the + 1 is there because the file
    // names count from 1.
    const bool female = p && p->getGender();
    const char* who = female ? "w" : "m";
    char voice[64];
    switch (r.op) {
        case OP_GIVEUP:
            Audio::getInstance()->playEffect("game_giveup.ogg");
            std::snprintf(voice, sizeof voice, "game_%s_giveup_%d.ogg", who, getRand(2) + 1);
            break;
        case OP_FOLLOW:
            std::snprintf(voice, sizeof voice, "game_%s_follow_%d.ogg", who, getRand(female ? 4 : 2) + 1);
            break;
        case OP_ADD:
            std::snprintf(voice, sizeof voice, "game_%s_add_%d.ogg", who, getRand(female ? 3 : 2) + 1);
            break;
        case OP_PASS:
            std::snprintf(voice, sizeof voice, "game_%s_pass_%d.ogg", who, getRand(4) + 1);
            Audio::getInstance()->playEffect("game_pass.ogg");
            break;
        case OP_ALLIN:
            std::snprintf(voice, sizeof voice, "game_%s_allin.ogg", who);
            break;
        default:
            // An empty name means no voice, which the test below the switch relies on for an
            // unknown action.
            voice[0] = 0;
            break;
    }
    if (voice[0]) Audio::getInstance()->playEffect(voice);
    if (seats) {
        if (CGamePlayerTimer* t = seats->getPlayerTimer()) t->hide();
        // Only these three move chips. A fold or a check leaves the bet on the desk as it is.
        if (r.op == OP_FOLLOW || r.op == OP_ADD || r.op == OP_ALLIN) {
            if (CGamePlayChip* chip = seats->getXZChipByChairId(chair)) {
                chip->setGold(r.roundBet);
                chip->throwChip(r.added);
                getProcessManager()->setLastXZView(getViewIdByChairId(chair));
            }
        }
        if (r.op == OP_GIVEUP)
            if (CGamePlayerHandCard* h = seats->getHandCardByChairId(chair)) h->giveUp();
    }
    if (p) {
        p->setPlayStatus(r.op);
        p->setHandChip(r.stack);
    }
    m_parentLayer->setPotTotal(m_hand.potTotal);
    if (mine) {
        if (CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu()) {
            menu->hidePlayMenu();
            if (r.op == OP_GIVEUP) menu->hideAllDJMenu();
        }
        if (r.op == OP_GIVEUP) m_parentLayer->closePropLayers();
        // A fold in an ordinary room is the moment for the slot offer, provided the room's
        // configuration has the reminder switched on.
        if (r.op == OP_GIVEUP && !isMatch() && m_roomConfig.slotReminder > 0) remindSlot();
    }
}

void DravoGameLogic::gamePlayTurnEnd(const MSG_GameTurnEnd& r) {
    // Stored as received, which is why the loops over the pots, here and elsewhere, also stop at
    // kTableMaxPots.
    m_hand.potCount = r.potCount;
    long long total = 0;
    for (int i = 0; i < kTableMaxPots; ++i) {
        // Places beyond the count are set to 0, so a pot from an earlier round cannot remain and
        // enter the total.
        m_hand.pots[i] = i < r.potCount ? r.pots[i] : 0;
        total += m_hand.pots[i];
    }
    // The bets are now inside the pots. If they stayed, recomputing the total would count them
    // twice.
    for (int32_t& b : m_hand.roundBet) b = 0;
    m_hand.potTotal = total;
    m_hand.actingChair = -1;
    m_myTurn = false;
    std::string detail;
    for (int i = 0; i < r.potCount && i < kTableMaxPots; ++i) detail += (i ? " " : "") + std::to_string(r.pots[i]);
    journalHand("pots", detail);
    if (!m_parentLayer) return;
    // The action menu only: the prop buttons stay through the hand.
    if (CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu()) {
        menu->hidePlayMenu();
        menu->optionSelectClear();
    }
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) {
        if (CGamePlayerTimer* t = seats->getPlayerTimer()) t->hide();
        seats->allPlayerNameDisplay();
    }
    m_parentLayer->clearDeskMiddle();
    CGameProcessManager::Process collect;
    collect.step = PROCESS_COLLECT;
    // The values are copied into the step, because the step may run after m_hand has moved on.
    collect.values.assign(m_hand.pots, m_hand.pots + (r.potCount > kTableMaxPots ? kTableMaxPots : r.potCount));
    getProcessManager()->addProcess(collect);
}

void DravoGameLogic::gamePlayNewTurn(const MSG_NewTurnStart& r) {
    // The message carries the whole open board, not just the new card, so it is written from the
    // start: after three cards a fourth arrives as a count of 4. A repeated message changes
    // nothing in the model.
    const int n = r.openCount > kTableBoardCards ? kTableBoardCards : r.openCount;
    for (int i = 0; i < n; ++i) m_hand.board[i] = r.cards[i];
    m_hand.boardCount = n;
    journalHand("board", cardsText(m_hand.board, n));
    if (!m_parentLayer) return;
    if (r.round == 2)
        if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) seats->clearProcessStatus();
    CGameProcessManager::Process turn;
    turn.step = PROCESS_NEW_TURN;
    turn.arg = n;
    turn.bytes.assign(m_hand.board, m_hand.board + n);
    getProcessManager()->addProcess(turn);
}

void DravoGameLogic::runFunStatuses() {
    // Cleared before the switch is tested, so that with the feature off no status from an earlier
    // hand is left standing.
    for (int& s : m_funStatus) s = 0;
    if (m_processConfig.funStatusOn != 1) return;
    m_funRules.compute(m_gameEnd, m_chairUser, m_hand.inHand, getMaxPlayerNum(), m_hand.bigBlind, m_funStatus);
}

void DravoGameLogic::gamePlayEnd(const MSG_GameEnd& r) {
    // Kept whole because runFunStatuses further down computes from it, so this has to come first.
    m_gameEnd = r;
    m_gameStatus = kStatusEnded;
    m_myTurn = false;
    m_hand.ended = true;
    m_hand.actingChair = -1;
    // A task line lasts one hand.
    if (m_parentLayer)
        if (CGameSpeakerLayer* bar = m_parentLayer->getGameSpeakerLayer()) bar->clearTask();
    for (int c = 0; c < kTableChairCount; ++c) {
        m_hand.roundBet[c] = 0;
        // Players who sat out keep their stack; the message's value is taken only for chairs in
        // the hand.
        if (m_hand.inHand[c]) m_hand.stack[c] = r.chipsLeft[c];
    }
    const bool showdown = r.isShowdown();
    std::string detail = showdown ? "showdown;" : "no showdown;";
    for (int c = 0; c < getMaxPlayerNum() && c < kTableChairCount; ++c)
        if (m_hand.inHand[c])
            detail += " chair " + std::to_string(c) + " win " + std::to_string(r.win[c]) + " left " +
                      std::to_string(r.chipsLeft[c]) + (showdown ? " [" + cardsText(r.holeCards[c], 2) + "]" : "");
    journalHand("end", detail);
    runFunStatuses();
    if (!isMatch() && m_meInGame && isMeOnDesk()) {
        Settings* s = Settings::getInstance();
        // The server's amount may not fit on top of the day's sum: held at the ends.
        const long long day = static_cast<long long>(s->getSlotTipDayWinGold()) + r.win[getMyChairID()];
        // Example: a day's sum of 2147483600 and a win of 100 make 2147483700 in the wider type,
        // which is stored as 2147483647 instead of wrapping to a negative number.
        s->setSlotTipDayWinGold(static_cast<int>(std::clamp<long long>(day, INT_MIN, INT_MAX)));
        UserData::getInstance()->addUserGameCount(1);
    }
    if (!m_parentLayer) return;
    if (CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu()) {
        menu->hideAllMenu();
        menu->hideAllDJMenu();
    }
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage())
        if (CGamePlayerTimer* t = seats->getPlayerTimer()) t->hide();
    m_parentLayer->closeHandPrompts();
    m_parentLayer->closePropLayers();
    // The end is played from the queue, behind whatever is still waiting, such as the last cards:
    // first the result data, then the showdown or its absence, a bounty in a tournament, the
    // payout and the pause before the next hand.
    CGameProcessManager* q = getProcessManager();
    q->addProcess(PROCESS_END_DATA);
    if (showdown) {
        q->addProcess(PROCESS_SHOW_CARDS);
        q->addProcess(PROCESS_END_SHOWDOWN);
    } else {
        q->addProcess(PROCESS_END_NO_SHOWDOWN);
    }
    if (isMatch()) {
        // The bounty of the first chair that knocked a player out, after the winners are shown.
        for (int c = 0; c < kTableChairCount; ++c) {
            // A bounty of 0 means this chair knocked nobody out, and a chair without a view has no
            // place to show it. Either way the search moves on to the next chair.
            if (r.bounty[c] == 0 || getViewIdByChairId(c) < 0) continue;
            CGameProcessManager::Process kill;
            kill.step = PROCESS_MATCH_KILL;
            kill.arg = getViewIdByChairId(c);
            kill.values.push_back(r.bounty[c]);
            q->addProcess(kill);
            break;
        }
    }
    q->addProcess(PROCESS_PAYOUT);
    q->addProcess(PROCESS_NEXT_WAIT);
}

void DravoGameLogic::gamePlayMatchSort(const MSG_MatchSort& r) {
    m_matchSort = r;
    if (!isMatch()) return;
    // A knocked-out user stands up (chair 0 then): the end and the button read the chair kept.
    if (isMeOnDesk()) m_matchChair = getMyChairID();
    // Set but not cleared here: a later ranking without the mark does not take the end back. Only
    // beginVisit does.
    if (r.matchOver == 1) m_matchEnd = true;
    if (!m_parentLayer) return;
    if (m_matchChair >= 0)
        if (CGameDeskMenu* desk = m_parentLayer->getGameDeskMenu()) desk->displayMenuMatchSort(r.rank[m_matchChair]);
    if (!m_matchEnd || m_matchEndShown) return;
    CGameProcessManager* q = getProcessManager();
    // With steps still running, the end of the tournament waits behind them, so the last hand is
    // seen to its finish. Only the direct way claims the display here; the queued one leaves it
    // unclaimed.
    if (q->isIdle()) {
        if (takeMatchEndToShow()) m_parentLayer->displayMatchEnd();
    } else {
        q->addProcess(PROCESS_MATCH_END);
    }
}

// Hands out the right to show the end screen. The first call after the last ranking returns true
// and later ones false, until beginVisit starts a new tournament.
bool DravoGameLogic::takeMatchEndToShow() {
    if (!m_matchEnd || m_matchEndShown) return false;
    m_matchEndShown = true;
    return true;
}

void DravoGameLogic::gamePlayDJMsg(const MSG_UserUseDJAction& r) {
    if (!m_meInGame || !isMeOnDesk() || r.chair != getMyChairID()) return;
    m_djData.addDJUsedTime(r.propId);
    journalHand("prop shown", "prop " + std::to_string(r.propId) + " chair " + std::to_string(r.targetChair) +
                                  " index " + std::to_string(r.cardIndex) + " [" + cardsText(r.cards, 3) + "]");
    if (!m_parentLayer) return;
    CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage();
    CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu();
    switch (r.propId) {
        case DJ_CHANGE_CARD:
            if (r.cardIndex < kTableHoleCards) {
                if (CGamePlayerHandCard* h = seats ? seats->getHandCardByChairId(r.chair) : nullptr)
                    h->changeCard(r.cardIndex, r.cards[0]);
                m_hand.myCards[r.cardIndex] = r.cards[0];
            }
            if (menu && m_djData.isDJUsedTimeOut(DJ_CHANGE_CARD)) menu->hideDJMenu(DJ_CHANGE_CARD);
            break;
        case DJ_SEE_THROUGH:
            // The target byte indexes the seat marks: a chair off the table marks nothing.
            if (validChair(r.targetChair)) {
                m_djData.addDJTSChairTime(r.targetChair);
                if (r.cardIndex < kTableHoleCards)
                    if (CGamePlayerHandCard* h = seats ? seats->getHandCardByChairId(r.targetChair) : nullptr)
                        h->setTSCard(r.cardIndex, r.cards[0]);
            }
            // The button goes for either of two reasons: the allowance for this hand is used up,
            // or no player is left whose card could still be seen. The target was marked above so
            // that this test already counts it.
            if (menu && (m_djData.isDJUsedTimeOut(DJ_SEE_THROUGH) || !m_djData.isHaveTSPlayer()))
                menu->hideDJMenu(DJ_SEE_THROUGH);
            break;
        case DJ_DIVINATION:
            if (CGameDeskPoker* board = m_parentLayer->getGameDeskPoker()) board->useDJZBResult(r.cardIndex, r.cards);
            break;
        default:
            break;
    }
}

// Between hands: the record carries no blinds, so the table keeps its own.
void DravoGameLogic::gamePlaySceneFree(const MSG_GS_FREE&) { m_gameStatus = kStatusFree; }

void DravoGameLogic::gamePlaySceneGame(const MSG_GS_GAME& r) {
    // Joining a hand already running: shown as it stands, not played back.
    getProcessManager()->clear();
    m_gameStatus = kStatusPlaying;
    ++m_hand.handNumber;
    m_hand.ended = false;
    m_hand.dealerChair = validChair(r.dealerChair) ? r.dealerChair : -1;
    m_hand.smallBlind = r.smallBlind;
    m_hand.bigBlind = r.bigBlind;
    for (int c = 0; c < kTableChairCount; ++c) {
        const bool in = c < getMaxPlayerNum() && r.inHand[c] != 0;
        m_hand.inHand[c] = in;
        // A snapshot has no list of past actions, so a fold is read from the chair's last action.
        // Only chairs in the hand can be folded.
        m_hand.folded[c] = in && r.lastOp[c] == OP_GIVEUP;
        m_hand.roundBet[c] = in ? r.roundBets[c] : 0;
        m_hand.stack[c] = r.stacks[c];
    }
    m_hand.potCount = r.potCount;
    for (int i = 0; i < kTableMaxPots; ++i) m_hand.pots[i] = i < r.potCount ? r.pots[i] : 0;
    // The board field: the count of open cards, then the cards.
    const int n = std::min<int>(r.board[0], kTableBoardCards);
    // Places beyond the open cards are set to 0, as m_hand was not reset here and may hold the
    // board of an earlier hand.
    for (int i = 0; i < kTableBoardCards; ++i) m_hand.board[i] = i < n ? r.board[1 + i] : 0;
    m_hand.boardCount = n;
    m_hand.actingChair = validChair(r.actingChair) ? r.actingChair : -1;
    m_meInGame = isMeOnDesk() && m_hand.inHand[getMyChairID()] != 0;
    // A looker-on has no cards, and whatever the message holds in these two bytes is not taken
    // over.
    m_hand.myCards[0] = m_meInGame ? r.holeCards[0] : 0;
    m_hand.myCards[1] = m_meInGame ? r.holeCards[1] : 0;
    // Comes after pots and bets have both been filled in, since it adds them up.
    recomputePotTotal();
    journalJoin();
    if (!m_parentLayer) return;
    m_parentLayer->smallWaitingDismiss();
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) seats->gameSceneData(&r);
    if (CGameDeskPoker* board = m_parentLayer->getGameDeskPoker()) board->gameSceneData(r.board);
    if (CGamePlayChiziManage* pots = m_parentLayer->getGamePlayChizi()) pots->gameSceneData(&r);
    if (CGamePlayMenu* menu = m_parentLayer->getGamePlayMenu())
        if (CGamePlayMenuJiaZhu* jz = menu->getJZMenu()) jz->setMZGold(r.smallBlind, r.bigBlind);
    m_parentLayer->setBlindsText(r.smallBlind, r.bigBlind);
    if (!m_meInGame) m_parentLayer->displayWaitNextHand(true);
}

// A folded player waits for the hand: the time to offer the slot machine, each
// reminder once, as the slot button offers it.
void DravoGameLogic::remindSlot() {
    Settings* s = Settings::getInstance();
    // The choice rests on three figures: hands played, my gold and today's winnings. gamePlayStart
    // has already counted the hand being folded.
    const SlotTipRules::Counts now{m_handsPlayed, getMyGameInfo().gold, s->getSlotTipDayWinGold()};
    const SlotTipRules::Tip tip = SlotTipRules::pick(m_roomConfig, *s, now);
    if (tip == SlotTipRules::kNone) return;
    // Marked before the offer is made, and in the settings, so the same reminder is not picked
    // again.
    SlotTipRules::markShown(tip, *s);
    CGameTableLink::offerSlot();
}

// ---- other table events ---------------------------------------------------------

void DravoGameLogic::gameTrustMsg(const MSG_GameTrust& r) {
    // Handing the play over to the server is shown in tournaments only.
    if (!isMatch() || !m_parentLayer) return;
    if (r.userId == getMyUserId()) {
        if (r.trust) {
            m_parentLayer->displayGameTrust();
            m_lastPrompt = text("game_timeout_tip");
            m_parentLayer->displayDialog(m_lastPrompt, nullptr, true);
        } else {
            m_parentLayer->gameTrustDismiss();
        }
        return;
    }
    // For another player the mark goes to the seat, so a user without a chair is skipped. The
    // layer-wide display above is for me alone.
    const int chair = getChairIdByUserId(r.userId);
    if (chair < 0) return;
    if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage())
        if (CGamePlayer* p = seats->getPlayerByChairId(chair)) p->setGameTrust(r.trust != 0);
}

void DravoGameLogic::userCommonChatMsg(const MSG_GC_UserChat& r) {
    if (!m_parentLayer) return;
    // One number range serves two kinds of message: from 1 to kCount it is an emoji shown at the
    // seat, and anything else goes to the chat data as a common phrase.
    if (r.index >= 1 && r.index <= GamePlayerEmoj::kCount) {
        // My own emoji showed at my seat when I sent it.
        if (r.userId == getMyUserId()) return;
        const int chair = getChairIdByUserId(r.userId);
        if (chair < 0) return;
        if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage())
            seats->chatEmoj(getViewIdByChairId(chair), r.index);
        return;
    }
    m_chatData.setUserCommonChat(r);
}

void DravoGameLogic::userInputChatMsg(const MSG_GC_RoomSysInfo& r) { m_chatData.setUserInputChat(r); }

void DravoGameLogic::gameVoiceMsg(const MSG_GameVoice& r) { m_chatData.setVoiceChatMsg(r.text, r.userId); }

void DravoGameLogic::gameTaskMsg(const MSG_GameTask& r) {
    if (r.userId != getMyUserId() || !m_parentLayer) return;
    if (CGameSpeakerLayer* bar = m_parentLayer->getGameSpeakerLayer()) bar->setGameTaskInfo(r.text.c_str(), r.count);
}

void DravoGameLogic::gameTaskFinishMsg(const MSG_GameTaskFinish&) {}

void DravoGameLogic::quickBuyGoldSuc(const MSG_QuickBuyGoldSuc& r) {
    const MSG_MyGameInfo& mine = getMyGameInfo();
    // The balance in the text is the one last stored by userGoldChange; this message itself does
    // not change it. The values fill the text in the order amount, gems, gold.
    m_lastPrompt = TableText::fillNumbers(text("shop_buy_succ_1"), {r.value, mine.gems, mine.gold});
    if (!m_parentLayer) return;
    m_parentLayer->displayDialog(m_lastPrompt, nullptr, true);
    m_parentLayer->updateShopLayerInfo(mine.gold, mine.gems);
}

void DravoGameLogic::quickBuyGoldFail(const MSG_QuickBuyGoldFail& r) {
    m_lastPrompt = text(r.reason == 2 ? "shop_buy_fail_tip_pay" : "shop_buy_fail");
    if (m_parentLayer) m_parentLayer->displayDialog(m_lastPrompt, nullptr, true);
}

void DravoGameLogic::userSitWaiting() {
    if (isMeOnDesk()) return;
    if (GameDeskSitDown* sit = m_parentLayer ? m_parentLayer->getGameDeskSitDown() : nullptr)
        sit->setStatus(SIT_WAITING);
    if (m_parentLayer) m_parentLayer->displayWaitingSit();
}

void DravoGameLogic::changeDeskSucess() {
    // The old table is wiped as soon as the change is granted. Users and hand of the new one
    // follow by their own messages, and changeDeskFinish closes the sequence.
    clearDeskData();
    // A tournament's new table (play again) is a new tournament: its banner, its own end.
    if (GameData::getInstance()->getEnterGameType() == 1) beginVisit();
    Audio::getInstance()->playEffect("game_change_desk.ogg");
}

void DravoGameLogic::changeDeskFinish() {
    if (!m_parentLayer) return;
    m_parentLayer->loadingDismiss();
    if (m_gameStatus == kStatusPlaying && !m_meInGame) {
        m_parentLayer->displayWaitNextHand(true);
        return;
    }
    // The new table of the same room: its blinds.
    if (NormalRoomInfo* room = GameData::getInstance()->getNormalRoomInfoByGameId(m_curRoomGameId))
        m_parentLayer->setBlindsText(room->getXm(), room->getDm());
}

void DravoGameLogic::changeDeskFaild() {
    if (m_parentLayer) m_parentLayer->loadingDismiss();
}

void DravoGameLogic::userLookOnMsg(const MSG_UserLookOn& r) {
    // Stored before the test, so the number waiting is known even when no button shows it.
    m_lookOnWaiting = r.waiting;
    // After a sit-down at a full table: the looker is on the waiting list.
    if (isMeOnDesk() || !m_parentLayer) return;
    if (GameDeskSitDown* sit = m_parentLayer->getGameDeskSitDown()) {
        sit->setStatus(SIT_WAITING);
        sit->setWaitPlayer(r.waiting);
    }
}

// A local player without a seat looks on: the sit-down button; a seat takes it away.
void DravoGameLogic::refreshSitDown() {
    GameDeskSitDown* sit = m_parentLayer ? m_parentLayer->getGameDeskSitDown() : nullptr;
    if (!sit) return;
    // No button for someone seated, in a tournament, where seats are not chosen this way, or
    // during the new-player lesson. The status goes back to SIT_NONE, so the next time starts from
    // the beginning.
    if (isMeOnDesk() || isMatch() || GameData::getInstance()->getNewHandTeach()) {
        sit->clear();
        sit->setStatus(SIT_NONE);
        return;
    }
    // Only an unset status becomes SIT_LOOKING. A player on the waiting list keeps SIT_WAITING
    // through a refresh and does not lose the display of the queue.
    if (sit->getStatus() == SIT_NONE) sit->setStatus(SIT_LOOKING);
    sit->displayMenu();
}

void DravoGameLogic::userPresent(const MSG_UserPresent& r) {
    // My friend request is remembered for this table: the card then offers none.
    if (r.kind == 1 && r.senderId == getMyUserId() && !isUserFriend(r.receiverId))
        m_friendRequests.push_back(r.receiverId);
    const int from = getViewIdByUserId(r.senderId), to = getViewIdByUserId(r.receiverId);
    // The animation needs a seat at both ends. The friend request above is remembered regardless,
    // as that does not depend on where anyone sits.
    if (from < 0 || to < 0 || !m_parentLayer) return;
    if (CGamePresentSend* send = m_parentLayer->getPresentSend()) send->sendPresentStart(from, to, r.giftIndex, r.kind);
}

void DravoGameLogic::userCupMsg(const GameCupData& r) {
    if (r.userId != getMyUserId()) return;
    m_cup = r;
    // The record is kept either way, but only an id from 1 to 27 is marked for display; 0 or 28
    // clears the mark left by an earlier cup.
    m_cupToShow = r.cupId >= 1 && r.cupId <= 27;
    if (m_cupToShow && m_parentLayer) m_parentLayer->setCupNew(true);
}

void DravoGameLogic::gameLotteryMsg(const MSG_UserCKBXData& r) {
    m_lotteryData.lotteryMsg(r);
    if (!m_parentLayer) return;
    CGameDeskMenu* menu = m_parentLayer->getGameDeskMenu();
    const int left = CGameLotteryData::remaining(r.current, r.total);
    if (menu) menu->setCKNums(left);
    if (GameLotteryLayer* popup = m_parentLayer->getLotteryLayer())
        popup->changeChooseMode(r.chooseStatus, r.current, left);
    // The red point lights when the progress reaches its goal, for example 3 of 3. It is not
    // switched off here but in gameLotteryReceiveMsg, once the draw has been made.
    if (menu && r.current == r.total) menu->setCKredPoint(true);
}

void DravoGameLogic::gameLotteryReceiveMsg(const MSG_GF_RtnUserGetBXData& r) {
    // The result is stored first, since the pop-up takes no argument and has to find it in the
    // data.
    m_lotteryData.receiveMsg(r);
    if (!m_parentLayer) return;
    if (GameLotteryLayer* popup = m_parentLayer->getLotteryLayer()) popup->chooseCardResult();
    if (CGameDeskMenu* menu = m_parentLayer->getGameDeskMenu()) menu->setCKredPoint(false);
}

// No text of its own: the room stays as it is.
void DravoGameLogic::goldTooMuchTip() {}

void DravoGameLogic::bankruptMsg(const GameBankruptData& r) {
    if (r.userId != getMyUserId()) return;
    m_bankrupt = r;
    // Set even without a layer, so the notice is not lost if it comes before the table is shown.
    m_bankruptFlag = true;
    if (m_parentLayer) m_parentLayer->displayBankrupt();
    // The first three notices are also announced on the loudspeaker by the lobby server.
    if (r.noticeCount >= 1 && r.noticeCount <= 3)
        MsgControl::getInstance()->noticeServerSendsLoudSpeakers(kBankruptSpeakerWhere, r.noticeCount);
}

// The list arrives in parts like the prop settings: emptied here, filled by any number of data
// messages, and shown by inviteFriendListEnd only when it is complete.
void DravoGameLogic::inviteFriendListStart() { m_inviteFriends.clear(); }

void DravoGameLogic::inviteFriendListData(const MSG_InviteFriendList& r) {
    for (const MSG_SendFriendList& f : r.friends) m_inviteFriends.addInviteFriendItem(f);
}

void DravoGameLogic::inviteFriendListEnd() {
    if (!m_parentLayer) return;
    // The pop-up may have been closed while the list was loading; the friends then simply stay
    // stored.
    if (GameInviteFriendLayer* popup = m_parentLayer->getInviteFriendLayer()) popup->refreashFriendView(true);
}

// Result 5: the friend is not at a table; the lobby server passes the invitation on.
void DravoGameLogic::inviteFriendResult(const MSG_InviteFriendResult& r) {
    if (r.result == 5) MsgControl::getInstance()->inviteLobbyReq(r.value0, r.value4);
}

void DravoGameLogic::inviteMEMsg(const GameInviteMeData& r) {
    m_inviteMe = r;
    // The invitation is stored whoever it names, but the tip appears only if it is meant for me.
    if (r.invitedId == getMyUserId() && m_parentLayer) m_parentLayer->displayInviteMeTip();
}

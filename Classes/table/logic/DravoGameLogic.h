#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/chat/CGameTalkChatData.h"
#include "features/invite/GameInviteFriendData.h"
#include "features/lottery/CGameLotteryData.h"
#include "features/props/GameDJData.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "table/logic/GameProcessStatus.h"
#include "table/seats/GameSeatViews.h"
#include "table/wire/GameBankruptData.h"
#include "table/wire/GameCupData.h"
#include "table/wire/GameGiftConfig.h"
#include "table/wire/GameInviteMeData.h"
#include "table/wire/GameProcessConfig.h"
#include "table/wire/GameRoomOtherConfig.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_MatchSort.h"
#include "table/wire/MSG_MyGameInfo.h"
#include "table/wire/MSG_UserStartOP.h"
#include "table/wire/TableConst.h"
#include "table/wire/TableRequest.h"
#include "table/wire/UserInOtherGameInfo.h"

class CGameProcessManager;
class DravoGameLayer;
class DravoGameMsg;
struct MSG_ChangeRoomResult;
struct MSG_ConnectError;
struct MSG_DJConfigData;
struct MSG_DJFail;
struct MSG_DJList;
struct MSG_DJResult;
struct MSG_DeskInfo;
struct MSG_GC_RoomSysInfo;
struct MSG_GC_UserBaseInfo;
struct MSG_GC_UserChat;
struct MSG_GF_RtnUserGetBXData;
struct MSG_GS_FREE;
struct MSG_GS_GAME;
struct MSG_GameAllUserJetton;
struct MSG_GameJetton;
struct MSG_GameStart;
struct MSG_GameTask;
struct MSG_GameTaskFinish;
struct MSG_GameTrust;
struct MSG_GameTurnEnd;
struct MSG_GameVoice;
struct MSG_InviteFriendList;
struct MSG_InviteFriendResult;
struct MSG_LoginFail;
struct MSG_LoginFinished;
struct MSG_LoginOtherPlace;
struct MSG_NewTurnStart;
struct MSG_QuickBuyGoldFail;
struct MSG_QuickBuyGoldSuc;
struct MSG_RoomOnlineList;
struct MSG_SitFail;
struct MSG_UserCKBXData;
struct MSG_UserGoldChange;
struct MSG_UserGoldPresent;
struct MSG_UserLookOn;
struct MSG_UserOPResult;
struct MSG_UserPresent;
struct MSG_UserStatusChange;
struct MSG_UserUseDJAction;

// The table session: the seat model, the records last received and the hand
// in progress. Every reply of the table server reaches one handler here (from
// DravoGameMsg::msgReceiver, already size-checked and read); the handler
// updates the model and drives the components under the table layer, which
// it finds by their fixed tags. Main thread only.
class DravoGameLogic {
public:
    enum GameStatus { kStatusFree = 0, kStatusPlaying = 1, kStatusEnded = 2 };

    // One user known at the table (seated or looking on).
    struct PlayerInfo {
        int32_t userId = 0;
        std::string name;
        uint8_t gender = 0;
        int32_t vipLevel = 0;
        int32_t sysFaceId = 0;
        int32_t keptValue = 0;
        int32_t chair = -1;
        int32_t status = 0;
    };

    // What a running hand looks like from the replies (for the auto-player,
    // the journal and the tests).
    struct HandState {
        int handNumber = 0;
        int dealerChair = -1;
        int32_t smallBlind = 0;
        int32_t bigBlind = 0;
        uint8_t inHand[kTableChairCount] = {};
        uint8_t folded[kTableChairCount] = {};
        int32_t roundBet[kTableChairCount] = {};
        int32_t stack[kTableChairCount] = {};
        int32_t pots[kTableMaxPots] = {};
        int potCount = 0;
        int64_t potTotal = 0;  // every chip committed to the hand so far (server amounts may add past int32)
        uint8_t board[kTableBoardCards] = {};
        int boardCount = 0;
        uint8_t myCards[kTableHoleCards] = {};
        int actingChair = -1;
        bool ended = false;
    };

    static DravoGameLogic* getInstance();
    // Null while none exists.
    static DravoGameLogic* peekInstance();
    static void desInstance();

    // The table layer; replies are ignored while there is none.
    DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    DravoGameMsg* getGameMsg();
    CGameProcessManager* getProcessManager();

    int getGameStatus() const { return m_gameStatus; }
    void setGameStatus(int status) { m_gameStatus = status; }
    bool isMeInGame() const { return m_meInGame; }
    void setMeInGame(bool in) { m_meInGame = in; }
    bool isMeOnDesk() const { return m_seats.isMeSeated(); }
    int getMyChairID() const { return m_seats.getMyChairID(); }
    int getMaxPlayerNum() const { return m_seats.getMaxPlayerNum(); }
    int getViewIdByChairId(int chair) const { return m_seats.getViewIdByChairId(chair); }
    int getChairIdByUserId(int32_t userId) const;
    int getViewIdByUserId(int32_t userId) const;
    int32_t getUserIdByViewId(int view) const;
    bool isUserOnDesk(int32_t userId) const { return getChairIdByUserId(userId) >= 0; }
    bool isViewIDOnDesk(int view) const { return getUserIdByViewId(view) != 0; }
    const PlayerInfo* getDeskUserInfo(int32_t userId) const;
    int32_t getMyUserId() const;
    // A new table visit: its hands count from the first again and no
    // tournament ranking has come yet.
    void beginVisit();
    bool getFirstLogin() const { return m_firstLogin; }
    void setFirstLogin(bool v) { m_firstLogin = v; }
    int getHandsPlayed() const { return m_handsPlayed; }
    int getCurRoomGameId() const { return m_curRoomGameId; }
    bool isMatch() const;
    bool isUserFriend(int32_t userId) const;
    // The lobby's profile of a player at the table (the player card reads it).
    void userInfoRspGetJson(const cJSON* root) { m_userInfo.decode(root); }
    const GetUserInfoRsp& getUserInfoRsp() const { return m_userInfo; }
    static int getRand(int n);

    GameSeatViews& getSeatViews() { return m_seats; }
    GameDJData* getGameDJData() { return &m_djData; }
    CGameTalkChatData* getGameChatData() { return &m_chatData; }
    CGameLotteryData* getGameLotteryData() { return &m_lotteryData; }
    GameInviteFriendData* getGameInviteFriendData() { return &m_inviteFriends; }
    GameRoomOtherConfig* getGameRoomOtherConfig() { return &m_roomConfig; }
    // Whether 3007 has arrived (the record is all zero before).
    bool hasGameRoomOtherConfig() const { return m_hasRoomConfig; }
    MSG_MyGameInfo& getMyGameInfo();
    const GameProcessConfig& getGameProcessConfig() const { return m_processConfig; }
    const GameGiftConfig& getGameGiftConfig() const { return m_giftConfig; }
    const GameBankruptData& getBankruptData() const { return m_bankrupt; }
    bool isBankrupt() const { return m_bankruptFlag; }
    const GameCupData& getCupData() const { return m_cup; }
    // The last good cup list of the lobby ("getCupInfoRsp"); null before one came.
    const GetCupInfoRsp* getCupInfoRsp() const { return m_cupInfo.get(); }
    void setCupInfoRsp(std::unique_ptr<GetCupInfoRsp> reply) { m_cupInfo = std::move(reply); }
    // True once after a cup was won (5000): the hand's end shows it.
    bool takeCupToShow() {
        const bool show = m_cupToShow;
        m_cupToShow = false;
        return show;
    }
    const GameInviteMeData& getGameInviteMeData() const { return m_inviteMe; }
    const UserInOtherGameInfo& getUserInOtherGameInfo() const { return m_otherGame; }
    const MSG_MatchSort& getMatchSortData() const { return m_matchSort; }
    // The user's chair in this tournament visit, kept once the user stands up (-1: never seated).
    int getMatchChair() const { return m_matchChair; }
    bool isMatchEnd() const { return m_matchEnd; }
    // True once per visit: the end is over and not shown yet.
    bool takeMatchEndToShow();
    const MSG_GameEnd& getGameEndData() const { return m_gameEnd; }
    const HandState& getHand() const { return m_hand; }
    const MSG_UserStartOP& getLastTurn() const { return m_lastTurn; }
    // The local player is to act now (a turn started for the local chair and
    // no action went out yet).
    bool isMyTurn() const { return m_myTurn; }
    const int* getFunStatuses() const { return m_funStatus; }

    // Through the table messenger; invalid requests are dropped. The last
    // kSentKept valid ones are also kept in a list (tests), so a long session
    // does not grow it for ever.
    static constexpr size_t kSentKept = 512;
    void sendRequest(const TableRequest& request);
    const std::vector<TableRequest>& getSentRequests() const { return m_sent; }
    void clearSentRequests() { m_sent.clear(); }

    // Notice 101: the game connection is ready.
    void loginGame();
    // Forgets the table session (before a new table, or on leaving).
    void clearDeskData();
    void clearGameData();

    // ---- reply handlers ---------------------------------------------------
    void receiveHeart();
    void connectError(const MSG_ConnectError& r);
    void gameRoomInfoStart() {}
    void gameRoomInfo() {}
    void gameRoomInfoEnd() {}
    void gameRoomOnlineUpdate(const MSG_RoomOnlineList& r);
    void changeRoomResult(const MSG_ChangeRoomResult& r);
    void loginOtherPlace(const MSG_LoginOtherPlace& r);
    void userInOtherGame(const UserInOtherGameInfo& r);
    void loginSuccess(const MSG_MyGameInfo& r);
    void loginFaild(const MSG_LoginFail& r);
    // The game connection closed between the login and its end: the loading
    // overlay closes and the failure dialog ("game_network_fail_tip") opens.
    void gameConnectionClosed();
    void loginFinished(const MSG_LoginFinished& r);
    void roomConfig(const GameRoomOtherConfig& r);
    void gameProcessConfig(const GameProcessConfig& r);
    void gameGiftConfig(const GameGiftConfig& r);
    void gameDJConfigStart();
    void gameDJConfigData(const MSG_DJConfigData& r);
    void gameDJConfigEnd();
    void userSitFaild(const MSG_SitFail& r);
    void userEnterDesk(const MSG_GC_UserBaseInfo& r);
    void userStatusChange(const MSG_UserStatusChange& r);
    void userGoldChange(const MSG_UserGoldChange& r);
    void userGoldNotEnough() {}
    void userGoldPresent(const MSG_UserGoldPresent& r);
    void gameDeskInfoMsg(const MSG_DeskInfo& r);
    void gamePlayUserChip(const MSG_GameJetton& r);
    void gamePlayAllUserChip(const MSG_GameAllUserJetton& r);
    void gamePlayStart(const MSG_GameStart& r);
    void gamePlayUserStartOp(const MSG_UserStartOP& r);
    void gamePlayUserOpResult(const MSG_UserOPResult& r);
    void gamePlayTurnEnd(const MSG_GameTurnEnd& r);
    void gamePlayNewTurn(const MSG_NewTurnStart& r);
    void gamePlayEnd(const MSG_GameEnd& r);
    void gamePlayMatchSort(const MSG_MatchSort& r);
    void gamePlayDJMsg(const MSG_UserUseDJAction& r);
    void gamePlaySceneFree(const MSG_GS_FREE& r);
    void gamePlaySceneGame(const MSG_GS_GAME& r);
    void gameTrustMsg(const MSG_GameTrust& r);
    void userCommonChatMsg(const MSG_GC_UserChat& r);
    void gameDJList(const MSG_DJList& r);
    void gameDJFail(const MSG_DJFail& r);
    void gameDJResult(const MSG_DJResult& r);
    void userInputChatMsg(const MSG_GC_RoomSysInfo& r);
    void gameVoiceMsg(const MSG_GameVoice& r);
    void gameTaskMsg(const MSG_GameTask& r);
    void gameTaskFinishMsg(const MSG_GameTaskFinish& r);
    void quickBuyGoldSuc(const MSG_QuickBuyGoldSuc& r);
    void quickBuyGoldFail(const MSG_QuickBuyGoldFail& r);
    void userSitWaiting();
    void changeDeskSucess();
    void changeDeskFinish();
    void changeDeskFaild();
    void userLookOnMsg(const MSG_UserLookOn& r);
    void userPresent(const MSG_UserPresent& r);
    void userCupMsg(const GameCupData& r);
    void gameLotteryMsg(const MSG_UserCKBXData& r);
    void gameLotteryReceiveMsg(const MSG_GF_RtnUserGetBXData& r);
    void goldTooMuchTip();
    void bankruptMsg(const GameBankruptData& r);
    void inviteFriendListStart();
    void inviteFriendListData(const MSG_InviteFriendList& r);
    void inviteFriendListEnd();
    void inviteFriendResult(const MSG_InviteFriendResult& r);
    void inviteMEMsg(const GameInviteMeData& r);

    // Texts the handlers showed last (tests).
    const std::string& getLastPrompt() const { return m_lastPrompt; }

    ~DravoGameLogic();

private:
    DravoGameLogic();
    DravoGameLogic(const DravoGameLogic&) = delete;
    DravoGameLogic& operator=(const DravoGameLogic&) = delete;

    bool validChair(int chair) const { return chair >= 0 && chair < getMaxPlayerNum() && chair < kTableChairCount; }
    void seatUser(const PlayerInfo& info);
    void unseatChair(int chair);
    void refreshViews();
    void showFailDialog(const std::string& text, int display);
    void toast(const std::string& text, float size);
    std::string text(const char* key) const;
    void recomputePotTotal();
    void journalHand(const char* event, const std::string& detail);
    void runFunStatuses();
    void remindSlot();
    void refreshSitDown();
    void journalJoin();

    DravoGameLayer* m_parentLayer = nullptr;
    DravoGameMsg* m_gameMsg = nullptr;
    CGameProcessManager* m_runnerOn = nullptr;
    int m_gameStatus = kStatusFree;
    bool m_meInGame = false;
    bool m_firstLogin = true;
    bool m_followFriendLogin = false;
    int m_handsPlayed = 0;
    int m_curRoomGameId = 0;
    GameSeatViews m_seats;
    int32_t m_chairUser[kTableChairCount] = {};
    std::map<int32_t, PlayerInfo> m_users;  // seated and looking on
    std::vector<int32_t> m_friendRequests;
    GetUserInfoRsp m_userInfo;
    GameDJData m_djData;
    CGameTalkChatData m_chatData{this};
    CGameLotteryData m_lotteryData;
    GameInviteFriendData m_inviteFriends;
    GameRoomOtherConfig m_roomConfig;
    bool m_hasRoomConfig = false;
    GameProcessConfig m_processConfig;
    GameGiftConfig m_giftConfig;
    GameBankruptData m_bankrupt;
    bool m_bankruptFlag = false;
    GameCupData m_cup;
    std::unique_ptr<GetCupInfoRsp> m_cupInfo;
    bool m_cupToShow = false;
    GameInviteMeData m_inviteMe;
    UserInOtherGameInfo m_otherGame;
    MSG_MatchSort m_matchSort;
    int m_matchChair = -1;
    bool m_matchEnd = false;
    bool m_matchEndShown = false;
    MSG_GameEnd m_gameEnd;
    HandState m_hand;
    MSG_UserStartOP m_lastTurn;
    bool m_myTurn = false;
    GameProcessStatus m_funRules;
    int m_funStatus[kTableChairCount] = {};
    int m_lookOnWaiting = 0;
    std::string m_lastPrompt;
    std::vector<TableRequest> m_sent;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hall/logic/WrcConst.h"
#include "hall/wire/WrcBankruptData.h"
#include "hall/wire/WrcGameConfig.h"
#include "hall/wire/WrcInviteMeData.h"
#include "hall/wire/WrcLoginConfig.h"
#include "hall/wire/WrcMyGameInfo.h"
#include "hall/wire/WrcOtherGameInfo.h"
#include "hall/wire/WrcRoundData.h"
#include "hall/wire/WrcRoundResult.h"
#include "table/wire/TableRequest.h"

class WrcChatDataMgr;
class WrcDeskInfo;
class WrcGameLayer;
class WrcGameMsg;
class WrcHistoryData;
class WrcUserListData;
struct MSG_ConnectError;
struct MSG_LoginFail;
struct MSG_LoginOtherPlace;
struct MSG_QuickBuyGoldFail;
struct MSG_QuickBuyGoldSuc;
struct MSG_UserGoldPresent;
struct MSG_WC_UserXZResult;
struct MSG_WRJH_History;
struct MSG_WRJH_HongBao;
struct MSG_WRJH_HongBaoFail;
struct MSG_WRJH_OnlineNum;
struct MSG_WRJH_RtnRoomSysInfo;
struct MSG_WRJH_RtnUserChat;
struct MSG_WRJH_TSXZDataMsg;
struct MSG_WRJH_UserList;
struct MSG_WRJH_VoiceChat;
struct WrcLoginFinished;
struct WrcUserGoldGem;

// The betting hall's session: a process-wide singleton holding the round
// state, the last record of each kind the hall server sent, the user's bets
// of the running round, and one handler per hall reply (called by the
// messenger, already size-checked and read). The hall layer destroys it when
// it goes, so every visit starts with a fresh session. Main thread only.
class WrcGameLogic {
public:
    static WrcGameLogic* getInstance();
    // Null while none exists.
    static WrcGameLogic* peekInstance();
    static void desInstance();

    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    WrcGameStatus getWrcStatus() const { return m_wrcStatus; }
    void setWrcStatus(WrcGameStatus status) { m_wrcStatus = status; }
    bool getLoginFinished() const { return m_loginFinished; }
    void setLoginFinished(bool v) { m_loginFinished = v; }
    bool getBankruptcy() const { return m_bankruptcy; }
    void setBankruptcy(bool v) { m_bankruptcy = v; }
    int getPushSpaceTime() const { return m_pushSpaceTime; }
    void setPushSpaceTime(int v) { m_pushSpaceTime = v; }
    int getMyWinGoldTmp() const { return m_myWinGoldTmp; }
    void setMyWinGoldTmp(int v) { m_myWinGoldTmp = v; }
    bool getMyXZOver() const { return m_myXZOver; }
    void setMyXZOver(bool v) { m_myXZOver = v; }
    WrcChatDataMgr* getWrcChatDataPtr() const { return m_chat; }
    void setWrcChatDataPtr(WrcChatDataMgr* chat) { m_chat = chat; }

    WrcGameMsg* getGameMsg() const { return m_gameMsg; }
    WrcHistoryData* getGameHistoryData() const { return m_history; }
    WrcUserListData* getUserListData() const { return m_userList; }
    const WrcOtherGameInfo& getUserInOtherGameInfo() const { return m_otherGame; }
    WrcMyGameInfo& getMyGameInfo() { return m_myInfo; }
    const WrcLoginConfig& getLoginConfig() const { return m_loginConfig; }
    // Whether 304 has arrived (the record is all zero before).
    bool hasLoginConfig() const { return m_hasLoginConfig; }
    const WrcBankruptData& getBankruptData() const { return m_bankrupt; }
    const WrcInviteMeData& getGameInviteMeData() const { return m_inviteMe; }
    const WrcGameConfig& getGameConfig() const { return m_gameConfig; }
    const WrcRoundData& getGameStartData() const { return m_startData; }
    const WrcRoundData& getGameEndData() const { return m_endData; }
    const WrcRoundResult& getGameResultData() const { return m_result; }

    // Bets per area 0..6; other areas read 0 and are not written.
    void setMyXZGoldTmp(int area, int32_t value);
    int32_t getMyXZGoldTmp(int area) const;
    int64_t getMyXZGoldTmpTotal() const;
    void clearMyXZGoldTmp();
    void setMyXZGoldConfirm(int area, int32_t value);
    int32_t getMyXZGoldConfirm(int area) const;
    void clearMyXZGoldConfirm();
    void setMyXZGoldBefore(int area, int32_t value);
    int32_t getMyXZGoldBefore(int area) const;
    int64_t getMyXZGoldBeforeTotal() const;
    void clearMyXZGoldBefore();
    void addMyXZGoldBeforeToTmp();
    // My gold minus the unconfirmed bets.
    int64_t getMyCanUseGold() const;
    bool isCanXZ() const;
    // Sends 420 once per round, only with an unconfirmed bet above 0.
    void myXZConfirm();
    void refreashMyGold();
    // The desk shows my gold less the unconfirmed bets and the win not yet collected, and my gems.
    void showDeskGold();
    void changePushSpaceTime(int seconds);
    void clearGameData();
    static int getRand(int n);
    // The connection's ready notice: the hall login, only with a hall screen.
    void loginGame();
    // The ready notices this session took.
    int getLoginCount() const { return m_logins; }

    // Through the messenger; invalid requests are dropped. The last kSentKept
    // are also kept (tests).
    static constexpr size_t kSentKept = 512;
    void sendRequest(const TableRequest& request);
    const std::vector<TableRequest>& getSentRequests() const { return m_sent; }
    void clearSentRequests() { m_sent.clear(); }

    // What the desk shows as my gold (the desk itself comes with the hall's
    // screens), the round count and the texts the handlers showed last.
    int64_t getDeskGold() const { return m_deskGold; }
    int getRoundNumber() const { return m_round; }
    int getRoundsSettled() const { return m_settled; }
    const std::string& getLastPrompt() const { return m_lastPrompt; }

    // ---- reply handlers ---------------------------------------------------
    void receiveHeart();
    void connectError(const MSG_ConnectError& r);
    // The game connection closed between the hall login and its end: the
    // loading overlay closes and the failure dialog ("game_network_fail_tip") opens.
    void gameConnectionClosed();
    void loginOtherPlace(const MSG_LoginOtherPlace& r);
    void userInOtherGame(const WrcOtherGameInfo& r);
    void loginFaild(const MSG_LoginFail& r);
    void loginSuccess(const WrcMyGameInfo& r);
    void loginConfig(const WrcLoginConfig& r);
    void loginFinished(const WrcLoginFinished& r);
    void userGoldGemChange(const WrcUserGoldGem& r);
    void userLeft() {}
    void userCommonChatMsg(const MSG_WRJH_RtnUserChat& r);
    void userInputChatMsg(const MSG_WRJH_RtnRoomSysInfo& r);
    void gameVoiceMsg(const MSG_WRJH_VoiceChat& r);
    void quickBuyGoldSuc(const MSG_QuickBuyGoldSuc& r);
    void quickBuyGoldFail(const MSG_QuickBuyGoldFail& r);
    void bankruptMsg(const WrcBankruptData& r);
    void bankruptPresent(const MSG_UserGoldPresent& r);
    void updateOnlinePeople(const MSG_WRJH_OnlineNum& r);
    void hongBaoMsg(const MSG_WRJH_HongBao& r);
    void hongBaoFailMsg(const MSG_WRJH_HongBaoFail& r);
    void userListStart();
    void userListData(const MSG_WRJH_UserList& r);
    void userListEnd();
    void inviteMEMsg(const WrcInviteMeData& r);
    void gameConfigMsg(const WrcGameConfig& r);
    void gameDataMsg(const WrcRoundData& r);
    void gameXZPushMsg(const MSG_WRJH_TSXZDataMsg& r);
    void gameXZPauseMsg() {}
    void gameResultMsg(const WrcRoundResult& r);
    void gameHistoryMsg(const MSG_WRJH_History& r);
    void userXZResultMsg(const MSG_WC_UserXZResult& r);

    // The round starts that a late join shows at once (clock, length).
    static bool isFreshRound(int clock, int length) { return length - clock <= 4; }
    static constexpr int kBankruptSpeakerWhere = 101;

private:
    WrcGameLogic();
    ~WrcGameLogic();
    WrcGameLogic(const WrcGameLogic&) = delete;
    WrcGameLogic& operator=(const WrcGameLogic&) = delete;

    static bool validArea(int area) { return area >= 0 && area < kWrcAreaCount; }
    bool isMe(int32_t userId) const { return userId == m_myInfo.userId; }
    std::string text(const char* key) const;
    void toast(const std::string& t, float size);
    void showDialog(const std::string& t);
    void showGameCloseDialog(const std::string& t);
    void showLoginFaildDialog(const std::string& t);
    WrcDeskInfo* deskInfo() const;
    // The chip choice and the bet buttons on or off.
    void setBetting(bool open);
    void stopHeart();
    void journalRound(const char* event, const std::string& detail);

    WrcGameLayer* m_parentLayer = nullptr;
    WrcGameStatus m_wrcStatus = WRC_STATUS_NONE;
    bool m_loginFinished = false;
    bool m_bankruptcy = false;
    int m_pushSpaceTime = 1;
    int m_myWinGoldTmp = 0;
    bool m_myXZOver = false;
    WrcChatDataMgr* m_chat = nullptr;
    WrcUserListData* m_userList = nullptr;
    WrcGameMsg* m_gameMsg = nullptr;
    WrcHistoryData* m_history = nullptr;
    WrcOtherGameInfo m_otherGame;
    WrcMyGameInfo m_myInfo;
    WrcLoginConfig m_loginConfig;
    bool m_hasLoginConfig = false;
    WrcBankruptData m_bankrupt;
    WrcInviteMeData m_inviteMe;
    WrcGameConfig m_gameConfig;
    WrcRoundData m_startData;
    WrcRoundData m_endData;
    WrcRoundResult m_result;
    int32_t m_myXZGoldTmp[kWrcAreaCount] = {};
    int32_t m_myXZGoldConfirm[kWrcAreaCount] = {};
    int32_t m_myXZGoldBefore[kWrcAreaCount] = {};

    int64_t m_deskGold = 0;
    int m_round = 0;
    int m_logins = 0;
    int m_settled = 0;
    std::string m_lastPrompt;
    std::vector<TableRequest> m_sent;
};

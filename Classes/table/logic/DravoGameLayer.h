#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/pay/PayPopupOwner.h"
#include "lm/Layer.h"
#include "table/logic/CGamePlayExchangeData.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/GamePopupSlot.h"

class CGameDeskInfo;
class CGameDeskMenu;
class CGameDeskPoker;
class CGameSpeakerLayer;
class CGameHeart;
class CGamePlayChiziManage;
class CGamePlayEnd;
class CGamePlayMenu;
class CGamePlaySendCard;
class CGamePlayerGiftMenu;
class CGamePlayerManage;
class CGamePresentSend;
class GameDeskGirlChat;
class GameDeskSitDown;
class GameDialog;
class GameInviteFriendLayer;
class GameLotteryLayer;
// The table scene layer: owns the table's components under fixed tags and
// z-orders, the one table dialog, the loading overlay and the stack of open
// pop-ups; runs the phase queue's steps on the components; leaves the table.
class DravoSlotData;

class DravoGameLayer : public lm::Layer, public PayPopupOwner {
public:
    // Component tags (z-orders in the source).
    static constexpr int kTagDeskInfo = 3;
    static constexpr int kTagDeskMenu = 4;
    static constexpr int kTagSitDown = 5;
    static constexpr int kTagHeart = 7;
    static constexpr int kTagSpeaker = 8;
    static constexpr int kTagDeskPoker = 20;
    static constexpr int kTagPlayerManage = 21;
    static constexpr int kTagSendCard = 25;
    static constexpr int kTagPlayMenu = 28;
    static constexpr int kTagChizi = 30;
    // The action menu lies over the seats and under the pots, the dealer's
    // bubble and the showdown.
    static constexpr int kZPlayMenu = 15;
    static constexpr int kZChizi = 20;
    static constexpr int kTagGirlChat = 38;
    static constexpr int kTagPlayEnd = 40;
    // The small waiting animation of a table between hands.
    static constexpr int kTagSmallWaiting = 44;
    static constexpr int kZSmallWaiting = 3;
    // The pay entry counted when the gem dialog opens the lobby shop.
    static constexpr int kPayEntryGemShop = 2;
    static constexpr int kTagCupAward = 45;
    static constexpr int kTagTrust = 140;
    static constexpr int kTagBankrupt = 138;
    static constexpr int kZBankrupt = 145;
    static constexpr int kTagLoading = 150;
    static constexpr int kTagDialog = 500;
    static constexpr int kZDialog = 500;
    static constexpr float kExitDelay = 0.5f;

    // The layer and its components (no session: tests drive it directly).
    static DravoGameLayer* create();
    // The scene flow's table: the layer, then enterTable.
    static DravoGameLayer* createTable();
    bool init() override;
    // Starts the table session: the loading overlay, the game connection and,
    // once it is ready, the table login. Entered from the room list it shows
    // the room choice instead, whose tile connects.
    void enterTable();
    void onEnter() override;
    void onExit() override;
    ~DravoGameLayer() override;

    CGamePlayerManage* getGamePlayerManage() const;
    CGameDeskPoker* getGameDeskPoker() const;
    CGameSpeakerLayer* getGameSpeakerLayer() const;
    CGamePlayMenu* getGamePlayMenu() const;
    CGamePlaySendCard* getGamePlaySendCard() const;
    CGameDeskMenu* getGameDeskMenu() const;
    CGameDeskInfo* getGameDeskInfo() const;
    CGamePlayEnd* getGamePlayEnd() const;
    CGamePlayChiziManage* getGamePlayChizi() const;
    GameDeskSitDown* getGameDeskSitDown() const;
    CGameHeart* getGameHeart() const;
    CGamePlayerGiftMenu* getGiftMenu() const;
    CGamePresentSend* getPresentSend() const;
    // The gift buttons follow the seats (login, sit-down, status change).
    void refreshGiftMenu();
    CGamePlayExchangeData* getPlayExchangeData() { return &m_exchangeData; }

    // ---- driven by the table logic ------------------------------------------
    void changeMaxPlayerNum(int count);
    // Runs one phase-queue step on the components; returns its most seconds.
    float runProcess(const CGameProcessManager::Process& process);
    void clearHandDisplay();
    void clearDeskMiddle();
    void closeHandPrompts();
    void closeTurnPopups();
    // The prop pop-ups (change card, see-through, divination) belong to one hand.
    void closePropLayers();
    void setPotTotal(long long total);
    void setBlindsText(int small, int big);
    void setDeskInfo(int players, int small, int big);
    void setBuyInRange(int32_t minChips, int32_t maxChips);
    void displayWaitNextHand(bool on);
    // A table between hands (outside a tournament): a small spinner in the
    // middle until the next hand starts.
    void displaySmallWaiting();
    void smallWaitingDismiss();
    void displayWaitingSit();
    void setCupNew(bool on);
    void startHeart();
    void stopHeart();
    void heartReceived();
    // Leaves the table (exitGame) and then enters that tournament's game.
    void enterMatchGame(int matchId);

    // ---- dialogs, overlays, prompts -----------------------------------------
    // One button; an empty callback only closes the dialog.
    void displayDialog(const std::string& text, std::function<void()> callback, bool keyClose) override;
    // Two buttons: cancel bottom left, confirm bottom right.
    void displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                       bool keyClose) override;
    void dialogDismiss() override;
    bool dialogKeyClose();
    void closeDialogByKey() override { dialogKeyClose(); }
    GameDialog* getDialog() const;
    // The closing dialog: its one button leaves the table.
    void displayGameCloseDialog(const std::string& text);
    // The same for a session that has ended (logged in elsewhere): its button
    // leaves the table for the login screen.
    void displaySessionEndDialog(const std::string& text);
    // The charge dialog: confirm opens the in-table shop.
    void displayGoldNotEnoughDialog(const std::string& text, bool flag);
    void displayGemNotEnoghDialog(const std::string& text);
    void displayToast(const std::string& text, float size);
    void displayLoading();
    void loadingDismiss();
    bool isLoadingShown() const;
    void displayGameTrust();
    void gameTrustDismiss();
    void displayGirlChat(const std::string& text, bool longTime);
    void girlChatDismiss();
    void displayPlayExchange();
    void playExchangeDismiss();

    // ---- pop-up stack -----------------------------------------------------------
    void pushGameLayer(int tag);
    // Forgets the first occurrence of the tag; the pop-up removes itself.
    void cleanGameLayer(int tag) override;
    const std::vector<int>& getLayerStack() const { return m_slot.getLayerStack(); }
    // The back key: a dialog that may close, else the top pop-up, else the
    // back-to-lobby question.
    void keyBackClicked();
    void displayBackConfirm();
    // The hand-ranking help (from the desk menu).
    void displayPokerTypeHelp();
    // Answers the pop-up requests the components left with the table link that
    // it does not open itself (the hand-ranking help), once each.
    void serveLinkCalls();

    // ---- features (openers of pop-ups that later work fills) -----------------
    void displayQuickBuyGold(int mode) override;
    void closechargeLayerCallBack();
    void displayGameShopLayer(int tab);
    void displayTalkChatView();
    void displaySlot();
    void displayLotteryView();
    // The open lottery pop-up, or null.
    GameLotteryLayer* getLotteryLayer() const;
    // The cup list (tag 200), which asks the lobby for the cups.
    void displayGameCupList();
    void receiveCupAward();
    // The cup list and claim replies.
    void CupRspNotify(lm::Object* message);
    void displayMatchHelp();
    void displayMatchRank();
    void displayBankrupt();
    void displayInviteFriend();
    // The open invite pop-up, or null.
    GameInviteFriendLayer* getInviteFriendLayer() const;
    void displayInviteMeTip();
    void displayPlayerInfo();
    void displayGameCup(int cupId, int gold, int level);
    void displayGameCupAdd(int cupId);
    void displayGameRoomLayer(int gameId, bool fromTable);
    void displayPresentSelect(int userId, bool addFriend);
    void displayMatchEnd();
    void displayMatchKill(int view, int bounty);
    void displayMatchStart();
    void displayGameDJHPLayer();
    void displayGameDJTSMode();
    void displayGameDJZBLayer();
    // Closes the divination pop-up (the board's next round takes its slot away).
    void gameDJZBLayerDismiss();
    void displayGameDJTSLayer(int userId);
    void displayGemNotEnoghDialog_1(const std::string& text);
    // The pay-channel choice: an empty list dialog with a close button.
    void displayPaySelDialog(bool keyCanClose) override;
    void displayPayAddListMenu(std::function<void()> callback, const std::string& normal,
                               const std::string& pressed) override;
    lm::Node* getSlotLayer() const;
    void slotDismiss();
    // ---- the slot machine's lobby messages ------------------------------------
    // A normal room's extras: the slot data (once per layer), the jackpot pool and the cups.
    void initNormalRoomInfo();
    // The slot data of a normal room; null elsewhere.
    DravoSlotData* getSlotData() const { return m_slotData.get(); }
    void SlotInitReq();
    void SlotStartReq(int wager);
    void SlotChangeReq(int index);
    void SlotEndReq();
    void SlotUpGrade();
    void OGPJoin();
    void OGPLeave();
    void SlotRspClear();
    // Every slot reply and pool push: parsed once, handed to the data's decoder.
    void SlotRspNotify(lm::Object* message);
    lm::Node* getTalkChatLayer() const;
    void setInNormalRoom(bool on) { m_inNormalRoom = on; }
    bool isInNormalRoom() const { return m_inNormalRoom; }
    // The fee-push hook: the user's gold or gems changed elsewhere; both are copied.
    void refreashMyGold() override;
    void takeFeePushHook() override;
    // The relief and the quick buy of the shop (tag 138 for the relief's pop-up).
    const GameBankruptData& getBankruptRecord() const override;
    int getBankruptTag() const override { return kTagBankrupt; }
    void sendReceiveBankrupt(bool take) override;
    bool getQuickBuyItems(int32_t gems[6], int32_t gold[6]) const override;
    void sendQuickBuyGold(int index) override;
    // Hook after an "OtherMessagePush" while the table is up: the daily reward pop-up
    // (unstacked, z 1000) when the push offers one, else the online reward is asked after.
    void gameOtherMessagePush();
    // The claim of a daily reward pop-up opened at this table.
    void lobbyOnlineRewardClaim(lm::Object* sender);
    // The replies to the table's online-reward requests.
    void getDailyRewardNotice(lm::Object* message);
    // The next hand closes the award screen early (the cup still flies in a normal room).
    void gameCupClear();
    void updateShopLayerInfo(int64_t gold, int gems);
    void setChargeType(int type) { m_chargeType = type; }
    int getChargeType() const { return m_chargeType; }
    int getInviteOpenedCount() const { return m_inviteOpened; }

    // ---- leaving ------------------------------------------------------------------
    // Sends 4007 once, shows the loading overlay and ends the table 0.5 s later.
    void exitGame();
    // exitGame, ending at the login screen instead of the lobby.
    void exitToLogin();
    void exitGameEnd();
    bool isExiting() const { return m_exiting; }
    // An accepted invitation leaves by itself: every other exit stays shut.
    void setExiting() { m_exiting = true; }
    void freeConnect();
    void freeGameRes();

    const char* typeName() const override { return "DravoGameLayer"; }

protected:
    DravoGameLayer() = default;

private:
    void addPopup(lm::Node* node, int z, int tag, bool push);
    // Drops every lobby callback this layer registered: a late reply reaches nothing.
    void dropLobbyCallbacks();
    float runCollect(const CGameProcessManager::Process& process);

    // The dialog slot and the pop-up list, shared with the hall.
    GamePopupSlot m_slot{this};
    size_t m_linkCallsServed = 0;
    CGamePlayExchangeData m_exchangeData;
    int m_chargeType = 0;
    int m_inviteOpened = 0;
    bool m_exiting = false;
    bool m_ended = false;
    bool m_toLogin = false;
    int m_toMatchId = 0;
    bool m_heartStarted = false;
    bool m_inNormalRoom = false;
    std::unique_ptr<DravoSlotData> m_slotData;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/pay/PayPopupOwner.h"
#include "lm/Layer.h"
#include "table/logic/GamePopupSlot.h"

class GameDialog;
class WrcChatLayer;
class WrcChatPop;
class WrcChipSelect;
class WrcChipStackCollect;
class WrcChipStackManager;
class WrcChipXZRect;
class WrcDeskInfo;
class WrcDeskMenu;
class WrcDeskPoker;
class WrcGameLogic;
class WrcGameProgress;
class WrcGameTip;
class WrcGameWin;
class WrcHeart;
class WrcHistoryLayer;
class WrcPlayMenu;
class WrcSpeakerLayer;
class WrcUserListLayer;
struct MSG_WRJH_HongBao;

// The betting hall's screen (child tag 6 of the hall scene): loads the
// hall's sheets, builds every hall component as a tagged child, owns the
// link to the session and the heartbeat node, keeps the list of open
// pop-ups for the back key, shows the hall's one modal dialog and performs
// the exits. Its destructor ends the session.
class WrcGameLayer : public lm::Layer, public PayPopupOwner {
public:
    enum {
        kTagDeskInfo = 21,
        kTagDeskMenu = 6,
        kTagSpeaker = 8,
        kTagChatPop = 38,
        kTagDeskPoker = 10,
        kTagChipXZRect = 15,
        kTagChipStackManager = 20,
        kTagChipSelect = 25,
        kTagPlayMenu = 30,
        kTagChipCollect = 35,
        kTagGameProgress = 50,
        kTagGameTip = 40,
        kTagGameWin = 45,
        kTagChatLayer = 100,
        kTagHistoryLayer = 51,
        kTagUserListLayer = 153,
        kTagBankrupt = 151,
        kTagQuickShop = 110,
        kTagShop = 111,
        kTagInviteMeTip = 150,
        kTagHongBao = 55,
        kTagLoading = 152,
        kTagDialog = GamePopupSlot::kTagDialog,
    };
    enum {
        kZBackground = 0,
        kZForeground = 20,
        kZLoading = 250,
        kZDeskInfo = 22,
        kZDeskMenu = 21,
        kZSpeaker = 10,
        kZChatPop = 38,
        kZDeskPoker = 8,
        kZChipXZRect = 6,
        kZChipStackManager = 15,
        kZChipSelect = 25,
        kZPlayMenu = 30,
        kZChipCollect = 35,
        kZGameProgress = 0,
        kZGameTip = 60,
        kZGameWin = 45,
        kZChatLayer = 100,
        kZHistoryLayer = 105,
        kZUserListLayer = 153,
        kZBankrupt = 110,
        kZQuickShop = 115,
        kZShop = 116,
        kZInviteMeTip = 50,
        kZHongBao = 55,
        kZDialog = GamePopupSlot::kZDialog,
    };
    static constexpr float kExitDelay = 0.5f;
    static constexpr float kExitAllDelay = 0.8f;
    static constexpr const char* kSheets[2] = {"wrc_base.plist", "wrc_base2.plist"};

    static WrcGameLayer* create();
    bool init() override;
    ~WrcGameLayer() override;
    const char* typeName() const override { return "WrcGameLayer"; }

    void loadResourse();
    void freeResourse();
    void initBackground();
    void initDeskInfo();
    void initGamePlayInfo();
    // The heartbeat node, the session's parent layer, the connection.
    void initLogic();
    WrcHeart* getWrcHeart() const { return m_heart; }
    WrcGameLogic* getWrcLogic() const { return m_logic; }

    WrcDeskInfo* getWrcDeskInfo() const;
    WrcDeskMenu* getWrcDeskMenu() const;
    WrcSpeakerLayer* getWrcSpeaker() const;
    WrcChatPop* getChatPop() const;
    WrcDeskPoker* getWrcDeskPoker() const;
    WrcChipXZRect* getWrcChipXZRect() const;
    WrcChipStackManager* getWrcChipStackManager() const;
    WrcChipSelect* getWrcChipSlelect() const;
    WrcPlayMenu* getWrcPlayMenu() const;
    WrcChipStackCollect* getWrcChipCollect() const;
    WrcGameProgress* getWrcGameProgress() const;
    WrcGameTip* getWrcGameTip() const;
    WrcGameWin* getWrcGameWin() const;
    WrcChatLayer* getChatLayer() const;
    WrcHistoryLayer* getHistoryLayer() const;
    WrcUserListLayer* getUserListLayer() const;

    // ---- pop-ups --------------------------------------------------------------
    void pushGameLayer(int tag) { m_slot.pushGameLayer(tag); }
    void cleanGameLayer(int tag) override { m_slot.cleanGameLayer(tag); }
    // Removes every listed pop-up; true when it removed any.
    bool cleanGamePopLayer() { return m_slot.cleanGamePopLayer(); }
    const std::vector<int>& getLayerStack() const { return m_slot.getLayerStack(); }
    void displayChatLayer();
    void displayHistoryLayer();
    void displayUserListLayer();
    void displayBankrupt();
    // The quick gold shop (tab 0 gold, 1 gems) and the lobby's shop.
    void displayQuickBuyGold(int tab) override;
    void displayShopLayer(int tab);
    void closechargeLayerCallBack();
    void closeShopLayerCallBack();
    void displayInviteMeTip();

    // ---- the modal dialog (tag 500) ---------------------------------------------
    void displayDialog(const std::string& text, std::function<void()> callback, bool keyCanClose) override;
    void displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                       bool keyCanClose) override;
    void displayPaySelDialog(bool keyCanClose) override;
    void displayPayAddListMenu(std::function<void()> callback, const std::string& normalFrame,
                               const std::string& pressedFrame) override;
    void dialogDismiss() override { m_slot.dialogDismiss(); }
    void closeDialogByKey() override { m_slot.dialogKeyClose(); }
    void displayDialogCancel() { m_slot.dialogDismiss(); }
    GameDialog* getDialog() const { return m_slot.getDialog(); }
    // 0 without a dialog; otherwise 1, closing it only when the back key may.
    int dialogKeyClose() { return m_slot.dialogKeyClose() ? 1 : 0; }
    void displayLoginFaildDialog(const std::string& text);
    void displayLoginFaildChargeDialog(const std::string& text);
    void displayGameCloseDialog(const std::string& text);
    void displayBreakReturnDialog(const std::string& text);
    void displayGoldNotEnoughDialog(const std::string& text, bool which);
    void displayGemNotEnoghDialog(const std::string& text);
    void displayGemNotEnoghDialog_1(const std::string& text);
    void displayBackToLobbyConfirm();
    void sendHongBaoTipDialog(const std::string& text);
    void displayDialogQuickBuy_0();
    void displayDialogQuickBuy_1();
    void displaySDKCharge();
    // The red-packet confirmation: 361, and the user list closes.
    void displayDialogSure();
    void displayToast(const std::string& text, float size);

    // ---- loading circle (tag 152) -----------------------------------------------
    void displayLoading();
    void loadingDismiss();
    bool isLoadingShown() const;
    bool getLoadingMode() const { return m_loadingMode; }
    void setLoadingMode(bool on) { m_loadingMode = on; }
    int getChargeType() const { return m_chargeType; }
    void setChargeType(int v) { m_chargeType = v; }

    // ---- red packets ---------------------------------------------------------------
    void hongBaoMsgInfo(const MSG_WRJH_HongBao& r);
    void displayHongBao();
    // The animation ended: the next one plays while notices wait.
    void hongBaoDisOK();
    int gethongBaoNums() const { return m_hongBaoNums; }
    void sethongBaoNums(int v) { m_hongBaoNums = v; }
    bool getisHongBaoOn() const { return m_isHongBaoOn; }
    void setisHongBaoOn(bool v) { m_isHongBaoOn = v; }

    // ---- gold ----------------------------------------------------------------------
    // The payment-push hook: my record's gold and gems follow the user data.
    void refreashMyGold() override;
    void takeFeePushHook() override;
    // The relief (351, tag 151) and the quick buy (340) of the pop-ups.
    const GameBankruptData& getBankruptRecord() const override;
    int getBankruptTag() const override { return kTagBankrupt; }
    void sendReceiveBankrupt(bool take) override;
    bool getQuickBuyItems(int32_t gems[6], int32_t gold[6]) const override;
    void sendQuickBuyGold(int index) override;
    void updateShopLayerInfo(long long gold, int gems);

    // Cards, clock, stacks, sequencer and banner cleared for a new round.
    void clearGamePlayData();

    // ---- exits ---------------------------------------------------------------------
    // Back to the lobby: 321, the loading circle, and after 0.5 s the
    // connection closed, the sheets removed and the lobby shown. Runs once.
    void exitGame();
    void exitGameEnd();
    // Back to the login: the same after 0.8 s, the sheets kept. Runs once.
    void exitAll();
    void exitAllEnd();
    // Into my running tournament: 321, the connection freed, the tournament.
    void breakReturnToMatch();
    void freeConnect();
    bool isExiting() const { return m_exiting; }
    // An accepted invitation leaves by itself: every other exit stays shut.
    void setExiting() { m_exiting = true; }

    // The back key: the dialog, else the spinner and every pop-up, else the
    // quit question.
    void onKeyReleased();
    void onKeyPressed() {}
    void gameOtherMessagePush() {}
    // The online-reward reply; the hall never asks for it, but the lobby's
    // registrations are cancelled under this handler.
    void getDailyRewardNotice(lm::Object*) {}
    void displayPlayerInfo() {}
    void playerInfoDismiss() {}

    // The calls the session made on parts that are not built yet.
    const std::vector<std::string>& calls() const { return m_calls; }

protected:
    WrcGameLayer() = default;

private:
    template <class Part>
    Part* addPart(Part* part, int z, int tag, bool parent = true);
    template <class Panel>
    void openPanel(int tag, int z);
    bool leave(float delay, void (WrcGameLayer::*end)());
    void note(const std::string& call);

    WrcHeart* m_heart = nullptr;
    WrcGameLogic* m_logic = nullptr;
    GamePopupSlot m_slot{this};
    bool m_loadingMode = false;
    int m_chargeType = 0;
    int m_hongBaoNums = 0;
    bool m_isHongBaoOn = true;
    bool m_exiting = false;
    std::vector<std::string> m_calls;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lm/Layer.h"

class GameDialog;
class WrcGameLogic;
class WrcHeart;
struct MSG_WRJH_HongBao;

// The hall's components, built by the hall's screens; until then the
// layer's getters find none of them.
class WrcChipSelect;
class WrcChipStackManager;
class WrcChipXZRect;
class WrcDeskInfo;
class WrcDeskPoker;
class WrcGameProgress;
class WrcGameTip;
class WrcPlayMenu;

// The betting hall's screen (child tag 6 of the hall scene). This first
// layer starts the hall session (heartbeat node, parent layer, connection),
// shows the loading circle until the login ends, shows the hall's one modal
// dialog and leaves the hall; its destructor ends the session. The
// components come with the hall's screens; the calls the session makes on
// what is not built yet are noted (calls()).
class WrcGameLayer : public lm::Layer {
public:
    static constexpr int kTagDeskInfo = 21;
    static constexpr int kTagDeskPoker = 10;
    static constexpr int kTagChipXZRect = 15;
    static constexpr int kTagChipStackManager = 20;
    static constexpr int kTagChipSelect = 25;
    static constexpr int kTagPlayMenu = 30;
    static constexpr int kTagGameProgress = 50;
    static constexpr int kTagGameTip = 40;
    static constexpr int kTagLoading = 152;
    static constexpr int kZLoading = 250;
    static constexpr int kTagDialog = 500;
    static constexpr int kZDialog = 500;
    static constexpr float kExitDelay = 0.5f;
    static constexpr float kExitAllDelay = 0.8f;

    static WrcGameLayer* create();
    bool init() override;
    ~WrcGameLayer() override;
    const char* typeName() const override { return "WrcGameLayer"; }

    // The heartbeat node, the session's parent layer, the connection.
    void initLogic();
    WrcHeart* getWrcHeart() const { return m_heart; }
    WrcGameLogic* getWrcLogic() const { return m_logic; }

    WrcDeskInfo* getWrcDeskInfo() const;
    WrcDeskPoker* getWrcDeskPoker() const;
    WrcChipXZRect* getWrcChipXZRect() const;
    WrcChipStackManager* getWrcChipStackManager() const;
    WrcChipSelect* getWrcChipSlelect() const;
    WrcPlayMenu* getWrcPlayMenu() const;
    WrcGameProgress* getWrcGameProgress() const;
    WrcGameTip* getWrcGameTip() const;

    // The one modal dialog (tag 500); a new one removes the old one.
    void displayDialog(const std::string& text, std::function<void()> callback, bool keyCanClose);
    void displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                       bool keyCanClose);
    void dialogDismiss();
    GameDialog* getDialog() const;
    // 0 without a dialog; otherwise 1, closing it only when the back key may.
    int dialogKeyClose();
    // Its button returns to the lobby.
    void displayLoginFaildDialog(const std::string& text);
    // Back to the lobby, or to the shop.
    void displayLoginFaildChargeDialog(const std::string& text);
    // Its button leaves the hall for a new login.
    void displayGameCloseDialog(const std::string& text);
    // Back to the lobby, or into the running tournament.
    void displayBreakReturnDialog(const std::string& text);
    void displayToast(const std::string& text, float size);

    // The payment-push hook: my record follows the user data.
    void refreashMyGold();

    void displayLoading();
    void loadingDismiss();
    bool isLoadingShown() const;
    bool getLoadingMode() const { return m_loadingMode; }

    // Not built yet: noted.
    void clearGamePlayData();
    void updateShopLayerInfo(long long gold, int gems);
    void hongBaoMsgInfo(const MSG_WRJH_HongBao& r);
    void displayInviteMeTip();
    void displaySDKCharge();
    const std::vector<std::string>& calls() const { return m_calls; }

    // Back to the lobby: 321, the loading circle, and after 0.5 s the
    // connection closed and the lobby shown.
    void exitGame();
    // Back to the login: the same after 0.8 s.
    void exitAll();
    // Into my running tournament.
    void breakReturnToMatch();
    void freeConnect();

protected:
    WrcGameLayer() = default;

private:
    void leave(float delay, std::function<void()> end);
    void note(const std::string& call) { m_calls.push_back(call); }

    WrcHeart* m_heart = nullptr;
    WrcGameLogic* m_logic = nullptr;
    bool m_loadingMode = false;
    bool m_exiting = false;
    std::vector<std::string> m_calls;
};

#pragma once

#include <string>

#include "core/AppProperty.h"
#include "lm/Layer.h"

namespace lm {
class Label;
class Sprite;
}  // namespace lm

// The login and loading screen, the content of the main scene of type 0: runs the
// platform SDK login (skipped on a re-login), opens the login connection, polls the
// login status, shows the server's answers in the shared dialog, then loads the
// table's resources and enters the lobby or a running tournament.
class LoginLoadingLayer : public lm::Layer {
public:
    // Button ids of the one-button dialogs.
    static constexpr int kBtnReply1103 = 110;  // retry the login
    static constexpr int kBtnBarred = 111;     // quit
    static constexpr int kBtnStopped = 112;    // quit
    static constexpr int kBtnUpdate = 113;     // download the new version through the Java side
    static constexpr int kBtnTimeout = 114;    // no answer in time: retry
    static constexpr int kBtnSdkFailed = 115;  // the SDK login failed: run it again
    static constexpr int kBtnNetFailed = 116;  // the network could not start: quit

    static constexpr float kSdkPollInterval = 0.05f;
    static constexpr float kLabelInterval = 0.8f;
    static constexpr float kIconInterval = 2.0f;
    static constexpr float kTipInterval = 6.0f;
    static constexpr float kStatusInterval = 2.0f;
    static constexpr float kLoginTimeout = 20.0f;
    // While login replies still wait in the dispatcher, the notice waits this long and looks again.
    static constexpr float kQueuedRecheck = 1.0f;
    static constexpr float kUpdateViewInterval = 0.5f;

    static LoginLoadingLayer* create();
    bool init() override;
    void onEnter() override;
    ~LoginLoadingLayer() override;
    const char* typeName() const override { return "LoginLoadingLayer"; }

    // True when this screen reconnects without the platform login.
    bool isReLogin() const { return m_reLogin; }

    // The tip shown in the hostess's speech bubble.
    APP_PROPERTY_REF(std::string, m_beautyContent, BeautyContent)

public:
    void initLoginView();
    void initLoadingLabel();
    void initLoadingAction();
    void initTips();
    // Starts the SDK login on the Java side and its poll.
    void beginLoginSdk();
    // The poll (every 0.05 s): with the SDK result in hand, opens the login connection.
    void startLogin(float dt);
    // Every 2 s: acts on the login status.
    void update(float dt) override;
    // Once, 20 s after the login started, while no answer has come.
    void loginOutTimer(float dt);
    void startUpdateView();
    void runUpdateTimer(float dt);
    void loadGameRes();
    void beautyBack();
    // Into the lobby; the screen removes itself.
    void stop();
    void loginMenuYes(int buttonId);
    void onBackKey();
    // The login connection closed: while no answer has come, the retry at once.
    void onLoginClosed(lm::Object* notice);
    void cleanup() override;

private:
    void connect();
    void showNextTip();
    void stopTimers();
    void showDialog(const std::string& text, int buttonId);

    bool m_reLogin = false;
    bool m_started = false;
    bool m_sdkInHand = false;
    int m_labelStep = 0;
    int m_iconStep = 0;
    int m_iconFrames = 0;
    int m_tipIndex = -1;
    lm::Label* m_loadingLabel = nullptr;
    lm::Sprite* m_loadingIcon = nullptr;
    lm::Sprite* m_beauty = nullptr;
    lm::Sprite* m_mouth = nullptr;
    lm::Sprite* m_tipBubble = nullptr;
    lm::Label* m_tipLabel = nullptr;
    lm::Node* m_updateView = nullptr;
    lm::Label* m_updateSize = nullptr;
    lm::Label* m_updatePercent = nullptr;
};

/*
 * Shows the login screen and drives signing in, from the first frame on stage to the lobby or a
 * tournament. onEnter arms the overall timeout and then either connects at once for a re-login or
 * opens the SDK login, which startLogin polls. connect asks EventController for the login
 * connection, and update polls LoginLogic for the result. Failures open a dialog whose button id
 * tells loginMenuYes whether to retry, update or quit. The steps hang on named timers, so a path
 * that settles an attempt has to unschedule those that could still report on it.
 */
#include "app/LoginLoadingLayer.h"

#include <cstdio>

#include "app/EventController.h"
#include "app/GameResources.h"
#include "app/LoginLogic.h"
#include "app/VexoUtils.h"
#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/KeyListener.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "utils/AnimatePacker.h"
#include "utils/ComDialog.h"
#include "utils/MyGuiUtils.h"

namespace {

// Timer keys. stopTimers lists all eight by name, so a new key has to be added there as well.
const char kBeginKey[] = "beginLogin";
const char kSdkPollKey[] = "startLogin";
const char kLabelKey[] = "loadingLabel";
const char kIconKey[] = "loadingIcon";
const char kTipKey[] = "loadingTips";
const char kStatusKey[] = "update";
const char kOutKey[] = "loginOutTimer";
const char kUpdateViewKey[] = "runUpdateTimer";
const char* const kLabelTexts[] = {"Loading", "Loading .", "Loading ..", "Loading ..."};
const int kMaxIconFrames = 16;
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kBrown(90, 50, 20);

void journal(const char* event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields{{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("login", fields);
}

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

std::string iconFrame(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "loading_action_icon_%d.png", i);
    return name;
}

lm::Sprite* picture(lm::Node* parent, const char* frame, const lm::Vec2& pos, const lm::Size& fallback, int z,
                    const char* name) {
    // The fallback size is passed on for a frame that is not loaded. The result can still be null,
    // so callers that keep the pointer check it before use; the parent holds the sprite.
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    if (!s) return nullptr;
    s->setPosition(pos);
    s->setName(name);
    parent->addChild(s, z);
    return s;
}

}  // namespace

LoginLoadingLayer* LoginLoadingLayer::create() {
    LoginLoadingLayer* layer = new LoginLoadingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LoginLoadingLayer::~LoginLoadingLayer() {
    // Repeats what cleanup does, for a layer destroyed without it: a registration left behind
    // would let the dispatcher call a layer that is gone. peekInstance keeps this from creating a
    // dispatcher during shutdown.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
}

void LoginLoadingLayer::cleanup() {
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
    lm::Layer::cleanup();
}

bool LoginLoadingLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("LoginLoadingLayer");
    lm::FrameCache::instance().addFramesFromFile("comRes.plist");
    AnimatePacker::getInstance()->loadAnimations("beautyActions.xml");
    // Copied once, so that clearing the controller's flag later does not change the path this
    // screen takes.
    m_reLogin = EventController::getInstance()->getReLogin();
    initLoginView();
    initLoadingLabel();
    initLoadingAction();
    initTips();
    lm::KeyListener* keys = lm::KeyListener::create();
    keys->onBack = [this] { onBackKey(); };
    keys->setSwallow(true);
    addKeyListener(keys);
    return true;
}

void LoginLoadingLayer::onEnter() {
    lm::Layer::onEnter();
    // onEnter can run again if the layer is put back on stage; a second login must not start
    // beside the first.
    if (m_started) return;
    m_started = true;
    // Counted from the start: covers an SDK login that never comes back as well.
    scheduleOnce([this](float dt) { loginOutTimer(dt); }, kLoginTimeout, kOutKey);
    // On the first frame on stage, once the screen shows.
    scheduleOnce(
        [this](float) {
            SocketWrapper* sw = SocketWrapper::peekInstance();
            // Only an existing socket layer that reports it is not running counts as a failure;
            // with no wrapper at all the login goes on.
            if (sw && !sw->isNetRunning()) {
                // Nothing could ever connect: say so instead of waiting for the 20 s notice.
                journal("network failed");
                unschedule(kOutKey);
                showDialog(text("game_network_fail_tip"), kBtnNetFailed);
                return;
            }
            if (m_reLogin) {
                journal("re-login");
                // A re-login uses the SDK user already kept in UserData. Marking it as in hand
                // makes a later retry connect again without opening the SDK view.
                m_sdkInHand = true;
                connect();
            } else {
                beginLoginSdk();
            }
        },
        0.f, kBeginKey);
}

void LoginLoadingLayer::initLoginView() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    const lm::Vec2 centre(visible.width / 2, visible.height / 2);
    picture(this, "lob_bg_1.jpg", centre, visible, 0, "background");
    m_beauty = picture(this, "lob_beauty.png", lm::Vec2(visible.width * 0.25f, visible.height * 0.5f),
                       lm::Size(300, 420), 2, "beauty");
    if (m_beauty) {
        const lm::Size b = m_beauty->getContentSize();
        m_mouth = picture(m_beauty, "lob_mm_mouth_1.png", lm::Vec2(b.width * 0.5f, b.height * 0.7f), lm::Size(20, 10),
                          1, "beautyMouth");
    }
    picture(this, "lob_mm_card.png", lm::Vec2(visible.width * 0.62f, visible.height * 0.55f), lm::Size(200, 140), 1,
            "card");
    picture(this, "lob_loading_di.png", lm::Vec2(visible.width / 2, 40), lm::Size(visible.width, 60), 3, "loadingBase");
    picture(this, "loading_mail.png", lm::Vec2(visible.width - 60, 40), lm::Size(40, 30), 4, "mail");
}

void LoginLoadingLayer::initLoadingLabel() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_loadingLabel = MyGuiUtils::addLabel(this, lm::Vec2(visible.width / 2 + 20, 40), kLabelTexts[0], 22, kWhite,
                                          lm::Vec2(0, 0.5f), -1, 5);
    if (m_loadingLabel) m_loadingLabel->setName("loadingLabel");
    m_labelStep = 0;
    schedule(
        [this](float) {
            // The step runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0, matching the four entries of
            // kLabelTexts.
            m_labelStep = (m_labelStep + 1) % 4;
            if (m_loadingLabel) m_loadingLabel->setString(kLabelTexts[m_labelStep]);
        },
        kLabelInterval, kLabelKey);
}

void LoginLoadingLayer::initLoadingAction() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_iconFrames = 0;
    // Counts the cached icon frames from number 1 up to the first gap, at most 16. With icons 1 to
    // 8 loaded the result is 8; if 5 were missing it would be 4. The sheet holding them must be in
    // the cache by now, which is why init loads its sheet first.
    while (m_iconFrames < kMaxIconFrames && lm::FrameCache::instance().getFrame(iconFrame(m_iconFrames + 1)))
        ++m_iconFrames;
    m_loadingIcon =
        picture(this, iconFrame(1).c_str(), lm::Vec2(visible.width / 2, 40), lm::Size(32, 32), 5, "loadingIcon");
    m_iconStep = 0;
    schedule(
        [this](float) {
            // With no frames found the icon stays still, and the modulo below never divides by
            // zero.
            if (!m_loadingIcon || m_iconFrames == 0) return;
            m_iconStep = (m_iconStep + 1) % m_iconFrames;
            // Steps count from 0 but file numbers from 1: with 8 frames, step 7 shows icon 8 and
            // the next step, 0, shows icon 1.
            m_loadingIcon->setSpriteFrame(iconFrame(m_iconStep + 1));
        },
        kIconInterval, kIconKey);
}

void LoginLoadingLayer::initTips() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_tipBubble = picture(this, "lob_mm_talk_bg.png", lm::Vec2(visible.width * 0.55f, visible.height * 0.8f),
                          lm::Size(320, 90), 6, "tipBubble");
    if (m_tipBubble) {
        const lm::Size b = m_tipBubble->getContentSize();
        m_tipLabel = MyGuiUtils::addDimensionsLabel(
            m_tipBubble, lm::Vec2(b.width / 2, b.height / 2), lm::Size(b.width - 30, b.height - 20), "", 18, kBrown,
            lm::Vec2(0.5f, 0.5f), lm::TextHAlign::Center, lm::TextVAlign::Center, -1);
        if (m_tipLabel) m_tipLabel->setName("tipLabel");
    }
    // Shows the first tip now, so the bubble does not stand empty for a whole interval.
    showNextTip();
    schedule([this](float) { showNextTip(); }, kTipInterval, kTipKey);
}

void LoginLoadingLayer::showNextTip() {
    ResourceLoader* strings = ResourceLoader::getInstance();
    // Tips are found by trying loading_tips_0, loading_tips_1 and so on until a key is missing, so
    // their numbers must have no gaps. With three tips, index 2 is followed by (2 + 1) % 3 = 0.
    int count = 0;
    while (strings->hasKey("loading_tips_" + std::to_string(count))) ++count;
    if (count == 0 || !m_tipBubble) return;
    m_tipIndex = (m_tipIndex + 1) % count;
    setBeautyContent(strings->getStringByKey("loading_tips_" + std::to_string(m_tipIndex)));
    if (m_tipLabel) m_tipLabel->setString(getBeautyContent());
    m_tipBubble->setVisible(true);
    if (m_mouth) {
        // The mouth movement of the previous tip is ended first, or two animations would run on
        // the same sprite.
        m_mouth->stopAllActions();
        if (lm::FrameAnimate* talk = AnimatePacker::getInstance()->getAnimate("beautyMouth"))
            m_mouth->startAction(talk);
    }
}

void LoginLoadingLayer::beginLoginSdk() {
    UserData* user = UserData::getInstance();
    // Reset before the SDK view opens: startLogin waits for this to become 1, and a 1 left from an
    // earlier login would end the wait at its first tick.
    user->setSdkLoginFinish(0);
    user->setSdkViewFinish(0);
    // A failed SDK login sets no user: what an earlier one left must not pass for it.
    user->setSdkUserId(0);
    user->setSdkUserName("");
    user->setSdkTimestamp("");
    user->setSdkSign("");
    m_sdkInHand = false;
    journal("sdk login");
    VexoUtils::getInstance()->loginSdkView();
    schedule([this](float dt) { startLogin(dt); }, kSdkPollInterval, kSdkPollKey);
}

void LoginLoadingLayer::startLogin(float) {
    UserData* user = UserData::getInstance();
    // Not finished yet, so the poll goes on. The overall timeout runs beside it and covers a login
    // that never reports.
    if (user->getSdkLoginFinish() != 1) return;
    unschedule(kSdkPollKey);
    // A failed or cancelled SDK login leaves no user: there is nothing to sign in with.
    if (user->getSdkUserName().empty()) {
        journal("sdk login failed");
        // The attempt has ended, and the timeout must not put up a second message for it. The
        // retry button arms a new one.
        unschedule(kOutKey);
        showDialog(text("login_load_tips2"), kBtnSdkFailed);
        return;
    }
    user->setLoginType(LoginLogic::loginTypeOf(user->getSdkUserName()));
    journal("sdk login done", {{"login type", user->getLoginType()}});
    m_sdkInHand = true;
    connect();
}

void LoginLoadingLayer::connect() {
    journal("login connect");
    // Registered before the connect, so a connection that closes at once is still reported.
    // loginConnect also resets the login status, so the polling scheduled after it starts without
    // an earlier result.
    MsgControl::getInstance()->regMsgCallback(static_cast<int>(SocketWrapper::kLoginClosedNotice), this,
                                              protocol_selector(LoginLoadingLayer::onLoginClosed));
    EventController::getInstance()->loginConnect();
    schedule([this](float dt) { update(dt); }, kStatusInterval, kStatusKey);
}

void LoginLoadingLayer::update(float) {
    const int status = LoginLogic::getInstance()->getLoginStatus();
    if (status == LoginLogic::kWaiting) return;
    // Any answer ends both the polling and the timeout, so the result is acted on once.
    unschedule(kStatusKey);
    unschedule(kOutKey);
    UserData* user = UserData::getInstance();
    switch (status) {
        case LoginLogic::kSignedIn:
            if (m_tipBubble) m_tipBubble->setVisible(false);
            unschedule(kTipKey);
            // A timeout message may still be open: loginOutTimer leaves this polling running, so
            // an answer that comes late still signs the user in and removes the dialog.
            ComDialog::getInstance()->dismiss();
            // Loaded before beautyBack, which goes straight to the lobby or the tournament table.
            loadGameRes();
            beautyBack();
            break;
        case LoginLogic::kForcedUpdate:
            showDialog(user->getNewVerDesp(), kBtnUpdate);
            break;
        case LoginLogic::kReply1103:
            showDialog(text("login_load_tips2"), kBtnReply1103);
            break;
        case LoginLogic::kBarred:
            showDialog(user->getLoginProhibitMsg(), kBtnBarred);
            break;
        case LoginLogic::kStopped:
            showDialog(user->getLoginStopMsg(), kBtnStopped);
            break;
        default:
            break;
    }
}

void LoginLoadingLayer::onLoginClosed(lm::Object* notice) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(notice);
    SocketWrapper* sw = SocketWrapper::peekInstance();
    CallBackManager* manager = sw ? sw->getCallBackManager() : nullptr;
    // A connection given up for a newer one, or one closed after its answer, is no failure.
    if (!p || !manager || p->getType() != manager->getLoginIndex()) return;
    if (LoginLogic::getInstance()->getLoginStatus() != LoginLogic::kWaiting) return;
    // Unlike the timeout, a closed connection can bring no late answer, so the polling stops too.
    // A retry schedules it again through connect.
    unschedule(kStatusKey);
    unschedule(kOutKey);
    journal("connection closed");
    showDialog(text("login_load_tips1"), kBtnTimeout);
}

void LoginLoadingLayer::loginOutTimer(float) {
    // An answer counts only once an SDK user is in hand. Before that the status may be left from
    // an earlier attempt, so it does not silence the timeout.
    if (LoginLogic::getInstance()->getLoginStatus() != LoginLogic::kWaiting && m_sdkInHand) return;
    // The server did answer: its replies wait in the dispatcher's queue, which
    // hands out ten a second. Looked at again once these have had their turn.
    MsgControl* control = MsgControl::peekInstance();
    const size_t queued = control ? control->queuedBinaryOf(LoginLogic::replyCommands()) : 0;
    if (queued > 0) {
        // Uses the same key as the main timeout, so update and onLoginClosed can cancel this
        // second look in the same way.
        scheduleOnce([this](float dt) { loginOutTimer(dt); }, kQueuedRecheck, kOutKey);
        return;
    }
    journal("no answer");
    showDialog(text("login_load_tips1"), kBtnTimeout);
}

void LoginLoadingLayer::showDialog(const std::string& body, int buttonId) {
    ComDialog* dialog = ComDialog::getInstance();
    // If the dialog does not show, no button is attached and nothing is journalled.
    if (!dialog->display(body, 0)) return;
    // The button id is captured here and comes back to loginMenuYes, which picks the next step
    // from it alone.
    dialog->setDialogMenu([this, buttonId](lm::Object*) { loginMenuYes(buttonId); }, buttonId, "com_btn3_1.png",
                          "com_btn3_2.png", "com_text_ok.png");
    journal("dialog", {{"button", buttonId}});
}

void LoginLoadingLayer::loginMenuYes(int buttonId) {
    // Dismissed before the choice is acted on, because the update branch may open the same dialog
    // again.
    ComDialog::getInstance()->dismiss();
    journal("button", {{"button", buttonId}});
    switch (buttonId) {
        case kBtnReply1103:
        case kBtnTimeout:
            // The old timeout has fired or been unscheduled by now, so each retry gets a full new
            // period.
            scheduleOnce([this](float dt) { loginOutTimer(dt); }, kLoginTimeout, kOutKey);
            // With an SDK user in hand only the server part is repeated. Otherwise the SDK login
            // starts over, after its old poll, which may still be running, is removed.
            if (m_sdkInHand) {
                connect();
            } else {
                unschedule(kSdkPollKey);
                beginLoginSdk();
            }
            break;
        case kBtnSdkFailed:
            scheduleOnce([this](float dt) { loginOutTimer(dt); }, kLoginTimeout, kOutKey);
            beginLoginSdk();
            break;
        // If the Java side does not start the update, the same message returns, so the user cannot
        // get past it to sign in.
        case kBtnUpdate:
            // The address goes to the Java side's update call only.
            if (CppCallJava::getInstance()->startUpdateApp(UserData::getInstance()->getNewVerUrl()))
                startUpdateView();
            else
                showDialog(UserData::getInstance()->getNewVerDesp(), kBtnUpdate);
            break;
        // Nothing on this screen can change these outcomes, so the button ends the game; an
        // unknown id does the same.
        case kBtnBarred:
        case kBtnStopped:
        case kBtnNetFailed:
        default:
            VexoUtils::quitGame();
            break;
    }
}

void LoginLoadingLayer::startUpdateView() {
    // One progress view is enough: a second call would stack another and replace the label
    // pointers.
    if (m_updateView) return;
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_updateView = lm::Node::create();
    m_updateView->setName("updateView");
    addChild(m_updateView, 20);
    MyGuiUtils::addLabel(m_updateView, lm::Vec2(visible.width / 2, 110), text("update_tips"), 22, kWhite,
                         lm::Vec2(0.5f, 0.5f), -1, 1);
    picture(m_updateView, "down_laoding_1.png", lm::Vec2(visible.width / 2, 80), lm::Size(400, 16), 1, "updateBar");
    m_updateSize = MyGuiUtils::addLabel(m_updateView, lm::Vec2(visible.width / 2 - 200, 56), "", 18, kWhite,
                                        lm::Vec2(0, 0.5f), -1, 2);
    m_updatePercent = MyGuiUtils::addLabel(m_updateView, lm::Vec2(visible.width / 2 + 200, 56), "", 18, kWhite,
                                           lm::Vec2(1, 0.5f), -1, 2);
    if (m_updateSize) m_updateSize->setName("updateSize");
    if (m_updatePercent) m_updatePercent->setName("updatePercent");
    // Fills both labels at once, before the timer's first tick.
    runUpdateTimer(0);
    schedule([this](float dt) { runUpdateTimer(dt); }, kUpdateViewInterval, kUpdateViewKey);
}

void LoginLoadingLayer::runUpdateTimer(float) {
    UserData* user = UserData::getInstance();
    int state = user->getUpdateState();
    // The state is used as a percentage, so values outside 0 to 100 are pulled to the nearer end
    // before the sums.
    if (state < 0) state = 0;
    if (state > 100) state = 100;
    // The part fetched so far, worked out from the full size in bytes. For 20971520 bytes at state
    // 50 this is 20 * 50 / 100 = 10, shown as "10.00M" after the version text, with "50.00%"
    // beside it.
    const double megabytes = user->getNewVerSize() / (1024.0 * 1024.0) * state / 100.0;
    char size[128];
    char percent[32];
    std::snprintf(size, sizeof size, "%s%02.02fM", user->getNewVersion().c_str(), megabytes);
    std::snprintf(percent, sizeof percent, "%02.02f%%", static_cast<double>(state));
    if (m_updateSize) m_updateSize->setString(size);
    if (m_updatePercent) m_updatePercent->setString(percent);
    // Checked after the labels are set, so the final 100.00% is shown before the timer ends.
    if (state >= 100) unschedule(kUpdateViewKey);
}

void LoginLoadingLayer::loadGameRes() {
    int sheets = 0, animations = 0;
    // A file that does not load is only left out of the count; signing in goes on, and the journal
    // entry shows how many made it.
    for (const char* sheet : GameResources::kSheets)
        if (lm::FrameCache::instance().addFramesFromFile(sheet)) ++sheets;
    for (const char* file : GameResources::kAnimations)
        if (AnimatePacker::getInstance()->loadAnimations(file)) ++animations;
    journal("resources", {{"sheets", sheets}, {"animation files", animations}});
}

void LoginLoadingLayer::beautyBack() {
    const int gameId = LoginLogic::getInstance()->getMatchGameId();
    // Both are needed for a rejoin: a game id of 12 with empty room info still leads to the lobby.
    // On the rejoin path the layer does not remove itself, so its timers are stopped before the
    // table is opened.
    if (gameId > 0 && !GameData::getInstance()->getMatchRoomInfo().empty()) {
        stopTimers();
        journal("rejoin tournament", {{"game", gameId}});
        EventController::getInstance()->enterMatchGame(gameId, true);
        return;
    }
    stop();
}

void LoginLoadingLayer::stopTimers() {
    // Runs whatever stage the login has reached, so some of these keys may not be scheduled at the
    // time.
    for (const char* key : {kBeginKey, kSdkPollKey, kLabelKey, kIconKey, kTipKey, kStatusKey, kOutKey, kUpdateViewKey})
        unschedule(key);
}

void LoginLoadingLayer::stop() {
    stopTimers();
    journal("enter lobby");
    // This may run inside one of the screen's own timers: it lives to the frame's end.
    retain();
    autorelease();
    // The lobby is added before this screen is removed, so the main scene is not left empty in
    // between.
    EventController::getInstance()->longinEnterLob();
    removeFromParent();
}

void LoginLoadingLayer::onBackKey() {
    journal("back key");
    VexoUtils::quitGame();
}

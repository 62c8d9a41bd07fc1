/*
 * Runs the hall session behind one screen layer: creation puts up the loading circle, then the
 * heartbeat node and the connection. The exits go through leave(), which sends the leave message,
 * waits, and then runs an end step that frees the connection and switches scene. The session
 * object is a singleton that another hall layer may take over, so ownership is checked before it
 * is destroyed. Dialog and loading circle are children found by tag, which keeps at most one of
 * each.
 */
#include "hall/WrcGameLayer.h"

#include <utility>

#include "app/EventController.h"
#include "hall/MSG_WRJH_HongBao.h"
#include "hall/WrcGameLogic.h"
#include "hall/WrcGameMsg.h"
#include "hall/WrcHeart.h"
#include "lm/Journal.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "net/ComMsgReceiver.h"
#include "state/UserData.h"
#include "table/logic/GameDialog.h"
#include "table/logic/GameLoadingLayer.h"
#include "utils/ComToastText.h"

namespace {
const char kExitKey[] = "WrcGameLayer::exit";
}  // namespace

WrcGameLayer* WrcGameLayer::create() {
    auto* layer = new WrcGameLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool WrcGameLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcGameLayer");
    // The hook captures this layer, so the destructor clears it under the same key. A push that
    // comes before initLogic() finds m_logic null and changes nothing.
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
    displayLoading();
    initLogic();
    return true;
}

WrcGameLayer::~WrcGameLayer() {
    // An exit still waiting in leave() would run on a destroyed layer, so its timer is cancelled
    // by the same key and target. The peekInstance() calls below avoid making a singleton only to
    // tear it down.
    lm::Stage::instance().getScheduler()->unschedule(kExitKey, this);
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) receiver->clearFeePushNotify(this);
    // The session ends with its layer; one a newer hall layer took over stays.
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // A null parent still counts as ours; a parent other than this layer means that another one
    // has claimed the shared object.
    if (logic && logic == m_logic && (!logic->getParentLayer() || logic->getParentLayer() == this))
        WrcGameLogic::desInstance();
}

void WrcGameLayer::initLogic() {
    // A repeated call keeps the first heartbeat node but sets the parent and connects again. The
    // parent is set before connect(), so the session already knows its layer when the connection
    // starts.
    if (!m_heart) {
        m_heart = WrcHeart::create();
        if (m_heart) {
            m_heart->setParentLayer(this);
            addChild(m_heart);
        }
    }
    m_logic = WrcGameLogic::getInstance();
    m_logic->setParentLayer(this);
    m_logic->getGameMsg()->connect();
}

// These getters give null for now, so callers must test the result before using it.
WrcDeskInfo* WrcGameLayer::getWrcDeskInfo() const { return nullptr; }
WrcDeskPoker* WrcGameLayer::getWrcDeskPoker() const { return nullptr; }
WrcChipXZRect* WrcGameLayer::getWrcChipXZRect() const { return nullptr; }
WrcChipStackManager* WrcGameLayer::getWrcChipStackManager() const { return nullptr; }
WrcChipSelect* WrcGameLayer::getWrcChipSlelect() const { return nullptr; }
WrcPlayMenu* WrcGameLayer::getWrcPlayMenu() const { return nullptr; }
WrcGameProgress* WrcGameLayer::getWrcGameProgress() const { return nullptr; }
WrcGameTip* WrcGameLayer::getWrcGameTip() const { return nullptr; }

// ---- the modal dialog -----------------------------------------------------------

void WrcGameLayer::displayDialog(const std::string& text, std::function<void()> callback, bool keyCanClose) {
    // Removing the old dialog first keeps the tag unique, which getDialog() and dialogDismiss()
    // rely on.
    dialogDismiss();
    GameDialog* d = GameDialog::create(text, std::move(callback));
    if (!d) return;
    d->setKeyCanClose(keyCanClose);
    addChild(d, kZDialog, kTagDialog);
}

void WrcGameLayer::displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                                 bool keyCanClose) {
    dialogDismiss();
    GameDialog* d = GameDialog::create(text, std::move(cancel), std::move(confirm));
    if (!d) return;
    d->setKeyCanClose(keyCanClose);
    addChild(d, kZDialog, kTagDialog);
}

void WrcGameLayer::dialogDismiss() {
    if (getChildByTag(kTagDialog)) removeChildByTag(kTagDialog, true);
}

// The cast also gives null if the child under this tag is of another type.
GameDialog* WrcGameLayer::getDialog() const { return dynamic_cast<GameDialog*>(getChildByTag(kTagDialog)); }

int WrcGameLayer::dialogKeyClose() {
    GameDialog* d = getDialog();
    if (!d) return 0;
    if (d->getKeyCanClose()) d->close();
    return 1;
}

void WrcGameLayer::displayLoginFaildDialog(const std::string& text) {
    // Key closing is off, so dialogKeyClose() can't take the dialog away and leave the user in a
    // hall without a login.
    displayDialog(
        text, [this] { exitGame(); }, false);
}

void WrcGameLayer::displayLoginFaildChargeDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitGame(); }, [this] { displaySDKCharge(); }, false);
}

void WrcGameLayer::displayGameCloseDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitAll(); }, false);
}

void WrcGameLayer::displayBreakReturnDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitGame(); }, [this] { breakReturnToMatch(); }, false);
}

void WrcGameLayer::displayToast(const std::string& text, float size) {
    ComToastText::getInstance()->display(text, size);
}

// ---- loading circle ---------------------------------------------------------------

void WrcGameLayer::displayLoading() {
    // Set even when the overlay is already up, so a repeated call ends in the same state with one
    // overlay.
    m_loadingMode = true;
    if (getChildByTag(kTagLoading)) return;
    if (GameLoadingLayer* l = GameLoadingLayer::create()) {
        // The table's overlay without its poker tip: the hall's own circle comes with its desk menu.
        if (l->getChildByTag(GameLoadingLayer::kTagText)) l->removeChildByTag(GameLoadingLayer::kTagText, true);
        addChild(l, kZLoading, kTagLoading);
    }
}

void WrcGameLayer::loadingDismiss() {
    m_loadingMode = false;
    if (getChildByTag(kTagLoading)) removeChildByTag(kTagLoading, true);
}

bool WrcGameLayer::isLoadingShown() const { return getChildByTag(kTagLoading) != nullptr; }

void WrcGameLayer::refreashMyGold() {
    // A payment reached the user data: the hall's record of me follows it.
    if (!m_logic) return;
    WrcMyGameInfo& mine = m_logic->getMyGameInfo();
    mine.gold = UserData::getInstance()->getGold();
    mine.gems = UserData::getInstance()->getGem();
}

// ---- not built yet ------------------------------------------------------------------

void WrcGameLayer::clearGamePlayData() { note("clearGamePlayData"); }

void WrcGameLayer::updateShopLayerInfo(long long gold, int gems) {
    note("updateShopLayerInfo " + std::to_string(gold) + " " + std::to_string(gems));
}

void WrcGameLayer::hongBaoMsgInfo(const MSG_WRJH_HongBao& r) { note("hongBaoMsgInfo " + std::to_string(r.senderId)); }

void WrcGameLayer::displayInviteMeTip() { note("displayInviteMeTip"); }

// Doesn't go through leave(), so the session and its connection stay up, unlike after the cancel
// button of the charge dialog.
void WrcGameLayer::displaySDKCharge() {
    dialogDismiss();
    note("displaySDKCharge");
}

// ---- exits ------------------------------------------------------------------------

void WrcGameLayer::leave(float delay, std::function<void()> end) {
    if (m_exiting) return;  // a dialog and the back key may both get here
    // Not reset afterwards, so the first exit wins: exitAll() called 0.3 s after exitGame() does
    // nothing, and the lobby still opens at 0.5 s.
    m_exiting = true;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // Without a session there is no message to send or wait for, so the end step runs at once.
    if (!logic) {
        end();
        return;
    }
    // Must go out before end() runs, because end() closes the connection; the delay keeps it open
    // in between.
    logic->getGameMsg()->sendLeftMsg();
    dialogDismiss();
    displayLoading();
    lm::Journal::instance().record("hall", {{"event", "leave"}});
    lm::Stage::instance().getScheduler()->scheduleOnce([end](float) { end(); }, this, delay, kExitKey);
}

void WrcGameLayer::exitGame() {
    leave(kExitDelay, [this] {
        freeConnect();
        EventController::getInstance()->returnToLobby();
    });
}

void WrcGameLayer::exitAll() {
    leave(kExitAllDelay, [this] {
        freeConnect();
        EventController::getInstance()->reEnterMainScene();
    });
}

void WrcGameLayer::breakReturnToMatch() {
    // Read now and captured by value, so the delayed step doesn't need the session's record any
    // more.
    const int matchId = m_logic ? m_logic->getUserInOtherGameInfo().matchId : 0;
    leave(kExitDelay, [this, matchId] {
        freeConnect();
        EventController::getInstance()->enterMatchGame(matchId, true);
    });
}

void WrcGameLayer::freeConnect() {
    // The heartbeat stops before its connection closes. The session object itself stays until the
    // destructor.
    if (m_heart) m_heart->stop();
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) logic->getGameMsg()->close();
}

/*
 * Runs the hall scene: it builds the table parts as tagged children, starts the session and its
 * connection, and opens the pop-ups, dialogs and exits that parts and session ask for. Parts are
 * looked up by tag on each use, so a getter gives null when its part is not there and callers must
 * test it. The layer hooks itself into the session and into shared receivers, and its destructor
 * takes those hooks back. With a session, an exit sends the leave message, closes the connection
 * and then hands over to EventController; m_exiting lets just one exit run.
 */
#include "hall/logic/WrcGameLayer.h"

#include <utility>

#include "app/EventController.h"
#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameTip.h"
#include "hall/components/WrcGameWin.h"
#include "hall/components/WrcLoading.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/logic/WrcHeart.h"
#include "hall/popups/WrcBankruptLayer.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "hall/popups/WrcDeskMenu.h"
#include "hall/popups/WrcHistoryLayer.h"
#include "hall/popups/WrcHongBao.h"
#include "hall/popups/WrcInviteMeTip.h"
#include "hall/popups/WrcShopLayer.h"
#include "hall/popups/WrcSpeakerLayer.h"
#include "hall/popups/WrcUserListLayer.h"
#include "hall/wire/MSG_WRJH_HongBao.h"
#include "hall/wire/WrcGameMsg.h"
#include "hall/wire/WrcLoginConfig.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/KeyListener.h"
#include "lm/Scheduler.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/shop/ShopLayer.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/logic/GameDialog.h"
#include "utils/ComToastText.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {
const char kExitKey[] = "WrcGameLayer::exit";

// Null both when no child has the tag and when the child is of another class, so one null test
// covers both.
template <class T>
T* childAs(const lm::Node* parent, int tag) {
    return dynamic_cast<T*>(parent->getChildByTag(tag));
}
}  // namespace

// Indexing the array needs it to have storage, and before C++17 a static constexpr member gets
// that just from a definition outside the class.
constexpr const char* WrcGameLayer::kSheets[2];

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
    Audio::getInstance()->stopMusic();
    // Comes before the parts are built, since they and the background ask for sprite frames by
    // name.
    loadResourse();
    lm::KeyListener* keys = lm::KeyListener::create();
    keys->onBack = [this] { onKeyReleased(); };
    addKeyListener(keys);
    takeFeePushHook();
    // The callback captures this, so the destructor must clear it before the layer is gone. The
    // receiver is keyed by the owner pointer for that purpose.
    ComMsgReceiver::getInstance()->setGameOtherMessageNotify(this, [this] { gameOtherMessagePush(); });
    cleanGamePopLayer();
    initBackground();
    displayLoading();
    initDeskInfo();
    initGamePlayInfo();
    // Stays last: it connects, and what the session then reports needs the parts, and the loading
    // circle, already in place.
    initLogic();
    return true;
}

WrcGameLayer::~WrcGameLayer() {
    endWatch();  // the pop-ups, freed after this, call nothing of it
    // A delayed exit still pending holds this pointer; without the unschedule it would run on a
    // freed layer.
    lm::Stage::instance().getScheduler()->unschedule(kExitKey, this);
    // The hooks go only while this layer still holds them.
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) {
        receiver->clearFeePushNotify(this);
        receiver->clearGameOtherMessageNotify(this);
    }
    // The peek calls here give what exists already, so tearing the layer down does not create a
    // singleton again.
    if (MsgControl* control = MsgControl::peekInstance()) {
        control->cancelGetOnlineReward(this, protocol_selector(WrcGameLayer::getDailyRewardNotice));
        control->cancelHasOnlineReward(this, protocol_selector(WrcGameLayer::getDailyRewardNotice));
    }
    cleanGamePopLayer();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // The session is destroyed just when it is the one this layer started and no other layer has
    // taken it over. If a new hall layer has already set itself as parent, the session stays alive
    // for it.
    if (logic && logic == m_logic && (!logic->getParentLayer() || logic->getParentLayer() == this))
        WrcGameLogic::desInstance();
}

void WrcGameLayer::loadResourse() {
    lm::FrameCache::instance().addFramesFromFile(kSheets[0]);
    lm::FrameCache::instance().addFramesFromFile(kSheets[1]);
}

// Counterpart of loadResourse. Parts built after this would no longer find their frames, so
// exitGameEnd calls it right before going back to the lobby.
void WrcGameLayer::freeResourse() {
    lm::FrameCache::instance().removeFramesFromFile(kSheets[0]);
    lm::FrameCache::instance().removeFramesFromFile(kSheets[1]);
}

void WrcGameLayer::initBackground() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    if (lm::Sprite* bg = lm::Sprite::create("wrc_bg1.jpg")) {
        bg->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        bg->setPosition(visible.width / 2, visible.height / 2);
        addChild(bg, kZBackground);
    }
    if (lm::Sprite* fg = lm::Sprite::createWithFrameName("wrc_bg2.png")) {
        fg->setAnchorPoint(lm::Vec2(0.5f, 0));
        fg->setPosition(visible.width / 2, 0);
        addChild(fg, kZForeground);
    }
}

// Adds a part that create may have failed to make: null passes through and the scene goes on
// without it. The parent is set before addChild, so the part already knows its layer when it
// joins. The class must have setParentLayer even when parent is false, because the call is
// compiled either way; WrcGameWin has none and is added directly.
template <class Part>
Part* WrcGameLayer::addPart(Part* part, int z, int tag, bool parent) {
    if (!part) return nullptr;
    if (parent) part->setParentLayer(this);
    addChild(part, z, tag);
    return part;
}

void WrcGameLayer::initDeskInfo() {
    // The tag test makes a repeated call harmless: a part already there is kept, and one that is
    // absent is made.
    if (!getChildByTag(kTagDeskInfo)) addPart(WrcDeskInfo::create(), kZDeskInfo, kTagDeskInfo);
    if (!getChildByTag(kTagDeskMenu)) addPart(WrcDeskMenu::create(), kZDeskMenu, kTagDeskMenu);
    if (!getChildByTag(kTagSpeaker)) addPart(WrcSpeakerLayer::create(), kZSpeaker, kTagSpeaker);
    if (!getChildByTag(kTagChatPop))
        if (WrcChatPop* pop = WrcChatPop::create()) addChild(pop, kZChatPop, kTagChatPop);
}

void WrcGameLayer::initGamePlayInfo() {
    // As in initDeskInfo, the tag is the record of whether a part exists. Drawing order comes from
    // the z constants, so the order of these lines does not decide what covers what.
    if (!getChildByTag(kTagDeskPoker)) addPart(WrcDeskPoker::create(), kZDeskPoker, kTagDeskPoker);
    if (!getChildByTag(kTagChipXZRect)) addPart(WrcChipXZRect::create(), kZChipXZRect, kTagChipXZRect);
    if (!getChildByTag(kTagChipStackManager))
        addPart(WrcChipStackManager::create(), kZChipStackManager, kTagChipStackManager);
    if (!getChildByTag(kTagChipSelect)) addPart(WrcChipSelect::create(), kZChipSelect, kTagChipSelect);
    if (!getChildByTag(kTagPlayMenu)) addPart(WrcPlayMenu::create(), kZPlayMenu, kTagPlayMenu);
    if (!getChildByTag(kTagChipCollect)) addPart(WrcChipStackCollect::create(), kZChipCollect, kTagChipCollect);
    if (!getChildByTag(kTagGameProgress)) addPart(WrcGameProgress::create(), kZGameProgress, kTagGameProgress);
    if (!getChildByTag(kTagGameTip)) addPart(WrcGameTip::create(), kZGameTip, kTagGameTip);
    if (!getChildByTag(kTagGameWin)) {
        if (WrcGameWin* win = WrcGameWin::create()) addChild(win, kZGameWin, kTagGameWin);
    }
}

void WrcGameLayer::initLogic() {
    if (!m_heart) {
        m_heart = WrcHeart::create();
        if (m_heart) {
            m_heart->setParentLayer(this);
            addChild(m_heart);
        }
    }
    // The raw pointer is kept so that the destructor can tell this session from a later one.
    m_logic = WrcGameLogic::getInstance();
    m_logic->setParentLayer(this);
    // The parent is set first, so a reply finds a layer to show itself on.
    m_logic->getGameMsg()->connect();
}

// ---- getters ------------------------------------------------------------------------------

WrcDeskInfo* WrcGameLayer::getWrcDeskInfo() const { return childAs<WrcDeskInfo>(this, kTagDeskInfo); }
WrcDeskMenu* WrcGameLayer::getWrcDeskMenu() const { return childAs<WrcDeskMenu>(this, kTagDeskMenu); }
WrcSpeakerLayer* WrcGameLayer::getWrcSpeaker() const { return childAs<WrcSpeakerLayer>(this, kTagSpeaker); }
WrcChatPop* WrcGameLayer::getChatPop() const { return childAs<WrcChatPop>(this, kTagChatPop); }
WrcDeskPoker* WrcGameLayer::getWrcDeskPoker() const { return childAs<WrcDeskPoker>(this, kTagDeskPoker); }
WrcChipXZRect* WrcGameLayer::getWrcChipXZRect() const { return childAs<WrcChipXZRect>(this, kTagChipXZRect); }
WrcChipStackManager* WrcGameLayer::getWrcChipStackManager() const {
    return childAs<WrcChipStackManager>(this, kTagChipStackManager);
}
WrcChipSelect* WrcGameLayer::getWrcChipSlelect() const { return childAs<WrcChipSelect>(this, kTagChipSelect); }
WrcPlayMenu* WrcGameLayer::getWrcPlayMenu() const { return childAs<WrcPlayMenu>(this, kTagPlayMenu); }
WrcChipStackCollect* WrcGameLayer::getWrcChipCollect() const {
    return childAs<WrcChipStackCollect>(this, kTagChipCollect);
}
WrcGameProgress* WrcGameLayer::getWrcGameProgress() const { return childAs<WrcGameProgress>(this, kTagGameProgress); }
WrcGameTip* WrcGameLayer::getWrcGameTip() const { return childAs<WrcGameTip>(this, kTagGameTip); }
WrcGameWin* WrcGameLayer::getWrcGameWin() const { return childAs<WrcGameWin>(this, kTagGameWin); }
WrcChatLayer* WrcGameLayer::getChatLayer() const { return childAs<WrcChatLayer>(this, kTagChatLayer); }
WrcHistoryLayer* WrcGameLayer::getHistoryLayer() const { return childAs<WrcHistoryLayer>(this, kTagHistoryLayer); }
WrcUserListLayer* WrcGameLayer::getUserListLayer() const { return childAs<WrcUserListLayer>(this, kTagUserListLayer); }

// ---- pop-ups --------------------------------------------------------------------------------

template <class Panel>
void WrcGameLayer::openPanel(int tag, int z) {
    // One panel for each tag: a second request while it is open changes nothing and pushes no
    // second entry on the list.
    if (getChildByTag(tag)) return;
    Panel* p = Panel::create();
    if (!p) return;
    // The panel takes its tag off the list itself when it closes (cleanGameLayer).
    p->setParentLayer(this);
    addChild(p, z, tag);
    pushGameLayer(tag);
}

void WrcGameLayer::displayChatLayer() { openPanel<WrcChatLayer>(kTagChatLayer, kZChatLayer); }
void WrcGameLayer::displayHistoryLayer() { openPanel<WrcHistoryLayer>(kTagHistoryLayer, kZHistoryLayer); }
void WrcGameLayer::displayUserListLayer() { openPanel<WrcUserListLayer>(kTagUserListLayer, kZUserListLayer); }
void WrcGameLayer::displayBankrupt() {
    if (getChildByTag(kTagBankrupt)) return;
    // Not opened through openPanel, because this create takes the layer itself.
    WrcBankruptLayer* relief = WrcBankruptLayer::create(this);
    if (!relief) return;
    addChild(relief, kZBankrupt, kTagBankrupt);
    pushGameLayer(kTagBankrupt);
}

const GameBankruptData& WrcGameLayer::getBankruptRecord() const {
    // A reference has to be returned even without a session; the static empty record outlives the
    // call, so that reference stays valid.
    static const WrcBankruptData kNone;
    return m_logic ? m_logic->getBankruptData() : kNone;
}

void WrcGameLayer::sendReceiveBankrupt(bool take) {
    if (m_logic)
        m_logic->sendRequest(
            WrcGameMsg::sendReceiveBankrupt(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), take));
}

bool WrcGameLayer::getQuickBuyItems(int32_t gems[6], int32_t gold[6]) const {
    // On false the arrays are left untouched, so the caller must test the result before it reads
    // them. Both need room for six entries.
    if (!m_logic || !m_logic->hasLoginConfig()) return false;
    const WrcLoginConfig& config = m_logic->getLoginConfig();
    for (int i = 0; i < 6; ++i) {
        gems[i] = config.quickBuyGems[i];
        gold[i] = config.quickBuyGold[i];
    }
    return true;
}

void WrcGameLayer::sendQuickBuyGold(int index) {
    // The index travels as one byte. Without the upper bound 256 would wrap to 0 and ask for the
    // first package.
    if (!m_logic || index < 0 || index > 255) return;
    m_logic->sendRequest(WrcGameMsg::sendQuickBuyGoldMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey(),
                                                         static_cast<uint8_t>(index)));
}

void WrcGameLayer::displayQuickBuyGold(int tab) {
    if (getChildByTag(kTagQuickShop)) return;
    WrcShopLayer* shop = WrcShopLayer::create(this, tab);
    if (!shop) return;
    addChild(shop, kZQuickShop, kTagQuickShop);
    // The shop reports its closing through this callback, which captures the layer.
    shop->setSelector([this] { closechargeLayerCallBack(); });
    // Each push needs a matching cleanGameLayer when the pop-up closes, or the list would keep a
    // tag with no child behind it.
    pushGameLayer(kTagQuickShop);
}

void WrcGameLayer::displayShopLayer(int tab) {
    if (getChildByTag(kTagShop)) return;
    ShopLayer* shop = ShopLayer::create();
    if (!shop) return;
    shop->initTopMenu(tab);
    addChild(shop, kZShop, kTagShop);
    shop->setSelector([this] { closeShopLayerCallBack(); });
    pushGameLayer(kTagShop);
}

// Takes the tag off the list first, then removes the shop if it is still a child. The second test
// matters because the node may already be gone by then.
void WrcGameLayer::closechargeLayerCallBack() {
    cleanGameLayer(kTagQuickShop);
    if (getChildByTag(kTagQuickShop)) removeChildByTag(kTagQuickShop, true);
}

void WrcGameLayer::closeShopLayerCallBack() {
    cleanGameLayer(kTagShop);
    if (getChildByTag(kTagShop)) removeChildByTag(kTagShop, true);
}

void WrcGameLayer::displayInviteMeTip() {
    note("displayInviteMeTip");
    if (getChildByTag(kTagInviteMeTip)) return;
    if (WrcInviteMeTip* tip = WrcInviteMeTip::create()) {
        tip->setParentLayer(this);
        addChild(tip, kZInviteMeTip, kTagInviteMeTip);
    }
}

// ---- the modal dialog ---------------------------------------------------------------------------

void WrcGameLayer::displayDialog(const std::string& text, std::function<void()> callback, bool keyCanClose) {
    m_slot.displayDialog(text, std::move(callback), keyCanClose);
}

void WrcGameLayer::displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                                 bool keyCanClose) {
    m_slot.displayDialog(text, std::move(cancel), std::move(confirm), keyCanClose);
}

// Builds the dialog itself instead of going through m_slot, so it first dismisses the one on show
// to leave a single child under the dialog tag. The choices are added afterwards with
// displayPayAddListMenu.
void WrcGameLayer::displayPaySelDialog(bool keyCanClose) {
    dialogDismiss();
    GameDialog* d = GameDialog::create();
    if (!d) return;
    d->setDialogCloseBtn();
    d->setKeyCanClose(keyCanClose);
    addChild(d, kZDialog, kTagDialog);
}

void WrcGameLayer::displayPayAddListMenu(std::function<void()> callback, const std::string& normalFrame,
                                         const std::string& pressedFrame) {
    // Adds to the dialog on show; with none the callback is dropped, so displayPaySelDialog has to
    // come first.
    if (GameDialog* d = getDialog()) d->setDialoglistMenu(std::move(callback), 0, normalFrame, pressedFrame);
}

// Login has failed, so the answer leads out of the hall, and the back key may not close the dialog
// and leave the player in a hall without a login.
void WrcGameLayer::displayLoginFaildDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitGame(); }, false);
}

// The first callback is cancel and leaves the hall; the second is confirm and opens the shop.
// Swapping them would still compile, as both have the same type.
void WrcGameLayer::displayLoginFaildChargeDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitGame(); }, [this] { displaySDKCharge(); }, false);
}

void WrcGameLayer::displayGameCloseDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitAll(); }, false);
}

// Cancel goes back to the lobby; confirm goes on to the match the session has on record.
void WrcGameLayer::displayBreakReturnDialog(const std::string& text) {
    displayDialog(
        text, [this] { exitGame(); }, [this] { breakReturnToMatch(); }, false);
}

void WrcGameLayer::displayGoldNotEnoughDialog(const std::string& text, bool which) {
    // True leads to tab 1 of the quick shop and false to tab 0, through the two
    // displayDialogQuickBuy methods.
    if (which)
        displayDialog(
            text, nullptr, [this] { displayDialogQuickBuy_1(); }, true);
    else
        displayDialog(
            text, nullptr, [this] { displayDialogQuickBuy_0(); }, true);
}

void WrcGameLayer::displayGemNotEnoghDialog(const std::string& text) {
    displayDialog(
        text, nullptr, [this] { displayDialogQuickBuy_0(); }, true);
}

void WrcGameLayer::displayGemNotEnoghDialog_1(const std::string& text) {
    displayDialog(
        text, nullptr, [this] { displayDialogQuickBuy_1(); }, true);
}

// Reached from the back key when there is nothing left to close. Confirm starts exitGame, and the
// back key may close the question again.
void WrcGameLayer::displayBackToLobbyConfirm() {
    displayDialog(
        ResourceLoader::getInstance()->getStringByKey("game_quit_tips"), nullptr, [this] { exitGame(); }, true);
}

void WrcGameLayer::sendHongBaoTipDialog(const std::string& text) {
    displayDialog(
        text, [this] { displayDialogCancel(); }, [this] { displayDialogSure(); }, true);
}

void WrcGameLayer::displayDialogQuickBuy_0() {
    dialogDismiss();
    displayQuickBuyGold(0);
}

void WrcGameLayer::displayDialogQuickBuy_1() {
    dialogDismiss();
    displayQuickBuyGold(1);
}

void WrcGameLayer::displaySDKCharge() {
    dialogDismiss();
    // The touch-swallowing circle (z 250) would hold the shop (z 116) under it.
    loadingDismiss();
    displayShopLayer(0);
    DataStatistics::getInstance()->addPayEnterCount(2);
}

void WrcGameLayer::displayDialogSure() {
    dialogDismiss();
    if (m_logic)
        m_logic->sendRequest(WrcGameMsg::sendHongBaoMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
    // The user list is closed once the request is sent: tag off the list, then the node if it is
    // still there.
    cleanGameLayer(kTagUserListLayer);
    if (getChildByTag(kTagUserListLayer)) removeChildByTag(kTagUserListLayer, true);
}

void WrcGameLayer::displayToast(const std::string& text, float size) {
    ComToastText::getInstance()->display(text, size);
}

// ---- loading circle -------------------------------------------------------------------------------

void WrcGameLayer::displayLoading() {
    // Set before the tag test, so the mode is on even when a circle is already up or none can be
    // made.
    m_loadingMode = true;
    if (getChildByTag(kTagLoading)) return;
    if (WrcLoading* l = WrcLoading::create()) {
        l->setParentLayer(this);
        addChild(l, kZLoading, kTagLoading);
    }
}

void WrcGameLayer::loadingDismiss() {
    // The flag drops even when no circle is found, so mode and screen end up agreeing.
    m_loadingMode = false;
    if (WrcLoading* l = childAs<WrcLoading>(this, kTagLoading)) l->dismiss();
}

bool WrcGameLayer::isLoadingShown() const { return getChildByTag(kTagLoading) != nullptr; }

// ---- red packets -------------------------------------------------------------------------------------

void WrcGameLayer::hongBaoMsgInfo(const MSG_WRJH_HongBao& r) {
    note("hongBaoMsgInfo " + std::to_string(r.senderId));
    ++m_hongBaoNums;
    // Packets are shown one after another. If three arrive together, the first starts the show and
    // the other two just raise the count to 3; hongBaoDisOK then counts 2 and 1, showing again
    // each time, and at 0 lets the next arrival start a show.
    if (!m_isHongBaoOn) return;
    m_isHongBaoOn = false;
    displayHongBao();
}

void WrcGameLayer::displayHongBao() {
    // The node from the last show is used again if it is still a child, so there is never a second
    // one under this tag.
    WrcHongBao* hb = childAs<WrcHongBao>(this, kTagHongBao);
    if (!hb) {
        hb = WrcHongBao::create();
        if (!hb) return;
        hb->setParentLayer(this);
        addChild(hb, kZHongBao, kTagHongBao);
    }
    hb->start();
}

// Must be called once for each show that ends. A call left out would keep the flag off, and later
// packets would be counted but not shown.
void WrcGameLayer::hongBaoDisOK() {
    --m_hongBaoNums;
    if (m_hongBaoNums > 0)
        displayHongBao();
    else
        m_isHongBaoOn = true;
}

// ---- gold -----------------------------------------------------------------------------------------------

void WrcGameLayer::refreashMyGold() {
    // A payment reached the user data: the hall's record of me follows it.
    if (!m_logic) return;
    WrcMyGameInfo& mine = m_logic->getMyGameInfo();
    const int64_t gold = UserData::getInstance()->getGold();
    if (gold != mine.gold) mine.gold = gold;
    // The gems too: a gem package changes them alone.
    mine.gems = UserData::getInstance()->getGem();
    // Follows the update of the record, since the desk and the shop are to show the new amounts.
    m_logic->showDeskGold();
    updateShopLayerInfo(mine.gold, mine.gems);
}

void WrcGameLayer::takeFeePushHook() {
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
}

void WrcGameLayer::updateShopLayerInfo(long long gold, int gems) {
    note("updateShopLayerInfo " + std::to_string(gold) + " " + std::to_string(gems));
    // Does nothing unless the quick shop is open.
    if (WrcShopLayer* shop = childAs<WrcShopLayer>(this, kTagQuickShop)) {
        shop->updateUserInfoGold(StringFormat::getGoldDisplay(gold));
        shop->updateUserInfoGem(StringFormat::intsert(gems, 3, ","));
    }
}

void WrcGameLayer::clearGamePlayData() {
    note("clearGamePlayData");
    // Each part is tested because it may not have been made; the others are still cleared.
    if (WrcDeskPoker* p = getWrcDeskPoker()) p->clear();
    if (WrcDeskInfo* d = getWrcDeskInfo()) d->clear();
    if (WrcChipStackManager* s = getWrcChipStackManager()) s->clear();
    if (WrcGameProgress* g = getWrcGameProgress()) g->clear();
    if (WrcGameWin* w = getWrcGameWin()) w->clear();
}

// ---- exits -----------------------------------------------------------------------------------------------

bool WrcGameLayer::leave(float delay, void (WrcGameLayer::*end)()) {
    // The dialog, the back key and the invitation may all ask: one exit.
    if (m_exiting) return false;
    m_exiting = true;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // With no session there is nobody to tell and nothing to wait for, so the end runs at once,
    // inside this call.
    if (!logic) {
        (this->*end)();
        return true;
    }
    // The message goes out now while the connection closes just in the end step, after the delay.
    // Until then the loading circle holds off touches.
    logic->getGameMsg()->sendLeftMsg();
    dialogDismiss();
    displayLoading();
    stopAllActions();
    lm::Journal::instance().record("hall", {{"event", "leave"}});
    // Scheduled under kExitKey with this as target, the same pair the destructor uses to cancel
    // it.
    lm::Stage::instance().getScheduler()->scheduleOnce([this, end](float) { (this->*end)(); }, this, delay, kExitKey);
    return true;
}

void WrcGameLayer::exitGame() { leave(kExitDelay, &WrcGameLayer::exitGameEnd); }

void WrcGameLayer::exitGameEnd() {
    // The connection closes before the scene changes, so no reply arrives for a layer on its way
    // out.
    freeConnect();
    freeResourse();
    EventController::getInstance()->returnToLobby();
}

// Same path as exitGame with its own delay and end step: it enters the main scene anew instead of
// returning to the lobby.
void WrcGameLayer::exitAll() { leave(kExitAllDelay, &WrcGameLayer::exitAllEnd); }

void WrcGameLayer::exitAllEnd() {
    freeConnect();
    EventController::getInstance()->reEnterMainScene();
}

void WrcGameLayer::breakReturnToMatch() {
    // Shares the flag with leave, so a running exit blocks this one and the other way round. Here
    // there is no delay: everything happens within the call.
    if (m_exiting) return;
    m_exiting = true;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (logic) logic->getGameMsg()->sendLeftMsg();
    // Copied by value before the connection is freed, so the match id used below does not depend
    // on the session any more.
    const WrcOtherGameInfo other = logic ? logic->getUserInOtherGameInfo() : WrcOtherGameInfo();
    dialogDismiss();
    // The hall's reply ids must not outlive this scene's messenger: free the
    // connection first (a close never overtakes the queued 321).
    freeConnect();
    lm::Journal::instance().record("hall", {{"event", "leave"}, {"to", "match"}});
    if (other.kind == 1) EventController::getInstance()->enterMatchGame(other.matchId, true);
}

void WrcGameLayer::freeConnect() {
    if (m_heart) m_heart->stop();
    // Peeks, so closing does not bring a session into being just to shut it.
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) logic->getGameMsg()->close();
}

// ---- back key -------------------------------------------------------------------------------------------------

void WrcGameLayer::onKeyReleased() {
    // The order is from the top down: the dialog, then the waiting layer and the pop-ups, and last
    // the question about leaving. A press that closes something stops there, so with the history
    // panel open one press closes it and the next one asks.
    if (dialogKeyClose()) return;
    // Leaving: the circle is up and the exit runs; nothing to ask again.
    if (m_exiting) return;
    if (WaitingLayer* waiting = WaitingLayer::getInstance()) waiting->dismiss();
    if (cleanGamePopLayer()) return;
    displayBackToLobbyConfirm();
}

void WrcGameLayer::note(const std::string& call) {
    // Bounds the record: at 256 entries the oldest 128 go, and the new one makes 129.
    if (m_calls.size() >= 256) m_calls.erase(m_calls.begin(), m_calls.begin() + 128);
    m_calls.push_back(call);
}

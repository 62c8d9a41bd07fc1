// The hub's entry, menus, dialog stack and back key; its pushes and panels are in
// LobbyLayerPanels.cpp.
#include "lobby/hub/LobbyLayer.h"

#include <cjson/cJSON.h>

#include <cstdio>

#include "app/EventController.h"
#include "app/NativeCallbacks.h"
#include "app/VexoUtils.h"
#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/EditBox.h"
#include "lm/FrameAnimate.h"
#include "lm/Journal.h"
#include "lm/KeyListener.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/Scheduler.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/dialogs/ChatLayer.h"
#include "lobby/dialogs/EverydayReward.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/InviteMeTip.h"
#include "lobby/dialogs/NoticeLayer.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/dialogs/SettingLayer.h"
#include "lobby/hub/RoomScrollView.h"
#include "lobby/profile/EditProfileLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/DBMsgLogic.h"
#include "net/DataStatistics.h"
#include "net/DravoDownRes.h"
#include "net/HttpDownLoad.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "net/SpeakerMsg.h"
#include "net/SpeakerMsgHelper.h"
#include "net/UserMsgHelper.h"
#include "protocol/AwardsItem.h"
#include "protocol/DecodeJson.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/GetWheelRunRsp.h"
#include "protocol/InvitePush.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SystemPostPush.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "utils/AnimatePacker.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/EmojiMarker.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"
#include "utils/TableText.h"
#include "utils/WaitingLayer.h"

#include "lobby/hub/LobbyLayerShared.h"

namespace {

// Keys of the hub's timers. They share one target, so the key is what tells one from another.
const char* const kStatusTimer = "lobbyStatusUpdate";
const char* const kMusicTimer = "playMusice";
const char* const kWheelTimer = "checkBigwheelFreeState";
const char* const kLobViewTimer = "initLobView";
const char* const kUserInfoTimer = "initUserInfo";

const lm::Vec2 kBottomRight(1, 0);
const lm::Vec2 kMiddleTop(0.5f, 1);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kTopRight(1, 1);

}  // namespace

using namespace lobbyhub;

// The hub owns this post and deletes it in its destructor. The notice dialogs are given the bare
// pointer.
LobbyLayer::LobbyLayer() : m_post(new SystemPostPush()) {}

LobbyLayer* LobbyLayer::create() {
    LobbyLayer* layer = new LobbyLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Null while there is no user data or no hub registered in it, so callers test the result.
// Callbacks that may outlive the hub look it up here and do not hold a pointer to it.
LobbyLayer* LobbyLayer::getLobby() {
    UserData* user = UserData::peekInstance();
    return user ? dynamic_cast<LobbyLayer*>(user->getLobbyLayer()) : nullptr;
}

// The tag is read before the removal, which can destroy the dialog. Without a hub the dialog is
// still removed; there is just no stack or user bar to bring up to date.
void LobbyLayer::closeDialog(lm::Node* dialog, bool refreshUserBar) {
    if (LobbyLayer* hub = getLobby()) {
        hub->popLayerStack(dialog->getTag());
        if (refreshUserBar) hub->initUserInfo(0);
    }
    dialog->removeFromParentAndCleanup(true);
}

// Undoes what init and later calls registered elsewhere with a bare pointer to the hub; anything
// left behind would call into a destroyed object. The services are reached through peekInstance
// and skipped when there is none.
LobbyLayer::~LobbyLayer() {
    // From here on nobody reaches the hub through UserData.
    if (UserData* user = UserData::peekInstance())
        if (user->getLobbyLayer() == this) user->setLobbyLayer(nullptr);
    // The timer callbacks capture this, so none may fire after the hub is gone.
    lm::Stage::instance().getScheduler()->unscheduleAllForTarget(this);
    // The registry does not hold its targets: every registration of the hub goes.
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregCallbackForTarget(this);
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) {
        receiver->clearFeePushNotify(this);
        receiver->clearGetGemNotify(this);
        receiver->clearOtherMessageNotify(this);
    }
    // Cleared with the same target and selector pairs that init registered.
    if (DBMsgLogic* store = DBMsgLogic::peekInstance()) {
        store->clearObserveSpeaker(this, protocol_selector(LobbyLayer::lobbySpeakerNotice));
        store->clearObserveUserMsg(this, protocol_selector(LobbyLayer::lobbyUserNotice));
    }
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(LobbyLayer::downUserHeadRsp));
    delete m_post;
    m_layerStack.clear();
}

// Registers the hub for messages first, then builds the screen in one of two ways, and last starts
// the timers that work on it. A failure of the base init is the one case that returns false.
bool LobbyLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("LobbyLayer");
    m_visibleSize = lm::Stage::instance().getDisplaySize();
    m_visibleOrigin = lm::Vec2(0, 0);
    m_rewardPending = false;
    cleanLayerStack();
    // Comes before any request is sent, so that a reply finds its registration in place.
    initMsgReceiver();

    DBMsgLogic* store = DBMsgLogic::getInstance();
    store->setObserveSpeaker(this, protocol_selector(LobbyLayer::lobbySpeakerNotice));
    store->setObserveUserMsg(this, protocol_selector(LobbyLayer::lobbyUserNotice));
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(LobbyLayer::downUserHeadRsp));

    lm::KeyListener* keys = lm::KeyListener::create();
    keys->onBack = [this] { onKeyReleased(kKeyBack); };
    addKeyListener(keys);

    UserData* user = UserData::getInstance();
    m_otherPush = user->otherMessagePush;
    schedule([this](float dt) { lobbyStatusUpdate(dt); }, 5.0f, kStatusTimer);

    // The first entry after login connects, opens the session and plays the animated entrance. A
    // return from a game tells the server and shows the finished screen at once, with the notice
    // button again if a notice is still marked as present.
    if (user->getFirstLobby()) {
        DravoDownRes::getInstance()->downResFinish();
        user->setHasNotice(false);
        // The connection is started before the session request that follows.
        SocketWrapper* sw = SocketWrapper::getInstance();
        sw->lobConnect();
        // No callback here: the reply reaches lobMsgNotice through its registration.
        MsgControl::getInstance()->initSession(CppCallJava::getInstance()->getVersionCode());
        firstLoginLobby();
        MsgControl::getInstance()->getGemPackages();
        if (user->getNewUser() == 1)
            CppCallJava::getInstance()->adjustTrackEvent(DravoConfig::getInstance()->getRegisterEventToken());
    } else {
        // Unlike initSession above, this request names its reply handler itself.
        MsgControl::getInstance()->returnToTheLobby(this, protocol_selector(LobbyLayer::lobMsgNotice));
        secondEntryLobby();
        if (user->getHasNotice()) pushNotcieMenu();
    }
    // From here on getLobby finds this hub. During the entry calls above it does not yet.
    user->setLobbyLayer(this);
    // The Java side's word that the own picture is up reaches the live hub, when there is one.
    NativeCallbacks::instance().setPictureUploadedHandler([](bool ok) {
        if (LobbyLayer* hub = getLobby())
            if (ok) hub->startRefreshPic();
    });
    detectUpdateState();
    // Has to follow the entry calls, because it gives up when the background they place is
    // missing.
    changeLobBg();
    scheduleOnce([this](float dt) { playMusice(dt); }, 2.0f, kMusicTimer);
    // Login type 1 has its head handled by this timer, and initLobView leaves that type out of its
    // picture request.
    if (user->getLoginType() == 1) schedule([this](float dt) { updateUserHead(dt); }, 0.1f, kHeadTimer);
    schedule([this](float dt) { checkBigwheelFreeState(dt); }, 1.0f, kWheelTimer);
    return true;
}

void LobbyLayer::onEnter() {
    // The base class goes first; the journal entry then records the gold shown at this moment.
    lm::Layer::onEnter();
    lm::Journal::instance().record("lobby",
                                   {{"event", "entered"}, {"gold", UserData::getInstance()->getGoldDisplay()}});
}

// ---- stack ------------------------------------------------------------------------------------

void LobbyLayer::pushLayerStack(int tag) { m_layerStack.push_back(tag); }

// Takes the tag off only when it is on top. A dialog that was never pushed can therefore close by
// the same path as the others without taking another dialog's entry away. With 1030 under 1031, a
// call for 1030 leaves both in place.
void LobbyLayer::popLayerStack(int tag) {
    if (!m_layerStack.empty() && m_layerStack.back() == tag) m_layerStack.pop_back();
}

void LobbyLayer::cleanLayerStack() { m_layerStack.clear(); }

// For pop-ups that report their own closing. The callback keeps just the tag and looks the hub up
// when it runs, so it holds no pointer to the hub or the dialog. It is set before the dialog is
// shown.
void LobbyLayer::openDialog(PlainPopup* dialog, int tag, bool push) {
    if (!dialog) return;
    dialog->setCloseCallback([tag] {
        if (LobbyLayer* hub = getLobby()) {
            hub->popLayerStack(tag);
            hub->initUserInfo(0);
        }
    });
    placeDialog(dialog, tag, push);
}

// The common last step of opening a dialog. It accepts null, so the result of a create call can be
// passed straight in. With push the back key can close the dialog by its tag; without it, the
// dialog has to be found or closed in another way.
void LobbyLayer::placeDialog(lm::Node* dialog, int tag, bool push) {
    if (!dialog) return;
    addChild(dialog, kDialogZ, tag);
    if (push) pushLayerStack(tag);
    // The journal gets the type name when the dialog was given no name of its own.
    const std::string name = dialog->getName().empty() ? dialog->typeName() : dialog->getName();
    lm::Journal::instance().record("lobby", {{"event", "dialog"}, {"name", name}, {"tag", tag}});
}

// The shop itself calls this through its selector, so the removal, which can destroy the caller,
// comes last.
void LobbyLayer::closeShopLayerCallBack() {
    popLayerStack(kTagShop);
    initUserInfo(0);
    removeChildByTag(kTagShop, true);
}

// Opens the shop on a given tab. The close selector and the tab are set before the shop goes on
// screen, so it is never shown without a way to report its closing.
void LobbyLayer::enterShopLayer(int tab) {
    ShopLayer* shop = ShopLayer::create();
    if (!shop) return;
    shop->setLocalZOrder(kDialogZ);
    shop->setSelector([this] { closeShopLayerCallBack(); });
    shop->initTopMenu(tab);
    placeDialog(shop, kTagShop, true);
}

void LobbyLayer::enterFriendLayer() { openDialog(FriendLayer::create(), kTagFriend, true); }

// Opens the rankings on a given tab, chosen before the dialog is placed. The menu button opens the
// same dialog without choosing one.
void LobbyLayer::enterRankLayer(int tab) {
    RankLayer* rank = RankLayer::create();
    if (!rank) return;
    rank->setLocalZOrder(kDialogZ);
    rank->initTopMenu(tab);
    placeDialog(rank, kTagRank, true);
}

void LobbyLayer::enterRewardLayer(int tab) {
    RewardLayer* reward = RewardLayer::create();
    if (!reward) return;
    reward->setLocalZOrder(kDialogZ);
    reward->initTopMenu(tab);
    placeDialog(reward, kTagRewardDialog, true);
}

void LobbyLayer::enterProfile() { placeDialog(ProfileLayer::create(), kTagProfile, true); }

void LobbyLayer::enterRateMeLayer() {
    RateMeLayer* rate = RateMeLayer::create();
    if (!rate) return;
    rate->setType(0);
    placeDialog(rate, kTagRateMe, true);
}

// ---- carousel, quit, re-login -----------------------------------------------------------------

void LobbyLayer::roomScrollViewIn(RoomScrollView*, int type) {
    // The click count at the end is reached by a card that led somewhere: a closed tournament and
    // an unknown type both return before it.
    EventController* ec = EventController::getInstance();
    switch (type) {
        case RoomScrollView::kTournament:
            // An empty room description means that no tournament is open, so the user gets a
            // message and stays in the lobby.
            if (GameData::getInstance()->getMatchRoomInfo().empty()) {
                toast(text("match_room_closed"), 22);
                return;
            }
            ec->enterMatchRoom();
            break;
        case RoomScrollView::kPoker:
            ec->enterDravoGame();
            break;
        case RoomScrollView::kHall:
            ec->enterWrc();
            break;
        default:
            return;
    }
    DataStatistics::getInstance()->addLobBtnCount(type);
}

void LobbyLayer::lobbyQuitYes(lm::Object*) {
    ComDialog::getInstance()->dismiss();
    VexoUtils::quitGame();
}

void LobbyLayer::lobbyQuitNo(lm::Object*) { ComDialog::getInstance()->dismiss(); }

void LobbyLayer::clear() { ComDialog::getInstance()->dismiss(); }

void LobbyLayer::reLoginYes(lm::Object*) { EventController::getInstance()->reEnterMainScene(); }

// Goes from the topmost thing on screen downwards and stops at the first step that uses the key:
// the common dialog, the quit dialog, the top of the stack. If none of them does, the key asks
// whether to quit. The waiting display is dismissed on each press and does not use it up.
void LobbyLayer::onKeyReleased(int keyCode) {
    if (keyCode != kKeyBack) return;
    WaitingLayer::getInstance()->dismiss();
    ComDialog* dialog = ComDialog::getInstance();
    if (dialog->checkDialogLev()) return;
    if (dialog->dismiss()) return;
    // The quit dialog is not on the stack, so it is looked up by tag. A second press on back
    // therefore closes it and does not open another.
    if (QuitLayer* quit = dynamic_cast<QuitLayer*>(getChildByTag(kTagQuit))) {
        quit->dismiss();
        return;
    }
    if (!m_layerStack.empty()) {
        // One press closes one dialog. With the settings (1030) under the help viewer (1031), the
        // first press removes the help and the second the settings.
        const int tag = m_layerStack.back();
        m_layerStack.pop_back();
        initUserInfo(0);
        // Without the dialog's own dismiss: its closing work is in its destructor.
        removeChildByTag(tag, true);
        return;
    }
    // Not pushed, because the check above finds it by its tag.
    placeDialog(QuitLayer::create(), kTagQuit, false);
}

// ---- entry ------------------------------------------------------------------------------------

void LobbyLayer::firstLoginLobby() { initEnterAction(); }

// Places the background, floor, hostess and card. When animated, the floor and the two figures
// start off their place and move in by an offset; otherwise they stand there at once.
void LobbyLayer::placeScenery(bool animated) {
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    MyGuiUtils::addImageWithFrameName(this, "lob_bg_1.jpg", lm::Vec2(w / 2, h), kMiddleTop, 0, kTagBg);
    lm::Sprite* floor = MyGuiUtils::addImageWithFrameName(this, "lob_bg_2.png", lm::Vec2(w / 2, animated ? -175 : 0),
                                                          kMiddleBottom, 10, -1);
    // Starts at -175 and moves up by 175, so it ends at 0, where the still version puts it.
    if (floor && animated) floor->startAction(lm::act::easeOut(lm::act::moveBy(0.6f, lm::Vec2(0, 175)), 2));
    lm::Sprite* beauty = MyGuiUtils::spriteOr("lob_beauty.png", lm::Size(270, 420));
    beauty->setAnchorPoint(kBottomLeft);
    beauty->setPosition(animated ? -270 : 0, 0);
    addChild(beauty, 30, kTagBeauty);
    // The card hangs on the hostess's x: it starts at -270 + 194 = -76 when animated and at 194
    // when not. Both then move by the same distance in the same time, so they stay together.
    lm::Sprite* card = MyGuiUtils::addImageWithFrameName(
        this, "lob_mm_card.png", lm::Vec2(beauty->getPositionX() + 194, 326), kBottomLeft, 20, kTagBeautyCard);
    if (animated) {
        const float dx = beauty->getContentSize().width;
        beauty->startAction(lm::act::easeOut(lm::act::moveBy(0.8f, lm::Vec2(dx, 0)), 2));
        if (card) card->startAction(lm::act::easeOut(lm::act::moveBy(0.8f, lm::Vec2(dx, 0)), 2));
    }
    beauty->addTouchListener(cloneListener(beauty));
}

// The carousel starts at y 0 and rises by 100, to the height secondEntryLobby gives it directly.
// The menus wait 0.6 seconds, which is how long the floor takes to move in.
void LobbyLayer::initEnterAction() {
    placeScenery(true);
    initRoomScrollView(0);
    if (lm::Node* carousel = getChildByTag(kTagCarousel))
        carousel->startAction(lm::act::easeOut(lm::act::moveBy(1.0f, lm::Vec2(0, 100)), 2));
    scheduleOnce([this](float dt) { initLobView(dt); }, 0.6f, kLobViewTimer);
}

// The second half of the animated entry, run by a timer once the floor is in place.
void LobbyLayer::initLobView(float) {
    UserData* user = UserData::getInstance();
    // The picture is requested for users who have face ID 0 and did not log in with type 1; the
    // others skip the request.
    if (user->getSysFaceID() == 0 && user->getLoginType() != 1)
        HttpDownLoad::getInstance()->httpUserImageReq(static_cast<int>(user->getId()), true);
    initLobMenus();
    initSpeakerBg();
    lobbyOnlineView(2892);
    // The user bar follows a little later on its own timer, as in secondEntryLobby.
    scheduleOnce([this](float dt) { initUserInfo(dt); }, 0.1f, kUserInfoTimer);
    downUserHeadRsp(nullptr);
}

// The same parts as the animated entry, but placed in their final positions in one go and without
// the request for the user's picture.
void LobbyLayer::secondEntryLobby() {
    placeScenery(false);
    initRoomScrollView(100);
    initLobMenus();
    initSpeakerBg();
    lobbyOnlineView(2000);
    scheduleOnce([this](float dt) { initUserInfo(dt); }, 0.1f, kUserInfoTimer);
    downUserHeadRsp(nullptr);
}

// Reuses a carousel that is already there, so a repeated call just sets the delegate and the
// position again.
void LobbyLayer::initRoomScrollView(float y) {
    RoomScrollView* view = dynamic_cast<RoomScrollView*>(getChildByTag(kTagCarousel));
    if (!view) {
        view = RoomScrollView::create();
        if (!view) return;
        addChild(view, 40, kTagCarousel);
    }
    view->setDelegate(this);
    view->setPosition(280, y);
}

// Adds the endless light effects over the background: a glow and three stars. It starts nothing
// when the background is missing.
void LobbyLayer::changeLobBg() {
    if (!getChildByTag(kTagBg)) return;
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    if (lm::Sprite* glow =
            MyGuiUtils::addImageWithFrameName(this, "lob_bg_11.jpg", lm::Vec2(w / 2, h), kMiddleTop, 1, -1)) {
        glow->setOpacity(0);
        // One round lasts 1.8 + 1.4 + 0.6 + 1.2 = 5 seconds. The opacity starts and ends at 0, so
        // the repeat shows no jump.
        glow->startAction(
            foreverSeq({lm::act::delay(1.8f), lm::act::fadeIn(1.4f), lm::act::delay(0.6f), lm::act::fadeOut(1.2f)}));
    }
    struct Star {
        const char* frame;
        float x, fromTop, lead, peak, turn, spin, tail;
    };
    // Positions are measured from the left and from the top of the screen. A round lasts lead +
    // 0.1 + spin + 0.1 + tail, which gives 2.6, 2.2 and 4.2 seconds, so the stars do not twinkle
    // in step.
    const Star stars[] = {{"lob_bg_star2.png", 360, 153, 0.6f, 255, 120, 0.6f, 1.2f},
                          {"lob_bg_star1.png", 545, 84, 0.f, 255, 150, 0.8f, 1.2f},
                          {"lob_bg_star2.png", 638, 134, 1.2f, 200, 150, 1.0f, 1.8f}};
    for (const Star& s : stars) {
        lm::Sprite* star =
            MyGuiUtils::addImageWithFrameName(this, s.frame, lm::Vec2(s.x, h - s.fromTop), kMiddle, 2, -1);
        if (!star) continue;
        star->setOpacity(0);
        star->startAction(foreverSeq({lm::act::delay(s.lead), lm::act::fadeTo(0.1f, static_cast<uint8_t>(s.peak)),
                                      lm::act::spawn({lm::act::fadeTo(s.spin, 100), lm::act::rotateBy(s.spin, s.turn)}),
                                      lm::act::fadeTo(0.1f, 0), lm::act::delay(s.tail)}));
    }
}

// Returns at once when the menu exists, so a second call does not double the buttons or their
// effects.
void LobbyLayer::initLobMenus() {
    if (getChildByTag(kTagMenu)) return;
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return;
    // With the menu at the origin, the item positions below can be read as positions on the hub.
    menu->setPosition(0, 0);
    struct Item {
        int tag;
        const char* normal;
        const char* pressed;
        lm::Vec2 anchor;
        lm::Vec2 pos;
        lm::Size size;  // without the artwork
    };
    // The table drives the loop: a button's tag is also what lobbyMenuCallback switches on, so a
    // new entry needs a case there. Each anchor matches the edge the button stands on, so quick
    // start sits flush in the bottom right corner and the settings hang from the top left.
    const Item items[] = {
        {kMenuSetting, "lob_setting_1.png", "lob_setting_2.png", kTopLeft, lm::Vec2(12, h - 10), lm::Size(60, 60)},
        {kMenuQuickStart, "lob_quick_start_1.png", "lob_quick_start_2.png", kBottomRight, lm::Vec2(w, 0),
         lm::Size(170, 110)},
        {kMenuProfile, "lob_my_info_bg.png", "", kBottomLeft, lm::Vec2(6, 0), lm::Size(170, 100)},
        {kMenuShop, "lob_menu_shop_1.png", "lob_menu_shop_2.png", kMiddleBottom, lm::Vec2(304, 0), lm::Size(78, 80)},
        {kMenuFriend, "lob_menu_friend_1.png", "lob_menu_friend_2.png", kMiddleBottom, lm::Vec2(385, 0),
         lm::Size(78, 80)},
        {kMenuReward, "lob_menu_award_1.png", "lob_menu_award_2.png", kMiddleBottom, lm::Vec2(466, 0),
         lm::Size(78, 80)},
        {kMenuRank, "lob_menu_get_1.png", "lob_menu_get_2.png", kMiddleBottom, lm::Vec2(547, 0), lm::Size(78, 80)},
    };
    for (const Item& it : items) {
        lm::SpriteItem* item = lm::SpriteItem::create(MyGuiUtils::spriteOr(it.normal, it.size),
                                                      lm::Sprite::createWithFrameName(it.pressed), nullptr,
                                                      [this](lm::Object* sender) { lobbyMenuCallback(sender); });
        if (!item) continue;
        item->setAnchorPoint(it.anchor);
        item->setPosition(it.pos);
        menu->addChild(item, 0, it.tag);
        if (it.tag == kMenuQuickStart) menuQuickStartEffect(item);
    }
    addChild(menu, 40, kTagMenu);
    initOnlineReward();
    initBigwheelSmall();
}

// The glow, word and sparks are children of the button, so they keep their place on it when it
// moves. Their rounds all last 2.5 seconds, which keeps them in step.
void LobbyLayer::menuQuickStartEffect(lm::MenuItem* item) {
    const lm::Size size = item->getContentSize();
    if (lm::Sprite* glow =
            MyGuiUtils::addImageWithFrameName(item, "lob_quick_start_2.png", lm::Vec2(0, 0), kBottomLeft, 0, -1)) {
        glow->setOpacity(0);
        glow->startAction(foreverSeq({lm::act::delay(2), lm::act::fadeTo(0.2f, 255), lm::act::fadeTo(0.3f, 0)}));
    }
    if (lm::Sprite* word = MyGuiUtils::addImageWithFrameName(item, "lob_quick_start_3.png",
                                                             lm::Vec2(size.width / 2, size.height / 2), kMiddle, 1, -1))
        word->startAction(foreverSeq({lm::act::delay(2), lm::act::scaleTo(0.2f, 1.1f), lm::act::scaleTo(0.3f, 1)}));
    struct Spark {
        float x, y, scale, lead, tail;
    };
    // Lead and tail of each spark add up to 1.8, and its flash takes 0.1 + 0.5 + 0.1 = 0.7, which
    // makes the common 2.5 seconds. Changing one of the two means changing the other as well.
    const Spark sparks[] = {{122, 93, 1, 0, 1.8f}, {70, 12, 0.6f, 0.5f, 1.3f}, {141, 12, 0.7f, 0.7f, 1.1f}};
    for (const Spark& s : sparks) {
        lm::Sprite* spark =
            MyGuiUtils::addImageWithFrameName(item, "lob_quick_start_4.png", lm::Vec2(s.x, s.y), kMiddle, 2, -1);
        if (!spark) continue;
        spark->setScale(s.scale);
        spark->setOpacity(0);
        spark->startAction(foreverSeq({lm::act::delay(s.lead), lm::act::fadeTo(0.1f, 255),
                                       lm::act::spawn({lm::act::fadeTo(0.5f, 100), lm::act::rotateBy(0.5f, 120)}),
                                       lm::act::fadeTo(0.1f, 0), lm::act::delay(s.tail)}));
    }
}

// Creates the icon and number on the first call and afterwards changes just the text, so it can be
// called again with a new count.
void LobbyLayer::lobbyOnlineView(int count) {
    lm::Node* icon = getChildByTag(kTagOnlineIcon);
    if (!icon)
        icon = MyGuiUtils::addImageWithFrameName(this, "lob_online_icon.png", lm::Vec2(m_visibleSize.width - 10, 125),
                                                 kTopRight, 50, kTagOnlineIcon);
    const std::string number = StringFormat::intsert(count, 3, ",");
    if (lm::BitmapLabel* label = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagOnlineNum))) {
        label->setString(number);
        return;
    }
    // The icon is anchored at its top right, so its left edge is its x minus its width. The number
    // ends 8 before that and grows to the left: an icon 30 wide at width - 10 puts the number's
    // right edge at width - 48. Without an icon a fixed place is used.
    const lm::Vec2 at = icon ? lm::Vec2(icon->getPositionX() - icon->getContentSize().width - 8, icon->getPositionY())
                             : lm::Vec2(m_visibleSize.width - 60, 125);
    MyGuiUtils::addLabelBMFont(this, number, "fonts/lob_online_num.fnt", at, kTopRight, 50, kTagOnlineNum);
}

// The single entry point for the hub's buttons, which are told apart by tag. A sender that is not
// a node is ignored, and so is an unknown tag.
void LobbyLayer::lobbyMenuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kTagUpdateDown:
            // The progress view and the hostess's words appear when the update really starts;
            // otherwise the user gets a short message.
            if (CppCallJava::getInstance()->startUpdateApp(UserData::getInstance()->getNewVerUrl())) {
                dispBeautyTalk(text("lobby_mm_update"));
                startUpdateView();
            } else {
                toast(text("update_tips"));
            }
            break;
        case kTagInstall:
            CppCallJava::getInstance()->googleRateMyApp();
            break;
        case kMenuSetting:
            placeDialog(SettingLayer::create(), kTagSetting, true);
            break;
        case kMenuReward:
            placeDialog(RewardLayer::create(), kTagRewardDialog, true);
            break;
        case kMenuRank:
            if (RankLayer* rank = RankLayer::create()) {
                rank->setLocalZOrder(kDialogZ);
                placeDialog(rank, kTagRank, true);
            }
            break;
        case kMenuFriend:
            enterFriendLayer();
            break;
        case kMenuShop:
            // The visit is counted inside the check, so a shop that could not be created is not
            // counted.
            if (ShopLayer* shop = ShopLayer::create()) {
                shop->setLocalZOrder(kDialogZ);
                shop->setSelector([this] { closeShopLayerCallBack(); });
                placeDialog(shop, kTagShop, true);
                DataStatistics::getInstance()->addPayEnterCount(1);
            }
            break;
        case kTagNoticeMenu:
            placeDialog(NoticeLayer::create(m_post), kTagNotice, true);
            break;
        case kMenuQuickStart:
            EventController::getInstance()->enterDravoGameQuick();
            DataStatistics::getInstance()->addLobBtnCount(4);
            break;
        case kMenuProfile:
            enterProfile();
            break;
        case kTagReward:
            // The request is sent when one of the two rewards is above zero. No reward data yet
            // counts as no reward, and the user gets the message instead. The waiting display goes
            // up before the request, whose reply comes to lobMsgNotice.
            if (m_otherPush && (m_otherPush->getonlineRewardGold() > 0 || m_otherPush->getdailyRewardGold() > 0)) {
                WaitingLayer::getInstance()->display();
                MsgControl::getInstance()->getOnlineReward(this, protocol_selector(LobbyLayer::lobMsgNotice));
            } else {
                toast(text("lobby_online_reward_dis"));
            }
            break;
        case kTagWheelButton:
            placeDialog(BigWheelLayer::create(), kTagBigWheel, true);
            break;
        default:
            break;
    }
}

// ---- touches ----------------------------------------------------------------------------------

lm::TouchListener* LobbyLayer::cloneListener(lm::Node* owner) {
    // Each node gets its own listener, bound to it by a bare pointer, so the listener has to be
    // attached to that same node and not outlive it. The end of a touch is not told the owner:
    // onTouchEnded decides by position alone.
    lm::TouchListener* l = lm::TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [this, owner](const lm::Touch& t) { return onTouchBegan(t, owner); };
    l->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    return l;
}

// True claims the touch for this owner; false leaves it to whatever else may want it.
bool LobbyLayer::onTouchBegan(const lm::Touch& t, lm::Node* owner) {
    const lm::Vec2 p = t.getLocation();
    // The open drop-down takes every touch: one outside it closes it.
    if (owner->getTag() == kTagSpeakerDrop) return true;
    if (!owner->hitTest(p)) return false;
    if (owner->getTag() == kTagBeauty) {
        // The notice button sits on the hostess.
        lm::Node* icon = getChildByTag(kTagNoticeIcon);
        // A touch on the notice button is refused here, so that the button gets it and not the
        // hostess underneath.
        return !(icon && icon->hitTest(p));
    }
    return true;
}

// Tests the areas in a fixed order, and the first match ends the search. The speaker bar comes
// before the drop-down, so its two zones keep working while the list is open.
void LobbyLayer::onTouchEnded(const lm::Touch& t) {
    const lm::Vec2 p = t.getLocation();
    lm::Node* bar = getChildByTag(kTagSpeakerBar);
    if (bar) {
        const lm::Rect box = bar->getBoundingBox();
        // The bar is split by position: its first 400 units open the edit box and its last 60
        // toggle the list, with 30 more above the bar for the finger. On a bar 600 wide at x 100
        // that is 100 to 500 and 640 to 700, and the gap between them does nothing here.
        const lm::Rect edit(box.origin.x, box.origin.y, 400, box.size.height);
        const lm::Rect pull(box.origin.x + box.size.width - 60, box.origin.y, 60, box.size.height + 30);
        if (edit.containsPoint(p)) {
            initEditBox();
            return;
        }
        if (pull.containsPoint(p)) {
            changeSpeakerView();
            return;
        }
    }
    // An open list keeps the touch either way: outside it the list closes, inside it nothing
    // happens here. The hostess below is not reached in either case.
    if (lm::Node* drop = getChildByTag(kTagSpeakerDrop)) {
        if (!drop->hitTest(p)) desSpeakerView();
        return;
    }
    // The hostess opens the notice while one is marked as present. Opened this way the dialog is
    // not pushed on the stack, unlike the one from the notice button.
    if (lm::Node* beauty = getChildByTag(kTagBeauty))
        if (beauty->hitTest(p) && UserData::getInstance()->getHasNotice())
            placeDialog(NoticeLayer::create(m_post), 0, false);
}

// ---- helpers ----------------------------------------------------------------------------------

void LobbyLayer::toast(const std::string& words, float size) { ComToastText::getInstance()->display(words, size); }

std::string LobbyLayer::text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

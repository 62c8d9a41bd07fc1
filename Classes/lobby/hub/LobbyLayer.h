#pragma once

#include <deque>
#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Layer.h"
#include "lm/ScrollWatcher.h"
#include "lobby/hub/RoomScrollViewDelegate.h"

namespace lm {
class Menu;
class MenuItem;
class Node;
class Object;
class TouchListener;
class Touch;
}  // namespace lm
class PlainPopup;
class InvitePush;
class OtherMessagePush;
class SystemPostPush;

// The lobby scene's hub: background and hostess, user bar, room carousel, bottom menu,
// loudspeaker line, online-reward box and wheel icon. It opens every lobby dialog as a
// child at z-order 1000 under a fixed tag and keeps a stack of the open tags that the
// back key unwinds. UserData points at the live hub, and is null from the start of its
// destructor.
class LobbyLayer : public lm::Layer,
                   public lm::EditBoxWatcher,
                   public lm::ScrollWatcher,
                   public RoomScrollViewDelegate {
public:
    // Children of the hub.
    static constexpr int kTagBeauty = 100;
    static constexpr int kTagBeautyTalk = 102;
    static constexpr int kTagRedShop = 103;
    static constexpr int kTagRedFriend = 104;
    static constexpr int kTagRedReward = 105;
    static constexpr int kTagRedRank = 106;
    static constexpr int kTagUpdateDown = 107;
    static constexpr int kTagInstall = 108;
    static constexpr int kTagUpdating = 109;
    // On the update icon (109): the share done as text, the ring and the share as a pie.
    static constexpr int kTagUpdatingLabel = 110;
    static constexpr int kTagUpdatingRing = 112;
    static constexpr int kTagUpdatingTimer = 113;
    // On the hostess (100): her mouth while she talks.
    static constexpr int kTagBeautyMouth = 1;
    static constexpr int kTagInstallIcon = 114;
    static constexpr int kTagBeautyCard = 115;
    static constexpr int kTagNoticeIcon = 116;
    static constexpr int kTagSpeakerBar = 300;
    static constexpr int kTagSpeakerIcon = 301;
    static constexpr int kTagSpeakerPull = 302;
    static constexpr int kTagSpeakerText = 303;
    static constexpr int kTagSpeakerDrop = 306;
    static constexpr int kTagSpeakerEdit = 308;
    static constexpr int kTagOnlineIcon = 400;
    static constexpr int kTagOnlineNum = 401;
    static constexpr int kTagMenu = 500;
    static constexpr int kTagNoticeMenu = 509;
    static constexpr int kTagHead = 601;
    static constexpr int kTagName = 602;
    static constexpr int kTagGold = 603;
    static constexpr int kTagGem = 604;
    static constexpr int kTagGoldIcon = 605;
    static constexpr int kTagGemIcon = 606;
    static constexpr int kTagBg = 608;
    static constexpr int kTagReward = 609;
    static constexpr int kTagRewardCoin = 610;
    static constexpr int kTagRewardNum = 611;
    static constexpr int kActRewardCoin = 612;
    static constexpr int kActRewardBox = 613;
    static constexpr int kTagWheelLight = 614;
    static constexpr int kTagWheelButton = 615;
    static constexpr int kTagWheelBadge = 616;
    static constexpr int kTagWheelFree = 617;
    static constexpr int kTagWheel = 618;
    static constexpr int kTagCarousel = 800;
    static constexpr int kTagInviteTip = 900;
    // Items of the bottom menu (tag 500).
    static constexpr int kMenuSetting = 501;
    static constexpr int kMenuReward = 503;
    static constexpr int kMenuRank = 504;
    static constexpr int kMenuFriend = 505;
    static constexpr int kMenuShop = 507;
    static constexpr int kMenuQuickStart = 510;
    static constexpr int kMenuProfile = 511;
    // Dialogs, at z-order 1000.
    static constexpr int kDialogZ = 1000;
    static constexpr int kTagProfile = 1000;
    static constexpr int kTagEditProfile = 1001;
    static constexpr int kTagShop = 1005;
    static constexpr int kTagFriend = 1010;
    static constexpr int kTagFriendInfo = 1012;
    static constexpr int kTagChat = 1013;
    static constexpr int kTagRewardDialog = 1015;
    static constexpr int kTagRank = 1020;
    static constexpr int kTagRankFriendInfo = 1021;
    static constexpr int kTagNotice = 1025;
    static constexpr int kTagSetting = 1030;
    static constexpr int kTagHelp = 1031;
    static constexpr int kTagBigWheel = 1032;
    static constexpr int kTagQuit = 1055;
    static constexpr int kTagRateMe = 1056;
    // The engine's back (escape) key.
    static constexpr int kKeyBack = 6;
    // The binary command registered with the pushes (nothing answers it here).
    static constexpr int kCmdLobbyNotice = 1109;

    static LobbyLayer* create();
    // The live hub, null when there is none (or it is being destroyed).
    static LobbyLayer* getLobby();

    bool init() override;
    void onEnter() override;
    ~LobbyLayer() override;
    const char* typeName() const override { return "LobbyLayer"; }

    virtual const std::string& getBeautyContent() const { return m_beautyContent; }
    virtual void setBeautyContent(const std::string& text) { m_beautyContent = text; }
    virtual bool getSpeakerEditing() const { return m_speakerEditing; }
    virtual void setSpeakerEditing(bool on) { m_speakerEditing = on; }

    // The dialog stack.
    void pushLayerStack(int tag);
    // Pops only when the back entry is that tag.
    void popLayerStack(int tag);
    // A stacked dialog's close: its tag popped from the live hub's stack, the user bar redrawn
    // when asked, then the dialog removed.
    static void closeDialog(lm::Node* dialog, bool refreshUserBar);
    void cleanLayerStack();
    const std::deque<int>& getLayerStack() const { return m_layerStack; }

    void closeShopLayerCallBack();
    void enterShopLayer(int tab);
    void enterFriendLayer();
    void enterRankLayer(int tab);
    void enterRewardLayer(int tab);
    void enterProfile();
    void enterRateMeLayer();
    // Opens a dialog the hub's dialogs open (friend card, chat) under its tag, pushed.
    void openLobbyDialog(PlainPopup* dialog, int tag) { openDialog(dialog, tag, true); }
    // A built dialog that closes through popLayerStack itself.
    void openLobbyDialog(lm::Node* dialog, int tag) { placeDialog(dialog, tag, true); }

    void roomScrollViewIn(RoomScrollView* view, int type) override;
    void lobbyMenuCallback(lm::Object* sender);
    void lobbyQuitYes(lm::Object* sender);
    void lobbyQuitNo(lm::Object* sender);
    void clear();
    void reLoginYes(lm::Object* sender);
    void firstLoginLobby();
    // Only the back key (kKeyBack) does anything.
    void onKeyReleased(int keyCode);

    // Pushes and replies.
    void initMsgReceiver();
    void lobMsgNotice(lm::Object* message);
    void lobFeePush(lm::Object* sender);
    void lobOtherMessagePush(lm::Object* sender);
    void initUserInfo(float dt);
    // Also the "httpImageDownRsp" callback; null redraws the own picture.
    void downUserHeadRsp(lm::Object* result);
    void startRefreshPic();
    void lobbyOnlineRewardClaim(lm::Object* sender);
    void bigwheelWinLobbyDis(int gold);
    void lobbyInvitePush(InvitePush* push);
    void dispBeautyTalk(const std::string& text);
    void updateBigwheelSmallState();
    void checkBigwheelFreeState(float dt);
    void onlineRewardUpdate(float dt);
    void lobbyStatusUpdate(float dt);
    void lobbyOnlineView(int count);
    void pushNotcieMenu();
    void startUpdateView();
    // The install button (108) and its shine (114).
    void showInstallButton();
    // The wheel icon's light animation and the wheel's constant turn, from the start.
    void turnWheelIcon(lm::Node* light, lm::Node* wheel);

    // Loudspeaker line.
    void lobbySpeakerNotice(lm::Object* message);
    void lobbyUserNotice(lm::Object* message);
    void initEditBox();
    void editBoxReturn(lm::EditBox* box) override;
    void changeSpeakerView();
    void desSpeakerView();
    void labelAction(const std::string& text, int msgClass, const std::string& country);
    // A line of text with the country flag, or with the emoji it names after the marker.
    static lm::Node* getFormatEmojStr(const std::string& country, const std::string& text, float fontSize,
                                      const lm::Color3& color, float maxWidth);
    static lm::Color3 speakerColor(int msgClass);

    bool getRewardPending() const { return m_rewardPending; }
    SystemPostPush* getSystemPost() const { return m_post; }

private:
    LobbyLayer();

    // The hostess, the loudspeaker bar and its drop-down each carry a copy of the hub's
    // touch listener.
    bool onTouchBegan(const lm::Touch& touch, lm::Node* owner);
    void onTouchEnded(const lm::Touch& touch);
    lm::TouchListener* cloneListener(lm::Node* owner);

    // Adds a dialog at z 1000 under its tag, closing through the stack; pushes the tag.
    void openDialog(PlainPopup* dialog, int tag, bool push);
    // Adds a dialog that closes itself through the stack (the built dialogs).
    void placeDialog(lm::Node* dialog, int tag, bool push);
    void otherMessagePushed(bool withRecord);
    void initEnterAction();
    void secondEntryLobby();
    void placeScenery(bool animated);
    void initLobView(float dt);
    void initRoomScrollView(float y);
    void changeLobBg();
    void initLobMenus();
    void menuQuickStartEffect(lm::MenuItem* item);
    void initOnlineReward();
    void showRewardClaimable(int gold);
    void showRewardDelay(int delay);
    void stopRewardAnimations();
    void initBigwheelSmall();
    void initSpeakerBg();
    void initSpeakerView();
    void detectUpdateState();
    void playMusice(float dt);
    void updateUserHead(float dt);
    void refreshHeadPic(float dt);
    void onlineRewardReply(const struct cJSON* root);
    void hasOnlineRewardReply(const struct cJSON* root);
    void wheelRunReply(const struct cJSON* root);
    void returnToLobbyReply(const struct cJSON* root);
    void systemPostReply(const struct cJSON* root, const std::string& text);
    void authFailReply();
    void toast(const std::string& text, float size = 24);
    static std::string text(const char* key);

    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    std::string m_beautyContent;
    bool m_speakerEditing = false;
    SystemPostPush* m_post = nullptr;
    OtherMessagePush* m_otherPush = nullptr;
    std::deque<int> m_layerStack;
    bool m_rewardPending = false;
    bool m_registered = false;
};

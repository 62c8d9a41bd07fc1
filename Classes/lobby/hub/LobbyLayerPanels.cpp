// The hub's pushes, user panel, loudspeaker line, online reward and wheel icon; its entry,
// menus and dialog stack are in LobbyLayer.cpp.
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
#include "lm/ProgressShape.h"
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
#include "protocol/InitSessionReq.h"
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

// Key shared by the schedule calls in initOnlineReward, otherMessagePushed and
// lobbyOnlineRewardClaim, which all run onlineRewardUpdate once a second.
const char* const kRewardTimer = "onlineRewardUpdate";
const char* const kRefreshPicTimer = "refreshHeadPic";
const char* const kEditBoxTimer = "removeEditBoxDelay";
const char* const kUpdateTimer = "runUpdateTimer";

// The replies and pushes the hub is registered for, by "type".
const char* const kPushTypes[] = {"olsPush",    "SystemPostPush", "MMTalkPush",    "AuthFailRsp",
                                  "invitePush", "LotteryRunRsp",  "initSessionRsp"};

// Anchors as fractions of a node's size: with (0, 0.5) the middle of the left edge sits on the
// given position, so a longer name or amount grows to the right and its start stays put.
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Color3 kBarColor(228, 222, 150);

// Formats a wait in seconds as minutes and seconds: 125 gives 125 / 60 = 2 and 125 % 60 = 5, so
// "02:05". Minutes are not carried into hours, so 3600 reads "60:00". The 16 bytes hold any int.
std::string twoDigits(int delay) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", delay / 60, delay % 60);
    return buf;
}

// The amount is written without thousands separators, so 12500 reads "$12500".
std::string dollars(int gold) { return "$" + std::to_string(gold); }

// The normal picture of an image button.
lm::Sprite* itemSprite(lm::Node* item) {
    // Both casts can fail, so a null item, an item that is no image button, or a button whose
    // normal image is no sprite gives null. Callers must test the result.
    lm::SpriteItem* button = dynamic_cast<lm::SpriteItem*>(item);
    return button ? dynamic_cast<lm::Sprite*>(button->getNormalImage()) : nullptr;
}

}  // namespace

using namespace lobbyhub;

// ---- pushes -----------------------------------------------------------------------------------

void LobbyLayer::initMsgReceiver() {
    // Purchase and gem notices share one refresh. They pass nullptr because lobFeePush ignores its
    // argument.
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    receiver->setFeePushNotify(this, [this] { lobFeePush(nullptr); });
    receiver->setGetGemNotify(this, [this] { lobFeePush(nullptr); });
    // The receiver calls it after each decoded record.
    receiver->setOtherMessageNotify(this, [this] { otherMessagePushed(true); });
    // All the types go to the one handler, which tells them apart by the "type" text. A new push
    // therefore needs both an entry in kPushTypes and a branch in lobMsgNotice. Replies to the
    // hub's own requests, such as getOnlineRewardRsp, are not in the list: those requests pass the
    // same handler along.
    MsgControl* mc = MsgControl::getInstance();
    for (const char* type : kPushTypes) mc->regMsgCallback(type, this, protocol_selector(LobbyLayer::lobMsgNotice));
    mc->regMsgCallback(kCmdLobbyNotice, this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// Single entry for the hub's JSON messages. It parses the record once, branches on "type", and
// hands the parsed tree to a reply method or reads the few fields itself. A type without a branch
// falls through and is dropped.
void LobbyLayer::lobMsgNotice(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    if (!p || p->getKind() != CCProtocol::kJson || !p->getData()) return;
    // The data comes with a length, so it is copied and parsed by that length and needs no
    // terminating zero. systemPostReply also wants this text unparsed.
    const std::string raw(p->getData(), p->getDataLength());
    // The tree belongs to this method and is freed at its end. A branch must not return early, or
    // the tree leaks; the reply methods may return early because they only borrow it and must not
    // keep pointers into it.
    cJSON* root = cJSON_ParseWithLength(raw.data(), raw.size());
    if (!root) return;  // not JSON (the binary 1109 among them)
    const std::string type = DecodeJson::jsonGetString(root, "type");
    UserData* user = UserData::getInstance();
    if (type == "olsPush") {
        lobbyOnlineView(DecodeJson::jsonGetInt(root, "ols"));
    } else if (type == "SendSpeakerMessageRsp") {
        // Reply to the message sent from editBoxReturn. A succ of 0 means success, as in the other
        // replies handled here; then the user's gold is replaced by the amount in the reply. Any
        // other value shows the server's text.
        if (DecodeJson::jsonGetInt(root, "succ") == 0)
            user->setGold(DecodeJson::parseGold(DecodeJson::jsonGetGoldText(root, "gold")));
        else
            toast(DecodeJson::jsonGetString(root, "emsg"));
    } else if (type == "SystemPostPush") {
        systemPostReply(root, raw);
    } else if (type == "MMTalkPush") {
        dispBeautyTalk(DecodeJson::jsonGetString(root, "words"));
    } else if (type == "initSessionRsp") {
        user->setInitSession(true);
    } else if (type == "getEventNotifyRsp") {
        // The flags are applied to the user before the open dialogs are told to update their red
        // points, since those read the flags. Either dialog may be closed, in which case the cast
        // gives null and it is skipped.
        GetEventNotifyRsp rsp;
        rsp.decode(root);
        user->applyEventNotify(rsp);  // the red points read the user's flags
        if (RewardLayer* reward = dynamic_cast<RewardLayer*>(getChildByTag(kTagRewardDialog))) reward->updateRedPoint();
        if (RankLayer* rank = dynamic_cast<RankLayer*>(getChildByTag(kTagRank))) rank->updateRedPoint();
    } else if (type == "AuthFailRsp") {
        authFailReply();
    } else if (type == "hasOnlineRewardRsp") {
        hasOnlineRewardReply(root);
    } else if (type == "returnToTheLobbyRsp") {
        returnToLobbyReply(root);
    } else if (type == "getOnlineRewardRsp") {
        onlineRewardReply(root);
    } else if (type == "invitePush") {
        // The decoded push is a local object, so lobbyInvitePush can use the pointer only until
        // this branch ends.
        InvitePush push;
        push.decode(root);
        lobbyInvitePush(&push);
    } else if (type == "LotteryRunRsp") {
        // With the wheel dialog open the hub leaves this reply alone; it updates gold, gems and
        // the toast only when there is no such child.
        if (!getChildByTag(kTagBigWheel)) wheelRunReply(root);
    }
    cJSON_Delete(root);
}

// Keeps the notice in two forms: decoded in m_post, which the notice dialog is created from, and
// as raw text in the settings. The dialog opens by itself only when the record's auto-show value
// is 1; the notice button is put up in either case.
void LobbyLayer::systemPostReply(const cJSON* root, const std::string& raw) {
    m_post->decode(root);
    Settings::getInstance()->setSysPostPush(raw);
    if (m_post->getAutoShow() == 1) placeDialog(NoticeLayer::create(m_post), 0, false);
    pushNotcieMenu();
    UserData::getInstance()->setHasNotice(true);
}

void LobbyLayer::authFailReply() {
    // The waiting cover goes first, since the reply it was waiting for may not come once the
    // session is refused.
    WaitingLayer::getInstance()->dismiss();
    ComDialog* dialog = ComDialog::getInstance();
    // When the dialog does not display, nothing is set on it and no button is added.
    if (!dialog->display(text("lobby_out_time"), 0)) return;
    dialog->setDialogMenu([this](lm::Object* sender) { reLoginYes(sender); }, 0, "com_btn3_1.png", "com_btn3_2.png",
                          "com_text_ok.png");
    // The back key cannot close it.
    dialog->setDialogLev(1);
}

// Stores the answer in the m_otherPush record and draws nothing; the next onlineRewardUpdate shows
// it. The "what" field picks the subject: 0 is the online reward, any other value the wheel. For
// the reward, succ 0 means gold is ready now, otherwise "wait" holds the seconds left: succ 1 with
// wait 300 makes the next tick show "05:00".
void LobbyLayer::hasOnlineRewardReply(const cJSON* root) {
    const int succ = DecodeJson::jsonGetInt(root, "succ");
    const int what = DecodeJson::jsonGetInt(root, "what");
    // Cleared before the record is tested, so that onlineRewardUpdate may ask again even when
    // there was nowhere to store this answer.
    m_rewardPending = false;
    if (!m_otherPush) return;
    if (succ == 0) {
        if (what == 0) {
            // Gold and delay are set as a pair with one of them zero, here and in the waiting case
            // below, so the tick finds either a claimable amount or a countdown.
            m_otherPush->setonlineRewardGold(DecodeJson::jsonGetInt(root, "onlineRewardGold"));
            m_otherPush->setonlineRewardDelay(0);
        }
        return;
    }
    if (what == 0) {
        m_otherPush->setonlineRewardDelay(DecodeJson::jsonGetInt(root, "wait"));
        m_otherPush->setonlineRewardGold(0);
    } else {
        m_otherPush->setfreeBigwheelDelay(DecodeJson::jsonGetInt(root, "wait"));
    }
}

// Opens the rating dialog after a return from a room, on either of two grounds: the server asks
// for it with a pop-up value of 1, or the settings hold the big-card flag.
void LobbyLayer::returnToLobbyReply(const cJSON* root) {
    ReturnToTheLobbyRsp rsp;
    rsp.decode(root);
    if (rsp.getSucc() != 0) return;
    Settings* settings = Settings::getInstance();
    if (rsp.getPopUp() == 1 || settings->getHaveBigCardType()) {
        // The flag is used up here, also when the server asked for the dialog at the same time, so
        // one big card type leads to one rating dialog at most.
        if (settings->getHaveBigCardType()) settings->setHaveBigCardType(false);
        enterRateMeLayer();
    }
}

// Settles a claim made by lobbyOnlineRewardClaim. The waiting cover is dismissed on success and on
// failure, and each way out asks the server for the state of the next reward.
void LobbyLayer::onlineRewardReply(const cJSON* root) {
    GetOnlineRewardRsp rsp;
    rsp.decode(root);
    // A failed reply leaves gold and the boxes as they are.
    if (rsp.getSucc() != 0) {
        WaitingLayer::getInstance()->dismiss();
        MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
        return;
    }
    WaitingLayer::getInstance()->dismiss();
    UserData* user = UserData::getInstance();
    // The total is stored before the award is looked at, because the label further down takes its
    // text from the user data.
    user->setGold(rsp.getGold());
    AwardsItem* award = rsp.getAwardsItem();
    if (!award) {
        // Nothing was won: the boxes stay as the record has them.
        MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
        return;
    }
    // One award is announced per reply, tested in a fixed order: gold comes first, and the item
    // counts are looked at only when gold is 0. Only gold brings the falling coins and the label
    // update; items are told by a toast.
    if (award->getGold() != 0) {
        GoldFallLayer::getInstance()->display(award->getGold());
        stopRewardAnimations();
        if (lm::Label* label = dynamic_cast<lm::Label*>(getChildByTag(kTagGold)))
            label->setString(user->getGoldDisplay());
    } else if (award->getDj_huanpai() != 0) {
        toast(TableText::fillNumbers(text("lobby_every_reward_1"), {award->getDj_huanpai()}));
    } else if (award->getDj_toushi() != 0) {
        toast(text("lobby_every_reward_3"));
    } else if (award->getDj_zhanbu() != 0) {
        toast(text("lobby_every_reward_2"));
    }
    if (m_otherPush) {
        // With gold and delay both 0 the claimed amount cannot be shown as claimable again by the
        // next tick.
        m_otherPush->setonlineRewardGold(0);
        m_otherPush->setonlineRewardDelay(0);
        // The daily reward is settled along with the claim. Unless both its gold and its flag are
        // cleared, otherMessagePushed would offer the daily dialog again with the next record.
        if (m_otherPush->getdailyRewardGold() > 0 || m_otherPush->getDailyRewardFlag()) {
            m_otherPush->setdailyRewardGold(0);
            m_otherPush->setDailyRewardFlag(false);
            onlineRewardUpdate(0);
        }
    }
    MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// Handles a wheel result that arrives while the wheel dialog is closed. Gold and gems must be
// stored before initUserInfo, which writes the bar from the user data. With no free spin left, the
// server is asked about the next one.
void LobbyLayer::wheelRunReply(const cJSON* root) {
    GetWheelRunRsp rsp;
    rsp.decode(root);
    if (rsp.getSucc() != 0) return;
    UserData* user = UserData::getInstance();
    user->setGold(rsp.getGold());
    user->setGem(rsp.getGem());
    toast(TableText::fillNumbers(text("lobby_get_gold"), {rsp.getaddGold()}));
    initUserInfo(0);
    if (m_otherPush && m_otherPush->getfreeLottery() == 0)
        MsgControl::getInstance()->hasOnlineReward(1, this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// Redraws the user bar after a purchase or a gem notice and, if the shop is open, refreshes it
// too. The argument is not used.
void LobbyLayer::lobFeePush(lm::Object*) {
    initUserInfo(0);
    if (ShopLayer* shop = dynamic_cast<ShopLayer*>(getChildByTag(kTagShop))) shop->chargeRefresh();
}

// Callback form of otherMessagePushed: only whether sender is null counts, and null means that no
// new record came with the call.
void LobbyLayer::lobOtherMessagePush(lm::Object* sender) { otherMessagePushed(sender != nullptr); }

// Acts on a freshly decoded m_otherPush record. A daily reward takes precedence and opens its
// dialog; without one, and only when a record really came, the online reward is asked for and its
// one-second timer starts. The wheel icon is brought up to date in either case.
void LobbyLayer::otherMessagePushed(bool withRecord) {
    if (!m_otherPush) return;
    MsgControl* mc = MsgControl::getInstance();
    if (m_otherPush->getdailyRewardGold() > 0 || m_otherPush->getDailyRewardFlag()) {
        // The daily dialog needs at least one award in the record; when the first is missing, no
        // dialog is made.
        if (m_otherPush->getAwardsItem(0))
            if (EverydayReward* daily = EverydayReward::create()) {
                daily->setLobbyLayer(this);
                placeDialog(daily, -1, false);
            }
    } else if (withRecord) {
        mc->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
        schedule([this](float dt) { onlineRewardUpdate(dt); }, 1.0f, kRewardTimer);
    }
    updateBigwheelSmallState();
    // The argument 1 asks about the wheel and 0 about the online reward; the reply carries the
    // matching "what". The wheel is asked for only when no free spin is at hand.
    if (m_otherPush->getfreeLottery() == 0) mc->hasOnlineReward(1, this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// Sends the claim under a waiting cover, which onlineRewardReply takes down again. The timer is
// started here as well, because the daily path through otherMessagePushed does not start it.
void LobbyLayer::lobbyOnlineRewardClaim(lm::Object*) {
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->getOnlineReward(this, protocol_selector(LobbyLayer::lobMsgNotice));
    schedule([this](float dt) { onlineRewardUpdate(dt); }, 1.0f, kRewardTimer);
}

// A win of 0 or less is not announced.
void LobbyLayer::bigwheelWinLobbyDis(int gold) {
    if (gold > 0) toast(TableText::fillNumbers(text("lobby_get_gold"), {gold}));
}

// Shows an invitation. When called from lobMsgNotice, push is a local of that method and ends with
// the call.
void LobbyLayer::lobbyInvitePush(InvitePush* push) {
    // A tip still on screen is replaced, so invitations do not pile up and the tag finds the
    // latest one.
    removeChildByTag(kTagInviteTip, true);
    InviteMeTip* tip = InviteMeTip::create(push);
    if (!tip) return;
    // 1001 puts the tip above the bars and buttons that this code adds to the hub, which go up to
    // 60.
    addChild(tip, 1001, kTagInviteTip);
    lm::Journal::instance().record("lobby", {{"event", "dialog"}, {"name", tip->getName()}, {"tag", kTagInviteTip}});
}

// ---- user bar ---------------------------------------------------------------------------------

void LobbyLayer::initUserInfo(float) {
    downUserHeadRsp(nullptr);
    UserData* user = UserData::getInstance();
    lm::Node* goldIcon = getChildByTag(kTagGoldIcon);
    if (!goldIcon)
        goldIcon =
            MyGuiUtils::addImageWithFrameName(this, "lob_gold_icon.png", lm::Vec2(126, 57), kMiddle, 50, kTagGoldIcon);
    lm::Node* gemIcon = getChildByTag(kTagGemIcon);
    if (!gemIcon)
        gemIcon =
            MyGuiUtils::addImageWithFrameName(this, "lob_dimond_icon.png", lm::Vec2(126, 82), kMiddle, 50, kTagGemIcon);
    // The amounts follow the height of their icons. When an icon's frame is missing, the label
    // falls back to the height the icon would have had, 57 or 82.
    const float goldY = goldIcon ? goldIcon->getPositionY() : 57;
    const float gemY = gemIcon ? gemIcon->getPositionY() : 82;
    const std::string gems = StringFormat::intsert(user->getGem(), 3, ",");
    if (lm::Label* name = dynamic_cast<lm::Label*>(getChildByTag(kTagName))) {
        name->setString(user->getNickname());
    } else if (lm::Label* made = MyGuiUtils::addDimensionsLabel(
                   this, lm::Vec2(117, 29), lm::Size(122, 0), user->getNickname(), 20, lm::Color3(255, 255, 255),
                   kMiddleLeft, lm::TextHAlign::Left, lm::TextVAlign::Center, kTagName)) {
        made->setName("lobbyName");
        made->setLocalZOrder(50);
    }
    if (lm::Label* gold = dynamic_cast<lm::Label*>(getChildByTag(kTagGold))) {
        gold->setString(user->getGoldDisplay());
    } else if (lm::Label* made = MyGuiUtils::addLabel(this, lm::Vec2(142, goldY), user->getGoldDisplay(), 20, kBarColor,
                                                      kMiddleLeft, kTagGold, 50)) {
        made->setName("lobbyGold");
    }
    if (lm::Label* gem = dynamic_cast<lm::Label*>(getChildByTag(kTagGem)))
        gem->setString(gems);
    else
        MyGuiUtils::addLabel(this, lm::Vec2(142, gemY), gems, 20, kBarColor, kMiddleLeft, kTagGem, 50);
}

// Rebuilds the head picture. A null result is a plain redraw request, as from initUserInfo;
// otherwise result is a download notice whose command is a user id and whose data may hold a
// social id. The picture comes from the first source that works: a built-in face, the user's own
// image, then a default by gender.
void LobbyLayer::downUserHeadRsp(lm::Object* result) {
    UserData* user = UserData::getInstance();
    // A picture notice: another user's picture (or a failure, -1) matters only when it is
    // the social network's picture, which carries the social id as text.
    const CCProtocol* notice = dynamic_cast<const CCProtocol*>(result);
    std::string socialId;
    if (notice) {
        if (notice->getData()) socialId.assign(notice->getData(), notice->getDataLength());
        // For a user with id 42, a notice with command 57 and no text ends here. The same command
        // with a social id as text goes on, and so does command 42 with or without text.
        if (static_cast<int>(notice->getCommand()) != static_cast<int>(user->getId()) && socialId.empty()) return;
    }
    // The old head goes first, because the clipped picture is built anew each time under the same
    // tag.
    removeChildByTag(kTagHead, true);
    lm::Sprite* stencil = lm::Sprite::createWithFrameName("lob_my_head_zz.png");
    lm::Sprite* picture = nullptr;
    const int face = user->getSysFaceID();
    // Face ids run from 1 to 6 while the frames are numbered from 0, so face 3 shows
    // lobby_head_2.png. Id 0, set by startRefreshPic, skips the built-in faces and leads to the
    // user's own image.
    if (face >= 1 && face <= 6)
        picture = lm::Sprite::createWithFrameName("lobby_head_" + std::to_string(face - 1) + ".png");
    if (!picture) picture = DecodeJson::getScaleUserImage(96, 96, static_cast<int>(user->getId()), user->getGender());
    if (!picture)
        picture = lm::Sprite::createWithFrameName(user->getGender() == 1 ? "lobby_head_3.png" : "lobby_head_0.png");
    if (!picture) return;
    // Fits the picture to the width of the mask: a 96 wide picture under a 72 wide mask gets scale
    // 0.75. The width test avoids a division by zero for an empty picture.
    if (stencil && picture->getContentSize().width > 0)
        picture->setScale(stencil->getContentSize().width / picture->getContentSize().width);
    if (stencil)
        MyGuiUtils::addCliperSprite(this, picture, stencil, lm::Vec2(58, 53), kMiddle, kTagHead, 31);
    else
        MyGuiUtils::addImageWithFrameName(this, "lobby_head_0.png", lm::Vec2(58, 53), kMiddle, 31, kTagHead);
    // The social picture is passed on to the game's server only for a login of type 1 and only if
    // the notice is for this user's own social id. A plain redraw has an empty id and never
    // uploads.
    if (user->getLoginType() == 1 && !socialId.empty() && socialId == user->getFBID())
        HttpDownLoad::getInstance()->httpUploadUserImageReq(static_cast<int>(user->getId()));
}

// Timer callback that fetches the social picture once. While the user has no social id yet, it
// returns with the timer still running, so a later tick can try again.
void LobbyLayer::updateUserHead(float) {
    UserData* user = UserData::getInstance();
    if (user->getFBID().empty() || user->getisGetFBChange()) return;
    // Stopping the timer and setting the flag after the request both keep a second download from
    // starting; the flag holds even if the timer is scheduled again.
    unschedule(kHeadTimer);
    HttpDownLoad::getInstance()->httpRequestFBAvatar(user->getFBID());
    user->setisGetFBChange(true);
}

// Switches the user from a built-in face to an uploaded picture: the change is sent to the server,
// and the hub redraws one second later.
void LobbyLayer::startRefreshPic() {
    scheduleOnce([this](float dt) { refreshHeadPic(dt); }, 1.0f, kRefreshPicTimer);
    MsgControl* mc = MsgControl::getInstance();
    mc->submitTaskDoneReq(31);
    UserData* user = UserData::getInstance();
    // Must be 0 before refreshHeadPic runs, or downUserHeadRsp would still pick the built-in face
    // over the uploaded picture.
    user->setSysFaceID(0);
    // The profile request carries all fields, so the present gender, name, sign and location are
    // sent along. Before the user's info has arrived, sign and location go out as empty texts.
    const GetUserInfoRsp* info = user->userInfoRsp;
    mc->modifyProfile(user->getGender(), user->getNickname(), info ? info->getSign() : "",
                      info ? info->getLocation() : "", 0, this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// Redraws the head in the hub and in whichever of the profile and edit dialogs is open, so they
// all show the same picture.
void LobbyLayer::refreshHeadPic(float) {
    downUserHeadRsp(nullptr);
    const int gender = UserData::getInstance()->getGender();
    if (ProfileLayer* profile = dynamic_cast<ProfileLayer*>(getChildByTag(kTagProfile)))
        profile->displayUserHead(gender);
    // The editor redraws from the uploaded picture (its face-id form is the avatar picker's).
    if (EditProfileLayer* edit = dynamic_cast<EditProfileLayer*>(getChildByTag(kTagEditProfile)))
        edit->userHeadDisp(static_cast<lm::Node*>(nullptr));
}

// ---- hostess ----------------------------------------------------------------------------------

void LobbyLayer::dispBeautyTalk(const std::string& words) {
    // One bubble at a time: words that arrive while a bubble is up are dropped, not queued. The
    // bubble's tag exists from the moment it is added, so this also covers the 0.8 s in which it
    // is still hidden.
    if (getChildByTag(kTagBeautyTalk) || words.empty()) return;
    if (lm::Node* beauty = getChildByTag(kTagBeauty))
        if (lm::Action* talk = animate("beautyMouth")) {
            lm::Sprite* mouth = lm::Sprite::create();
            mouth->setPosition(112, 325);
            beauty->addChild(mouth, 1, kTagBeautyMouth);
            mouth->startAction(lm::act::sequence({talk, lm::act::removeSelf()}));
        }
    setBeautyContent(words);
    lm::Label* label = lm::Label::create(words, MyGuiUtils::kDefaultFont, 22);
    if (!label) return;
    label->setColor(lm::Color3(255, 221, 176));
    // Short words keep a one-line bubble; only a label wider than 300 is wrapped. This must come
    // before the size is read below, since the bubble is measured from the wrapped label.
    if (label->getContentSize().width > 300) label->setDimensions(lm::Size(300, 0));
    lm::Node* bubble = lm::Node::create();
    const lm::Size ls = label->getContentSize();
    // Room for the frame around the text: a label of 200 by 26 gives a bubble of 239 by 48. The
    // text starts at x 28, which leaves 39 - 28 = 11 on the right.
    const lm::Size size(ls.width + 39, ls.height + 22);
    bubble->setContentSize(size);
    if (lm::NineSlice* bg = lm::NineSlice::create("lob_mm_talk_bg.png", lm::Rect(30, 43, 8, 24))) {
        bg->setPreferredSize(size);
        bg->setAnchorPoint(kBottomLeft);
        bubble->addChild(bg, 0);
    }
    label->setAnchorPoint(kMiddleLeft);
    label->setPosition(28, size.height / 2);
    bubble->addChild(label, 1);
    // Held by its top left corner, the bubble grows right and down with longer words, while that
    // corner stays beside the hostess.
    bubble->setAnchorPoint(kTopLeft);
    bubble->setPosition(172, 384);
    bubble->setVisible(false);
    addChild(bubble, 50, kTagBeautyTalk);
    // The bubble appears 0.8 s after the call, stays for 4 s and then removes itself, which also
    // frees the tag for the next words.
    bubble->startAction(
        lm::act::sequence({lm::act::delay(0.8f), lm::act::show(), lm::act::delay(4.f), lm::act::removeSelf()}));
}

// ---- online reward and wheel ------------------------------------------------------------------

void LobbyLayer::initOnlineReward() {
    const lm::Vec2 at(m_visibleSize.width - 5, m_visibleSize.height - 28);
    lm::Sprite* normal = MyGuiUtils::spriteOr("lob_delay_reward_1.png", lm::Size(70, 60));
    lm::Sprite* pressed = lm::Sprite::createWithFrameName("lob_delay_reward_7.png");
    lm::Menu* menu = MyGuiUtils::addMenu(
        this, at, normal, pressed, [this](lm::Object* sender) { lobbyMenuCallback(sender); }, kTagReward, kMiddleRight,
        40);
    if (!menu) return;
    // The menu and the item inside it carry the same tag. The other reward methods rely on this:
    // they look up the menu in the hub, then the item in the menu.
    menu->setTag(kTagReward);
    lm::Node* item = menu->getChildByTag(kTagReward);
    const float iw = item ? item->getContentSize().width : 70;
    lm::Sprite* coin = MyGuiUtils::spriteOr("lob_delay_reward_gold.png", lm::Size(30, 30));
    coin->setAnchorPoint(kMiddle);
    // The coin sits on the left edge of the button. With a visible width of 800 and a button 70
    // wide, the button ends at 795, the coin is at 725 and the number at 753.
    coin->setPosition(at.x - iw, at.y);
    addChild(coin, 50, kTagRewardCoin);
    MyGuiUtils::addLabelBMFont(this, "", "fonts/lob_delay_reward_num.fnt", lm::Vec2(at.x - 42, at.y - 15), kMiddle, 50,
                               kTagRewardNum);
    if (!m_otherPush) return;
    const int daily = m_otherPush->getdailyRewardGold();
    const int online = m_otherPush->getonlineRewardGold();
    const int delay = m_otherPush->getonlineRewardDelay();
    if (daily > 0) {
        showRewardClaimable(daily);
    } else if (online > 0) {
        showRewardClaimable(online);
    } else if (delay > 0) {
        showRewardDelay(delay);
    } else {
        if (item) item->setVisible(false);
        coin->setVisible(false);
        if (lm::Node* label = getChildByTag(kTagRewardNum)) label->setVisible(false);
        // Before the first pushed record (values -1) nothing is asked.
        if (daily == -1 || delay == -1) return;
        MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
    }
    schedule([this](float dt) { onlineRewardUpdate(dt); }, 1.0f, kRewardTimer);
}

// Shows the amount with a jumping coin and an opening box. It is called again on each tick while
// gold is ready, so it only sets what can change and leaves running animations alone.
void LobbyLayer::showRewardClaimable(int gold) {
    lm::Node* menu = getChildByTag(kTagReward);
    lm::Node* item = menu ? menu->getChildByTag(kTagReward) : nullptr;
    lm::Node* coin = getChildByTag(kTagRewardCoin);
    lm::BitmapLabel* label = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagRewardNum));
    if (item) item->setVisible(true);
    if (coin) coin->setVisible(true);
    if (!label && item) {
        label = MyGuiUtils::addLabelBMFont(
            this, "", "fonts/lob_delay_reward_num.fnt",
            lm::Vec2(menu->getPositionX() + item->getPositionX() - 42, item->getPositionY() - 15), kMiddle, 50,
            kTagRewardNum);
    }
    if (label) {
        label->setVisible(true);
        label->setString(dollars(gold));
    }
    // The tag check keeps the one-second tick from starting a second jump on top of the first, or
    // from restarting it. The tag has to be set on the action before it starts.
    if (coin && !coin->getActionByTag(kActRewardCoin)) {
        // The jump has no sideways or upward distance, so each round ends where it began and the
        // coin does not drift.
        lm::Action* jump = foreverSeq({lm::act::jumpBy(0.6f, lm::Vec2(0, 0), 10, 1), lm::act::delay(0.05f)});
        jump->setTag(kActRewardCoin);
        coin->startAction(jump);
    }
    if (item && !item->getActionByTag(kActRewardBox)) {
        std::vector<lm::Action*> steps;
        if (lm::Action* anim = animate("lob_delay_reward")) steps.push_back(anim);
        // The pause also keeps the sequence from being empty when the animation cannot be loaded;
        // the endless repeat then still has a duration.
        steps.push_back(lm::act::delay(1.0f));
        lm::Action* box = lm::act::forever(lm::act::sequence(steps));
        box->setTag(kActRewardBox);
        item->startAction(box);
    }
}

// Shows the countdown instead of an amount. The animations of the claimable state are stopped on
// each call, which does nothing more once they have ended.
void LobbyLayer::showRewardDelay(int delay) {
    lm::Node* menu = getChildByTag(kTagReward);
    lm::Node* item = menu ? menu->getChildByTag(kTagReward) : nullptr;
    if (item) item->setVisible(true);
    if (lm::Node* coin = getChildByTag(kTagRewardCoin)) coin->setVisible(true);
    if (lm::BitmapLabel* label = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagRewardNum))) {
        label->setVisible(true);
        label->setString(twoDigits(delay));
    }
    stopRewardAnimations();
}

void LobbyLayer::stopRewardAnimations() {
    lm::Node* menu = getChildByTag(kTagReward);
    lm::Node* item = menu ? menu->getChildByTag(kTagReward) : nullptr;
    if (item) {
        item->stopActionByTag(kActRewardBox);
        // The box may be stopped halfway through its animation, so the first frame is put back by
        // hand.
        if (lm::Sprite* normal = itemSprite(item)) normal->setSpriteFrame("lob_delay_reward_1.png");
    }
    if (lm::Node* coin = getChildByTag(kTagRewardCoin)) {
        coin->stopActionByTag(kActRewardCoin);
        // A jump cut short leaves the coin in mid-air, so it is put back one button width to the
        // left of the button.
        if (menu && item)
            coin->setPosition(menu->getPositionX() + item->getPositionX() - item->getContentSize().width,
                              item->getPositionY());
    }
}

// One-second tick that turns the m_otherPush record into what the button shows. It reads the delay
// but does not count it down. When there is nothing to show, it asks the server for the next
// reward.
void LobbyLayer::onlineRewardUpdate(float) {
    if (!m_otherPush) return;
    const int daily = m_otherPush->getdailyRewardGold();
    const int delay = m_otherPush->getonlineRewardDelay();
    const int online = m_otherPush->getonlineRewardGold();
    // A value of -1 in both means that no record has come yet. While a request is pending nothing
    // is drawn or asked, so a slow reply does not bring one request per second.
    if ((daily == -1 && delay == -1) || m_rewardPending) return;
    if (daily <= 0 && delay <= 0 && online <= 0) {
        m_rewardPending = true;
        MsgControl::getInstance()->hasOnlineReward(0, this, protocol_selector(LobbyLayer::lobMsgNotice));
        return;
    }
    if (!getChildByTag(kTagReward)) return;
    // Ready gold is shown before a countdown. With only a daily amount set neither case applies,
    // and the button keeps the look initOnlineReward gave it.
    if (online > 0)
        showRewardClaimable(online);
    else if (delay > 0)
        showRewardDelay(delay);
}

// Builds the wheel icon from layers: the glow at 30, the wheel at 40 and the free-spin signs at
// 60. A separate menu of 52 by 52 takes the touches, so the touch area does not turn with the
// wheel.
void LobbyLayer::initBigwheelSmall() {
    const lm::Vec2 at(m_visibleSize.width - 50, m_visibleSize.height - 78);
    lm::Sprite* light = MyGuiUtils::spriteOr("bigwheel_small_light_1.png", lm::Size(60, 60));
    light->setAnchorPoint(kMiddle);
    light->setPosition(at);
    addChild(light, 30, kTagWheelLight);
    lm::Sprite* wheel = MyGuiUtils::spriteOr("bigwheel_small.png", lm::Size(52, 52));
    wheel->setAnchorPoint(kMiddle);
    wheel->setPosition(at);
    addChild(wheel, 40, kTagWheel);
    turnWheelIcon(light, wheel);
    MyGuiUtils::addNullMenu(
        this, lm::Rect(at.x, at.y, 52, 52), [this](lm::Object* sender) { lobbyMenuCallback(sender); }, kMiddle, 40,
        kTagWheelButton);
    const float lh = light->getContentSize().height;
    lm::Sprite* badge = MyGuiUtils::spriteOr("bigwheel_small_free.png", lm::Size(40, 20));
    badge->setAnchorPoint(kMiddle);
    // Half the glow's height puts the sign on its lower edge: a glow 60 high places it 30 below
    // the centre.
    badge->setPosition(at.x, at.y - lh / 2);
    addChild(badge, 60, kTagWheelBadge);
    lm::Sprite* free = MyGuiUtils::spriteOr("bigwheel_small_free_0.png", lm::Size(40, 20));
    free->setAnchorPoint(kMiddle);
    free->setPosition(badge->getPosition());
    addChild(free, 60, kTagWheelFree);
    // Must come last, because updateBigwheelSmallState does nothing until all five nodes exist.
    updateBigwheelSmallState();
}

// Brings the icon in line with the record. A free spin shows the sign and a turning wheel. Without
// one the sign is hidden, and the icon stays usable only if the wheel's delay is not negative.
void LobbyLayer::updateBigwheelSmallState() {
    lm::Node* light = getChildByTag(kTagWheelLight);
    lm::Node* wheel = getChildByTag(kTagWheel);
    lm::Node* button = getChildByTag(kTagWheelButton);
    lm::Node* badge = getChildByTag(kTagWheelBadge);
    lm::Node* free = getChildByTag(kTagWheelFree);
    if (!light || !wheel || !button || !badge || !free || !m_otherPush) return;
    const bool freeSpin = m_otherPush->getfreeLottery() > 0;
    bool usable = true;
    if (freeSpin) {
        badge->setVisible(true);
        free->setVisible(true);
        // This method runs again with each lobbyStatusUpdate, so the old action must be stopped
        // first; otherwise the endless ones would add up on the same sprite.
        free->stopAllActions();
        std::vector<lm::Action*> steps;
        if (lm::Action* anim = animate("bw_small_free")) steps.push_back(anim);
        steps.push_back(lm::act::delay(0.3f));
        free->startAction(lm::act::forever(lm::act::sequence(steps)));
        turnWheelIcon(light, wheel);
    } else {
        badge->setVisible(false);
        free->setVisible(false);
        free->stopAllActions();
        // A delay of 0 or more keeps the wheel on screen, so a delay of 300 still shows it without
        // the free sign; -1 hides and disables it.
        usable = m_otherPush->getfreeBigwheelDelay() >= 0;
    }
    light->setVisible(usable);
    wheel->setVisible(usable);
    button->setVisible(usable);
    if (lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(button->getChildByTag(kTagWheelButton)))
        item->setEnabled(usable);
}

void LobbyLayer::turnWheelIcon(lm::Node* light, lm::Node* wheel) {
    // Clearing the old actions makes the method safe to repeat: two endless rotations on one node
    // would add up and turn it faster.
    light->stopAllActions();
    if (lm::Action* glow = animate("bw_small_Light")) light->startAction(lm::act::forever(glow));
    wheel->stopAllActions();
    // 3600 degrees in 20 s is ten full turns, or one turn every 2 s.
    wheel->startAction(lm::act::forever(lm::act::rotateBy(20.f, 3600)));
}

// Grants the free spin locally once the wait has reached 0. Setting the count to 1 makes the
// condition false, so the icon is updated once and not on each call.
void LobbyLayer::checkBigwheelFreeState(float) {
    if (!m_otherPush) return;
    if (m_otherPush->getfreeBigwheelDelay() == 0 && m_otherPush->getfreeLottery() == 0) {
        m_otherPush->setfreeLottery(1);
        updateBigwheelSmallState();
    }
}

// ---- periodic work, notice button, updates ---------------------------------------------------

void LobbyLayer::lobbyStatusUpdate(float) {
    if (lm::Node* beauty = getChildByTag(kTagBeauty))
        if (lm::Action* blink = animate("beautyEyes")) {
            // As with the mouth in dispBeautyTalk, the eyes are a passing sprite over the hostess
            // that removes itself after one blink.
            lm::Sprite* eyes = lm::Sprite::create();
            eyes->setPosition(112, 366);
            beauty->addChild(eyes, 1);
            eyes->startAction(lm::act::sequence({blink, lm::act::removeSelf()}));
        }
    UserData* user = UserData::getInstance();
    user->checkNewItem();
    MsgControl::getInstance()->getEventNotifyCom();
    struct Red {
        int tag;
        float x, y;
        bool on;
    };
    const bool gift = m_otherPush && m_otherPush->getHasGiftingPush() > 0;
    const Red reds[] = {{kTagRedShop, 320, 56, user->getShopNewItem()},
                        {kTagRedFriend, 402, 56, FriendLayer::hasUnreadMessages() || gift},
                        {kTagRedReward, 482, 60, user->getRewardNewItem()},
                        {kTagRedRank, 562, 60, user->getRankNewItem()}};
    for (const Red& r : reds) {
        lm::Node* dot = getChildByTag(r.tag);
        // A point is created the first time it is needed and afterwards only shown or hidden, so
        // repeated rounds add no nodes.
        if (!dot) {
            dot = MyGuiUtils::spriteOr("common_red_point.png", lm::Size(16, 16));
            dot->setAnchorPoint(kMiddle);
            dot->setPosition(r.x, r.y);
            dot->setVisible(false);
            addChild(dot, 50, r.tag);
        }
        dot->setVisible(r.on);
    }
    if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getChildByTag(kTagFriend))) friends->renewUpGiftRed();
    updateBigwheelSmallState();
}

// Puts up the notice button and its animated icon in place of the hostess card. Each has its own
// tag check, so a second notice adds nothing and a missing part is filled in alone.
void LobbyLayer::pushNotcieMenu() {
    removeChildByTag(kTagBeautyCard, true);
    if (!getChildByTag(kTagNoticeIcon)) {
        // The hostess lets touches on it through to the notice button.
        lm::Sprite* icon = MyGuiUtils::spriteOr("mm_gg_1.png", lm::Size(60, 60));
        icon->setAnchorPoint(kBottomLeft);
        icon->setPosition(178, 331);
        addChild(icon, 20, kTagNoticeIcon);
        // The pause comes first, so the icon rests for 6 s before each run, and the sequence is
        // not empty when the animation is missing.
        std::vector<lm::Action*> steps = {lm::act::delay(6.f)};
        if (lm::Action* anim = animate("lobNotice")) steps.push_back(anim);
        icon->startAction(lm::act::forever(lm::act::sequence(steps)));
    }
    if (getChildByTag(kTagNoticeMenu)) return;
    if (lm::Menu* menu = MyGuiUtils::addMenu(
            this, lm::Vec2(178, 331), MyGuiUtils::spriteOr("lob_notice_menu1.png", lm::Size(60, 60)),
            lm::Sprite::createWithFrameName("lob_notice_menu2.png"),
            [this](lm::Object* sender) { lobbyMenuCallback(sender); }, kTagNoticeMenu, kBottomLeft, 29))
        menu->setTag(kTagNoticeMenu);
}

void LobbyLayer::detectUpdateState() {
    if (UserData::getInstance()->getGameUpdateFlag() < 1 || getChildByTag(kTagInstall)) return;
    showInstallButton();
}

void LobbyLayer::showInstallButton() {
    // Checked here as well as in detectUpdateState, because startUpdateView calls this method
    // directly.
    if (getChildByTag(kTagInstall)) return;
    const lm::Vec2 at(50, m_visibleSize.height - 28);
    if (lm::Menu* menu = MyGuiUtils::addMenu(
            this, at, MyGuiUtils::spriteOr("lobby_install_menu1.png", lm::Size(60, 60)),
            lm::Sprite::createWithFrameName("lobby_install_menu2.png"),
            [this](lm::Object* sender) { lobbyMenuCallback(sender); }, kTagInstall, kMiddleLeft, 50))
        menu->setTag(kTagInstall);
    // installAction: the button's shine every 3 s.
    if (getChildByTag(kTagInstallIcon)) return;
    lm::Sprite* shine = MyGuiUtils::spriteOr("lobby_install_menu.png", lm::Size(60, 60));
    shine->setAnchorPoint(kMiddleLeft);
    shine->setPosition(at);
    // At 40 the shine lies under the button, which is at 50.
    addChild(shine, 40, kTagInstallIcon);
    std::vector<lm::Action*> steps = {lm::act::delay(3.f)};
    if (lm::Action* anim = animate("lobInstall")) steps.push_back(anim);
    shine->startAction(lm::act::forever(lm::act::sequence(steps)));
}

// Swaps the download button for a turning progress icon, and half a second later the install
// button for that. Calling it while the icon is up keeps the icon as it is.
void LobbyLayer::startUpdateView() {
    removeChildByTag(kTagUpdateDown, true);
    const lm::Vec2 at(50, m_visibleSize.height - 28);
    if (!getChildByTag(kTagUpdating)) {
        // updatingAction: the icon turning, with the ring, the share done and its label.
        lm::Sprite* icon = MyGuiUtils::spriteOr("lob_updating_1.png", lm::Size(60, 60));
        icon->setAnchorPoint(kMiddleLeft);
        icon->setPosition(at);
        // The label, the ring and the share are children of this icon, so removing kTagUpdating
        // takes them all away together.
        addChild(icon, 40, kTagUpdating);
        if (lm::Action* anim = animate("lobUpdating")) icon->startAction(lm::act::forever(anim));
        const lm::Vec2 place(95, icon->getContentSize().height / 2);
        MyGuiUtils::addLabel(icon, place, "0%", 18, lm::Color3(255, 255, 255), kMiddle, kTagUpdatingLabel, 30);
        lm::Sprite* ring = MyGuiUtils::spriteOr("updating_bg_1.png", lm::Size(40, 40));
        ring->setAnchorPoint(kMiddle);
        ring->setPosition(place);
        icon->addChild(ring, 10, kTagUpdatingRing);
        if (lm::ProgressShape* share =
                lm::ProgressShape::create(MyGuiUtils::spriteOr("updating_bg_2.png", lm::Size(40, 40)))) {
            share->setType(lm::ProgressShape::Type::Radial);
            share->setMidpoint(lm::Vec2(0.5f, 0.5f));
            share->setPercentage(0);
            share->setAnchorPoint(kMiddle);
            share->setPosition(place);
            icon->addChild(share, 20, kTagUpdatingTimer);
        }
    }
    // runUpdateTimer: at its first run it stops, and the install button takes the icon's place.
    schedule(
        [this](float) {
            unschedule(kUpdateTimer);
            removeChildByTag(kTagUpdating, true);
            showInstallButton();
        },
        0.5f, kUpdateTimer);
}

// Starts the hub's music and asks for the event flags in the same step; the reply comes back to
// lobMsgNotice, which applies them to the user.
void LobbyLayer::playMusice(float) {
    Audio::getInstance()->playMusic("homebg", true);
    MsgControl::getInstance()->getEventNotify(this, protocol_selector(LobbyLayer::lobMsgNotice));
}

// ---- loudspeaker line -------------------------------------------------------------------------

lm::Color3 LobbyLayer::speakerColor(int msgClass) {
    switch (msgClass) {
        case 0:
            return lm::Color3(255, 254, 153);
        case 1:
            return lm::Color3(255, 255, 255);
        case 100:
            return lm::Color3(132, 255, 149);
        default:
            return lm::Color3(228, 163, 255);
    }
}

// Builds the bar once, 496 by 36, with 8 left free above it: its lower edge is 44 below the top of
// the visible area, and 44 - 36 = 8.
void LobbyLayer::initSpeakerBg() {
    if (getChildByTag(kTagSpeakerBar)) return;
    lm::Node* bar = MyGuiUtils::add9ImageWithFrameName(this, "lob_speaker_bg_1.png",
                                                       lm::Rect(178, m_visibleSize.height - 44, 496, 36),
                                                       lm::Rect(8, 8, 11, 11), kBottomLeft, 60, kTagSpeakerBar);
    if (!bar) {
        // Without its artwork the bar still holds the line and takes touches.
        bar = lm::Node::create();
        bar->setAnchorPoint(kBottomLeft);
        bar->setPosition(178, m_visibleSize.height - 44);
        addChild(bar, 60, kTagSpeakerBar);
    }
    // Set for both ways of making the bar, since initEditBox and labelAction work out their widths
    // from this size.
    bar->setContentSize(lm::Size(496, 36));
    MyGuiUtils::addImageWithFrameName(bar, "lobby_speaker_4.png", lm::Vec2(6, 18), kMiddleLeft, 1, kTagSpeakerIcon);
    MyGuiUtils::addImageWithFrameName(bar, "speaker_pull_down.png", lm::Vec2(494, 18), kMiddleRight, 1,
                                      kTagSpeakerPull);
    bar->addTouchListener(cloneListener(bar));
}

// Opens the text field over the bar, between its two icons. The running line is taken away first
// so that it does not show behind the typed text, and a field left from before is replaced.
void LobbyLayer::initEditBox() {
    lm::Node* bar = getChildByTag(kTagSpeakerBar);
    if (!bar) return;
    if (!m_speakerEditing) bar->removeChildByTag(kTagSpeakerText, true);
    setSpeakerEditing(true);
    removeChildByTag(kTagSpeakerEdit, true);
    const lm::Size bs = bar->getContentSize();
    lm::NineSlice* bg = lm::NineSlice::create("lob_speaker_bg_1.png", lm::Rect(8, 8, 11, 11));
    // For a bar 496 wide the field is 396 wide and starts 50 from the left, which leaves 50 free
    // on either side for the icons.
    lm::EditBox* box = lm::EditBox::create(lm::Size(bs.width - 100, bs.height), bg);
    if (!box) return;
    box->setAnchorPoint(kBottomLeft);
    box->setPosition(bar->getPositionX() + 50, bar->getPositionY());
    box->setReturnType(lm::EditBox::ReturnType::Send);
    // The field reports to the hub, so finishing the input leads to editBoxReturn.
    box->setDelegate(this);
    addChild(box, 0, kTagSpeakerEdit);
    box->openKeyboard();
}

// Takes the typed words, hides the field and sends the words. The field in the hub is preferred;
// the one passed in serves only when none is found under the tag.
void LobbyLayer::editBoxReturn(lm::EditBox* box) {
    setSpeakerEditing(false);
    lm::EditBox* edit = dynamic_cast<lm::EditBox*>(getChildByTag(kTagSpeakerEdit));
    if (!edit) edit = box;
    if (!edit) return;
    // The words are copied before the field is cleared below, or an empty text would be sent.
    const std::string words = edit->getText();
    edit->setVisible(false);
    edit->setText("");
    edit->setPlaceHolder("");
    // An empty text is not sent.
    if (!words.empty())
        MsgControl::getInstance()->sendSpeakerMsg(words, 0, this, protocol_selector(LobbyLayer::lobMsgNotice));
    // The field is still inside its own callback here, so it is only hidden now and removed 0.2 s
    // later.
    scheduleOnce([this](float) { removeChildByTag(kTagSpeakerEdit, true); }, 0.2f, kEditBoxTimer);
}

// The list's node is itself the open or closed state: if it exists it is closed, otherwise it is
// built. No separate flag has to be kept in step.
void LobbyLayer::changeSpeakerView() {
    if (getChildByTag(kTagSpeakerDrop))
        desSpeakerView();
    else
        initSpeakerView();
}

void LobbyLayer::desSpeakerView() {
    if (lm::Node* bar = getChildByTag(kTagSpeakerBar))
        if (lm::Sprite* pull = dynamic_cast<lm::Sprite*>(bar->getChildByTag(kTagSpeakerPull)))
            pull->setSpriteFrame("speaker_pull_down.png");
    removeChildByTag(kTagSpeakerDrop, true);
}

// Builds or refills the pull-down list of past messages under the bar. The helper must search
// first, as the list is read from it right afterwards.
void LobbyLayer::initSpeakerView() {
    lm::Node* bar = getChildByTag(kTagSpeakerBar);
    if (!bar) return;
    SpeakerMsgHelper* helper = SpeakerMsgHelper::getInstance();
    helper->searchMessage();
    const std::vector<SpeakerMsg*> messages = helper->getSpeakerMsgs();  // newest first
    lm::Node* drop = getChildByTag(kTagSpeakerDrop);
    if (drop) {
        // An open list keeps its node and loses only its contents, so its touch listener is not
        // added a second time.
        drop->removeAllChildren();
    } else {
        drop = MyGuiUtils::add9ImageWithFrameName(this, "lob_speaker_bg_2.png",
                                                  lm::Rect(bar->getPositionX(), bar->getPositionY(), 496, 200),
                                                  lm::Rect(8, 8, 11, 11), kTopLeft, 50, kTagSpeakerDrop);
        if (!drop) {
            drop = lm::Node::create();
            drop->setAnchorPoint(kTopLeft);
            drop->setPosition(bar->getPosition());
            addChild(drop, 50, kTagSpeakerDrop);
        }
        drop->setContentSize(lm::Size(496, 200));
        drop->addTouchListener(cloneListener(drop));
    }
    // Height of the list's usable area: 194 of the 200, which leaves a margin of 6 in all.
    const float inner = 194;
    lm::Node* lines = lm::Node::create();
    float y = 0;
    // Built from the oldest up, so the newest sits at the top.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        const SpeakerMsg* m = *it;
        const std::string line = m->getSenderName() + ":" + m->getMsgContent();
        lm::Node* node = getFormatEmojStr(m->getMsgContry(), line, 20, speakerColor(m->getMsgClass()),
                                          m->getMsgContent().find(EmojiMarker::kMarker) == std::string::npos ? 448 : 0);
        if (!node) continue;
        node->setAnchorPoint(kBottomLeft);
        node->setPosition(0, y);
        lines->addChild(node, 0, static_cast<int>(lines->getChildrenCount()) + 1);
        // Each line is placed on top of the one before with a gap of 6, so three lines of 24 end
        // with y at 3 * 30 = 90.
        y += node->getContentSize().height + 6;
    }
    lines->setContentSize(lm::Size(490, y));
    // If everything fits, the block is pushed up against the top: with y at 90 it starts at 194 -
    // 90 = 104. Without this shift a short list would hang at the bottom.
    if (y <= inner) {
        lines->setPosition(10, inner - y);
        drop->addChild(lines, 1, 1);
    } else {
        lm::ScrollView* view = lm::ScrollView::create(lm::Size(490, inner), lines);
        if (view) {
            view->setDirection(lm::ScrollView::Direction::Vertical);
            view->setDelegate(this);
            view->setPosition(10, 3);
            view->setContainerSize(lines->getContentSize());
            // The newest line in view, at the top.
            view->setContentOffset(lm::Vec2(0, inner - y));
            drop->addChild(view, 1, 2);
        }
    }
    if (lm::Sprite* pull = dynamic_cast<lm::Sprite*>(bar->getChildByTag(kTagSpeakerPull)))
        pull->setSpriteFrame("speaker_pull_up.png");
}

// Receives a loudspeaker message, runs it through the bar and passes it to the friend dialog if
// that is open. With loudspeaker messages switched off in the settings, neither happens.
void LobbyLayer::lobbySpeakerNotice(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    SpeakerMsg* m = p ? dynamic_cast<SpeakerMsg*>(p->getMessage()) : nullptr;
    if (!m || !Settings::getInstance()->getReceiveSpeaker()) return;
    // Class 0 messages are shown without a sender; the others start with the sender's name and a
    // colon.
    const std::string line = m->getMsgClass() == 0 ? m->getMsgContent() : m->getSenderName() + ":" + m->getMsgContent();
    labelAction(line, m->getMsgClass(), m->getMsgContry());
    if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getChildByTag(kTagFriend))) friends->renewUpSpeaker(m);
}

// Replaces the text in the bar. The new line starts 6 lower and slides up into the middle within
// 0.6 s, while the icon plays its animation once.
void LobbyLayer::labelAction(const std::string& line, int msgClass, const std::string& country) {
    lm::Node* bar = getChildByTag(kTagSpeakerBar);
    if (!bar) return;
    bar->removeChildByTag(kTagSpeakerText, true);
    const lm::Size bs = bar->getContentSize();
    // The bar's icons take 124 of its width, so in a bar of 496 a plain line wraps at 372.
    lm::Node* node = getFormatEmojStr(country, line, 18, speakerColor(msgClass), bs.width - 124);
    if (!node) return;
    node->setAnchorPoint(kMiddleLeft);
    node->setPosition(50, bs.height / 2 - 6);
    bar->addChild(node, 10, kTagSpeakerText);
    node->startAction(lm::act::moveTo(0.6f, lm::Vec2(50, bs.height / 2)));
    if (lm::Node* icon = bar->getChildByTag(kTagSpeakerIcon)) {
        std::vector<lm::Action*> steps = {lm::act::delay(0.1f)};
        if (lm::Action* anim = animate("lob_spk_action")) steps.push_back(anim);
        icon->startAction(lm::act::sequence(steps));
    }
}

// Lays out one message in a new node that is not yet attached; the caller places it by its content
// size, which is set on both the emoji and the text path. With a usable emoji the order is text
// before the marker, flag, emoji; without one it is flag, then text. A maxWidth of 0 or less means
// no wrapping, and the emoji path does not use it.
lm::Node* LobbyLayer::getFormatEmojStr(const std::string& country, const std::string& line, float fontSize,
                                       const lm::Color3& color, float maxWidth) {
    // A marker needs its two-character code after it, and a frame for the code; else the
    // text shows as it is.
    std::string prefix, code;
    lm::Sprite* emoji =
        EmojiMarker::find(line, prefix, code) ? lm::Sprite::createWithFrameName(EmojiMarker::frameName(code)) : nullptr;
    lm::Node* box = lm::Node::create();
    if (emoji) {
        const float h = emoji->getContentSize().height;
        // Emojis are brought to a height of 30 whatever their artwork: one of 60 by 60 gets scale
        // 0.5 and takes up 30 in width. The scaled width is needed, as the content size does not
        // change with the scale.
        if (h > 0) emoji->setScale(30.f / h);
        const float ew = emoji->getContentSize().width * emoji->getScale();
        emoji->setAnchorPoint(kMiddleLeft);
        // A message that begins with the emoji consists of the emoji alone, without a flag.
        if (prefix.empty()) {
            emoji->setPosition(0, 15);
            box->addChild(emoji, 1);
            box->setContentSize(lm::Size(ew, 30));
            return box;
        }
        lm::Label* before = lm::Label::create(prefix, MyGuiUtils::kDefaultFont, fontSize);
        before->setColor(color);
        before->setAnchorPoint(kBottomLeft);
        before->setPosition(0, 0);
        box->addChild(before, 1);
        const lm::Size ls = before->getContentSize();
        lm::Sprite* flag =
            MyGuiUtils::addContryImage(box, country, lm::Vec2(ls.width, ls.height / 2), kMiddleLeft, 1, -1);
        // A country without a flag picture counts as width 0, so the emoji moves up to the text
        // and leaves no gap.
        const float fw = flag ? flag->getContentSize().width : 0;
        emoji->setPosition(ls.width + fw, ls.height / 2);
        box->addChild(emoji, 1);
        box->setContentSize(lm::Size(ls.width + ew + fw, ls.height));
        return box;
    }
    lm::Label* label = lm::Label::create(line, MyGuiUtils::kDefaultFont, fontSize);
    if (!label) return box;
    label->setColor(color);
    // Wrapping changes the label's height, so it has to happen before the size is read for the
    // flag and the box.
    if (maxWidth > 0 && label->getContentSize().width > maxWidth) label->setDimensions(lm::Size(maxWidth, 0));
    const lm::Size ls = label->getContentSize();
    lm::Sprite* flag = MyGuiUtils::addContryImage(box, country, lm::Vec2(0, ls.height / 2), kMiddleLeft, 1, -1);
    const float fw = flag ? flag->getContentSize().width : 0;
    label->setAnchorPoint(kBottomLeft);
    label->setPosition(fw, 0);
    box->addChild(label, 1);
    // The flag's width comes on top of the label's: a flag of 24 and a label of 100 by 22 make a
    // box of 124 by 22. A label wrapped at maxWidth can thus give a box wider than maxWidth.
    box->setContentSize(lm::Size(fw + ls.width, ls.height));
    return box;
}

// Refreshes the unread ids before the open friend dialog redraws its messages. The friend point in
// the hub is not touched here; lobbyStatusUpdate sets it.
void LobbyLayer::lobbyUserNotice(lm::Object*) {
    UserMsgHelper::getInstance()->searchUnreadId();
    if (FriendLayer* friends = dynamic_cast<FriendLayer*>(getChildByTag(kTagFriend))) friends->updateFriendMsg();
}

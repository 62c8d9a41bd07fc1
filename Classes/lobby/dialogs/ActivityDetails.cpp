/*
 * Shows one activity in a dialog and claims its prize. init() builds the frame and asks for the
 * details; DetailsRspNotify() then draws the texts and buttons and requests the picture, which
 * downActImgRsp() puts in place of the default one. The get button claims directly or opens a form
 * on the hub that calls back through getActAwardType(); the join button leads to the place chosen
 * by the action id. Replies and pictures arrive by callback, so the destructor has to take this
 * object out of both registries.
 */
#include "lobby/dialogs/ActivityDetails.h"

#include <cjson/cJSON.h>

#include "app/EventController.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/ColorLayer.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/dialogs/ActDetailGet.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/HttpDownLoad.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/GetActivityDetailRsp.h"
#include "protocol/ReceiveActivityAwardRsp.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Color3 kWhite(255, 255, 255);
constexpr float kViewWidth = 600;
constexpr float kViewHeight = 220;

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

}  // namespace

ActivityDetails* ActivityDetails::create(int activityId) {
    ActivityDetails* layer = new ActivityDetails();
    if (!layer->init(activityId)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ActivityDetails::~ActivityDetails() {
    // Neither registry retains its targets: a late reply or picture must find nothing.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(this);
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(ActivityDetails::downActImgNotice));
    // The prize form on the hub may outlive the details: it must not keep pointing here.
    if (LobbyLayer* hub = LobbyLayer::getLobby())
        if (ActDetailGet* form = dynamic_cast<ActDetailGet*>(hub->getChildByTag(kTagPrizeForm)))
            if (form->getActDetailLayer() == this) form->setActDetailLayer(nullptr);
    // Owned here and made in init(); it is still null when the base init failed, and deleting null
    // does nothing.
    delete m_detail;
}

bool ActivityDetails::init(int activityId) {
    if (!lm::Layer::init()) return false;
    setName("ActivityDetails");
    m_activityId = activityId;
    // Made before any callback is registered, because the reply and picture handlers use m_detail
    // without a null check.
    m_detail = new GetActivityDetailRsp();
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this);

    m_panel = MyGuiUtils::spriteOr("dialog_bg.png", lm::Size(680, 420));
    m_panel->setAnchorPoint(kMiddle);
    m_panel->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(m_panel, 0, kTagPanel);
    const lm::Size panel = m_panel->getContentSize();
    MyGuiUtils::addImageWithFrameName(m_panel, "activity_title.png", lm::Vec2(panel.width / 2, panel.height - 20),
                                      kMiddle, 3, -1);
    MyGuiUtils::addCloseCross(
        this, m_panel->getPosition(), panel, [this](lm::Object* sender) { menuCallBack(sender); }, kTagClose, 20);
    // A frame 5 wider than the scroll view on each side: on a panel 680 wide it starts at x = 35,
    // y = 95, and drawTexts() puts the view at 40, 100.
    lm::Sprite* area = MyGuiUtils::spriteOr("edit_input_bg.png", lm::Size(kViewWidth + 10, kViewHeight + 10));
    area->setAnchorPoint(kBottomLeft);
    area->setPosition((panel.width - kViewWidth) / 2 - 5, 95);
    m_panel->addChild(area, 1);
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(ActivityDetails::downActImgNotice));
    // Until this reply is handled the panel has no texts and no get or join button.
    MsgControl::getInstance()->getActivityDetail(activityId, this,
                                                 protocol_selector(ActivityDetails::DetailsRspNotify));
    return true;
}

// Works in two passes: the first creates the labels and sums their heights, the second places them
// from the top down. Positions count from the bottom, so the total height must be known before
// anything is placed.
void ActivityDetails::drawTexts() {
    // Takes away the view of an earlier reply, which would otherwise stay beneath the new one.
    m_panel->removeChildByTag(kTagScroll, true);
    lm::Node* content = lm::Node::create();
    const std::string lines[] = {m_detail->getTitle(), m_detail->getActivityTime(), m_detail->getInfo(),
                                 m_detail->getExtInfo(), m_detail->getDetails()};
    std::vector<lm::Label*> labels;
    float height = 160;  // the picture's place at the top
    for (const std::string& line : lines) {
        lm::Label* label = lm::Label::create(line, MyGuiUtils::kDefaultFont, 22, lm::Size(kViewWidth, 0));
        label->setAnchorPoint(lm::Vec2(0, 1));
        labels.push_back(label);
        height += label->getContentSize().height + 6;
    }
    content->setContentSize(lm::Size(kViewWidth, height));
    lm::Sprite* picture = MyGuiUtils::spriteOr("activity_default_img.png", lm::Size(kViewWidth, 150));
    picture->setAnchorPoint(lm::Vec2(0.5f, 1));
    picture->setPosition(kViewWidth / 2, height);
    content->addChild(picture, 0, kTagPicture);
    // The texts start below the picture's 150 and a gap of 10. Five labels 30 high make the
    // content 160 + 5 * 36 = 340 high: the first label's top is at 180, and y ends at 0.
    float y = height - 160;
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setPosition(0, y);
        // The labels get tags 1 to 5 in the order of the lines, clear of kTagPicture in the same
        // parent.
        content->addChild(labels[i], 1, static_cast<int>(i) + 1);
        y -= labels[i]->getContentSize().height + 6;
    }
    lm::ScrollView* view = lm::ScrollView::create(lm::Size(kViewWidth, kViewHeight), content);
    view->setDirection(lm::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    view->setPosition((m_panel->getContentSize().width - kViewWidth) / 2, 100);
    m_panel->addChild(view, 2, kTagScroll);
    // Starts the view at the top of the content: a height of 340 gives 220 - 340 = -120, which
    // lowers the content until the top edges meet. Content shorter than the view gets a positive
    // offset and is raised to the top.
    view->setContentOffset(lm::Vec2(0, kViewHeight - height));
}

void ActivityDetails::downActImgNotice(lm::Object* message) {
    // The downloader's notice carries the picture's id (-1 for a failed transfer).
    if (const CCProtocol* notice = dynamic_cast<const CCProtocol*>(message))
        downActImgRsp(static_cast<int>(notice->getCommand()));
}

void ActivityDetails::downActImgRsp(int id) {
    // A notice for another picture is dropped. Both ids are accepted because the request goes out
    // under m_activityId while the reply carries an id of its own.
    if (id != m_detail->getID() && id != m_activityId) return;
    // Before drawTexts() has run there is no scroll view; the null passes through each lookup to
    // the one check below.
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(m_panel->getChildByTag(kTagScroll));
    lm::Node* content = view ? view->getContainer() : nullptr;
    lm::Node* old = content ? content->getChildByTag(kTagPicture) : nullptr;
    if (!old) return;
    lm::ImageFrame* frame = MyGuiUtils::getTextureFromPath(DravoConfig::getLocalActDetailImagePath(id));
    if (!frame) return;  // the default picture stays
    lm::Sprite* picture = lm::Sprite::createWithFrame(frame);
    // With the old anchor at the top centre, the new picture hangs from the same top edge whatever
    // its height.
    picture->setAnchorPoint(old->getAnchorPoint());
    picture->setPosition(old->getPosition());
    // Only ever shrinks: a picture 800 wide gets the scale 0.75, one of 600 or less keeps its
    // size.
    if (picture->getContentSize().width > kViewWidth) picture->setScale(kViewWidth / picture->getContentSize().width);
    content->removeChild(old, true);
    // The same tag again, so that a later notice can find and replace this picture too.
    content->addChild(picture, 0, kTagPicture);
}

void ActivityDetails::disActivityBtn() {
    m_panel->removeChildByTag(kTagGet, true);
    m_panel->removeChildByTag(kTagJoin, true);
    // Any value but 1 means there is nothing to claim: the button gets the other picture, no
    // pressed picture and a disabled item.
    const bool canGet = m_detail->getCanReceive() == 1;
    // Both buttons share this handler, which tells them apart by tag, so the tags given to
    // addMenu() must match the cases in menuCallBack().
    auto press = [this](lm::Object* sender) { menuCallBack(sender); };
    lm::Sprite* get = MyGuiUtils::spriteOr(canGet ? "com_btn1_1.png" : "com_btn7_1.png", lm::Size(160, 56));
    lm::Menu* getMenu = MyGuiUtils::addMenu(m_panel, lm::Vec2(m_panel->getContentSize().width / 2 - 100, 50), get,
                                            canGet ? lm::Sprite::createWithFrameName("com_btn1_2.png") : nullptr, press,
                                            kTagGet, kMiddle, 5);
    // addMenu() returns the menu; the item to enable and label is its child with the button's tag.
    if (getMenu)
        if (lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(getMenu->getChildByTag(kTagGet))) {
            item->setEnabled(canGet);
            MyGuiUtils::addLabel(item, lm::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2),
                                 text("activity_get"), 26, kWhite, kMiddle, -1, 1);
        }
    lm::Sprite* join = MyGuiUtils::spriteOr("com_btn8_1.png", lm::Size(160, 56));
    if (lm::Menu* joinMenu =
            MyGuiUtils::addMenu(m_panel, lm::Vec2(m_panel->getContentSize().width / 2 + 100, 50), join,
                                lm::Sprite::createWithFrameName("com_btn8_2.png"), press, kTagJoin, kMiddle, 5))
        if (lm::Node* item = joinMenu->getChildByTag(kTagJoin))
            MyGuiUtils::addLabel(item, lm::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2),
                                 text("activity_join"), 26, kWhite, kMiddle, -1, 1);
}

// The reply comes to this layer, not to the form, through the same handler as the details, and
// ends in claimReply().
void ActivityDetails::getActAwardType(int type, const std::string& chargeNumber, const std::string& chargeNumberRepeat,
                                      const std::string& callNumber, const std::string& address,
                                      const std::string& consignee) {
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler handler = protocol_selector(ActivityDetails::DetailsRspNotify);
    if (type == 1) {
        control->receiveActivityAward2(m_activityId, chargeNumber, chargeNumberRepeat, this, handler);
    } else if (type == 2) {
        // The consignee goes before the address here, the reverse of this method's own order. All
        // are strings, so the compiler would not notice a swap.
        control->receiveActivityAward3(m_activityId, callNumber, consignee, address, this, handler);
    }
}

void ActivityDetails::claimReply(const cJSON* root) {
    ReceiveActivityAwardRsp reply;
    reply.decode(root);
    // Zero is success here, in spite of the getter's name; on any other value the balances stay as
    // they were.
    if (reply.getSucc() != 0) {
        ComToastText::getInstance()->display(reply.getEmsg(), 24);
        return;
    }
    UserData* user = UserData::getInstance();
    // The reply's amounts replace the stored balances and are not added to them; getAddGold()
    // serves only the falling gold below.
    user->setGold(reply.getGold());
    user->setGem(reply.getGem());
    user->setTicket(reply.getTikt());
    // A prize of the form (phone credit, delivery) arrives later: the user is told so.
    if (m_detail->getRewardType() != 0) ComToastText::getInstance()->display(text(kRewardMessageKey), 24);
    if (reply.getAddGold() > 0) GoldFallLayer::getInstance()->display(reply.getAddGold());
    // Runs after the balances are set, so the opener reloads with the new values; an opener that
    // set no callback is skipped.
    if (m_refresh) m_refresh();
}

// Serves the details request and the claims alike, told apart by the reply's type. A message that
// gives no usable JSON, or one of another type, changes nothing.
void ActivityDetails::DetailsRspNotify(lm::Object* message) {
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    if (type == GetActivityDetailRsp::kType) {
        // Decoded into the existing object, so a pointer taken from getDetail() stays valid across
        // replies.
        m_detail->decode(root);
        if (m_detail->getSucc() != 0) {
            ComToastText::getInstance()->display(m_detail->getEmsg(), 24);
        } else {
            // The texts come before the picture request: downActImgRsp() can only replace a
            // picture node that drawTexts() has already placed.
            drawTexts();
            disActivityBtn();
            HttpDownLoad::getInstance()->httpActImageReq(m_activityId, m_detail->getPic(), kPictureKind);
        }
    } else if (type == ReceiveActivityAwardRsp::kType) {
        claimReply(root);
    }
}

void ActivityDetails::menuCallBack(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kTagClose:
            dismiss();
            break;
        case kTagGet: {
            // Repeats the test behind the button's enabled state, since this method is public and
            // acts on any node with the tag.
            if (m_detail->getCanReceive() != 1) break;
            // Type 0 needs nothing from the user and is claimed at once; any other type goes to
            // the form, which is created for that type.
            if (m_detail->getRewardType() == 0) {
                MsgControl::getInstance()->receiveActivityAward1(m_activityId, this,
                                                                 protocol_selector(ActivityDetails::DetailsRspNotify));
                break;
            }
            LobbyLayer* hub = LobbyLayer::getLobby();
            // One form at a time: the destructor looks up a single child by this tag, so a second
            // form could be left pointing at a deleted dialog.
            if (!hub || hub->getChildByTag(kTagPrizeForm)) break;
            if (ActDetailGet* form = ActDetailGet::create(m_detail->getRewardType())) {
                // Its own dismiss takes its tag off the hub's stack.
                form->setActDetailLayer(this);
                // Needed as well as the owner, since the form submits nothing while its id is -1;
                // the claim itself is sent with m_activityId.
                form->setActId(m_detail->getID());
                hub->openLobbyDialog(form, kTagPrizeForm);
            }
            break;
        }
        case kTagJoin:
            enterByActionId(m_detail->getActionId());
            break;
        default:
            break;
    }
}

// The first switch holds the ids that EventController carries out, which need no hub. The second
// needs the hub and closes the dialog before moving on; an id in neither leaves the dialog open.
void ActivityDetails::enterByActionId(int actionId) {
    switch (actionId) {
        case 20001:
            EventController::getInstance()->enterDravoGame();
            return;
        case 20010:
            EventController::getInstance()->enterMatchRoom();
            return;
        default:
            break;
    }
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub) return;
    // The dialog closes first; only locals from here on.
    switch (actionId) {
        case 10001:
            dismiss();
            hub->enterShopLayer(1);
            break;
        case 10005:
            dismiss();
            hub->enterShopLayer(0);
            break;
        case 10002:
        case 10003:
        case 10004:
            dismiss();
            hub->enterRewardLayer(2);
            break;
        case 10006:
            dismiss();
            hub->enterFriendLayer();
            break;
        case 10007:
        case 10008:
            dismiss();
            // 10007 becomes 0 and 10008 becomes 1. The id is a parameter passed by value, so it
            // can still be read after dismiss().
            hub->enterRewardLayer(actionId - 10007);
            break;
        case 10009:
        case 10010:
        case 10012:
            dismiss();
            // Only 10010 passes 1; 10009 and 10012 both pass 0.
            hub->enterRankLayer(actionId == 10010 ? 1 : 0);
            break;
        case 10013:
            dismiss();
            hub->enterProfile();
            break;
        default:
            break;
    }
}

void ActivityDetails::dismiss() { LobbyLayer::closeDialog(this, false); }

void ActivityDetails::dimissRenew() {
    // Copied first because dismiss() may destroy this object and m_refresh with it; only the local
    // is used afterwards.
    std::function<void()> refresh = m_refresh;
    dismiss();
    if (refresh) refresh();
}

/*
 * Shows a system post with scrolling text, a tips line and one action button. init stores the post
 * and builds the panel first, then the parts that depend on both. The button's press goes through
 * menuCallback to enterByActionId, which maps the post's action id to a game, a match or a hub
 * dialog. Actions that open a hub dialog close this one first; game and match actions do not close
 * it here.
 */
#include "lobby/dialogs/NoticeLayer.h"

#include <cstdint>

#include "app/EventController.h"
#include "core/ResourceLoader.h"
#include "lm/ColorLayer.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/hub/LobbyLayer.h"
#include "protocol/SystemPostPush.h"
#include "state/GameData.h"
#include "state/MatchRoomInfo.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);

// Takes the key of a string resource, not the text itself.
void toast(const char* key) {
    ComToastText::getInstance()->display(ResourceLoader::getInstance()->getStringByKey(key), 24);
}

}  // namespace

NoticeLayer* NoticeLayer::create(SystemPostPush* post) {
    NoticeLayer* layer = new NoticeLayer();
    if (!layer->init(post)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A null post fails the init, so create returns null and the other methods can use m_post
// unchecked. initNoticeLayer must run before initScrollView, since it makes m_panel.
bool NoticeLayer::init(SystemPostPush* post) {
    if (!lm::Layer::init() || !post) return false;
    setName("NoticeLayer");
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_post = post;
    initNoticeLayer();
    initScrollView();
    return true;
}

void NoticeLayer::initNoticeLayer() {
    lm::TouchListener* listener = lm::TouchListener::create();
    listener->setSwallow(true);
    // Accepting each touch, together with swallowing, keeps presses from reaching what lies under
    // the dialog.
    listener->onBegan = [](const lm::Touch&) { return true; };
    addTouchListener(listener);
    m_panel = MyGuiUtils::addHalfImageBg(
        this, "dialog_bg_1.png", lm::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2), kMiddle, 0, kTagPanel);
    // A panel without width would break the centring that follows, so it is replaced by a sprite
    // with a fallback size. The failed one is removed first, so that kTagPanel stays unique.
    if (!m_panel || m_panel->getContentSize().width <= 0) {
        if (m_panel) m_panel->removeFromParent();
        m_panel = MyGuiUtils::spriteOr("dialog_bg_1.png", lm::Size(680, 420));
        m_panel->setAnchorPoint(kMiddle);
        m_panel->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
        addChild(m_panel, 0, kTagPanel);
    }
    const lm::Size panel = m_panel->getContentSize();
    MyGuiUtils::addCloseCross(
        this, m_panel->getPosition(), panel, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 20);
    lm::Sprite* title = MyGuiUtils::spriteOr("notice_title.png", lm::Size(140, 40));
    title->setAnchorPoint(kBottomLeft);
    title->setPosition(270, 320);
    m_panel->addChild(title, 1, kTagTitle);
}

void NoticeLayer::initScrollView() {
    // The view, tips and button are each removed by tag before being added, so a second call
    // replaces them instead of stacking copies.
    m_panel->removeChildByTag(kTagScroll, true);
    const float left = (m_panel->getContentSize().width - kViewWidth) / 2;
    // The width is fixed and the height 0, so the text wraps and the label grows as tall as it
    // needs; that height then sizes the scroll content.
    lm::Label* info = lm::Label::create(m_post->getInfo(), "", 30, lm::Size(kViewWidth, 0), lm::TextHAlign::Left,
                                        lm::TextVAlign::Top);
    info->setAnchorPoint(kBottomLeft);
    lm::Node* content = lm::Node::create();
    content->setContentSize(lm::Size(kViewWidth, info->getContentSize().height));
    content->addChild(info, 0, 1);
    lm::ScrollView* view = lm::ScrollView::create(lm::Size(kViewWidth, kViewHeight), content);
    view->setDirection(lm::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    view->setAnchorPoint(kBottomLeft);
    view->setPosition(left, 152);
    m_panel->addChild(view, 2, kTagScroll);
    // The text starts at its first line.
    view->setContentOffset(lm::Vec2(0, kViewHeight - info->getContentSize().height));

    m_panel->removeChildByTag(kTagTips, true);
    MyGuiUtils::addLabel(m_panel, lm::Vec2(left, 124), m_post->getTips(), 24, lm::Color3(233, 223, 40), kBottomLeft,
                         kTagTips, 2);
    m_panel->removeChildByTag(kTagAction, true);
    lm::Sprite* button = MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(160, 56));
    // Centres the button by its left edge: a panel 680 wide and a button of 160 give x = 260.
    const lm::Vec2 at((m_panel->getContentSize().width - button->getContentSize().width) / 2, 56);
    // The caption is a child of the menu item, placed at half its size, so on a 160 by 56 button
    // it sits at (80, 28). Without a menu or item there is simply no caption.
    if (lm::Menu* menu = MyGuiUtils::addMenu(
            m_panel, at, button, lm::Sprite::createWithFrameName("com_btn1_2.png"),
            [this](lm::Object* sender) { menuCallback(sender); }, kTagAction, kBottomLeft, 3))
        if (lm::Node* item = menu->getChildByTag(kTagAction))
            MyGuiUtils::addLabel(item, lm::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2),
                                 m_post->getActionName(), 28, lm::Color3(255, 255, 255), kMiddle, -1, 1);
}

void NoticeLayer::menuCallback(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kTagAction) {
        enterByActionId();
    } else if (item->getTag() == kTagClose) {
        dismiss();
    }
}

void NoticeLayer::dismiss() { LobbyLayer::closeDialog(this, false); }

// The fee only finds the room; the user's gold is compared with the room's own entry gold. Having
// exactly that amount is enough. Both refusals show a toast and leave the dialog open.
void NoticeLayer::enterMatch(int fee) {
    MatchRoomInfo* room = GameData::getInstance()->getMatchRoomInfoByJoinGold(fee);
    if (!room) {
        toast("notice_join_tips1");
        return;
    }
    if (UserData::getInstance()->getGold() < room->getEnterGold()) {
        toast("notice_join_tips2");
        return;
    }
    EventController::getInstance()->enterMatchGame(room->getGameId(), false);
}

// Works in two steps: game and match actions go through EventController and need no hub, so they
// are handled and returned from first. The rest open hub dialogs.
void NoticeLayer::enterByActionId() {
    const int action = m_post->getActionId();
    switch (action) {
        case 20001:
            EventController::getInstance()->enterDravoGame();
            return;
        case 20002:
            enterMatch(10000);
            return;
        case 20003:
            enterMatch(50000);
            return;
        case 20004:
            enterMatch(200000);
            return;
        default:
            break;
    }
    LobbyLayer* hub = LobbyLayer::getLobby();
    // Checked before any dismiss, so without a hub the dialog stays open.
    if (!hub) return;
    // The dialog closes first; it may be gone after this, so only locals from here on.
    switch (action) {
        case 10001:
        case 10002:
        case 10005:
            dismiss();
            hub->enterShopLayer(0);
            break;
        case 10003:
            dismiss();
            hub->enterShopLayer(1);
            break;
        case 10004:
            dismiss();
            hub->enterShopLayer(2);
            break;
        case 10006:
            dismiss();
            hub->enterFriendLayer();
            break;
        case 10007:
        case 10008:
            dismiss();
            // The two ids are consecutive, so the subtraction gives the argument: 10007 passes 0
            // and 10008 passes 1.
            hub->enterRewardLayer(action - 10007);
            break;
        case 10009:
        case 10010:
        case 10012:
            dismiss();
            // Only 10010 passes 1; 10009 and 10012 both pass 0. 10011 is not in this group and
            // falls to the default.
            hub->enterRankLayer(action == 10010 ? 1 : 0);
            break;
        case 10013:
            dismiss();
            hub->enterProfile();
            break;
        default:
            // An unknown action does nothing; the dialog stays open.
            break;
    }
}

/*
 * Runs the lobby's prize wheel, from the level tabs and the paid or free spin to the prize display
 * and the countdown to the next free spin. A press sends the request and sets m_requestState; the
 * scheduled listener sees this and starts m_spin, which run steps until the wheel rests. A good
 * reply just stores the stop index and the prize, and the brake waits for both the least
 * full-speed time and that index. The prize is shown once the wheel has stopped, and the spin
 * button comes back after it. m_level selects the prizes and the price, with kFreeLevel standing
 * for free mode.
 */
#include "lobby/dialogs/BigWheelLayer.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <string>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "features/slot/SlotBigWin.h"
#include "lm/BezierAction.h"
#include "lm/BitmapLabel.h"
#include "lm/CallAction.h"
#include "lm/DelayAction.h"
#include "lm/FadeAction.h"
#include "lm/ForeverAction.h"
#include "lm/FrameAnimate.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MoveAction.h"
#include "lm/RepeatAction.h"
#include "lm/RotateAction.h"
#include "lm/ScaleAction.h"
#include "lm/SequenceAction.h"
#include "lm/SpawnAction.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Touch.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "net/UserMsgHelper.h"
#include "protocol/GetWheelListRsp.h"
#include "protocol/GetWheelRunRsp.h"
#include "protocol/HasOnlineRewardRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/AnimatePacker.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kBottomLeft(0, 0);
// The x of the wheel's centre, shared by the pointer, the first-run marker, the win rays and the
// coins, which must move together with it. Heights are worked out from the window instead.
constexpr float kWheelX = 316;
const char* const kSheets[][2] = {{"bigwheel.plist", "bigwheel.png"}, {"slot_base.plist", "slot_base.png"}};
constexpr const char* kAnimations = "action/bigwheelAction/bigwheelbgAction.xml";
const char* const kPrizeFonts[] = {"fonts/bigwheel_gold_yellow.fnt", "fonts/bigwheel_gold_pink.fnt",
                                   "fonts/bigwheel_gold_purple.fnt", "fonts/bigwheel_gold_blue.fnt",
                                   "fonts/bigwheel_gold_green.fnt"};
const lm::Vec2 kStars[] = {{97, 80}, {94, 35}, {35, 50}, {58, 100}, {37, 70}, {62, 60}};
// Timer keys.
constexpr const char* kListen = "listenServerCallBack";
constexpr const char* kRun = "run";
// Stopping has two stages with a key each: kStopRun is the single delayed shot after the least
// full-speed time, and kStopPoll repeats while the result is still awaited.
constexpr const char* kStopRun = "stopRun";
constexpr const char* kStopPoll = "startStopRun";
constexpr const char* kTimeOutKey = "startRunTimeOut";
constexpr const char* kFreeTime = "updateFreeBWTime";
constexpr const char* kBigWinKey = "cleanBigWinLayer";

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// The pushed message, or null when there is no user data or no message yet, so callers test it
// before use.
OtherMessagePush* pushed() {
    UserData* user = UserData::peekInstance();
    return user ? user->otherMessagePush : nullptr;
}

// Formats seconds as hours, minutes and seconds: 3725 becomes 01:02:05. Negative values count as
// zero.
std::string clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

// Uses the bitmap font and, when that gives no label, a plain white one of size 20. The two
// helpers take z and tag in opposite order.
lm::Node* label(lm::Node* parent, const std::string& s, const char* font, const lm::Vec2& pos, const lm::Vec2& anchor,
                int z, int tag) {
    lm::Node* l = MyGuiUtils::addLabelBMFont(parent, s, font, pos, anchor, z, tag);
    if (!l) l = MyGuiUtils::addLabel(parent, pos, s, 20, lm::Color3(255, 255, 255), anchor, tag, z);
    return l;
}

// Handles both kinds of label that label() can return. A null node matches neither cast and is
// ignored, so callers may pass a lookup result straight in.
void setText(lm::Node* node, const std::string& s) {
    if (lm::BitmapLabel* b = dynamic_cast<lm::BitmapLabel*>(node))
        b->setString(s);
    else if (lm::Label* l = dynamic_cast<lm::Label*>(node))
        l->setString(s);
}

lm::Node* picture(lm::Node* parent, const char* frame, const lm::Size& fallback, const lm::Vec2& pos,
                  const lm::Vec2& anchor, int z, int tag) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z, tag);
    return s;
}

lm::Action* animate(const char* name) { return AnimatePacker::getInstance()->getAnimate(name); }

}  // namespace

BigWheelLayer* BigWheelLayer::create() {
    BigWheelLayer* layer = new BigWheelLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Cancels the three requests, then gives back what init loaded: the sheets, the animations and the
// wheel list, which this layer owns through a raw pointer. A spin sound that still loops is
// stopped here, as no later step of run would do it.
BigWheelLayer::~BigWheelLayer() {
    if (MsgControl* control = MsgControl::peekInstance()) {
        const SEL_ProtocolHandler h = protocol_selector(BigWheelLayer::wheelRspNotify);
        control->cancelGetWheelList(this, h);
        control->cancelGetWheelRun(this, h);
        control->cancelHasOnlineReward(this, h);
    }
    for (const auto& sheet : kSheets) lm::FrameCache::instance().removeFramesFromFile(sheet[0]);
    AnimatePacker::getInstance()->freeAnimations(kAnimations);
    if (m_spinSound)
        if (Audio* audio = Audio::peekInstance()) audio->stopEffect(m_spinSound);
    delete m_wheelList;
    // Closed while it turns (the back key): the prize the server granted is told on the lobby.
    if (!m_spin.isStop())
        if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->bigwheelWinLobbyDis(m_goldWon);
}

bool BigWheelLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("BigWheelLayer");
    // Sheets and animations are loaded before the layout, which looks up its sprites and actions
    // by name.
    for (const auto& sheet : kSheets) lm::FrameCache::instance().addFramesFromFile(sheet[0]);
    AnimatePacker::getInstance()->loadAnimations(kAnimations);
    m_winSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    // Made before the requests and the layout: wheelRspNotify decodes into it, and
    // initBigWheelLayer reads its first-run flag.
    m_wheelList = new GetWheelListRsp();
    MsgControl* control = MsgControl::getInstance();
    control->getWheelList(this, protocol_selector(BigWheelLayer::wheelRspNotify));
    control->hasOnlineReward(1, this, protocol_selector(BigWheelLayer::wheelRspNotify));
    initBg();
    initBigWheelLayer();
    UserMsgHelper::getInstance()->searchUnreadId();
    WaitingLayer::getInstance()->display();
    // This timer is what turns a press into a spin: menuCallback only sets m_requestState, and the
    // listener acts on it.
    schedule([this](float) { listenServerCallBack(); }, 0, kListen);
    return true;
}

// ---- layout -----------------------------------------------------------------------------------

void BigWheelLayer::initBg() {
    const float w = m_winSize.width, h = m_winSize.height;
    picture(this, "bigwheel_bj_1.png", lm::Size(800, 480), lm::Vec2(w / 2, h / 2), kCentre, 1, kTagBg);
    picture(this, "bigwheel_bj_0.png", lm::Size(800, 480), lm::Vec2(w / 2, h / 2), kCentre, 1, kTagPulse);
    updateBGAction(false);
    picture(this, "bigwheel_pointer_top.png", lm::Size(30, 40), lm::Vec2(kWheelX, h / 2 + 162), lm::Vec2(0.5f, 0.7f),
            10, kTagPointerTip);
    picture(this, "bigwheel_pointer.png", lm::Size(40, 40), lm::Vec2(kWheelX, h / 2 + 165), kCentre, 10, kTagPointer);
    lm::Node* goldIcon =
        picture(this, "bigwheel_gold.png", lm::Size(30, 30), lm::Vec2(549, h / 2 + 77), kCentre, 2, -1);
    label(this, UserData::getInstance()->getGoldDisplay(), "fonts/shop_price_nb.fnt",
          lm::Vec2(549 + goldIcon->getContentSize().width / 2 + 2, h / 2 + 77 - 6), kMiddleLeft, 2, kTagGold);
    lm::Node* gemIcon = picture(this, "bigwheel_gem.png", lm::Size(30, 30), lm::Vec2(549, h / 2 + 20), kCentre, 2, -1);
    label(this, StringFormat::intsert(UserData::getInstance()->getGem(), 3, ","), "fonts/shop_price_nb.fnt",
          lm::Vec2(549 + gemIcon->getContentSize().width / 2 + 2, h / 2 + 20 - 4), kMiddleLeft, 2, kTagGems);
    MyGuiUtils::addMenu(
        this, lm::Vec2(726, h / 2 + 125), MyGuiUtils::spriteOr("bigwheel_close.png", lm::Size(50, 50)),
        lm::Sprite::createWithFrameName("bigwheel_close_h.png"), [this](lm::Object* sender) { menuCallback(sender); },
        kTagClose, kCentre, 11);
}

void BigWheelLayer::initBigWheelLayer() {
    const float h = m_winSize.height;
    const lm::Vec2 centre(kWheelX, h / 2 - 23);
    lm::Node* wheel = picture(this, "bigwheel_wheel_bj.png", lm::Size(400, 400), centre, kCentre, 2, kTagWheel);
    lm::Node* light = picture(this, "bigwheel_light_0.png", lm::Size(400, 400), centre, kCentre, 5, kTagLight);
    if (lm::Action* a = animate("bw_Light")) light->startAction(lm::ForeverAction::create(a));
    picture(this, "bigwheel_wheel_color.png", lm::Size(400, 400), centre, kCentre, 3, kTagColour);
    // Children of the wheel are placed in its own coordinates, so this point is the hub, and they
    // turn along with the wheel.
    const lm::Vec2 mid(wheel->getContentSize().width / 2, wheel->getContentSize().height / 2);
    picture(wheel, "bigwheel_win_color.png", lm::Size(80, 190), mid, kCentre, 8, kTagHighlight)->setVisible(false);
    for (int i = 0; i < WheelSpin::kSectors; ++i) {
        // Each sector gets two boxes hinged at the hub with the same angle: a lower one for the
        // prize label and a higher one for the winning effect, so the effect is drawn over the
        // labels.
        for (int layer = 0; layer < 2; ++layer) {
            lm::Node* box = lm::Node::create();
            box->setContentSize(lm::Size(190, 70));
            box->setAnchorPoint(kMiddleLeft);
            box->setPosition(mid);
            // The box lies along the x axis from the hub, so a quarter turn is taken off to make
            // it upright. The highlight in disWinAction uses the same sector angle without that
            // offset.
            box->setRotation(i * WheelSpin::kSectorDegrees - 90);
            if (layer == 0) {
                wheel->addChild(box, 5, kTagSector0 + i);
                // The text is a placeholder until updateWheelInfor writes the prizes of the level.
                // Label and box both carry the sector number in their tags, and setText finds them
                // by it.
                label(box, "100K", kPrizeFonts[i % 5], lm::Vec2(155, 29), lm::Vec2(1, 0.5f), 5, kTagPrize0 + i);
            } else {
                wheel->addChild(box, 10, kTagEffectBox0 + i);
                picture(box, "bigwheel_winning_effect_0.png", lm::Size(190, 70), lm::Vec2(190, 35), lm::Vec2(1, 0.5f),
                        5, kTagEffect0 + i)
                    ->setVisible(false);
            }
        }
    }
    const char* const icons[] = {"bigwheel_gem.png", "bigwheel_gem_1.png", "bigwheel_gem_2.png"};
    const char* const overlays[] = {"bigwheel_sel_1.png", "bigwheel_sel_2.png", "bigwheel_sel_3.png"};
    const char* const costs[] = {"1", "10", "100"};
    for (int k = 0; k < 3; ++k) {
        // The tabs hang from their top edge, 50 apart and 48 high: in a 480 high window their tops
        // are at 230, 180 and 130, with a gap of 2 between them.
        const float y = h / 2 - 10 - 50 * k;
        picture(this, "bigwheel_level_sel.png", lm::Size(220, 48), lm::Vec2(533, y), kTopLeft, 3, kTagTab0 + k);
        picture(this, overlays[k], lm::Size(220, 48), lm::Vec2(533, y), kTopLeft, 10, kTagFreeOverlay0 + k);
        lm::Node* icon =
            picture(this, icons[k], lm::Size(30, 30), lm::Vec2(533, y - 26), kMiddleLeft, 5, kTagLevelIcon0 + k);
        label(this, costs[k], "fonts/shop_price_nb.fnt", lm::Vec2(533 + icon->getContentSize().width + 3, y - 26 - 6),
              kMiddleLeft, 5, kTagCost0 + k);
    }
    // The wheel list has not been decoded yet, so the first look follows the pushed message. A
    // good list reply sets the level again through updateWheelInfor.
    const bool free = pushed() && pushed()->getfreeLottery();
    for (int k = 0; k < 3; ++k) {
        getChildByTag(kTagTab0 + k)->setVisible(!free && k == m_level);
        getChildByTag(kTagFreeOverlay0 + k)->setVisible(free);
    }
    const char* normal = free ? "bigwheel_cj_btn_free.png" : "bigwheel_cj_btn_gem.png";
    const char* pressed = free ? "bigwheel_cj_btn_free_h.png" : "bigwheel_cj_btn_gem_h.png";
    lm::SpriteItem* item = lm::SpriteItem::create(
        MyGuiUtils::spriteOr(normal, lm::Size(130, 130)), lm::Sprite::createWithFrameName(pressed),
        lm::Sprite::createWithFrameName(pressed), [this](lm::Object* s) { menuCallback(s); });
    item->setAnchorPoint(kCentre);
    item->setPosition(centre);
    item->setTag(kTagSpin);
    lm::Menu* menu = lm::Menu::create({item});
    menu->setPosition(0, 0);
    // The menu and the item inside it share kTagSpin, so reaching the button takes two lookups:
    // the menu from the layer, then the item from the menu.
    addChild(menu, 5, kTagSpin);
    const lm::Size is = item->getContentSize();
    picture(item, "bigwheel_cj_0.png", is, lm::Vec2(is.width / 2, is.height / 2), kCentre, 5, kTagGlow);
    for (int k = 0; k < 6; ++k)
        picture(item, "bigwheel_cj_btn_star.png", lm::Size(20, 20), kStars[k], kCentre, 5, kTagStar0 + k)
            ->setOpacity(0);
    lm::Node* countdown = label(this, "00:00:00", "fonts/bigwheel_free_time.fnt",
                                lm::Vec2(m_winSize.width / 2 + 125, h / 2 + 132), kBottomLeft, 5, kTagCountdown);
    lm::Node* freeSpin = picture(this, "bigwheel_freespin.png", lm::Size(100, 30),
                                 lm::Vec2(m_winSize.width / 2 + 122, h / 2 + 172), kBottomLeft, 5, kTagFreeSpin);
    if (free) {
        countdown->setVisible(false);
        freeSpin->setVisible(false);
    } else {
        // Without a pushed message the countdown starts at zero, and the first tick of
        // updateFreeBWTime then asks the server about a free spin.
        setText(countdown, clock(pushed() ? pushed()->getfreeBigwheelDelay() : 0));
        schedule([this](float) { updateFreeBWTime(); }, 1.0f, kFreeTime);
    }
    picture(this, "bigwheel_reward_2.png", lm::Size(60, 40), lm::Vec2(346, h / 2 + 7), kBottomLeft, 11, kTagFirstRun);
    updateFirstRunMarker(m_wheelList->getfirstRun() && !free);
}

// ---- display ----------------------------------------------------------------------------------

void BigWheelLayer::updateFirstRunMarker(bool shown) {
    lm::Node* marker = getChildByTag(kTagFirstRun);
    if (!marker) return;
    marker->stopAllActions();
    marker->setVisible(shown);
    if (!shown) return;
    const float h = m_winSize.height;
    // Swings between 45 and 30 right of and above the wheel's centre. The nearer point, (346, h /
    // 2 + 7), is where the marker was placed at first.
    marker->startAction(lm::ForeverAction::create(
        lm::SequenceAction::create({lm::MoveAction::to(0.2f, lm::Vec2(kWheelX + 45, h / 2 - 23 + 45)),
                                    lm::MoveAction::to(0.2f, lm::Vec2(kWheelX + 30, h / 2 - 23 + 30))})));
}

// Makes the level current and redraws what depends on it: prizes, tabs, button pictures, countdown
// and marker. Without a wheel it returns before m_level is changed.
void BigWheelLayer::updateWheelInfor(int level) {
    lm::Node* wheel = getWheel();
    if (!wheel) return;
    m_level = level;
    for (int i = 0; i < WheelSpin::kSectors; ++i)
        if (lm::Node* box = wheel->getChildByTag(kTagSector0 + i))
            setText(box->getChildByTag(kTagPrize0 + i), StringFormat::llbformatString(m_wheelList->getItem(level, i)));
    // In free mode no tab number matches, so the three selection frames vanish and the three
    // overlays show instead.
    for (int k = 0; k < 3; ++k) {
        if (lm::Node* tab = getChildByTag(kTagTab0 + k)) tab->setVisible(level == k);
        if (lm::Node* over = getChildByTag(kTagFreeOverlay0 + k)) over->setVisible(level == kFreeLevel);
    }
    if (lm::SpriteItem* item = dynamic_cast<lm::SpriteItem*>(
            getChildByTag(kTagSpin) ? getChildByTag(kTagSpin)->getChildByTag(kTagSpin) : nullptr)) {
        const bool free = level == kFreeLevel;
        const char* normal = free ? "bigwheel_cj_btn_free.png" : "bigwheel_cj_btn_gem.png";
        const char* pressed = free ? "bigwheel_cj_btn_free_h.png" : "bigwheel_cj_btn_gem_h.png";
        // An image is replaced only if its frame exists, so a missing sheet leaves the button with
        // the picture it has.
        if (lm::Sprite* n = lm::Sprite::createWithFrameName(normal)) item->setNormalImage(n);
        if (lm::Sprite* p = lm::Sprite::createWithFrameName(pressed)) item->setSelectedImage(p);
        if (lm::Sprite* d = lm::Sprite::createWithFrameName(pressed)) item->setDisabledImage(d);
    }
    const bool free = level == kFreeLevel;
    if (lm::Node* n = getChildByTag(kTagCountdown)) n->setVisible(!free);
    if (lm::Node* n = getChildByTag(kTagFreeSpin)) n->setVisible(!free);
    updateFirstRunMarker(!free && m_wheelList->getfirstRun());
}

void BigWheelLayer::updateConsumeInfo() {
    for (int k = 0; k < 3; ++k) setText(getChildByTag(kTagCost0 + k), std::to_string(m_wheelList->getGemCost(k)));
}

void BigWheelLayer::updateBigWheelInfor() {
    UserData* user = UserData::getInstance();
    setText(getChildByTag(kTagGold), user->getGoldDisplay());
    setText(getChildByTag(kTagGems), StringFormat::intsert(user->getGem(), 3, ","));
}

// Disabling the item is what keeps a second press from starting another request during a spin.
void BigWheelLayer::updateCJBtnState(bool enabled) {
    if (lm::Node* menu = getChildByTag(kTagSpin))
        if (lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(menu->getChildByTag(kTagSpin))) item->setEnabled(enabled);
}

// While the wheel turns it shows the running picture and hides the prize labels; still brings both
// back. Only the picture and the labels change, not the rotation.
void BigWheelLayer::updateCJSpriteState(bool still) {
    lm::Sprite* wheel = dynamic_cast<lm::Sprite*>(getWheel());
    if (!wheel) return;
    wheel->setSpriteFrame(still ? "bigwheel_wheel_bj.png" : "bigwheel_wheel_running.png");
    for (int i = 0; i < WheelSpin::kSectors; ++i)
        if (lm::Node* box = wheel->getChildByTag(kTagSector0 + i))
            if (lm::Node* prize = box->getChildByTag(kTagPrize0 + i)) prize->setVisible(still);
}

void BigWheelLayer::updateBGAction(bool running) {
    lm::Node* pulse = getChildByTag(kTagPulse);
    if (!pulse) return;
    pulse->stopAllActions();
    if (running) {
        // The idle fade may have been cut off at any opacity, so full opacity is restored before
        // the running animation.
        pulse->setOpacity(255);
        if (lm::Action* a = animate("bw_bg")) pulse->startAction(lm::ForeverAction::create(a));
        return;
    }
    pulse->startAction(lm::ForeverAction::create(
        lm::SequenceAction::create({lm::FadeAction::to(1.0f, 255), lm::DelayAction::create(0.5f),
                                    lm::FadeAction::to(1.0f, 0), lm::DelayAction::create(0.5f)})));
}

// Gives the button one of three looks: stars lighting up in turn when a gem level is ready, the
// animated glow when a free spin is ready, and neither when it is not ready. Running actions are
// stopped in each case before new ones start.
void BigWheelLayer::disBtnAction(int level, bool ready) {
    lm::Node* menu = getChildByTag(kTagSpin);
    lm::Node* item = menu ? menu->getChildByTag(kTagSpin) : nullptr;
    if (!item) return;
    lm::Node* glow = item->getChildByTag(kTagGlow);
    auto quietStars = [item] {
        for (int k = 0; k < 6; ++k)
            if (lm::Node* star = item->getChildByTag(kTagStar0 + k)) {
                star->stopAllActions();
                star->setOpacity(0);
            }
    };
    if (glow) glow->stopAllActions();
    if (ready && level >= 0 && level < kFreeLevel) {
        if (glow) glow->setVisible(false);
        for (int k = 0; k < 6; ++k) {
            lm::Node* star = item->getChildByTag(kTagStar0 + k);
            if (!star) continue;
            star->stopAllActions();
            star->setOpacity(0);
            star->setScale(0.1f);
            std::vector<lm::Action*> steps;
            // Star k waits 1.2 * k seconds, shines for 0.5 + 0.2 + 0.5 = 1.2 and then rests for
            // 7.2 - 1.2 * k. The loop therefore lasts 8.4 seconds for each star and the order
            // holds: star 5 waits 6.0, ends at 7.2 and rests 1.2.
            if (k > 0) steps.push_back(lm::DelayAction::create(1.2f * k));
            steps.push_back(lm::SpawnAction::create(
                {lm::FadeAction::to(0, 255), lm::ScaleAction::to(0.5f, 1.2f, 1.2f), lm::RotateAction::by(0.5f, 30)}));
            steps.push_back(lm::RotateAction::by(0.2f, 40));
            steps.push_back(lm::SpawnAction::create(
                {lm::FadeAction::to(0.5f, 0), lm::ScaleAction::to(0.5f, 0.1f, 0.1f), lm::RotateAction::by(0.5f, 30)}));
            steps.push_back(lm::DelayAction::create(7.2f - 1.2f * k));
            star->startAction(lm::ForeverAction::create(lm::SequenceAction::create(steps)));
        }
    } else if (ready) {
        if (glow) {
            glow->setVisible(true);
            if (lm::Action* a = animate("bw_cj_btn")) glow->startAction(lm::ForeverAction::create(a));
        }
        quietStars();
    } else {
        if (glow) glow->setVisible(false);
        quietStars();
    }
}

// ---- buttons and tabs -------------------------------------------------------------------------

bool BigWheelLayer::onTouchBegan(const lm::Touch& touch) {
    // The test uses geometry alone and ignores visibility, as it must: the tabs that are not
    // selected are invisible but still have to take the touch.
    for (int k = 0; k < 3; ++k) {
        lm::Node* tab = getChildByTag(kTagTab0 + k);
        if (!tab) continue;
        const lm::Vec2 p = tab->toLocal(touch.getLocation());
        const lm::Size s = tab->getContentSize();
        if (lm::Rect(0, 0, s.width, s.height).containsPoint(p)) m_touchedTab = kTagTab0 + k;
    }
    return true;
}

void BigWheelLayer::onTouchEnded(const lm::Touch& touch) {
    const lm::Vec2 p = toLocal(touch.getLocation());
    for (int k = 0; k < 3; ++k) {
        lm::Node* tab = getChildByTag(kTagTab0 + k);
        if (!tab || !tab->getBoundingBox().containsPoint(p)) continue;
        // A level changes when the touch ends on the tab it began on, no free spin is offered and
        // the wheel rests. Changing it during a spin would put other prizes on the turning wheel.
        if (tab->getTag() == m_touchedTab && m_level != kFreeLevel && m_spin.isStop()) updateWheelInfor(k);
        return;
    }
}

// Serves both the close and the spin button, told apart by tag.
void BigWheelLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kTagClose) {
        // Closing is refused while the wheel turns, so the prize can still be shown here.
        if (!m_spin.isStop()) return;
        if (LobbyLayer* hub = LobbyLayer::getLobby()) {
            hub->popLayerStack(getTag());
            hub->initUserInfo(0);
        }
        MsgControl::getInstance()->reqWheelLeave();
        // Comes last, since removal may destroy this layer; the hub's stack is cleared of its tag
        // before that.
        removeFromParentAndCleanup(true);
        return;
    }
    if (node->getTag() != kTagSpin) return;
    UserData* user = UserData::getInstance();
    const int cost = m_wheelList->getGemCost(m_level);
    // With too few gems no request is sent and no spin state changes; the dialog offers the shop
    // instead.
    if (user->getGem() < cost) {
        ComDialog* dialog = ComDialog::getInstance();
        if (dialog->display(text("wheel_play_tip_pay"), 0))
            dialog->setDialogMenu([this](lm::Object* s) { CallBackToPay(s); }, "com_text_pay.png",
                                  [](lm::Object*) { ComDialog::getInstance()->dismiss(); }, "menu_off.png", 0,
                                  "com_btn3_1.png", "com_btn3_2.png");
        return;
    }
    m_requestState = 1;
    m_goldWon = 0;
    // Minus one means that no result is known. The last spin's index has to go, or stopRun would
    // brake on it before the new reply arrives.
    m_spin.setStopIndex(-1);
    // Armed before the request goes out, so that whenever the reply comes, spinReply finds the
    // timer there to cancel.
    schedule([this](float) { startRunTimeOut(); }, kTimeOut, kTimeOutKey);
    MsgControl::getInstance()->getWheelRun(m_level, this, protocol_selector(BigWheelLayer::wheelRspNotify));
    updateCJBtnState(false);
    updateCJSpriteState(false);
    jiantouStartAction();
    updateBGAction(true);
    disBtnAction(m_level, false);
    // Just the label shows the price taken off, for example 150 less 10 as 140. UserData keeps its
    // value until a good reply brings the real total.
    setText(getChildByTag(kTagGems), StringFormat::intsert(user->getGem() - cost, 3, ","));
    updateFirstRunMarker(false);
}

void BigWheelLayer::CallBackToPay(lm::Object*) {
    ComDialog::getInstance()->dismiss();
    ShopLayer* shop = ShopLayer::create();
    if (!shop) return;
    shop->setLocalZOrder(1000);
    shop->setSelector([this] { closeShopLayerCallBack(); });
    addChild(shop, 1000, kTagShop);
    recordPopup("ShopLayer", kTagShop);
}

void BigWheelLayer::closeShopLayerCallBack() { removeChildByTag(kTagShop, true); }

// Leaves by the same steps as the close button but without asking whether the wheel has stopped,
// because the timeout dialog can be answered while it is still braking.
void BigWheelLayer::BigWheelQuitYes(lm::Object*) {
    ComDialog::getInstance()->dismiss();
    if (LobbyLayer* hub = LobbyLayer::getLobby()) {
        hub->popLayerStack(getTag());
        hub->initUserInfo(0);
    }
    MsgControl::getInstance()->reqWheelLeave();
    removeFromParentAndCleanup(true);
}

void BigWheelLayer::recordPopup(const char* name, int tag) {
    lm::Journal::instance().record("lobby", {{"event", "dialog"}, {"name", name}, {"tag", tag}});
}

// ---- the spin ---------------------------------------------------------------------------------

void BigWheelLayer::listenServerCallBack() {
    if (m_requestState == 1) {
        callRun();
        callStop(kLeastFullSpeed);
        m_requestState = 3;
    } else if (m_requestState == 3 && m_spin.isStop()) {
        m_requestState = 0;
    }
}

void BigWheelLayer::callRun() {
    const int known = m_spin.getStopIndex();
    m_spin.start();
    // A reply that came before the first frame keeps its result.
    m_spin.setStopIndex(known);
    schedule([this](float) { run(); }, 0, kRun);
}

// Sets the earliest moment of braking, so even an instant reply leaves the wheel turning for the
// given delay. An earlier pending stop is dropped first.
void BigWheelLayer::callStop(float delay) {
    cancelStop();
    scheduleOnce([this](float) { stopRun(); }, delay, kStopRun);
}

// A stop can be waiting in either stage, so both timers are removed.
void BigWheelLayer::cancelStop() {
    unschedule(kStopRun);
    unschedule(kStopPoll);
}

// The least full-speed time is over: brake at once if the result is in, otherwise look for it
// every kResultPoll seconds.
void BigWheelLayer::stopRun() {
    if (m_spin.getStopIndex() >= 0)
        startStopRun();
    else
        schedule([this](float) { startStopRun(); }, kResultPoll, kStopPoll);
}

void BigWheelLayer::startStopRun() {
    if (m_spin.getStopIndex() >= 0) StopRunEnd();
}

// Brakes without checking the stop index, because a refused spin and a timeout come here with
// none. The poll is removed so that it cannot brake a second time.
void BigWheelLayer::StopRunEnd() {
    m_spin.brake();
    unschedule(kStopPoll);
}

// One step of the spin. WheelSpin works out the movement, and its frame flags say which pictures,
// sounds and timers have to change now.
void BigWheelLayer::run() {
    lm::Node* wheel = getWheel();
    if (!wheel) return;
    const WheelSpin::Frame f = m_spin.step();
    if (f.moved) wheel->setRotation(m_spin.getRotation());
    // The wheel is running out: the still picture and the prize labels come back so that the user
    // can read the sectors as they pass, and the pointer begins to calm down.
    if (f.runOutStarted) {
        updateCJSpriteState(true);
        jiantouStopAction();
    }
    // The loop gives way to single ticks, played below. Zero marks that no loop is playing, which
    // the destructor and jiantouStartAction rely on.
    if (f.loopSoundOff && m_spinSound) {
        Audio::getInstance()->stopEffect(m_spinSound);
        m_spinSound = 0;
    }
    if (f.tick) Audio::getInstance()->playEffect("bigwheel_running.ogg");
    if (f.stopped) {
        // The timer goes first, so the result is shown once per spin. The pointer is settled last,
        // when isStop sends it back upright.
        unschedule(kRun);
        disWinAction();
        jiantouActionCallBack();
    }
}

void BigWheelLayer::startRunTimeOut() {
    // The timer repeats unless it is removed, and the dialog should come up once.
    unschedule(kTimeOutKey);
    // No reply: the wheel brakes with no result and the user may leave.
    cancelStop();
    // With the index still at -1, the stop ends in the first branch of disWinAction, which shows
    // no prize and frees the button.
    StopRunEnd();
    ComDialog* dialog = ComDialog::getInstance();
    if (dialog->display(text("lobby_bigwheel_connect_fail"), 0))
        dialog->setDialogMenu([this](lm::Object* s) { BigWheelQuitYes(s); }, 0, "com_btn3_1.png", "com_btn3_2.png",
                              "com_text_ok.png");
}

// ---- pointer ----------------------------------------------------------------------------------

void BigWheelLayer::jiantouStartAction() {
    if (lm::Node* tip = getChildByTag(kTagPointerTip)) {
        tip->stopAllActions();
        tip->startAction(lm::ForeverAction::create(
            lm::SequenceAction::create({lm::RotateAction::to(0.1f, -25), lm::RotateAction::to(0.1f, -15)})));
    }
    // A loop left from before is stopped first; its handle is overwritten below, and nothing could
    // stop it afterwards.
    if (m_spinSound) Audio::getInstance()->stopEffect(m_spinSound);
    m_spinSound = Audio::getInstance()->playEffect("bigwheel_running.ogg", true);
}

// Lets the pointer swing out: seven swings to both sides, from 25 down to 12 degrees, make 14
// moves of 0.1 seconds, or 1.4 seconds in all. Then jiantouActionCallBack picks what follows.
void BigWheelLayer::jiantouStopAction() {
    lm::Node* tip = getChildByTag(kTagPointerTip);
    if (!tip) return;
    tip->stopAllActions();
    std::vector<lm::Action*> steps;
    for (float a : {25, 23, 21, 19, 17, 15, 12}) {
        steps.push_back(lm::RotateAction::to(0.1f, a));
        steps.push_back(lm::RotateAction::to(0.1f, -a));
    }
    steps.push_back(lm::CallAction::create([this] { jiantouActionCallBack(); }));
    tip->startAction(lm::SequenceAction::create(steps));
}

void BigWheelLayer::jiantouActionCallBack() {
    lm::Node* tip = getChildByTag(kTagPointerTip);
    if (!tip) return;
    tip->stopAllActions();
    // The wheel may stop before or after the swings end. Stopped, the pointer goes back to 0
    // degrees; still turning, it keeps a small swing of 9 degrees until run calls this again.
    if (m_spin.isStop()) {
        tip->startAction(lm::RotateAction::to(0.1f, 0));
        return;
    }
    tip->startAction(lm::ForeverAction::create(
        lm::SequenceAction::create({lm::RotateAction::to(0.1f, 9), lm::RotateAction::to(0.1f, -9)})));
}

// ---- result -----------------------------------------------------------------------------------

void BigWheelLayer::disWinAction() {
    lm::Node* wheel = getWheel();
    const int s = m_spin.getStopIndex();
    // No result to show, after a refusal or a timeout: the button and the background return to
    // rest and the level is drawn again.
    if (!wheel || s < 0 || s >= WheelSpin::kSectors) {
        updateCJBtnState(true);
        updateBGAction(false);
        disBtnAction(m_level, false);
        updateWheelInfor(m_level);
        return;
    }
    // A big win updates the gold and gem labels at once, while a smaller one leaves that to the
    // last coin, so the total grows when the coins arrive.
    if (m_bigAward) {
        dispBigWin(m_goldWon);
        updateBigWheelInfor();
    } else if (m_goldWon > 0) {
        disBigSmallWin(m_goldWon);
        Audio::getInstance()->playEffect("bigwheel_win.ogg");
    }
    if (lm::Node* highlight = wheel->getChildByTag(kTagHighlight)) {
        highlight->setRotation(s * WheelSpin::kSectorDegrees);
        highlight->setVisible(true);
    }
    lm::Node* box = wheel->getChildByTag(kTagEffectBox0 + s);
    lm::Node* effect = box ? box->getChildByTag(kTagEffect0 + s) : nullptr;
    // The button comes back through starActionCallBack, so without an effect to wait for it is
    // called directly.
    if (!effect) {
        starActionCallBack();
        return;
    }
    effect->setVisible(true);
    lm::Action* once = animate("bw_win_action");
    // Without the animation's frames the effect still takes its time before the button returns.
    if (!once) once = lm::DelayAction::create(0.6f);
    effect->startAction(lm::SequenceAction::create(
        {lm::RepeatAction::create(once, 3), lm::CallAction::create([this] { starActionCallBack(); })}));
}

// Ends the prize display. The stop index still names the winning sector here, as the button that
// would reset it is disabled until this point.
void BigWheelLayer::starActionCallBack() {
    lm::Node* wheel = getWheel();
    const int s = m_spin.getStopIndex();
    if (wheel && s >= 0 && s < WheelSpin::kSectors) {
        if (lm::Node* box = wheel->getChildByTag(kTagEffectBox0 + s))
            if (lm::Node* effect = box->getChildByTag(kTagEffect0 + s)) {
                effect->setVisible(false);
                effect->stopAllActions();
            }
        if (lm::Node* highlight = wheel->getChildByTag(kTagHighlight)) highlight->setVisible(false);
    }
    updateCJBtnState(true);
    updateBGAction(false);
    disBtnAction(m_level, true);
    // A reply may have changed m_level during the spin, for example from kFreeLevel to 0 after a
    // free spin was used. The wheel and tabs take on the new level here.
    updateWheelInfor(m_level);
}

void BigWheelLayer::dispBigWin(int amount) {
    // Removes an overlay left from an earlier win, so that the tag stays unique for the timed
    // removal below.
    removeChildByTag(kTagBigWin, true);
    SlotBigWin* win = SlotBigWin::create();
    if (!win) return;
    win->setPosition((getContentSize().width - m_winSize.width) / 2, (getContentSize().height - m_winSize.height) / 2);
    addChild(win, 10, kTagBigWin);
    win->dispBigWin(amount);
    recordPopup("SlotBigWin", kTagBigWin);
    Audio::getInstance()->playEffect("game_slot_bigwin.ogg");
    scheduleOnce([this](float) { removeChildByTag(kTagBigWin, true); }, kBigWinShown, kBigWinKey);
}

// The rays, banner, amount and coins are created on the first win and used again afterwards, so
// their actions and opacity are reset each time.
void BigWheelLayer::disBigSmallWin(int amount) {
    const float h = m_winSize.height;
    auto shown = [](lm::Node* n) {
        n->stopAllActions();
        n->setOpacity(0);
        n->startAction(lm::SequenceAction::create(
            {lm::FadeAction::to(0.6f, 255), lm::DelayAction::create(3.0f), lm::FadeAction::to(1.0f, 0)}));
    };
    lm::Node* rays = getChildByTag(kTagSmallWinRays);
    if (!rays)
        rays = picture(this, "bigwheel_small_win_bg.png", lm::Size(300, 300), lm::Vec2(kWheelX, h / 2 - 23), kCentre,
                       10, kTagSmallWinRays);
    shown(rays);
    // Must follow shown, which stops all actions of the node and would end the turning too.
    rays->startAction(lm::ForeverAction::create(lm::RotateAction::to(3.0f, 720)));
    lm::Node* banner = getChildByTag(kTagSmallWinBanner);
    if (!banner)
        banner = picture(this, "bigwheel_small_win_img.png", lm::Size(240, 100), rays->getPosition(), kCentre, 11,
                         kTagSmallWinBanner);
    shown(banner);
    lm::Node* amountLabel = getChildByTag(kTagSmallWinAmount);
    if (!amountLabel)
        amountLabel =
            label(this, "", "fonts/big_wheel_win_gold.fnt",
                  lm::Vec2(banner->getPositionX(), banner->getPositionY() - 15), kCentre, 12, kTagSmallWinAmount);
    setText(amountLabel, std::to_string(static_cast<long long>(amount)));
    shown(amountLabel);
    // Eight coins leave 0.2 seconds apart and fly from the wheel to the gold icon at (549, h / 2 +
    // 77). The first lands after 0.1 + 0.6 = 0.7 seconds and the last after 1.4 + 0.7 = 2.1.
    for (int k = 0; k < 8; ++k) {
        lm::Node* coin = getChildByTag(kTagCoin0 + k);
        if (!coin)
            coin = picture(this, "bigwheel_gold.png", lm::Size(30, 30), lm::Vec2(kWheelX, h / 2), kCentre, 11,
                           kTagCoin0 + k);
        coin->stopAllActions();
        coin->setPosition(kWheelX, h / 2);
        coin->setOpacity(0);
        std::vector<lm::Action*> steps;
        if (k > 0) steps.push_back(lm::DelayAction::create(0.2f * k));
        steps.push_back(lm::FadeAction::to(0.1f, 255));
        steps.push_back(lm::BezierAction::to(0.6f, lm::Vec2(kWheelX, h / 2 - 50), lm::Vec2(549, h / 2 + 27),
                                             lm::Vec2(549, h / 2 + 77)));
        // The first coin calls back on landing, before its fade, so the sound meets its arrival;
        // the last one calls back after its fade.
        if (k == 0) steps.push_back(lm::CallAction::create([this, coin] { goldActionCallBack(coin); }));
        steps.push_back(lm::FadeAction::to(0.1f, 0));
        if (k == 7) steps.push_back(lm::CallAction::create([this, coin] { goldActionCallBack(coin); }));
        coin->startAction(lm::SequenceAction::create(steps));
    }
}

// The tag decides what a coin does: the last one refreshes the totals and the first one plays the
// sound.
void BigWheelLayer::goldActionCallBack(lm::Node* coin) {
    if (coin->getTag() == kTagCoin0 + 7) updateBigWheelInfor();
    if (coin->getTag() == kTagCoin0) Audio::getInstance()->playEffect("bigwheel_add_gold.ogg");
}

// Shows the remaining delay kept in the pushed message and does not lower it itself. At zero the
// timer is removed before the server is asked, so the question goes out once; freeSpinReply starts
// the timer again if there is more to wait.
void BigWheelLayer::updateFreeBWTime() {
    const int left = pushed() ? pushed()->getfreeBigwheelDelay() : 0;
    if (lm::Node* countdown = getChildByTag(kTagCountdown)) setText(countdown, clock(left));
    if (left > 0) return;
    unschedule(kFreeTime);
    MsgControl::getInstance()->hasOnlineReward(1, this, protocol_selector(BigWheelLayer::wheelRspNotify));
}

// ---- replies ----------------------------------------------------------------------------------

void BigWheelLayer::wheelRspNotify(lm::Object* message) {
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    if (type == GetWheelListRsp::kType) {
        m_wheelList->decode(root);
        if (m_wheelList->getSucc() != 0) {
            ComToastText::getInstance()->display(m_wheelList->getEmsg(), 24);
        } else {
            // Free mode from the server overrides the tabs; otherwise the list opens on the
            // cheapest tab position, level 0.
            m_level = m_wheelList->getfreeMode() ? kFreeLevel : 0;
            updateWheelInfor(m_level);
            updateConsumeInfo();
            disBtnAction(m_level, true);
        }
        // Runs for a refused list too, so the waiting display does not stay up.
        WaitingLayer::getInstance()->dismiss();
    } else if (type == GetWheelRunRsp::kType) {
        spinReply(root);
    } else if (type == HasOnlineRewardRsp::kType) {
        freeSpinReply(root);
    }
}

void BigWheelLayer::spinReply(const cJSON* root) {
    GetWheelRunRsp reply;
    reply.decode(root);
    // Any reply, even a refusal, ends the wait, so the timeout dialog must not appear after it.
    unschedule(kTimeOutKey);
    const int s = reply.getendIndex();
    if (reply.getSucc() == 0) {
        UserData* user = UserData::getInstance();
        user->setGold(reply.getGold());
        user->setGem(reply.getGem());
        // The free spin is used up: go back to level 0 and ask when the next one comes. Only
        // m_level changes here, and the turning wheel keeps its prizes until the spin ends.
        if (m_level == kFreeLevel) {
            m_level = 0;
            MsgControl::getInstance()->hasOnlineReward(1, this, protocol_selector(BigWheelLayer::wheelRspNotify));
        } else {
            // A paid spin uses up the first-run mark, while a free spin leaves it as it is.
            m_wheelList->setfirstRun(false);
        }
        m_wheelList->setfreeMode(false);
    }
    if (reply.getSucc() != 0 || s < 0 || s >= WheelSpin::kSectors) {
        // No sector to rest on: brake now, show nothing, the button works again.
        m_goldWon = 0;
        m_bigAward = false;
        if (reply.getSucc() != 0) ComToastText::getInstance()->display(reply.getEmsg(), 24);
        // A pending stop is dropped, since the brake is applied right here and must not come again
        // later.
        cancelStop();
        if (!m_spin.isStop()) StopRunEnd();
        updateCJBtnState(true);
        return;
    }
    // Only the index is stored; stopRun or its poll finds it and brakes, which keeps the least
    // full-speed time.
    m_spin.setStopIndex(s);
    m_goldWon = reply.getaddGold();
    m_bigAward = reply.getbigAward() != 0;
}

void BigWheelLayer::freeSpinReply(const cJSON* root) {
    const cJSON* what = cJSON_GetObjectItemCaseSensitive(root, "what");
    // A reply whose "what" is missing, not a number or zero is ignored, and the free-spin state
    // stays as it was.
    if (!cJSON_IsNumber(what) || what->valuedouble == 0) return;
    HasOnlineRewardRsp reply;
    reply.decode(root);
    OtherMessagePush* push = pushed();
    if (!push) return;
    push->setfreeLottery(reply.getFreeLottery());
    if (reply.getFreeLottery() == 1) {
        m_level = kFreeLevel;
        // During a spin just m_level is set, and starActionCallBack draws free mode once the prize
        // has been shown.
        if (m_spin.isStop()) {
            updateWheelInfor(kFreeLevel);
            disBtnAction(kFreeLevel, true);
        }
    } else {
        push->setfreeBigwheelDelay(reply.getWait());
        // Starts the countdown again under its own key, from the wait the server just gave.
        schedule([this](float) { updateFreeBWTime(); }, 1.0f, kFreeTime);
    }
}

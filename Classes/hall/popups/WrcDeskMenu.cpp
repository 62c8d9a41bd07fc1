/*
 * Lays out the hall's fixed buttons and drives the hold-to-talk microphone. Buttons are menu items
 * that call straight into the parent layer, while the microphone is two plain sprites served by
 * the layer's own touch listener. A touch on it passes the wait, switch and gold checks before
 * m_hold starts; the release ends the hold and removes the overlay. VoiceHold reports back through
 * the callbacks given in the constructor, and a delivered clip is sent from there and starts the
 * wait held in m_recordTimeWait.
 */
#include "hall/popups/WrcDeskMenu.h"

#include <string>

#include "core/ResourceLoader.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Menu.h"
#include "lm/MessageBox.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "state/GameData.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kTopRight(1, 1);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Size kButtonSize(60, 60);
const char* const kWaitKey = "voice_wait";
std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
// An empty name means no sprite at all, while a named frame goes through spriteOr with the button
// size.
lm::Sprite* frame(const char* name) { return *name ? MyGuiUtils::spriteOr(name, kButtonSize) : nullptr; }
}  // namespace

// The hold gets four callbacks: show the overlay, report a recorder error, take a clip, and show a
// hint. They capture this, which is sound because m_hold is a member and goes with the menu.
WrcDeskMenu::WrcDeskMenu()
    : m_hold(this, {[this] { displayVoiceLayer(); },
                    [] { lm::MessageBox::show(text("recorder_error"), text("message_box_title")); },
                    [this](const std::string& clip) {
                        // The wait starts before the request and does not depend on it: even with
                        // no game logic to send through, the next recording is held back for
                        // kWaitTime.
                        m_recordTimeWait = true;
                        scheduleOnce([this](float dt) { waitTimerOut(dt); }, kWaitTime, kWaitKey);
                        if (WrcGameLogic* logic = WrcGameLogic::peekInstance())
                            logic->sendRequest(WrcGameMsg::sendGameVoiceMsg(
                                GameData::getInstance()->getLoginReplyBlock().getSessionKey(),
                                logic->getMyGameInfo().userId, clip));
                    },
                    [this] { toast(text("chat_input_tips5"), 20); }}) {}

WrcDeskMenu* WrcDeskMenu::create() {
    auto* m = new WrcDeskMenu();
    if (!m->init()) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

// onExit abandons the hold as well; this covers a menu destroyed without having left a running
// scene.
WrcDeskMenu::~WrcDeskMenu() { m_hold.abandon(); }

bool WrcDeskMenu::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    lm::TouchListener* touches = lm::TouchListener::create();
    touches->onBegan = [this](const lm::Touch& t) { return onTouchBegan(t); };
    touches->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    touches->setSwallow(false);
    addTouchListener(touches);
    initMenuCommon();
    return true;
}

void WrcDeskMenu::onExit() {
    // Leaving the hall mid-recording: the recorder stops, nothing goes out, the volumes return.
    m_hold.abandon();
    lm::Layer::onExit();
}

lm::MenuItem* WrcDeskMenu::addMenuItemSprite(const char* normal, const char* selected, const lm::Vec2& anchor,
                                             const lm::Vec2& pos, lm::MenuItem::Callback callback) {
    lm::SpriteItem* item = lm::SpriteItem::create(frame(normal), frame(selected), std::move(callback));
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    return item;
}

// Starts from an empty layer, so a repeated call replaces the buttons and does not double them.
// The left column is spaced 56 points apart around mid-height: on a display 640 high the tops are
// at 404 for people, 348 for chat and 292 for the microphone.
void WrcDeskMenu::initMenuCommon() {
    removeAllChildren();
    m_visible = lm::Stage::instance().getDisplaySize();
    const float w = m_visible.width, h = m_visible.height;
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, 5, kTagMenu);
    using Open = void (*)(WrcGameLayer*);
    // The lambdas capture nothing, so they convert to plain function pointers and the table can
    // hold them; each receives the layer when pressed.
    const struct {
        const char *normal, *selected;
        lm::Vec2 anchor, pos;
        Open open;
        int tag;
    } items[] = {
        {"menu_back.png", "menu_back_a.png", kTopLeft, lm::Vec2(10, h - 10),
         [](WrcGameLayer* l) { l->displayBackToLobbyConfirm(); }, kTagBack},
        {"menu_sc.png", "menu_sc_a.png", kTopRight, lm::Vec2(w - 10, h - 10),
         [](WrcGameLayer* l) { l->displayQuickBuyGold(0); }, kTagShop},
        {"wrc_bt_05a.png", "wrc_bt_05b.png", kTopLeft, lm::Vec2(12, h / 2 + 84),
         [](WrcGameLayer* l) { l->displayUserListLayer(); }, kTagPeople},
        {"wrc_bt_06a.png", "wrc_bt_06b.png", kTopLeft, lm::Vec2(12, h / 2 + 28),
         [](WrcGameLayer* l) { l->displayChatLayer(); }, kTagChat},
        {"wrc_jf_bg2.png", "wrc_jf_bg2.png", kMiddle, lm::Vec2(w - 15, h / 2 + 25),
         [](WrcGameLayer* l) { l->displayHistoryLayer(); }, kTagTrend},
    };
    for (const auto& i : items) {
        const Open open = i.open;
        // The parent is read at press time because init runs inside create, before a parent can be
        // set. The function pointer is captured by value, since the table ends with this method.
        lm::MenuItem::Callback press = [this, open](lm::Object*) {
            if (m_parentLayer) open(m_parentLayer);
        };
        if (lm::MenuItem* item = addMenuItemSprite(i.normal, i.selected, i.anchor, i.pos, std::move(press)))
            menu->addChild(item, 0, i.tag);
    }
    // The picture is a child of the trend button, centred on it, and is left out if the button
    // could not be made.
    if (lm::Node* trend = menu->getChildByTag(kTagTrend)) {
        const lm::Size s = trend->getContentSize();
        MyGuiUtils::addSpriteOr(trend, "wrc_jf_a4.png", lm::Vec2(s.width / 2, s.height / 2), kMiddle, 5,
                                kTagTrendPicture, lm::Size(30, 30));
    }
    // The pressed art lies exactly over the normal one, one level higher and hidden, so
    // dispMicSelected only has to switch its visibility.
    MyGuiUtils::addSpriteOr(this, "wrc_bt_07a.png", lm::Vec2(12, h / 2 - 28), kTopLeft, 6, kTagMic, kButtonSize);
    if (lm::Node* pressed = MyGuiUtils::addSpriteOr(this, "wrc_bt_07b.png", lm::Vec2(12, h / 2 - 28), kTopLeft, 7,
                                                    kTagMicPressed, kButtonSize))
        pressed->setVisible(false);
}

void WrcDeskMenu::toast(const std::string& t, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

bool WrcDeskMenu::onTouchBegan(const lm::Touch& touch) {
    lm::Node* mic = getChildByTag(kTagMic);
    // Beside the microphone the touch is not the menu's: it starts nothing here.
    if (!mic || !mic->getBoundingBox().containsPoint(toLocal(touch.getLocation()))) return false;
    dispMicSelected(true);
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // The checks run in order: wait, switch, gold. Missing logic counts as voice being closed.
    if (m_recordTimeWait) {
        toast(text("chat_time_wait"), 20);
    } else if (logic && logic->getLoginConfig().voiceOpen == 1) {
        // Equality is enough: with a least of 500, a player holding 500 may record and one holding
        // 499 gets the toast.
        const int32_t least = logic->getLoginConfig().voiceGold;
        if (logic->getMyGameInfo().gold >= static_cast<int64_t>(least))
            pressRecoredBegan();
        else
            toast(TableText::fillNumbers(text("chat_gold_lack_tips"), {least}), 20);
    } else {
        toast(text("chat_not_open"), 24);
    }
    // A refused press is claimed as well, so that onTouchEnded still comes and hides the pressed
    // art.
    return true;
}

// Also runs after a press that was refused and began no hold, so release and clearVoiceLayer are
// reached with nothing to end.
void WrcDeskMenu::onTouchEnded(const lm::Touch&) {
    dispMicSelected(false);
    pressRecordeEnded();
    clearVoiceLayer();
}

void WrcDeskMenu::pressRecoredBegan() { m_hold.press(); }

void WrcDeskMenu::pressRecordeEnded() { m_hold.release(); }

void WrcDeskMenu::recordeEnd() { m_hold.end(); }

void WrcDeskMenu::waitTimerOut(float) { m_recordTimeWait = false; }

void WrcDeskMenu::dispMicSelected(bool on) {
    if (lm::Node* pressed = getChildByTag(kTagMicPressed)) pressed->setVisible(on);
}

void WrcDeskMenu::displayVoiceLayer() {
    // One overlay at a time: a second under the same tag would not be found by clearVoiceLayer,
    // which removes only one.
    if (getGameVoiceLayer()) return;
    WrcVoiceLayer* overlay = WrcVoiceLayer::create();
    if (!overlay) return;
    overlay->setParentLayer(this);
    addChild(overlay, kZVoice, kTagVoice);
}

WrcVoiceLayer* WrcDeskMenu::getGameVoiceLayer() const { return dynamic_cast<WrcVoiceLayer*>(getChildByTag(kTagVoice)); }

// Does nothing when no overlay is shown.
void WrcDeskMenu::clearVoiceLayer() {
    if (WrcVoiceLayer* v = getGameVoiceLayer()) v->dismiss();
}

/*
 * Lets the user pick a buy-in with a slider and sends it to the table. The choice lives in the
 * CGamePlayExchangeData, while the slider only holds a fraction from 0 to 1 of the way from the
 * minimum to the ceiling. Both setAmount() and sliderChanged() clamp against the user's gold as it
 * is at that moment, then refresh the labels. The data object is borrowed and must outlive the
 * dialog; closing leaves the choice in it.
 */
#include "table/logic/CGamePlayExchange.h"

#include "lm/ColorLayer.h"
#include "lm/Control.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/components/CGameControlSlider.h"
#include "table/logic/CGamePlayExchangeData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Size kFrameSize(440, 280);

lm::SpriteItem* button(const char* frame, const lm::Size& size, lm::MenuItem::Callback cb) {
    // Each state gets its own sprite, though both use the same frame.
    lm::Sprite* normal = MyGuiUtils::spriteOr(frame, size);
    lm::Sprite* pressed = MyGuiUtils::spriteOr(frame, size);
    return lm::SpriteItem::create(normal, pressed, std::move(cb));
}
}  // namespace

CGamePlayExchange* CGamePlayExchange::create(DravoGameLayer* layer, CGamePlayExchangeData* data) {
    CGamePlayExchange* e = new CGamePlayExchange();
    if (!e->initWithData(layer, data)) {
        // Drops the reference that new gave; on success autorelease() takes it over.
        e->release();
        return nullptr;
    }
    e->autorelease();
    return e;
}

bool CGamePlayExchange::initWithData(DravoGameLayer* layer, CGamePlayExchangeData* data) {
    // Refusing null data here lets the other methods use m_data without a check.
    if (!data || !lm::Layer::init()) return false;
    m_layer = layer;
    m_data = data;
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    setContentSize(vs);
    if (lm::ColorLayer* dim = SceneOverlay::dimmer()) addChild(dim, 0);
    SceneOverlay::swallowTouches(this);
    lm::Sprite* frame = MyGuiUtils::spriteOr("com_dialog_bg.png", kFrameSize);
    frame->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    frame->setPosition(vs.width / 2, vs.height / 2);
    addChild(frame, 1, kTagFrame);
    // Children are placed by the size the frame really has, which may differ from kFrameSize.
    const lm::Size fs = frame->getContentSize();

    m_amount = lm::Label::create("", MyGuiUtils::kDefaultFont, 26);
    m_amount->setPosition(fs.width / 2, fs.height - 60);
    frame->addChild(m_amount, 1, kTagAmount);

    m_slider = CGameControlSlider::create();
    if (m_slider) {
        m_slider->setPosition(fs.width / 2, fs.height / 2);
        // The range stays 0 to 1 when the gold changes; only the conversion to chips follows the
        // ceiling.
        m_slider->setMinimumValue(0);
        m_slider->setMaximumValue(1);
        m_slider->addHandler([this](lm::Object*, unsigned) { sliderChanged(); }, lm::Control::ValueChanged);
        frame->addChild(m_slider, 1, kTagSlider);
    }

    lm::Menu* menu = lm::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, 2, kTagMenu);
    if (lm::SpriteItem* ok = button("menu_oyes.png", lm::Size(140, 56), [this](lm::Object*) { confirm(); })) {
        ok->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        ok->setPosition(fs.width * 3 / 4, 45);
        menu->addChild(ok, 0, kTagConfirm);
    }
    if (lm::SpriteItem* close = button("com_close.png", lm::Size(48, 48), [this](lm::Object*) { dismiss(); })) {
        close->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        close->setPosition(fs.width - 10, fs.height - 10);
        menu->addChild(close, 0, kTagClose);
    }
    if (lm::SpriteItem* top =
            button("game_checkbox.png", lm::Size(40, 40), [this](lm::Object*) { toggleAutoTopUp(); })) {
        top->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        top->setPosition(fs.width / 4, 45);
        menu->addChild(top, 0, kTagAuto);
    }
    m_auto = lm::Label::create("", MyGuiUtils::kDefaultFont, 18);
    m_auto->setPosition(fs.width / 4, 80);
    frame->addChild(m_auto, 1);
    const int64_t gold = UserData::getInstance()->getGold();
    setAmount(m_data->getChosen() > 0 ? m_data->getChosen() : m_data->getDefault(gold));
    return true;
}

void CGamePlayExchange::setAmount(int64_t amount) {
    const int64_t gold = UserData::getInstance()->getGold();
    m_data->setChosen(m_data->clamp(amount, gold));
    if (m_slider) {
        const int32_t lo = m_data->getMin(), hi = m_data->getCeiling(gold);
        // Minimum 1000, ceiling 5000 and choice 2000 give 1000 / 4000 = 0.25. When the ceiling
        // equals the minimum the knob rests at 0, which avoids dividing by zero.
        const float v = hi > lo ? static_cast<float>(m_data->getChosen() - lo) / static_cast<float>(hi - lo) : 0.f;
        m_slider->setValue(v);
    }
    showAmount();
}

int32_t CGamePlayExchange::getAmount() const { return m_data->getChosen(); }

// The reverse of setAmount(): turns the fraction back into chips. It does not write to the slider,
// so the knob stays where the user put it.
void CGamePlayExchange::sliderChanged() {
    if (!m_slider) return;
    const int64_t gold = UserData::getInstance()->getGold();
    const int32_t lo = m_data->getMin(), hi = m_data->getCeiling(gold);
    const double v = m_slider->getValue();
    // Adding 0.5 rounds to the nearest chip: from 10 to 15 at 0.5, 2.5 + 0.5 gives 3, so the
    // choice is 13.
    m_data->setChosen(m_data->clamp(lo + static_cast<int64_t>(v * (hi - lo) + 0.5), gold));
    showAmount();
}

void CGamePlayExchange::showAmount() {
    if (m_amount) m_amount->setString(std::to_string(m_data->getChosen()));
    if (m_auto) m_auto->setString(m_data->getAutoTopUp() ? "x" : "");
}

void CGamePlayExchange::toggleAutoTopUp() {
    // Changes the local data only; the switch travels with the amount in confirm().
    m_data->setAutoTopUp(!m_data->getAutoTopUp());
    showAmount();
}

// Clamps the same choice again and moves the knob to fit. If gold falls from 5000 to 1500, a
// choice of 2000 becomes 1500 (with a minimum under that); a rise leaves the choice alone.
void CGamePlayExchange::refreshGold() { setAmount(m_data->getChosen()); }

bool CGamePlayExchange::confirm() {
    // Below the minimum the clamped amount would be more than the user has.
    if (!m_data->isChoosable(UserData::getInstance()->getGold())) return false;
    const TableRequest req =
        DravoGameMsg::sendAutoExchangeMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey(),
                                          m_data->getAutoTopUp() ? 1 : 0, m_data->getChosen());
    if (!req.valid()) return false;
    DravoGameLogic::getInstance()->sendRequest(req);
    // Comes last because it may free this dialog; nothing after it touches a member.
    dismiss();
    return true;
}

void CGamePlayExchange::dismiss() {
    DravoGameLayer* layer = m_layer;
    // Removal from the parent may drop the last other reference. The extra one keeps the object
    // alive until the layer has been told, and the release at the end may delete it.
    retain();
    removeFromParentAndCleanup(true);
    if (layer) layer->cleanGameLayer(kTag);
    release();
}

/*
 * Builds the overlay in two stages. init lays the dimmer and takes over touches; dispBigWin then
 * adds the rays and the plate a little below the middle and lets them rise into it. When the
 * plate's rise ends, its action calls dispLight, which adds the blinking light and the sparkles.
 * All these pieces hang under this layer, so dismiss, reached when a touch ends, takes them away
 * with it.
 */
#include "features/slot/SlotBigWin.h"

#include <cstdio>

#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/ColorLayer.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/SwallowingTouches.h"
#include "lm/TouchListener.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
constexpr float kRise = 60;
}  // namespace

// The reference from new is released when init fails and handed to autorelease otherwise, so the
// caller has to add the layer to a parent to keep it.
SlotBigWin* SlotBigWin::create() {
    auto* l = new SlotBigWin();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool SlotBigWin::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    m_winSize = lm::Stage::instance().getDisplaySize();
    setContentSize(m_winSize);
    if (lm::ColorLayer* dim = lm::ColorLayer::create(lm::Color4(0, 0, 0, 154), m_winSize.width, m_winSize.height))
        addChild(dim, 0, kTagDimmer);
    lm::attachSwallowingTouches(this, &SlotBigWin::onTouchBegan, &SlotBigWin::onTouchMoved, &SlotBigWin::onTouchEnded,
                                &SlotBigWin::onTouchCancelled);
    return true;
}

// Adds a new set of nodes and removes no earlier one, so call it once per overlay.
void SlotBigWin::dispBigWin(int64_t amount) {
    const float cx = m_winSize.width / 2, cy = m_winSize.height / 2;
    if (lm::Sprite* rays =
            MyGuiUtils::addImageWithFrameName(this, "lhj_hj_01.png", lm::Vec2(cx, cy - kRise), kMiddle, 0, kTagRays)) {
        // Two actions run side by side: the rise ends after 0.2 seconds, while the turn goes on at
        // 180 degrees every 4 seconds.
        rays->startAction(lm::act::moveBy(0.2f, lm::Vec2(0, kRise)));
        rays->startAction(lm::act::forever(lm::act::rotateBy(4, 180)));
    }
    // The plate holds the amount even without its picture, so the figure is always shown.
    lm::Node* plate = MyGuiUtils::spriteOr("lhj_hj_04.png", lm::Size(400, 160));
    plate->setAnchorPoint(kMiddle);
    plate->setPosition(cx, cy - kRise);
    addChild(plate, 0, kTagPlate);
    // The longest int64_t takes 20 characters and a closing zero, so 32 bytes hold it. The cast
    // matches %lld where int64_t is a plain long.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(amount));
    lm::Sprite* caption = MyGuiUtils::spriteOr("lhj_hj_nb_02.png", lm::Size(0, 0));
    lm::AtlasLabel* number = lm::AtlasLabel::create(digits, "lhj_hj_nb_01.png", 26, 35, '0');
    const float captionWidth = caption->getContentSize().width;
    const float numberWidth = number ? number->getContentSize().width : 0;
    // Centres caption and number as one row. On a plate 400 wide, a caption of 100 and a number of
    // 78 give x = 111, and the number starts at 211. Without a number its width counts as 0 and
    // the caption is centred alone.
    const float x = (plate->getContentSize().width - (captionWidth + numberWidth)) / 2;
    caption->setAnchorPoint(kBottomLeft);
    caption->setPosition(x, 40);
    plate->addChild(caption, 0, kTagPlateLabel);
    if (number) {
        number->setAnchorPoint(kBottomLeft);
        number->setPosition(x + captionWidth, 40);
        plate->addChild(number, 0, kTagPlateAmount);
    }
    plate->startAction(
        lm::act::sequence({lm::act::moveBy(0.2f, lm::Vec2(0, kRise)), lm::act::call([this] { dispLight(); })}));
}

void SlotBigWin::dispLight() {
    const float cx = m_winSize.width / 2, cy = m_winSize.height / 2;
    if (lm::Sprite* light =
            MyGuiUtils::addImageWithFrameName(this, "lhj_hj_05.png", lm::Vec2(cx, cy + 55), kMiddle, 0, kTagLight))
        light->startAction(lm::act::forever(lm::act::sequence(
            {lm::act::fadeOut(0.01f), lm::act::delay(0.2f), lm::act::fadeIn(0.01f), lm::act::delay(0.2f)})));
    // Fixed points in the layer, not offsets from its middle. The first three drift up to the
    // left, the last two up to the right.
    static const struct {
        const char* frame;
        lm::Vec2 from, to;
    } kSparkles[] = {
        {"lhj_hj_02.png", {280, 274}, {248, 308}}, {"lhj_hj_02.png", {266, 245}, {208, 275}},
        {"lhj_hj_03.png", {273, 208}, {241, 228}}, {"lhj_hj_03.png", {518, 224}, {552, 230}},
        {"lhj_hj_03.png", {515, 261}, {567, 286}},
    };
    for (const auto& s : kSparkles) {
        lm::Sprite* sparkle = MyGuiUtils::addImageWithFrameName(this, s.frame, s.from, kMiddle, 0, -1);
        if (!sparkle) continue;
        sparkle->setOpacity(0);
        sparkle->startAction(lm::act::spawn({lm::act::fadeIn(0.2f), lm::act::moveTo(0.2f, s.to)}));
    }
}

void SlotBigWin::dismiss() { removeFromParentAndCleanup(true); }

// Claiming the touch is what makes its end arrive at onTouchEnded; a cancelled touch leaves the
// overlay open.
bool SlotBigWin::onTouchBegan(const lm::Touch&) { return true; }
void SlotBigWin::onTouchMoved(const lm::Touch&) {}
void SlotBigWin::onTouchEnded(const lm::Touch&) { dismiss(); }
void SlotBigWin::onTouchCancelled(const lm::Touch&) {}

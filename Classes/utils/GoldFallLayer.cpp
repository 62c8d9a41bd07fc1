/*
 * Fills one layer with falling coins and an amount label and hands it to the scene overlay under
 * kTag. The layer goes away by its timed sequence, a touch or dismiss(), whichever comes first.
 */
#include "utils/GoldFallLayer.h"

#include "lm/Actions.h"
#include "lm/Label.h"
#include "lm/Layer.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"

GoldFallLayer* GoldFallLayer::getInstance() {
    static GoldFallLayer gold;
    return &gold;
}

bool GoldFallLayer::display(int64_t gold) {
    lm::Layer* layer = lm::Layer::create();
    if (!layer) return false;
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    // Coins fall from above the top edge, spread over the width.
    for (int i = 0; i < kCoins; ++i) {
        lm::Sprite* coin = lm::Sprite::createWithFrameName("gold_fall_coin.png");
        if (!coin) break;
        // The half step centres each coin in its own twelfth of the width: at width 1200 they
        // stand at 50, 150 and so on to 1150.
        const float x = visible.width * (i + 0.5f) / kCoins;
        coin->setPosition(x, visible.height + 40 + (i % 3) * 60);
        layer->addChild(coin, 0);
        // Coins start 40, 100 or 160 above the top edge, so this distance ends them 200, 140 or 80
        // below the bottom edge.
        coin->startAction(lm::act::moveBy(kShowTime, lm::Vec2(0, -(visible.height + 240))));
    }
    lm::Label* amount = lm::Label::create("+" + StringFormat::intsert(gold, 3, ","), MyGuiUtils::kDefaultFont, 40);
    if (amount) {
        amount->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        amount->setPosition(visible.width / 2, visible.height / 2);
        layer->addChild(amount, 1, kAmountTag);
    }
    lm::TouchListener* l = lm::TouchListener::create();
    // The tagged action marks a removal already under way, so a second touch before it runs adds
    // no other.
    l->onBegan = [layer](const lm::Touch&) {
        // Removed on the next frame, outside the touch dispatch.
        if (!layer->getActionByTag(kTag)) {
            lm::Action* a = lm::act::removeSelf();
            a->setTag(kTag);
            layer->startAction(a);
        }
        return true;
    };
    l->setSwallow(true);
    layer->addTouchListener(l);
    if (!SceneOverlay::show(layer, kTag)) return false;
    layer->startAction(lm::act::sequence({lm::act::delay(kShowTime), lm::act::removeSelf()}));
    return true;
}

void GoldFallLayer::dismiss() { SceneOverlay::remove(kTag); }

bool GoldFallLayer::isShown() const { return SceneOverlay::find(kTag) != nullptr; }

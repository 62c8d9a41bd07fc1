/*
 * Lays touch items, labels, ratios and win lights over the betting areas and turns a tap into a
 * pending bet. XZMenuCallBack checks the betting state, the chip, the gold and the limit, stores
 * the area's new bet in WrcGameLogic, and then has the other components show it. Positions are
 * offsets from the display's centre, which init works out before it builds anything. Labels and
 * ratios sit under a tag per area, so gameEnterInit can replace them when the configuration is
 * known. At the round's end each light counts its own fades and removes itself.
 */
#include "hall/components/WrcChipXZRect.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcConst.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"

namespace {

struct TouchRect {
    int area;
    float w, h;
    float ax, ay;  // anchor
    float dx, dy;  // from the centre
};

// The offset places the anchor point, not a fixed corner. The first row has anchor (1, 0), its
// lower right corner, so it covers x from -301 to -196 and y from 44 to 119 around the centre. An
// area with two rows reacts to a tap on either.
const TouchRect kTouch[] = {
    {0, 105, 75, 1, 0, -196, 44}, {0, 100, 76, 1, 0, -146, 15},  {1, 260, 90, 0.5f, 0, 0, -12},
    {2, 105, 75, 0, 0, 196, 44},  {2, 100, 76, 0, 0, 146, 15},   {3, 90, 125, 0, 1, 172, 0},
    {3, 125, 136, 0, 1, 225, 15}, {4, 155, 120, 0, 1, 0, -20},   {5, 155, 120, 1, 1, 0, -20},
    {6, 90, 125, 1, 1, -172, 0},  {6, 125, 136, 1, 1, -225, 15},
};

struct Placed {
    const char* frame;
    float ax, ay;
    float dx, dy;
};

// Indexed by area, but the frame numbers leave that order from area 3 on: areas 3, 4, 5 and 6 use
// pictures 5, 7, 6 and 4.
const Placed kLights[kWrcAreaCount] = {
    {"wrc_zz_1.png", 1, 0, -124, -3},  {"wrc_zz_2.png", 0.5f, 0, 0, -19}, {"wrc_zz_3.png", 0, 0, 121, -4},
    {"wrc_zz_5.png", 0, 1, 151, 129},  {"wrc_zz_7.png", 0, 1, 0, -5},     {"wrc_zz_6.png", 1, 1, 0, -5},
    {"wrc_zz_4.png", 1, 1, -154, 129},
};

struct RatioPlace {
    float dx, dy, rotation;
};
// The tilt is mirrored: areas left of the centre have positive angles, those on the right negative
// ones, and area 1 in the middle stands upright.
const RatioPlace kRatios[kWrcAreaCount] = {{-217, 46, 20}, {0, 14, 0},    {202, 38, -20}, {250, -46, -20},
                                           {82, -70, -5},  {-86, -70, 5}, {-275, -40, 20}};

// The area's label: areas 3 and 6 have two variants chosen by their kind.
Placed labelOf(int area, int kind) {
    // The default branch serves area 6 and would also take an area out of range, so callers must
    // check the area first.
    switch (area) {
        case 0:
            return {"wrc_txt_05.png", 1, 0, -164, 47};
        case 1:
            return {"wrc_txt_13.png", 0.5f, 0, 0, 28};
        case 2:
            return {"wrc_txt_09.png", 0, 0, 153, 46};
        case 3:
            return kind == 4 ? Placed{"wrc_txt_11.png", 0, 0, 182, -42} : Placed{"wrc_txt_12.png", 0, 0, 192, -42};
        case 4:
            return {"wrc_txt_10.png", 0, 0, 48, -55};
        case 5:
            return {"wrc_txt_07.png", 1, 0, -48, -55};
        default:
            // A kind other than 7 falls to the second picture, as a kind other than 4 does for
            // area 3. The kind 0 set during init therefore shows wrc_txt_12 and wrc_txt_08 until
            // the configuration comes.
            return kind == 7 ? Placed{"wrc_txt_06.png", 1, 0, -192, -40} : Placed{"wrc_txt_08.png", 1, 0, -196, -40};
    }
}

bool validArea(int area) { return area >= 0 && area < kWrcAreaCount; }

lm::Node* ratioDigits(const std::string& text) {
    lm::AtlasLabel* l = lm::AtlasLabel::create(text, "fonts/wrc_txt_04a.png", 11, 16, '0');
    if (l) l->setAnchorPoint(lm::Vec2(0, 0.5f));
    return l;
}

}  // namespace

WrcChipXZRect* WrcChipXZRect::create() {
    auto* r = new WrcChipXZRect();
    if (!r->init()) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

bool WrcChipXZRect::init() {
    setName("WrcChipXZRect");
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    // Must be set before the two calls below, since both place their nodes relative to it.
    m_centre = lm::Vec2(visible.width / 2, visible.height / 2);
    initXZRectMenu();
    initXZRectInfo();
    return true;
}

void WrcChipXZRect::initXZRectMenu() {
    // A second call keeps the existing menu, so no area gets doubled touch items.
    if (m_menu) return;
    m_menu = lm::Menu::create();
    if (!m_menu) return;
    m_menu->setPosition(0, 0);
    for (const TouchRect& t : kTouch) {
        lm::MenuItem* item = lm::MenuItem::create([this](lm::Object* sender) { XZMenuCallBack(sender); });
        if (!item) continue;
        item->setContentSize(lm::Size(t.w, t.h));
        item->setAnchorPoint(lm::Vec2(t.ax, t.ay));
        item->setPosition(m_centre.x + t.dx, m_centre.y + t.dy);
        // Both items of an area share one tag, and the callback subtracts the base again: tag 53
        // is area 3 whichever item was hit.
        m_menu->addChild(item, 0, kTagItemBase + t.area);
    }
    addChild(m_menu, 0, kTagMenu);
}

void WrcChipXZRect::initXZRectInfo() {
    for (int area = 0; area < kWrcAreaCount; ++area) setXZRectWinType(area, 0);
}

// Needs a configuration that has already been received. The ratios are first drawn here, as init
// creates just the labels.
void WrcChipXZRect::gameEnterInit() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const WrcGameConfig& config = logic->getGameConfig();
    setXZRectWinType(3, config.areaKind[3]);
    setXZRectWinType(6, config.areaKind[6]);
    for (int area = 0; area < kWrcAreaCount; ++area) setXZRectRatio(area, config.ratio[area]);
}

void WrcChipXZRect::setXZRectWinType(int area, int kind) {
    if (!validArea(area)) return;
    // The old label goes first, so the tag stays unique. If no new sprite can be made, the area is
    // left without a label.
    removeChildByTag(kTagLabelBase + area, true);
    const Placed p = labelOf(area, kind);
    lm::Sprite* label = MyGuiUtils::spriteOr(p.frame, lm::Size(60, 20));
    if (!label) return;
    label->setAnchorPoint(lm::Vec2(p.ax, p.ay));
    label->setPosition(m_centre.x + p.dx, m_centre.y + p.dy);
    addChild(label, 15, kTagLabelBase + area);
}

std::string WrcChipXZRect::getRatioNum(float ratio) {
    // Truncated as an int; a ratio out of its range shows 0 rather than an undefined cast.
    const double d = ratio;
    // The test d == d is false for NaN, which therefore gives 0 as well. A ratio of 8.9 gives 8,
    // since the cast cuts toward zero.
    const int whole = (d == d && d > -2147483648.0 && d < 2147483648.0) ? static_cast<int>(d) : 0;
    // The longest text is a minus sign with ten digits, 11 characters, so 16 bytes hold it with
    // its end mark.
    char text[16];
    std::snprintf(text, sizeof text, "%d", whole);
    return text;
}

void WrcChipXZRect::setXZRectRatio(int area, float ratio) {
    if (!validArea(area)) return;
    removeChildByTag(kTagRatioBase + area, true);
    lm::Node* box = lm::Node::create();
    if (!box) return;
    float x = 0, height = 0;
    // Puts each part to the right of the previous one and tracks the tallest. A missing part is
    // skipped and takes no width. With 11 per digit and a separator 6 wide, a ratio of 12 gives 11
    // + 6 + 22 = 39.
    auto append = [&](lm::Node* n) {
        if (!n) return;
        n->setAnchorPoint(lm::Vec2(0, 0.5f));
        box->addChild(n);
        n->setPositionX(x);
        x += n->getContentSize().width;
        if (n->getContentSize().height > height) height = n->getContentSize().height;
    };
    append(ratioDigits("1"));
    append(MyGuiUtils::spriteOr("wrc_txt_04e.png", lm::Size(6, 16)));
    append(ratioDigits(getRatioNum(ratio)));
    // Needs a second pass, because the final height is known only after the last part has been
    // added.
    for (lm::Node* n : box->getChildren()) n->setPositionY(height / 2);
    box->setContentSize(lm::Size(x, height));
    // With the anchor in the middle the box stays centred on its point, however many digits the
    // ratio has.
    box->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    box->setPosition(m_centre.x + kRatios[area].dx, m_centre.y + kRatios[area].dy);
    box->setRotation(kRatios[area].rotation);
    addChild(box, 15, kTagRatioBase + area);
}

void WrcChipXZRect::XZMenuCallBack(lm::Object* sender) {
    lm::Node* item = dynamic_cast<lm::Node*>(sender);
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!item || !logic || !logic->isCanXZ()) return;
    const int area = item->getTag() - kTagItemBase;
    if (!validArea(area)) return;
    WrcGameLayer* layer = m_parentLayer;
    WrcChipSelect* select = layer ? layer->getWrcChipSlelect() : nullptr;
    // Without a selector the tap uses the start index, and an index outside the chip list then
    // ends the tap without a message.
    const int index = select ? select->getCurSlelectChipIndx() : WrcChipSelect::kStartIndex;
    if (index < 0 || index >= kWrcChipCount) return;
    const int32_t chip = logic->getGameConfig().chips[index];
    // A chip of 0 or less would lower the area's bet and raise the usable gold.
    if (chip <= 0) return;
    // Tested before the limit, so a user short of gold gets the purchase prompt even on an area
    // that is already full.
    if (logic->getMyCanUseGold() < chip) {
        if (layer) layer->displayQuickBuyGold(0);
        return;
    }
    // Widened before the addition, so the sum itself cannot overflow. With a limit of 50000 and
    // 45000 already placed, a chip of 5000 gives exactly 50000 and passes, while the next one
    // gives 55000 and is refused.
    const int64_t bet = static_cast<int64_t>(logic->getMyXZGoldTmp(area)) + chip;
    // The bet travels as an int32 (420) while the limit is compared unsigned:
    // past 2^31 - 1 it would wrap negative, so it is refused like a full area.
    const uint32_t limit = static_cast<uint32_t>(logic->getGameConfig().maxBet[area]);
    if (bet > std::numeric_limits<int32_t>::max() || static_cast<uint32_t>(bet) > limit) {
        if (layer) layer->displayToast(ResourceLoader::getInstance()->getStringByKey("wrc_myxz_max_tip"), 24);
        return;
    }
    // The bet has to be stored before the steps below: the landing chip reads it back to draw the
    // stack, and the gold display asks for the usable gold again after the change.
    logic->setMyXZGoldTmp(area, static_cast<int32_t>(bet));
    if (layer) {
        if (WrcChipStackManager* stacks = layer->getWrcChipStackManager()) stacks->myXZChipRun(index, area);
        if (WrcPlayMenu* menu = layer->getWrcPlayMenu()) menu->setRebetMode(false);
        if (WrcDeskInfo* desk = layer->getWrcDeskInfo()) desk->setMyGold(logic->getMyCanUseGold());
    }
}

void WrcChipXZRect::gameEndWinLight() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const WrcRoundResult& result = logic->getGameResultData();
    bool lit = false, lost = false;
    for (int area = 0; area < kWrcAreaCount; ++area) {
        if (result.myResult[area] > 0) {
            XZRectLightStart(area);
            lit = true;
        } else if (result.myResult[area] < 0) {
            lost = true;
        }
    }
    // One win is enough for the win sound, even when other areas lost. If every result is 0 there
    // is no sound.
    if (lit)
        Audio::getInstance()->playEffect("game_pokerdisplay.ogg");
    else if (lost)
        Audio::getInstance()->playEffect("wrc_lose.ogg");
}

void WrcChipXZRect::XZRectLightStart(int area) {
    // An area that is already blinking is left alone, so a repeated call neither adds a second
    // light nor restarts the count.
    if (!validArea(area) || getChildByTag(kTagLightBase + area)) return;
    const Placed& p = kLights[area];
    lm::Sprite* light = MyGuiUtils::spriteOr(p.frame, lm::Size(100, 80));
    if (!light) return;
    light->setAnchorPoint(lm::Vec2(p.ax, p.ay));
    light->setPosition(m_centre.x + p.dx, m_centre.y + p.dy);
    light->setOpacity(255);
    addChild(light, 10, kTagLightBase + area);
    // The count of the last light is still there and has to go back to 0, or the new light would
    // end after its first fade.
    m_blinks[area] = 0;
    // One round is 0.2 s lit and 0.2 s fading, so eight rounds keep the light for about 3.2 s.
    light->startAction(lm::act::forever(lm::act::sequence(
        {lm::act::delay(0.2f), lm::act::fadeTo(0.2f, 0), lm::act::call([this, area] { XZRectLightRun(area); })})));
}

void WrcChipXZRect::XZRectLightRun(int area) {
    lm::Node* light = getChildByTag(kTagLightBase + area);
    if (!light) return;
    if (++m_blinks[area] < kBlinks) {
        // The fade left the light invisible, so it is made opaque again for the next round.
        light->setOpacity(255);
        return;
    }
    // The eighth fade ends the light (a call may remove its own node).
    light->stopAllActions();
    light->removeFromParent();
}

void WrcChipXZRect::nodeClear(lm::Node* node) {
    if (node) node->removeFromParent();
}

// The pointers still belong to the menu and are not retained here. Without a menu the list is
// empty.
std::vector<lm::MenuItem*> WrcChipXZRect::getAreaItems(int area) const {
    std::vector<lm::MenuItem*> out;
    if (!m_menu) return out;
    for (lm::Node* n : m_menu->getChildren())
        if (n->getTag() == kTagItemBase + area)
            if (auto* item = dynamic_cast<lm::MenuItem*>(n)) out.push_back(item);
    return out;
}

// Stays at 8 after a light has run its course, until the next start on that area.
int WrcChipXZRect::getBlinkCount(int area) const { return validArea(area) ? m_blinks[area] : 0; }

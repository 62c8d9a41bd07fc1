/*
 * Shows five login-reward cards and passes the claim to the screen behind the pop-up. init reads
 * the pushed settings once, then builds the panel, which initContent fills with cards, awards,
 * captions and ticks according to the login streak. The opener is set separately after creation,
 * and dismiss uses it to route the claim before the layer removes itself.
 */
#include "lobby/dialogs/EverydayReward.h"

#include <algorithm>
#include <string>

#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lobby/hub/LobbyLayer.h"
#include "protocol/AwardsItem.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Color3 kYellow(255, 255, 0);
// Bottom edge of the cards; awards, captions and ticks are placed as offsets from it, so they move
// with it.
constexpr float kCardY = 105;
const lm::Size kPanelSize(650, 330);
const lm::Size kCardSize(106, 150);
const lm::Size kIconBox(60, 60);

lm::Node* pic(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int tag,
              const lm::Size& fallback = kIconBox, int z = 20) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, fallback);
}

// The x comes from dayX, the centre of the card: card 0 starts at 35 and is 106 wide, so its
// centre is 35 + 53 = 88.
void amount(lm::Node* panel, int k, const std::string& text, int tag) {
    MyGuiUtils::addLabel(panel, lm::Vec2(EverydayReward::dayX(k), kCardY + 24), text, 20, kYellow, kCentre, tag, 20);
}

}  // namespace

// A layer whose init fails is released here and null is returned, so callers have to test the
// result. On success autorelease gives up this method's reference.
EverydayReward* EverydayReward::create() {
    EverydayReward* layer = new EverydayReward();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool EverydayReward::init() {
    if (!lm::Layer::init()) return false;
    setName("EverydayReward");
    // Has to be read before initContent uses it. It may be null: the cards then appear without
    // awards and the streak counts as 0.
    m_push = UserData::getInstance()->otherMessagePush;
    SceneOverlay::swallowTouches(this);
    m_visibleSize = lm::Stage::instance().getDisplaySize();
    m_visibleOrigin = lm::Stage::instance().getDisplayOrigin();
    initBg();
    initContent();
    return true;
}

void EverydayReward::initBg() {
    const lm::Vec2 centre(m_visibleSize.width / 2, m_visibleSize.height / 2);
    lm::Node* panel = MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg1.png", lm::Rect(centre, kPanelSize),
                                                         lm::Rect(16, 16, 48, 48), kCentre, 0, kTagPanel);
    // Without the picture: a box of the design size, so the cards keep their places.
    if (!panel) panel = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagPanel, kPanelSize);
    // The title, bottom strip and button are placed from the panel's real size; at 650 x 330 the
    // title is centred at x 325, y 285.
    const lm::Size s = panel->getContentSize();
    pic(panel, "dengrutitle.png", lm::Vec2(s.width / 2, s.height / 2 + 120), kCentre, -1, lm::Size(200, 40), 1);
    MyGuiUtils::add9ImageWithFrameName(panel, "com_dialog_bottom_1.png", lm::Rect(2, 2, s.width - 4, 29),
                                       lm::Rect(16, 16, 48, 48), kBottomLeft, 10, -1);
    pic(panel, "com_dialog_bottom_2.png", lm::Vec2(s.width / 2, 31), lm::Vec2(0.5f, 1), -1, lm::Size(200, 20), 10);
    MyGuiUtils::addSpriteMenu(
        panel, MyGuiUtils::spriteOr("com_btn2_1.png", lm::Size(160, 50)),
        lm::Sprite::createWithFrameName("com_btn2_2.png"), lm::Vec2(s.width / 2, 11), lm::Vec2(0.5f, 0),
        [this](lm::Object* sender) { dismiss(sender); }, lm::Sprite::createWithFrameName("com_dw_dialog_claim.png"), 20,
        kClaimTag);
}

void EverydayReward::initContent() {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (!panel) return;
    // The streak is also the zero-based index of today's card: with 2, cards 0 and 1 are ticked
    // and card 2 is today's.
    const int streak = m_push ? m_push->getcontinueLogin() : 0;
    // Cards and captions are tagged by day, so their tags are consecutive: cards use 101 to 105
    // and the claim button 106, captions 110 to 114 and today's mark 115. More days would run into
    // those tags.
    for (int k = 0; k < kDays; ++k) {
        pic(panel, "pai.png", lm::Vec2(35 + 120.0f * k, kCardY), kBottomLeft, kTagCard0 + k, kCardSize);
        const AwardsItem* award = m_push ? m_push->getAwardsItem(k) : nullptr;
        if (!award) continue;
        const lm::Vec2 at(dayX(k), kCardY + 72);
        // A card shows one award, the first non-zero in this order; gold hides any item given with
        // it, and a card with nothing set stays bare. Exactly 2000 gold still gets the small
        // picture, 2001 the big one.
        if (award->getGold() != 0) {
            pic(panel, award->getGold() > kBigGold ? "everyday_gold_1.png" : "everyday_gold_0.png", at, kCentre,
                kTagGold);
            amount(panel, k, "+" + std::to_string(award->getGold()), kTagGoldAmount);
        } else if (award->getDj_zhanbu() != 0) {
            pic(panel, "dj_zhanbu.png", at, kCentre, kTagZhanbu);
            amount(panel, k, "x" + std::to_string(award->getDj_zhanbu()), kTagZhanbuCount);
        } else if (award->getDj_toushi() != 0) {
            pic(panel, "dj_toushi.png", at, kCentre, kTagToushi);
            amount(panel, k, "x" + std::to_string(award->getDj_toushi()), kTagToushiCount);
        } else if (award->getDj_huanpai() != 0) {
            pic(panel, "dj_huanpai.png", at, kCentre, kTagHuanpai);
            amount(panel, k, "x" + std::to_string(award->getDj_huanpai()), kTagHuanpaiCount);
        }
    }
    for (int k = 0; k < kDays; ++k) {
        lm::Node* caption = pic(panel, "day" + std::to_string(k) + ".png", lm::Vec2(dayX(k), kCardY + 125), kCentre,
                                kTagCaption0 + k, lm::Size(60, 24));
        // Today's caption is hidden, not left out, so its tag still finds it. A streak of 5 or
        // more, or a negative one, matches no card and all captions stay visible.
        if (k != streak) continue;
        caption->setVisible(false);
        pic(panel, "today.png", lm::Vec2(dayX(k), kCardY + 120), kCentre, kTagToday, lm::Size(60, 24));
    }
    // Five cards: a pushed streak past them ticks them all, a negative one none.
    const int collected = std::min(streak, kDays);
    // Each collected day gets a tick in the middle and a second picture over the whole card,
    // placed at the card's own corner.
    for (int k = 0; k < collected; ++k) {
        pic(panel, "gougou2.png", lm::Vec2(dayX(k), kCardY + 75), kCentre, kTagTick, lm::Size(40, 40));
        pic(panel, "gougou.png", lm::Vec2(35 + 120.0f * k, kCardY), kBottomLeft, kTagZhanbu, kCardSize);
    }
    cardBlinkAction(streak);
}

// Puts the ring picture on today's card; no action is run here. It takes its height from card 0,
// so the cards have to exist first. A streak of 2 puts the ring at x 328, y 177, and a streak
// outside 0 to 4 gives no ring.
void EverydayReward::cardBlinkAction(int streak) {
    lm::Node* panel = getChildByTag(kTagPanel);
    lm::Node* first = panel ? panel->getChildByTag(kTagCard0) : nullptr;
    if (!first || streak < 0 || streak >= kDays) return;
    pic(panel, "guangquan.png", lm::Vec2(dayX(streak), first->getPositionY() + 72), kCentre, kTagRing,
        lm::Size(120, 120));
}

void EverydayReward::dismiss(lm::Object*) {
    // The claim goes to the screen that opened the pop-up (a parent of it, so alive), whatever
    // the pushed flag says; without one the pop-up only closes.
    if (m_game) {
        // The table screen takes precedence when both openers are set, so at most one claim is
        // made.
        m_game->lobbyOnlineRewardClaim(this);
    } else if (m_lobby) {
        // The stored pointer is only compared and the call goes through the current hub. If that
        // is another hub or none, no claim is made and the pop-up still closes.
        if (LobbyLayer* hub = LobbyLayer::getLobby())
            if (hub == m_lobby) hub->lobbyOnlineRewardClaim(this);
    }
    // Comes last because removal may destroy the layer, while the claim handlers above are given a
    // pointer to it.
    removeFromParentAndCleanup(true);
}

// The bounding box is in the parent's coordinates, so the touch is converted to that space;
// without a parent there is none, and the answer is false.
bool EverydayReward::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    if (!parent) return false;
    return getBoundingBox().containsPoint(parent->toLocal(touch.getLocation()));
}

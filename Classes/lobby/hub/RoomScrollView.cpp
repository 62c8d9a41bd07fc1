/*
 * Builds the room cards and turns touches on them into either a change of the front card or an
 * entry call to the delegate. The order of the cards never changes: only the index m_front moves,
 * and layout() then derives position, scale and depth from it. Both the touch handlers and the
 * public calls go through setFront() or scrollBy(), which end in layout().
 */
#include "lobby/hub/RoomScrollView.h"

#include <string>

#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "lobby/hub/RoomScrollViewDelegate.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Size kCard(200, 260);
const float kFrontX = 260.f;
const float kSideStep = 170.f;
const float kCardY = 150.f;
// Indexed by room type; types start at 1, so slot 0 only fills the gap.
const char* const kCaptions[] = {"", "Tournaments", "Poker", "Hall"};
}  // namespace

RoomScrollView* RoomScrollView::create() {
    RoomScrollView* view = new RoomScrollView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool RoomScrollView::init() {
    if (!lm::Layer::init()) return false;
    setName("RoomScrollView");
    setContentSize(lm::Size(2 * kFrontX, kCard.height + 40));
    for (int type : m_order) {
        lm::Sprite* card = MyGuiUtils::spriteOr("lob_room_" + std::to_string(type) + ".png", kCard);
        if (!card) return false;
        card->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        if (lm::Label* caption = lm::Label::create(kCaptions[type], MyGuiUtils::kDefaultFont, 24)) {
            caption->setPosition(card->getContentSize().width / 2, 24);
            card->addChild(caption, 1);
        }
        // The type doubles as the tag, by which layout(), getRoom() and typeAt() find the card
        // again.
        addChild(card, 1, type);
    }
    layout();

    lm::TouchListener* touches = lm::TouchListener::create();
    touches->onBegan = [this](const lm::Touch& t) {
        if (typeAt(t.getLocation()) == 0) return false;
        m_touchStart = t.getLocation();
        return true;
    };
    touches->onEnded = [this](const lm::Touch& t) {
        // Only sideways travel counts, and exactly 40 either way is already a swipe.
        const float dx = t.getLocation().x - m_touchStart.x;
        if (dx <= -kSwipe || dx >= kSwipe) {
            scrollBy(dx < 0 ? 1 : -1);
            return;
        }
        const int type = typeAt(t.getLocation());
        if (type == 0) return;
        if (type != getFrontType()) {
            setFront(type);
            return;
        }
        if (m_delegate) m_delegate->roomScrollViewIn(this, type);
    };
    touches->setSwallow(true);
    addTouchListener(touches);
    return true;
}

lm::Node* RoomScrollView::getRoom(int type) const {
    return type >= kTournament && type <= kHall ? getChildByTag(type) : nullptr;
}

void RoomScrollView::setFront(int type) {
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == type) {
            m_front = i;
            layout();
        }
}

void RoomScrollView::scrollBy(int steps) {
    const int n = static_cast<int>(m_order.size());
    // The remainder of a negative number is negative in C++, hence the added n: from index 0 a
    // step of -1 gives (-1 + 3) % 3 = 2.
    m_front = static_cast<size_t>(((static_cast<int>(m_front) + steps) % n + n) % n);
    layout();
}

void RoomScrollView::layout() {
    const int n = static_cast<int>(m_order.size());
    for (int i = 0; i < n; ++i) {
        lm::Node* card = getChildByTag(m_order[i]);
        if (!card) continue;
        // Offset from the front card, wrapped to -1, 0, 1.
        int offset = ((i - static_cast<int>(m_front)) % n + n) % n;
        // With three cards and index 2 in front, index 0 gets offset 1 and sits right at x 430,
        // while index 1 gets 2, which becomes -1, at x 90.
        if (offset > n / 2) offset -= n;
        card->setPosition(kFrontX + offset * kSideStep, kCardY);
        card->setScale(offset == 0 ? 1.f : 0.8f);
        card->setLocalZOrder(offset == 0 ? 3 : 1);
    }
}

int RoomScrollView::typeAt(const lm::Vec2& world) const {
    // The front card sits over the side cards.
    const int front = getFrontType();
    // Tested first because neighbours overlap: at the size of kCard the front card reaches x 360
    // and the right one starts at 350.
    if (lm::Node* card = getChildByTag(front))
        if (card->hitTest(world)) return front;
    for (int type : m_order)
        if (lm::Node* card = getChildByTag(type))
            if (card->hitTest(world)) return type;
    return 0;
}

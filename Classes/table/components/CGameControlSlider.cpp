/*
 * Turns touches into a value within limits and redraws the thumb, tips and progress bar from it. A
 * drag goes through dragTo(), valueForY() and setValue(), which stores the value, calls layout()
 * and then sends ValueChanged. Values set by code enter at setValue() and share the rest of that
 * path. The sprites must exist before any of this runs, which create() ensures by calling
 * initSlider() first.
 */
#include "table/components/CGameControlSlider.h"

#include <algorithm>

#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "table/components/GameAmountSprite.h"
#include "utils/MyGuiUtils.h"

namespace {
lm::Sprite* pic(const std::string& frame) { return MyGuiUtils::spriteOr(frame, lm::Size(20, 20)); }
}  // namespace

CGameControlSlider* CGameControlSlider::create() {
    return create("game_jiazhu_gdt_1.png", "game_jiazhu_gdt_2.png", "game_jiazhu_bt_3a.png", "game_jiazhu_bt_3b.png");
}

CGameControlSlider* CGameControlSlider::create(const std::string& bg, const std::string& progress,
                                               const std::string& thumb) {
    return create(bg, progress, thumb, thumb);
}

CGameControlSlider* CGameControlSlider::create(const std::string& bg, const std::string& progress,
                                               const std::string& thumb, const std::string& selectedThumb) {
    auto* s = new CGameControlSlider();
    if (!s->initSlider(bg, progress, thumb, selectedThumb)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

CGameControlSlider::~CGameControlSlider() {
    // Balances the retains in initSlider(). The null checks matter when that method failed before
    // making the sprites.
    for (lm::Sprite* s : {m_thumb, m_selThumb, m_progress, m_bg})
        if (s) s->release();
}

bool CGameControlSlider::initSlider(const std::string& bg, const std::string& progress, const std::string& thumb,
                                    const std::string& selectedThumb) {
    if (!lm::Control::init()) return false;
    m_bg = pic(bg);
    m_progress = pic(progress);
    m_thumb = pic(thumb);
    m_selThumb = pic(selectedThumb);
    // These four are held by a reference of our own; the tips and the amount holder rely on the
    // node tree alone.
    for (lm::Sprite* s : {m_thumb, m_selThumb, m_progress, m_bg}) s->retain();
    const lm::Size bs = m_bg->getContentSize();
    setContentSize(bs);
    // The thumb is anchored at its bottom, so its travel is the background height less its own:
    // 300 and 40 give 260. A thumb taller than the background gives 0.
    m_trackHeight = std::max(0.f, bs.height - m_thumb->getContentSize().height);
    // Recorded before layout() starts trimming the texture rectangle, as the cap on the bar's
    // height.
    m_progressFullH = m_progress->getContentSize().height;
    m_bg->setAnchorPoint(lm::Vec2(0.5f, 0));
    m_bg->setPosition(bs.width / 2, 0);
    addChild(m_bg, 0);
    m_progress->setAnchorPoint(lm::Vec2(0.5f, 0));
    m_progress->setPosition(bs.width / 2, 0);
    addChild(m_progress, 1);
    for (lm::Sprite* t : {m_thumb, m_selThumb}) {
        t->setAnchorPoint(lm::Vec2(0.5f, 0));
        addChild(t, 3);
    }
    m_selThumb->setVisible(false);
    m_tipMax = pic("game_jiazhu_tishi_1.png");
    m_tip = pic("game_jiazhu_tishi_2.png");
    for (lm::Sprite* t : {m_tipMax, m_tip}) {
        t->setAnchorPoint(lm::Vec2(0, 0));
        addChild(t, 2);
    }
    m_holder = lm::Sprite::create();
    m_holder->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    m_holder->setPosition(61, 29);
    // As a child of m_tip, the amount is hidden with that tip when the value is at the maximum.
    m_tip->addChild(m_holder);
    // Comes last because setValue() uses the thumbs, tips and progress bar made above.
    setValue(m_min);
    return true;
}

void CGameControlSlider::setMinimumValue(float v) {
    m_min = v;
    // Keeps the range at least 1 wide by moving the other bound: a minimum of 10 against a maximum
    // of 1 raises the maximum to 11.
    if (m_min > m_max - 1) m_max = m_min + 1;
    m_minAllowed = m_min;
    m_maxAllowed = m_max;
    setValue(m_value);
}

void CGameControlSlider::setMaximumValue(float v) {
    m_max = v;
    if (m_max < m_min + 1) m_min = m_max - 1;
    // The allowed limits fall back to the full range here, so a narrower allowed range has to be
    // set afterwards.
    m_minAllowed = m_min;
    m_maxAllowed = m_max;
    setValue(m_value);
}

void CGameControlSlider::setValue(float v) {
    if (!(v >= m_min)) v = m_min;  // NaN too
    // Only the full range is applied here; the allowed limits are applied to drags, in
    // valueForY().
    if (v > m_max) v = m_max;
    m_value = v;
    const bool atMax = isValueMax();
    m_tipMax->setVisible(atMax);
    m_tip->setVisible(!atMax);
    layout();
    // Sent after the layout, and also when the value did not change.
    sendActionsForControlEvents(ValueChanged);
}

void CGameControlSlider::layout() {
    const float range = m_max - m_min;
    // With a range of 0 to 100 and a travel of 260, the value 25 puts the thumb at y = 65.
    const float y = range > 0 ? (m_value - m_min) / range * m_trackHeight : 0;
    const float x = getContentSize().width / 2;
    m_thumb->setPosition(x, y);
    m_selThumb->setPosition(x, y);
    const float tx = x + m_thumb->getContentSize().width / 2;
    m_tipMax->setPosition(tx, y);
    m_tip->setPosition(tx, y);
    const lm::Rect r = m_progress->getTextureRect();
    // The bar reaches 20 above the thumb's bottom edge, so y = 65 shows 85, but never more than
    // the full picture.
    const float h = std::min(m_progressFullH, y + 20);
    m_progress->setTextureRect(lm::Rect(r.origin.x, r.origin.y, r.size.width, h));
}

void CGameControlSlider::setJZGold(long long amount) {
    m_holder->removeAllChildren();
    lm::Node* row = GameAmountSprite::create(static_cast<int32_t>(amount), GameAmountSprite::kJiaZhu);
    row->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    row->setPosition(0, 0);
    // The holder takes the row's size and is anchored at its middle, so amounts of different
    // widths stay centred on the same point of the tip.
    m_holder->setContentSize(row->getContentSize());
    row->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
    m_holder->addChild(row);
}

void CGameControlSlider::setEnabled(bool on) {
    lm::Control::setEnabled(on);
    m_thumb->setOpacity(on ? 255 : 128);
}

float CGameControlSlider::valueForY(float y) const {
    y = std::max(0.f, std::min(y, m_trackHeight));
    // The inverse of layout(): y = 130 of 260 in a range of 0 to 100 gives 50. With no travel the
    // maximum is used.
    float v = m_trackHeight > 0 ? m_min + y / m_trackHeight * (m_max - m_min) : m_max;
    return std::max(m_minAllowed, std::min(v, m_maxAllowed));
}

bool CGameControlSlider::onTouchBegan(const lm::Touch& t) {
    if (!canTakeTouch()) return false;
    const lm::Vec2 p = getTouchLocation(t);
    const lm::Size s = getContentSize();
    const float wx = m_thumb->getContentSize().width / 2, wy = m_thumb->getContentSize().height / 2;
    // The touch area extends half a thumb beyond each edge.
    if (p.x < -wx || p.x > s.width + wx || p.y < -wy || p.y > s.height + wy) return false;
    m_thumb->setVisible(false);
    m_selThumb->setVisible(true);
    setSelected(true);
    dragTo(t);
    return true;
}

void CGameControlSlider::dragTo(const lm::Touch& t) {
    const lm::Vec2 p = getTouchLocation(t);
    // Takes off half the thumb's height so that its centre, not its bottom, follows the finger: a
    // touch at 150 with a thumb 40 high gives y = 130.
    setValue(valueForY(p.y - m_thumb->getContentSize().height / 2));
}

void CGameControlSlider::onTouchMoved(const lm::Touch& t) { dragTo(t); }

void CGameControlSlider::onTouchEnded(const lm::Touch& t) {
    dragTo(t);
    // Shares the cancel path to bring back the normal thumb, after the final position has been
    // applied.
    onTouchCancelled(t);
}

// Restores only the look; the value stays where the last drag left it.
void CGameControlSlider::onTouchCancelled(const lm::Touch&) {
    m_thumb->setVisible(true);
    m_selThumb->setVisible(false);
    setSelected(false);
}

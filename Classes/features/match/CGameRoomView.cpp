#include "features/match/CGameRoomView.h"

#include <cstdio>

#include "features/match/CGameRoomLayer.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "state/NormalRoomInfo.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleTop(0.5f, 1);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kBottomLeft(0, 0);

struct ColourArt {
    const char* chip;
    const char* change;
    const char* digits;
    const char* units;
};
const ColourArt kArt[3] = {
    {"game_play_fj_chouma_a.png", "game_play_fj_chouma_a0.png", "fonts/game_play_fj_number_y.png",
     "game_play_fj_yl_%d.png"},
    {"game_play_fj_chouma_b.png", "game_play_fj_chouma_b0.png", "fonts/game_play_fj_number_c.png",
     "game_play_fj_blue_%d.png"},
    {"game_play_fj_chouma_c.png", "game_play_fj_chouma_c0.png", "fonts/game_play_fj_number_d.png",
     "game_play_fj_red_%d.png"},
};
const ColourArt& art(GameRoomColorType c) { return kArt[c >= 0 && c < 3 ? c : 0]; }
const char kBlindDigits[] = "fonts/game_number_mangzhu_2.png";

}  // namespace

std::vector<CGameRoomView::Part> CGameRoomView::takeInParts(int64_t amount, GameRoomColorType colour) {
    if (amount < 0) amount = 0;
    int unit = 0;
    int64_t shown = amount;
    if (amount >= 1000000000LL) {
        shown = amount / 1000000000LL;
        unit = 4;
    } else if (amount >= 1000000) {
        shown = amount / 1000000;
        unit = 3;
    } else if (amount >= 1000) {
        shown = amount / 1000;
        unit = 2;
    }
    std::vector<Part> parts{{true, std::to_string(shown)}};
    if (unit) {
        char frame[48];
        std::snprintf(frame, sizeof frame, art(colour).units, unit);
        parts.push_back({false, frame});
    }
    return parts;
}

std::vector<CGameRoomView::Part> CGameRoomView::blindParts(int32_t amount) {
    if (amount < 1000) return {{true, std::to_string(amount < 0 ? 0 : amount)}};
    std::vector<Part> parts{{true, std::to_string(amount / 1000)}, {false, "game_number_mangzhu_qian.png"}};
    // A remainder of 99 or less is not shown: 1050 reads as one thousand.
    if (amount % 1000 > 99) parts.push_back({true, std::to_string(amount % 1000)});
    return parts;
}

CGameRoomView* CGameRoomView::create(GameRoomColorType colour) {
    CGameRoomView* v = new CGameRoomView(colour);
    if (!v->initView()) {
        v->release();
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool CGameRoomView::initView() {
    if (!lm::Layer::init()) return false;
    setName("CGameRoomView");
    lm::TouchListener* touches = lm::TouchListener::create();
    touches->setSwallow(true);
    touches->onBegan = [this](const lm::Touch& t) { return onTouchBegan(t); };
    touches->onEnded = [this](const lm::Touch& t) { onTouchEnded(t); };
    addTouchListener(touches);
    const ColourArt& a = art(m_colour);
    m_chip = MyGuiUtils::spriteOr(a.chip, lm::Size(180, 200));
    m_plate = MyGuiUtils::spriteOr("game_play_fj_manzhu.png", lm::Size(180, 32));
    const lm::Size chip = m_chip->getContentSize();
    const float w = chip.width;
    const float h = chip.height + m_plate->getContentSize().height;
    setContentSize(lm::Size(w, h));
    m_chip->setAnchorPoint(kMiddleTop);
    m_chip->setPosition(w / 2, h);
    addChild(m_chip, 1, kTagChip);
    m_highlight = MyGuiUtils::addSpriteOr(this, "game_play_fj_chouma_b1.png", lm::Vec2(w / 2, h), kMiddleTop, 8,
                                          kTagHighlight, chip);
    m_highlight->setVisible(false);
    m_plate->setAnchorPoint(kMiddleBottom);
    m_plate->setPosition(w / 2, 0);
    addChild(m_plate, 1, kTagPlate);
    m_change = MyGuiUtils::addSpriteOr(this, a.change, lm::Vec2(w / 2, h), kMiddleTop, 1, kTagChange, chip);
    m_change->setVisible(false);
    setTakeMaxGold(0);
    setOnlinePeople(2892);
    setMZGold(0, 0);
    return true;
}

lm::Node* CGameRoomView::build(const std::vector<Part>& parts, const char* digitFont, float w, float h, bool takeIn) {
    lm::Node* box = lm::Node::create();
    float x = 0;
    float height = 0;
    std::vector<lm::Node*> nodes;
    for (const Part& p : parts) {
        lm::Node* n = p.digits ? static_cast<lm::Node*>(lm::AtlasLabel::create(p.value, digitFont, w, h, '0'))
                               : MyGuiUtils::spriteOr(p.value, lm::Size(h, h));
        if (!n) continue;
        nodes.push_back(n);
        if (n->getContentSize().height > height) height = n->getContentSize().height;
    }
    for (lm::Node* n : nodes) {
        n->setAnchorPoint(takeIn ? kBottomLeft : kMiddleLeft);
        n->setPosition(x, takeIn ? 0 : height / 2);
        box->addChild(n);
        x += n->getContentSize().width;
    }
    box->setContentSize(lm::Size(x, height));
    return box;
}

void CGameRoomView::setTakeMaxGold(int64_t amount) {
    if (amount == m_takeIn) return;
    m_takeIn = amount;
    m_chip->removeChildByTag(kTagTakeIn, true);
    lm::Node* figure = build(takeInParts(amount, m_colour), art(m_colour).digits, 26, 33, true);
    // Too wide a figure is scaled down to 108 points.
    if (figure->getContentSize().width > 108) figure->setScale(108 / figure->getContentSize().width);
    figure->setAnchorPoint(kMiddle);
    figure->setPosition(m_chip->getContentSize().width / 2, 113);
    m_chip->addChild(figure, 1, kTagTakeIn);
}

void CGameRoomView::setOnlinePeople(int count) {
    if (count == m_online) return;
    m_online = count;
    removeChildByTag(kTagOnline, true);
    lm::Node* box = lm::Node::create();
    lm::Sprite* icon =
        MyGuiUtils::addSpriteOr(box, "game_play_fj_ren.png", lm::Vec2(0, 0), kBottomLeft, 0, -1, lm::Size(20, 20));
    const float iw = icon->getContentSize().width;
    lm::BitmapLabel* n =
        MyGuiUtils::addLabelBMFont(box, StringFormat::intsert(count, 3, ","), "fonts/game_play_fj_number_b.fnt",
                                   lm::Vec2(iw + 2, 0), kBottomLeft, 0, 1);
    const lm::Size ns = n ? n->getContentSize() : lm::Size(0, 0);
    box->setContentSize(lm::Size(iw + ns.width + 2, ns.height));
    box->setAnchorPoint(kMiddle);
    box->setPosition(getContentSize().width / 2, 104);
    addChild(box, 6, kTagOnline);
}

void CGameRoomView::setMZGold(int32_t small, int32_t big) {
    if (small == m_small && big == m_big) return;
    m_small = small;
    m_big = big;
    m_plate->removeChildByTag(kTagBlinds, true);
    lm::Node* box = lm::Node::create();
    lm::Sprite* caption =
        MyGuiUtils::addSpriteOr(box, "game_number_mangzhu.png", lm::Vec2(0, 0), kBottomLeft, 0, -1, lm::Size(30, 14));
    const float hh = caption->getContentSize().height / 2;
    float x = caption->getContentSize().width + 5;
    auto put = [&](lm::Node* n) {
        n->setAnchorPoint(kMiddleLeft);
        n->setPosition(x, hh);
        box->addChild(n);
        x += n->getContentSize().width;
    };
    put(build(blindParts(small), kBlindDigits, 11, 14, false));
    put(MyGuiUtils::spriteOr("game_number_mangzhu_0.png", lm::Size(8, 14)));
    put(build(blindParts(big), kBlindDigits, 11, 14, false));
    box->setContentSize(lm::Size(x + 5, hh * 2));
    box->setAnchorPoint(kMiddle);
    box->setPosition(m_plate->getContentSize().width / 2, 16);
    m_plate->addChild(box, 0, kTagBlinds);
}

void CGameRoomView::setInfo(const NormalRoomInfo* room) {
    if (!room) return;
    setTakeMaxGold(room->getMg());
    setOnlinePeople(room->getOnlinePeople());
    setMZGold(room->getXm(), room->getDm());
    m_minGold = room->getSg();
    m_people = room->getPeople();
    setGameId(room->getGameId());
}

void CGameRoomView::setGameId(int id) {
    m_gameId = id;
    m_isCurrent = m_parentLayer && m_parentLayer->getLoginFinished() && m_parentLayer->isCurrentRoom(id);
    m_chip->setVisible(!m_isCurrent);
    m_change->setVisible(m_isCurrent);
}

bool CGameRoomView::onTouchBegan(const lm::Touch& touch) {
    if (!isVisible() || !hitTest(touch.getLocation())) return false;
    m_highlight->setVisible(true);
    return true;
}

void CGameRoomView::onTouchEnded(const lm::Touch&) {
    if (!isVisible()) return;
    m_highlight->setVisible(false);
    choose();
}

void CGameRoomView::choose() {
    if (m_parentLayer) m_parentLayer->chooseRoom(this);
}

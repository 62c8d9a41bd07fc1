/*
 * Runs the change-card pop-up from the flight of the two hole cards to the request that changes
 * one. init reads the prop data and starts the flight; when it ends, layerDisplay gives the layer
 * its size, draws the panel and settles the cards. A press marks a card, and the release decides
 * between closing, changing that card and clearing the mark. The hit rectangles and the touch
 * points are both in the parent's coordinates, so they compare directly. Each way out ends in
 * close, after which the object may be gone.
 */
#include "features/props/GameDJHPLayer.h"

#include "features/props/GameDJData.h"
#include "features/props/GameDJInfo.h"
#include "features/props/GameDJParts.h"
#include "lm/Actions.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "table/cards/CGamePoker.h"
#include "table/components/CGameDeskPoker.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kWhite(255, 255, 255);
const lm::Size kBigCard(80, 106);
constexpr int kZ = 5;
// The left edges are 162 apart, the same step cardPressShadow adds to reach the second card.
const float kCardX[2] = {116, 278};
constexpr float kCardY = 155;
const float kTilt[2] = {-5, 8};

lm::Sprite* bigCard(int card) {
    lm::Sprite* s = CGamePoker::getBigPoker(card);
    return s ? s : MyGuiUtils::spriteOr(CGamePoker::kFaceFrame, kBigCard);
}
}  // namespace

GameDJHPLayer* GameDJHPLayer::create(DravoGameLayer* parent) {
    auto* l = new GameDJHPLayer();
    // Set before init, since init starts the flight and that reads the seats through the parent.
    l->m_parentLayer = parent;
    if (!l->init()) {
        // Drops the reference held since new; the destructor copes with a null m_info.
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

GameDJHPLayer::~GameDJHPLayer() {
    if (m_info) m_info->release();
}

bool GameDJHPLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    GameDJParts::listenTouches(
        this, [this](const lm::Touch& t) { onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    // Kept for the whole life of the pop-up: the flight's target and the later panel position must
    // come from the same size, or the cards would jump.
    m_visible = lm::Stage::instance().getDisplaySize();
    m_data = DravoGameLogic::getInstance()->getGameDJData();
    m_info = m_data->getDJInfo(DJ_CHANGE_CARD);
    // The catalogue may drop this entry while the cards are still flying, and the price is read
    // only after they land. The destructor gives the reference back.
    if (m_info) m_info->retain();
    // No size until shown: a release anywhere closes.
    setContentSize(lm::Size(0, 0));
    setAnchorPoint(kBottomLeft);
    setPosition(0, 0);
    myPokerAppear();
    return true;
}

// Flies the two cards from my seat to where the panel will show them. The layer is still at 0,0,
// so targets include the panel's offset: at a display width of 800 the offset is (800 - 484) / 2 =
// 158, and the first card lands at 158 + 116 = 274.
void GameDJHPLayer::myPokerAppear() {
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    CGamePlayerHandCard* mine = seats ? seats->getHandCardByViewId(0) : nullptr;
    const lm::Vec2 offset((m_visible.width - kWidth) / 2, (m_visible.height - kHeight) / 2);
    for (int i = 0; i < 2; ++i) {
        lm::Sprite* card = bigCard(mine ? mine->getCardData(i) : 0);
        card->setAnchorPoint(kBottomLeft);
        // Without a seat the card starts on its target and only turns and grows.
        card->setPosition(mine ? mine->toWorld(mine->getPosition(i)) : offset + lm::Vec2(kCardX[i], kCardY));
        card->setRotation(kTilt[i]);
        card->setScale(0.58f);
        addChild(card, kZ);
        m_cards[i] = card;
        card->startAction(lm::act::spawn({lm::act::rotateTo(kAppear, 0), lm::act::scaleTo(kAppear, 1),
                                          lm::act::moveTo(kAppear, offset + lm::Vec2(kCardX[i], kCardY))}));
    }
    // Waits exactly as long as the flight, then builds the rest.
    startAction(lm::act::sequence({lm::act::delay(kAppear), lm::act::call([this] { layerDisplay(); })}));
}

// initBg has to run before initPoker, which takes the panel's position as the origin of the hit
// rectangles. m_displayed comes last, so releases count as choices only on a finished panel.
void GameDJHPLayer::layerDisplay() {
    initBg();
    initChangeCardInfo();
    initPoker();
    m_displayed = true;
}

// Moving the layer shifts the landed cards with it; initPoker corrects them within the same
// layerDisplay call.
void GameDJHPLayer::initBg() {
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    setPosition((m_visible.width - kWidth) / 2, (m_visible.height - kHeight) / 2);
    lm::NineSlice* bg = MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                                           lm::Rect(16, 16, 48, 48), kBottomLeft, 1, -1);
    if (bg) {
        bg->setOpacity(100);
        bg->startAction(lm::act::fadeTo(0.2f, 255));
    }
    GameDJParts::addTitleBar(this, kHeight, 2, m_data);
    MyGuiUtils::add9ImageWithFrameName(this, "rank_content_bg.png", lm::Rect(242, 22, 462, 84), lm::Rect(40, 2, 32, 11),
                                       kMiddleBottom, 2, -1);
    lm::SpriteItem* closeItem = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
                                                       MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)),
                                                       [this](lm::Object*) { close(); });
    closeItem->setAnchorPoint(lm::Vec2(1, 1));
    // Anchored by its top-right corner, 8 in from the panel's right edge and 6 below its top.
    closeItem->setPosition(476, 382);
    lm::Menu* menu = lm::Menu::create({closeItem});
    menu->setPosition(0, 0);
    addChild(menu, 6, kTagCloseMenu);
}

void GameDJHPLayer::initChangeCardInfo() {
    MyGuiUtils::addLabel(this, lm::Vec2(242, 322), GameDJParts::text("game_dj_hp_tip_1"), 16, kWhite, kMiddle, -1, kZ);
    GameDJParts::addUnitsLine(this, 236, 298, 16, "game_dj_hp_tip_2", m_data->getCurTimeUseCards(DJ_CHANGE_CARD),
                              "game_dj_hp_tip_3", kZ);
    // With no catalogue entry the line shows a price of 0.
    GameDJParts::addPriceLine(this, 184, 195, 128, m_info ? m_info->getPrice() : 0, "game_dj_c.png", kZ);
    MyGuiUtils::addImageWithFrameName(this, "game_dj_hp_08.png", lm::Vec2(111, 149), kBottomLeft, kZ, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_dj_hp_08.png", lm::Vec2(273, 149), kBottomLeft, kZ, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_dj_hp_09.png", lm::Vec2(32, 65), kMiddleLeft, kZ, -1);
    CGameDeskPoker* board = m_parentLayer ? m_parentLayer->getGameDeskPoker() : nullptr;
    const int open = board ? board->getOpenedPokerNum() : 0;
    for (int i = 0; i < 5; ++i) {
        const lm::Vec2 at(225 + 48.f * i, 65);
        // With three board cards open, faces stand at x 225, 273 and 321 and backs at 369 and 417.
        // Without a board open is 0, so board is not dereferenced.
        if (i < open) {
            lm::Sprite* c = bigCard(board->getPokerData(i));
            c->setScale(0.66f);
            c->setAnchorPoint(kMiddle);
            c->setPosition(at);
            addChild(c, kZ, 20 + i);
        } else {
            lm::Sprite* back = MyGuiUtils::spriteOr("game_dj_hp_10.png", lm::Size(40, 52));
            back->setAnchorPoint(kMiddle);
            back->setPosition(at);
            addChild(back, kZ, 20 + i);
        }
    }
}

// Turns the cards' positions from display-based to panel-based. At the offset of 158 above, a card
// at 274 becomes 116 inside the panel and stays at the same place on the display.
void GameDJHPLayer::initPoker() {
    const lm::Vec2 origin = getPosition();
    for (int i = 0; i < 2; ++i) {
        if (m_cards[i]) {
            // The flight and the delay last equally long, so a card may still have a final step to
            // run; that step would set the old target in the moved layer.
            m_cards[i]->stopAllActions();
            m_cards[i]->setRotation(0);
            m_cards[i]->setScale(1);
            m_cards[i]->setPosition(kCardX[i], kCardY);
        }
    }
    // Larger than the 80 by 106 card, to be easier to hit; the two areas leave a gap of 15 between
    // x 230 and 245 of the panel.
    m_cardRect[0] = lm::Rect(origin.x + 60, origin.y + 133, 170, 176);
    m_cardRect[1] = lm::Rect(origin.x + 245, origin.y + 133, 170, 176);
}

// One shadow, made at the first press, serves both cards. Index 1 puts it at 116 + 162 = 278; any
// other index puts it on the first card.
void GameDJHPLayer::cardPressShadow(int index, bool show) {
    if (!m_shadow) {
        m_shadow = MyGuiUtils::spriteOr("lhj_pk_bg2.png", kBigCard);
        m_shadow->setAnchorPoint(kBottomLeft);
        addChild(m_shadow, 8, kTagShadow);
    }
    m_shadow->setPosition(kCardX[0] + 162.f * (index == 1 ? 1 : 0), kCardY);
    m_shadow->setVisible(show);
}

bool GameDJHPLayer::isTouchInside(const lm::Touch& touch) const {
    return getBoundingBox().containsPoint(GameDJParts::inParent(this, touch));
}

// Marks the card under the finger. The result is dropped by the lambda in init; listenTouches
// itself answers that the touch is taken.
bool GameDJHPLayer::onTouchBegan(const lm::Touch& touch) {
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    for (int i = 0; i < 2; ++i) {
        if (m_cardRect[i].containsPoint(p)) {
            m_pressed[i] = true;
            cardPressShadow(i, true);
            break;
        }
    }
    return true;
}

// A press on card 0 released on card 1 matches neither test: the marks are cleared and the pop-up
// stays open.
void GameDJHPLayer::onTouchEnded(const lm::Touch& touch) {
    if (!m_displayed || !isTouchInside(touch)) {
        close();
        return;
    }
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    for (int i = 0; i < 2; ++i) {
        if (m_pressed[i] && m_cardRect[i].containsPoint(p)) {
            changeCard(i);
            // changeCard has closed the pop-up, so no member may be touched from here on.
            return;
        }
    }
    m_pressed[0] = m_pressed[1] = false;
    if (m_shadow) m_shadow->setVisible(false);
}

// The allowance is tested first because the cost rule cannot replace it: past the third use the
// price stays that of the third, so a player with enough gems would still pass. A refusal closes
// the pop-up just as a sent request does.
void GameDJHPLayer::changeCard(int index) {
    if (m_data->isDJUsedTimeOut(DJ_CHANGE_CARD))
        GameDJParts::failToast(m_parentLayer);
    else if (GameDJParts::passCostRule(m_parentLayer, m_data, DJ_CHANGE_CARD))
        GameDJParts::send(DravoGameMsg::sendGameDJHPMsg(GameDJParts::sessionKey(), index));
    close();
}

void GameDJHPLayer::close() { GameDJParts::close(this, m_parentLayer, kTag); }

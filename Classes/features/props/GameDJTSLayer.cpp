/*
 * Shows the two cards of one target player face down and asks the server to reveal the chosen one.
 * init builds the whole panel at once, so touches can choose a card from the start. A press marks
 * a card and shades it; a release on the same card leads to lookCard, one outside the panel
 * closes, and any other clears the mark. lookCard checks the target, then the cost, and closes
 * whatever the outcome.
 */
#include "features/props/GameDJTSLayer.h"

#include "features/props/GameDJData.h"
#include "features/props/GameDJInfo.h"
#include "features/props/GameDJParts.h"
#include "lm/BitmapLabel.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "table/cards/CGamePoker.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kNoteColor(62, 255, 152);
const lm::Size kBigCard(80, 106);
const char* const kUnitsFont = "fonts/game_play_fj_number_a.fnt";
constexpr int kZ = 5;
const float kCardX[2] = {116, 278};
constexpr float kCardY = 112;

// Holds for labels anchored at their left edge and not scaled, as those measured here are. A
// missing label counts as ending at 0.
float rightOf(const lm::Node* n) { return n ? n->getPositionX() + n->getContentSize().width : 0; }
}  // namespace

// The parent layer is not set here and init does not need it. Until setParentLayer is called,
// GameDJParts skips the toast, the gem dialog and the tag's removal from the table's stack.
GameDJTSLayer* GameDJTSLayer::create(int32_t userId) {
    auto* l = new GameDJTSLayer();
    l->m_userId = userId;
    if (!l->init()) {
        // Gives up the reference from new, which destroys the half-built layer.
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

GameDJTSLayer::~GameDJTSLayer() {
    // Returns the reference taken in init; there is none if the catalogue had no see-through
    // entry.
    if (m_info) m_info->release();
}

bool GameDJTSLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    GameDJParts::listenTouches(
        this, [this](const lm::Touch& t) { onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    m_data = DravoGameLogic::getInstance()->getGameDJData();
    m_info = m_data->getDJInfo(DJ_SEE_THROUGH);
    // Keeps the entry alive for as long as the pop-up points to it, even if the catalogue is
    // replaced meanwhile.
    if (m_info) m_info->retain();
    initBg();
    initTSCardInfo();
    initTSCardMenu();
    return true;
}

void GameDJTSLayer::initBg() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    // Centres the panel. getCardRect builds on this position, so the hit areas follow it.
    setPosition((visible.width - kWidth) / 2, (visible.height - kHeight) / 2);
    MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                       lm::Rect(16, 16, 48, 48), kBottomLeft, 1, -1);
    MyGuiUtils::addImageWithFrameName(this, "game_dj_ts_04.png", lm::Vec2(241, 285), kMiddleBottom, kZ, -1);
}

// Lays out each line from measured text, because the strings come from resources and their widths
// vary. If the tip ends at 262, the number is centred at 284 and the closing words begin at 296.
void GameDJTSLayer::initTSCardInfo() {
    lm::Label* tip = MyGuiUtils::addLabel(this, lm::Vec2(62, 260), GameDJParts::text("game_dj_ts_tip"), 21, kWhite,
                                          kMiddleLeft, -1, kZ);
    const float tipEnd = rightOf(tip);
    MyGuiUtils::addLabelBMFont(this, TableText::fillNumbers("%d", {m_data->getCurTimeUseCards(DJ_SEE_THROUGH)}),
                               kUnitsFont, lm::Vec2(tipEnd + 22, 260), kMiddle, kZ, -1);
    MyGuiUtils::addLabel(this, lm::Vec2(tipEnd + 34, 260), GameDJParts::text("game_dj_nums"), 21, kWhite, kMiddleLeft,
                         -1, kZ);
    MyGuiUtils::addLabel(this, lm::Vec2(241, 84), GameDJParts::text("game_dj_ts_zhu"), 18, kNoteColor, kMiddle, -1, kZ);
    lm::Label* mine = MyGuiUtils::addLabel(this, lm::Vec2(58, 46), GameDJParts::text("game_dj_ts_mycard"), 21, kWhite,
                                           kMiddleLeft, -1, kZ);
    lm::BitmapLabel* owned =
        MyGuiUtils::addLabelBMFont(this, TableText::fillNumbers("%d", {m_data->getDJNum(DJ_SEE_THROUGH)}), kUnitsFont,
                                   lm::Vec2(rightOf(mine) + 10, 46), kMiddleLeft, kZ, -1);
    // If the number label could not be made, the closing words move up to the end of the text
    // before it.
    MyGuiUtils::addLabel(this, lm::Vec2((owned ? rightOf(owned) : rightOf(mine)) + 10, 46),
                         GameDJParts::text("game_dj_nums"), 21, kWhite, kMiddleLeft, -1, kZ);
    lm::Label* price = MyGuiUtils::addLabel(this, lm::Vec2(292, 46), GameDJParts::text("game_dj_price"), 21, kWhite,
                                            kMiddleLeft, -1, kZ);
    const float priceEnd = rightOf(price);
    // A prop without a catalogue entry shows 0.
    MyGuiUtils::addLabelBMFont(this, TableText::fillNumbers("%d", {m_info ? m_info->getPrice() : 0}), kUnitsFont,
                               lm::Vec2(priceEnd + 15, 46), kMiddle, kZ, -1);
    MyGuiUtils::addLabel(this, lm::Vec2(priceEnd + 30, 46), GameDJParts::text("game_dj_nums"), 21, kWhite, kMiddleLeft,
                         -1, kZ);
    for (int i = 0; i < 2; ++i) {
        lm::Sprite* back = CGamePoker::getBigPoker(0);
        if (!back) back = MyGuiUtils::spriteOr(CGamePoker::kFaceFrame, kBigCard);
        back->setAnchorPoint(kBottomLeft);
        back->setPosition(kCardX[i], kCardY);
        addChild(back, kZ, 30 + i);
    }
}

void GameDJTSLayer::initTSCardMenu() {
    lm::SpriteItem* closeItem = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
                                                       MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)),
                                                       [this](lm::Object*) { close(); });
    closeItem->setAnchorPoint(lm::Vec2(1, 1));
    // The top-right corner of the button sits 8 in from the panel's right edge and 6 below its
    // top.
    closeItem->setPosition(474, 334);
    lm::Menu* menu = lm::Menu::create({closeItem});
    menu->setPosition(0, 0);
    addChild(menu, 6);
}

// Worked out at each call instead of stored. At a display width of 800 the panel starts at 159, so
// card 1 is hit from x 159 + 278 = 437 to 525. An index other than 1 means card 0.
lm::Rect GameDJTSLayer::getCardRect(int index) const {
    const lm::Vec2 o = getPosition();
    return lm::Rect(o.x + kCardX[index == 1 ? 1 : 0], o.y + 96, 88, 116);
}

void GameDJTSLayer::cardPressShadow(int index, bool show) {
    // Made at the first press and then moved between the cards; onTouchEnded may therefore find it
    // still null.
    if (!m_shadow) {
        m_shadow = MyGuiUtils::spriteOr("lhj_pk_bg2.png", kBigCard);
        m_shadow->setAnchorPoint(kBottomLeft);
        addChild(m_shadow, 8, kTagShadow);
    }
    m_shadow->setPosition(kCardX[0] + 162.f * (index == 1 ? 1 : 0), kCardY);
    m_shadow->setVisible(show);
}

// The bounding box is in the parent's coordinates, so the touch is converted to those and not to
// the panel's own.
bool GameDJTSLayer::isTouchInside(const lm::Touch& touch) const {
    return getBoundingBox().containsPoint(GameDJParts::inParent(this, touch));
}

bool GameDJTSLayer::onTouchBegan(const lm::Touch& touch) {
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    for (int i = 0; i < 2; ++i) {
        if (getCardRect(i).containsPoint(p)) {
            m_pressed[i] = true;
            cardPressShadow(i, true);
            // The two areas do not overlap, so at most one card is marked by a touch.
            break;
        }
    }
    return true;
}

// The mark and the release must agree on the card. Sliding from one card to the other, or off the
// cards but within the panel, sends nothing and leaves the pop-up open.
void GameDJTSLayer::onTouchEnded(const lm::Touch& touch) {
    if (!isTouchInside(touch)) {
        close();
        return;
    }
    const lm::Vec2 p = GameDJParts::inParent(this, touch);
    for (int i = 0; i < 2; ++i) {
        if (m_pressed[i] && getCardRect(i).containsPoint(p)) {
            lookCard(i);
            // lookCard has closed the pop-up and may have freed it, so the resets below must not
            // run.
            return;
        }
    }
    // Without this a later touch that began elsewhere could still choose the card marked earlier.
    m_pressed[0] = m_pressed[1] = false;
    if (m_shadow) m_shadow->setVisible(false);
}

// The target is checked before the cost, so a player who cannot be seen through brings up the
// toast and not the gem dialog. The chair is looked up from the user id at this moment, because
// the target may have left since the pop-up opened.
void GameDJTSLayer::lookCard(int index) {
    // A target who left has no chair: it cannot be seen through.
    if (!m_data->isChairIdCanTS(DravoGameLogic::getInstance()->getChairIdByUserId(m_userId)))
        GameDJParts::failToast(m_parentLayer);
    else if (GameDJParts::passCostRule(m_parentLayer, m_data, DJ_SEE_THROUGH))
        GameDJParts::send(DravoGameMsg::sendGameDJTSMsg(GameDJParts::sessionKey(), m_userId, index));
    // Runs after a refusal too; it has to be the last statement, as the object may not outlive it.
    close();
}

void GameDJTSLayer::close() { GameDJParts::close(this, m_parentLayer, kTag); }

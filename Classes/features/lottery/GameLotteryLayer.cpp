#include "features/lottery/GameLotteryLayer.h"

#include <string>

#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/Node.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
// Sizes used when a picture is missing, so the cards can still be pressed.
const lm::Size kCardSize(96, 124);
const lm::Size kTextSize(200, 24);
constexpr int kLotteryTag = 127;

const char* const kBigDigits = "fonts/game_play_cj_txt5.png";
const char* const kSmallDigits = "fonts/game_play_cj_txt6.png";

lm::AtlasLabel* bigNumber(lm::Node* parent, int value, const lm::Vec2& pos, const lm::Vec2& anchor, int tag) {
    return MyGuiUtils::addLabelAtlas(parent, std::to_string(value), kBigDigits, 15, 20, '0', pos, anchor, 2, tag);
}

lm::Vec2 faceCentre(int k) { return lm::Vec2(84 + 110 * k, 157); }

}  // namespace

GameLotteryLayer* GameLotteryLayer::create() {
    auto* l = new GameLotteryLayer();
    CGameLotteryData* d = DravoGameLogic::getInstance()->getGameLotteryData();
    l->m_data = d;
    l->m_userLevel = d->getVipLevel();
    l->m_chooseStatus = d->getChooseStatus();
    l->m_played = d->getCurWinNums();
    l->m_needed = d->getTotalGameNums();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool GameLotteryLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    setPosition((visible.width - kWidth) / 2, (visible.height - kHeight) / 2);
    initBg();
    initBaseInfo();
    playerLotteryTxt(m_chooseStatus);
    initAllLotteryCard(m_userLevel);
    return true;
}

void GameLotteryLayer::initBg() {
    if (!MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                            lm::Rect(16, 16, 48, 48), kBottomLeft, 1, kTagPanel))
        MyGuiUtils::addSpriteOr(this, "com_dialog_bg.png", lm::Vec2(0, 0), kBottomLeft, 1, kTagPanel,
                                lm::Size(kWidth, kHeight));
    MyGuiUtils::addImageWithFrameName(this, "game_play_cj_title.png", lm::Vec2(305, 305), kMiddleBottom, 2, -1);
    for (float y : {73.0f, 288.0f})
        MyGuiUtils::add9ImageWithFrameName(this, "rank_content_bg.png", lm::Rect(305, y, 569, 1),
                                           lm::Rect(40, 2, 32, 11), kMiddleBottom, 2, -1);
    for (int i = 0; i < CGameLotteryData::kCards; ++i)
        MyGuiUtils::addImageWithFrameName(this, "game_play_cj_light.png", lm::Vec2(40 + 100 * i, 225), kBottomLeft, 2,
                                          -1);
}

void GameLotteryLayer::initBaseInfo() {
    MyGuiUtils::addImageWithFrameName(this, "game_play_cj_txt1.png", lm::Vec2(365, 40), kMiddle, 2, 1);
    MyGuiUtils::addImageWithFrameName(this, "shop_vip_icon.png", lm::Vec2(215, 43), kMiddle, 2, 1);
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, 5, kTagMenu);
    lm::SpriteItem* closeItem = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
                                                       MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)),
                                                       [this](lm::Object*) { close(); });
    if (closeItem) {
        closeItem->setAnchorPoint(lm::Vec2(1, 1));
        closeItem->setPosition(602, 380);
        menu->addChild(closeItem, 0, kTagClose);
    }
}

void GameLotteryLayer::playerLotteryTxt(int status) {
    lm::Node* p = panel();
    if (!p) return;
    if (status == 1) {
        MyGuiUtils::addSpriteOr(p, "game_play_cj_txt2.png", lm::Vec2(305, 248), kMiddle, 2, kTagChooseText, kTextSize);
    } else if (status == 0) {
        MyGuiUtils::addSpriteOr(p, "game_play_cj_txt3.png", lm::Vec2(305, 248), kMiddle, 2, kTagProgressText,
                                kTextSize);
        bigNumber(p, m_played, lm::Vec2(213, 240), kMiddleBottom, kTagPlayed);
        bigNumber(p, CGameLotteryData::remaining(m_played, m_needed), lm::Vec2(370, 240), kMiddleBottom, kTagRemaining);
    }
}

void GameLotteryLayer::initAllLotteryCard(int level) {
    lm::Node* p = panel();
    if (!p) return;
    const char* back = level == 2   ? "game_play_cj_p_03a.png"
                       : level == 1 ? "game_play_cj_p_02a.png"
                                    : "game_play_cj_p_01a.png";
    for (int k = 0; k < CGameLotteryData::kCards; ++k)
        MyGuiUtils::addSpriteOr(p, back, lm::Vec2(36 + 110 * k, 95), kBottomLeft, 2, kTagFirstBack + k, kCardSize);
}

lm::Node* GameLotteryLayer::getLotteryCard(int k) const {
    lm::Node* p = panel();
    return p && k >= 0 && k < CGameLotteryData::kCards ? p->getChildByTag(kTagFirstBack + k) : nullptr;
}

void GameLotteryLayer::changeChooseMode(int status, int played, int remaining) {
    lm::Node* p = panel();
    if (!p) return;
    if (status != m_chooseStatus) {
        if (m_chooseStatus == 0) {
            playerLotteryTxt(1);
            for (int tag : {kTagProgressText, kTagPlayed, kTagRemaining}) p->removeChildByTag(tag);
        }
        m_chooseStatus = status;
        return;
    }
    if (auto* l = dynamic_cast<lm::AtlasLabel*>(p->getChildByTag(kTagPlayed))) l->setString(std::to_string(played));
    if (auto* l = dynamic_cast<lm::AtlasLabel*>(p->getChildByTag(kTagRemaining)))
        l->setString(std::to_string(remaining));
}

int GameLotteryLayer::cardAt(const lm::Touch& touch) const {
    lm::Node* p = panel();
    if (!p) return kNoCard;
    const lm::Vec2 at = p->toLocal(touch.getLocation());
    for (int k = 0; k < CGameLotteryData::kCards; ++k) {
        lm::Node* card = p->getChildByTag(kTagFirstBack + k);
        if (card && card->getBoundingBox().containsPoint(at)) return k;
    }
    return kNoCard;
}

void GameLotteryLayer::removePressMark() {
    if (lm::Node* card = getLotteryCard(m_clickCard)) card->removeChildByTag(kTagPressMark);
}

bool GameLotteryLayer::onTouchBegan(const lm::Touch& touch) {
    if (!panel()) return false;
    const int k = cardAt(touch);
    if (k != kNoCard) {
        removePressMark();  // one mark at a time
        m_clickCard = k;
        MyGuiUtils::addSpriteOr(getLotteryCard(k), "game_play_cj_zz0.png", lm::Vec2(0, 2), kBottomLeft, 2,
                                kTagPressMark, kCardSize);
    }
    return true;
}

void GameLotteryLayer::onTouchMoved(const lm::Touch& touch) {
    if (isTouchInside(touch)) m_moved = true;
}

void GameLotteryLayer::onTouchEnded(const lm::Touch& touch) {
    if (m_moved) {
        m_moved = false;
        removePressMark();
    }
    const int k = cardAt(touch);
    if (k != kNoCard) {
        if (m_chooseStatus == 0) {
            removePressMark();
        } else if (k == m_clickCard) {
            getLotteryCard(k)->setVisible(false);
            DravoGameLogic::getInstance()->sendRequest(
                DravoGameMsg::sendCKChoose(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
        }
        return;
    }
    if (!isTouchInside(touch)) close();
}

bool GameLotteryLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

void GameLotteryLayer::chooseCardResult() {
    // A reply before any card was pressed has no card to go to.
    const int c = m_clickCard;
    if (c < 0 || c >= CGameLotteryData::kCards || !m_data) return;
    m_gold[c] = m_data->getGold(0);
    m_gems[c] = m_data->getGems(0);
    const int r = DravoGameLogic::getRand(2);
    m_data->swapPrizes(1, 2);
    m_data->swapPrizes(1, 3 + r);
    int next = 1;
    for (int k = 0; k < CGameLotteryData::kCards; ++k) {
        if (k == c) continue;
        m_gold[k] = m_data->getGold(next);
        m_gems[k] = m_data->getGems(next);
        ++next;
    }
    openCardAnima(c);
    lotteryEndChangeTXT();
    // The rain goes up before the pop-up leaves: a removed pop-up runs no more actions.
    startAction(lm::act::sequence({lm::act::delay(kFlipTime), lm::act::call([this] { firstCardFlipEnd(); }),
                                   lm::act::delay(kShowTime), lm::act::call([this] { allCardFlipEnd(); }),
                                   lm::act::call([this] { cleanLotteryLayer(); })}));
}

void GameLotteryLayer::openCardAnima(int k) {
    const bool gold = m_gold[k] != 0;
    lm::Sprite* face = MyGuiUtils::addSpriteOr(this, gold ? "game_play_cj_p_01b.png" : "game_play_cj_p_03b.png",
                                               faceCentre(k), kMiddle, 5, kTagFirstFace + k, kCardSize);
    if (!face) return;
    face->setCascadeOpacityEnabled(true);
    face->setOpacity(0);
    face->setScale(0.9f);
    face->startAction(lm::act::spawn({lm::act::scaleTo(kFlipTime, 1), lm::act::fadeIn(kFlipTime)}));
    if (gold)
        addGoldImage(face, m_gold[k]);
    else
        addGemImage(face, m_gems[k]);
}

void GameLotteryLayer::addGoldImage(lm::Node* face, int32_t gold) {
    const lm::Size s = face->getContentSize();
    MyGuiUtils::addSpriteOr(face, "game_play_cj_cion.png", lm::Vec2(s.width / 2, s.height / 2 + 10), kMiddle, 1,
                            kTagFaceIcon, lm::Size(30, 30));
    MyGuiUtils::addLabelAtlas(face, std::to_string(gold), kSmallDigits, 10, 16, '0',
                              lm::Vec2(s.width / 2, s.height / 2 + 40), kMiddle, 1, kTagFaceAmount);
}

void GameLotteryLayer::addGemImage(lm::Node* face, int32_t gems) {
    const lm::Size s = face->getContentSize();
    MyGuiUtils::addSpriteOr(face, "game_play_cj_zuan.png", lm::Vec2(s.width / 2, s.height / 2 + 10), kMiddle, 1,
                            kTagFaceIcon, lm::Size(30, 30));
    MyGuiUtils::addLabelAtlas(face, std::to_string(gems), kSmallDigits, 10, 16, '0',
                              lm::Vec2(s.width / 2, s.height / 2 + 40), kMiddle, 1, kTagFaceAmount);
}

void GameLotteryLayer::firstCardFlipEnd() {
    cardBlinkAction();
    rotateOtherCardAction();
}

void GameLotteryLayer::cardBlinkAction() {
    lm::Sprite* mark = MyGuiUtils::addSpriteOr(this, "game_play_cj_zz.png", faceCentre(m_clickCard), kMiddle, 5,
                                               kTagChosenMark, kCardSize);
    if (mark) mark->startAction(lm::act::blink(kShowTime, 3));
}

void GameLotteryLayer::rotateOtherCardAction() {
    if (m_userLevel < 0 || m_userLevel > 2) return;
    for (int k = 0; k < CGameLotteryData::kCards; ++k) {
        if (k == m_clickCard) continue;
        openCardAnima(k);
        if (lm::Node* back = getLotteryCard(k)) back->setVisible(false);
    }
}

void GameLotteryLayer::allCardFlipEnd() { GoldFallLayer::getInstance()->display(m_data ? m_data->getGold(0) : 0); }

void GameLotteryLayer::lotteryEndChangeTXT() {
    lm::Node* p = panel();
    if (!p) return;
    if (lm::Node* choose = p->getChildByTag(kTagChooseText)) choose->setVisible(false);
    lm::Sprite* text =
        MyGuiUtils::addSpriteOr(p, "game_play_cj_txt4.png", lm::Vec2(275, 248), kMiddle, 2, kTagResultText, kTextSize);
    const bool gold = m_gold[m_clickCard] != 0;
    // The icon and the amount follow the text on its line.
    const float x = 275 + (text ? text->getContentSize().width / 2 : 0);
    lm::Sprite* icon =
        MyGuiUtils::addSpriteOr(p, gold ? "lob_gold_icon.png" : "lob_dimond_icon.png", lm::Vec2(x, 248), kMiddleLeft, 2,
                                gold ? kTagResultGold : kTagResultGems, lm::Size(30, 30));
    const float end = x + (icon ? icon->getContentSize().width : 0);
    bigNumber(p, gold ? m_gold[m_clickCard] : m_gems[m_clickCard], lm::Vec2(end, 248), kMiddleLeft, kTagResultAmount);
}

void GameLotteryLayer::close() {
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kLotteryTag);
    removeFromParent();
}

void GameLotteryLayer::cleanLotteryLayer() {
    // The parent forgets the tag too, so the back key finds no pop-up that is gone.
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kLotteryTag);
    removeFromParent();
}

/*
 * Opens a purchase confirmation behind a flying sphere and sends one request if the player
 * accepts. Init just starts the flight; the callback at its end, layerDisplay, gives the layer its
 * size and builds the background, texts, buttons and decoration. Stars and sparks then keep
 * themselves moving, as the end of each flight calls starNew, which launches the next one. Both
 * buttons and a tap outside end in close.
 */
#include "features/props/GameDJZBLayer.h"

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
#include "table/components/CGameDeskPoker.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleTop(0.5f, 1);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kWhite(255, 255, 255);
constexpr int kZ = 5;

lm::Sprite* picture(const char* frame, const lm::Size& fallback, const lm::Vec2& at, const lm::Vec2& anchor) {
    lm::Sprite* s = MyGuiUtils::spriteOr(frame, fallback);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    return s;
}
}  // namespace

const lm::Vec2 GameDJZBLayer::kStarPoint[kStarPoints] = {
    {152, 176}, {326, 166}, {157, 149}, {322, 203}, {166, 124}, {308, 220}, {186, 104}, {288, 238},
    {158, 198}, {321, 142}, {170, 220}, {307, 116}, {205, 246}, {275, 96},  {155, 190}, {323, 156},
};

GameDJZBLayer* GameDJZBLayer::create(DravoGameLayer* parent) {
    auto* l = new GameDJZBLayer();
    l->m_parentLayer = parent;
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Balances the retain in init. The test covers an item without info as well as an init that failed
// before m_info was set.
GameDJZBLayer::~GameDJZBLayer() {
    if (m_info) m_info->release();
}

bool GameDJZBLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    GameDJParts::listenTouches(
        this, [this](const lm::Touch& t) { onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    m_visible = lm::Stage::instance().getDisplaySize();
    m_data = DravoGameLogic::getInstance()->getGameDJData();
    m_info = m_data->getDJInfo(DJ_DIVINATION);
    if (m_info) m_info->retain();
    setContentSize(lm::Size(0, 0));
    setAnchorPoint(kBottomLeft);
    setPosition(0, 0);
    magicAppear();
    return true;
}

void GameDJZBLayer::magicAppear() {
    CGameDeskPoker* board = m_parentLayer ? m_parentLayer->getGameDeskPoker() : nullptr;
    // The layer still sits at (0, 0) here, so screen positions serve as its own. Without a board
    // the sphere starts at the centre and just grows in place.
    const lm::Vec2 from =
        board ? board->toWorld(board->getNextPokerPosition()) : lm::Vec2(m_visible.width / 2, m_visible.height / 2);
    m_sphere = picture("game_dj_zb_03.png", lm::Size(90, 90), from, kMiddle);
    m_sphere->setScale(0.5f);
    addChild(m_sphere, 10, kTagSphere);
    const lm::Vec2 centre(m_visible.width / 2, m_visible.height / 2);
    // Move and growth run together for kAppear seconds; the callback is a later step of the
    // sequence, so the pop-up is built after the sphere has landed.
    m_sphere->startAction(lm::act::sequence({
        lm::act::spawn({lm::act::easeIn(lm::act::moveTo(kAppear, centre), 0.3f), lm::act::scaleTo(kAppear, 1)}),
        lm::act::call([this] { layerDisplay(); }),
    }));
}

void GameDJZBLayer::layerDisplay() {
    // A second call would add another full set of children under the same tags.
    if (m_displayed) return;
    // The background step comes first because it also sizes and moves the layer; the steps after
    // it place things in pop-up coordinates.
    initBg();
    initZBCardInfo();
    initZBCardMenu();
    initZBMagic();
    m_displayed = true;
}

void GameDJZBLayer::initBg() {
    setContentSize(lm::Size(kWidth, kHeight));
    setAnchorPoint(kBottomLeft);
    // Centres the box: on an 800 x 480 display its corner goes to (158, 69).
    setPosition((m_visible.width - kWidth) / 2, (m_visible.height - kHeight) / 2);
    lm::NineSlice* bg = MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg.png", lm::Rect(0, 0, kWidth, kHeight),
                                                           lm::Rect(16, 16, 48, 48), kBottomLeft, 1, -1);
    if (bg) {
        bg->setOpacity(100);
        bg->startAction(lm::act::fadeTo(0.2f, 255));
    }
    MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bottom_1.png", lm::Rect(2, 2, 480, 29),
                                       lm::Rect(16, 0, 10, 29), kBottomLeft, 2, -1);
    GameDJParts::addTitleBar(this, kHeight, 4, m_data);
}

void GameDJZBLayer::initZBCardInfo() {
    MyGuiUtils::addLabel(this, lm::Vec2(242, 270), GameDJParts::text("game_dj_zb_tip_1"), 18, kWhite, kMiddle, -1, kZ);
    GameDJParts::addUnitsLine(this, 235, 248, 18, "game_dj_zb_tip_2", m_data->getCurTimeUseCards(DJ_DIVINATION),
                              "game_dj_zb_tip_3", kZ);
    // Without info for the item the price is shown as 0.
    GameDJParts::addPriceLine(this, 190, 200, 90, m_info ? m_info->getPrice() : 0, "game_dj_b.png", kZ);
}

void GameDJZBLayer::initZBCardMenu() {
    MyGuiUtils::addImageWithFrameName(this, "com_dialog_bottom_2.png", lm::Vec2(242, 31), kMiddleTop, 3, -1);
    lm::SpriteItem* use = lm::SpriteItem::create(MyGuiUtils::spriteOr("com_btn2_1.png", lm::Size(150, 60)),
                                                 MyGuiUtils::spriteOr("com_btn2_2.png", lm::Size(150, 60)),
                                                 [this](lm::Object*) { menuZB(); });
    use->setAnchorPoint(kMiddleBottom);
    use->setPosition(242, 11);
    const lm::Size b = use->getContentSize();
    use->addChild(picture("menu_oka.png", lm::Size(60, 30), lm::Vec2(b.width / 2, b.height / 2), kMiddle), 1);
    lm::SpriteItem* closeItem = lm::SpriteItem::create(MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(48, 48)),
                                                       MyGuiUtils::spriteOr("dialog_close_2.png", lm::Size(48, 48)),
                                                       [this](lm::Object*) { close(); });
    closeItem->setAnchorPoint(lm::Vec2(1, 1));
    closeItem->setPosition(476, 336);
    lm::Menu* menu = lm::Menu::create();
    // With the menu at the origin, the item positions above are plain pop-up coordinates.
    menu->setPosition(0, 0);
    menu->addChild(use, 0, kTagUse);
    menu->addChild(closeItem, 0, kTagClose);
    addChild(menu, 4, kTagMenu);
}

void GameDJZBLayer::initZBMagic() {
    lm::Sprite* circle = picture("game_dj_zb_05.png", lm::Size(200, 200), m_centre, kMiddle);
    addChild(circle, 6, kTagCircle);
    circle->startAction(lm::act::forever(lm::act::rotateBy(5, 360)));
    for (int i = 0; i < kStars; ++i) {
        lm::Sprite* star = picture("game_dj_zb_07.png", lm::Size(12, 12), m_centre, kMiddle);
        // The tag carries the index, which starNew subtracts back out to keep each star's own
        // speed.
        addChild(star, 7, kTagStar + i);
        flyStar(star, i);
    }
    for (int i = 0; i < kSparks; ++i) {
        lm::Sprite* spark = picture("game_dj_zb_06.png", lm::Size(16, 16), m_centre, kMiddle);
        addChild(spark, 7, kTagSpark + i);
        flySpark(spark, i);
    }
    lm::Sprite* glow = picture("game_dj_zb_04.png", lm::Size(120, 120), m_centre, kMiddle);
    glow->setOpacity(80);
    addChild(glow, 9, kTagGlow);
    glow->startAction(lm::act::forever(lm::act::sequence({lm::act::fadeTo(0.6f, 255), lm::act::fadeTo(0.6f, 80)})));
    // The layer has moved since the flight, so the sphere's old coordinates no longer mean the
    // screen's centre. On an 800 x 480 display the layer is at (158, 69), and m_centre brings the
    // sphere back to (400, 240). Stopping its actions also ends a flight still under way if
    // layerDisplay was called early.
    if (m_sphere) {
        m_sphere->stopAllActions();
        m_sphere->setScale(1);
        m_sphere->setPosition(m_centre);
    }
    lm::Sprite* light = picture("game_dj_zb_03a.png", lm::Size(90, 90), m_centre, kMiddle);
    addChild(light, 11, kTagSphereLight);
    // Runs opposite to the glow: the light dims while the glow brightens.
    light->startAction(lm::act::forever(lm::act::sequence({lm::act::fadeTo(0.6f, 80), lm::act::fadeTo(0.6f, 255)})));
}

// One flight from the centre to a random point. The index spreads the durations, from 0.8 s for
// star 0 to 1.6 s for star 4, so the stars do not move in step. The flight ends in starNew instead
// of repeating forever, because a repeated action would keep the target picked here.
void GameDJZBLayer::flyStar(lm::Node* star, int index) {
    star->setPosition(m_centre);
    star->setOpacity(50);
    const float d = 0.8f + 0.2f * index;
    const lm::Vec2 to = kStarPoint[DravoGameLogic::getRand(kStarPoints)];
    star->startAction(lm::act::sequence({lm::act::spawn({lm::act::fadeTo(d, 255), lm::act::moveTo(d, to)}),
                                         lm::act::callN([this](lm::Node* n) { starNew(n); })}));
}

// Works as flyStar does, with flights of 0.8, 1.1 and 1.4 s. Scale and opacity are reset because
// the last flight left them at full; the rotation needs no reset after a whole turn.
void GameDJZBLayer::flySpark(lm::Node* spark, int index) {
    spark->setPosition(m_centre);
    spark->setScale(0.5f);
    spark->setOpacity(0);
    const float d = 0.8f + 0.3f * index;
    const lm::Vec2 to = kStarPoint[DravoGameLogic::getRand(kStarPoints)];
    spark->startAction(lm::act::sequence({lm::act::spawn({lm::act::fadeTo(d, 255), lm::act::moveTo(d, to),
                                                          lm::act::rotateBy(d, 360), lm::act::scaleTo(d, 1)}),
                                          lm::act::callN([this](lm::Node* n) { starNew(n); })}));
}

// Tag 12 gives star index 2 and a flight of 1.2 s, tag 21 gives spark index 1 and 1.1 s. A node
// with a tag outside both ranges is left as it is.
void GameDJZBLayer::starNew(lm::Node* node) {
    if (!node) return;
    const int tag = node->getTag();
    if (tag >= kTagStar && tag <= kTagStar + 5)
        flyStar(node, tag - kTagStar);
    else if (tag >= kTagSpark && tag <= kTagSpark + 3)
        flySpark(node, tag - kTagSpark);
}

bool GameDJZBLayer::isTouchInside(const lm::Touch& touch) const {
    // The bounding box is in the parent's coordinates, so the touch is brought into them first.
    return getBoundingBox().containsPoint(GameDJParts::inParent(this, touch));
}

bool GameDJZBLayer::onTouchBegan(const lm::Touch&) { return true; }

void GameDJZBLayer::onTouchEnded(const lm::Touch& touch) {
    if (!m_displayed || !isTouchInside(touch)) close();
}

void GameDJZBLayer::menuZB() {
    // The usage limit is tested before the cost rule, so an item that is used up never gets as far
    // as the cost. If the cost rule refuses, nothing is sent, and the pop-up closes all the same.
    if (m_data->isDJUsedTimeOut(DJ_DIVINATION))
        GameDJParts::failToast(m_parentLayer);
    else if (GameDJParts::passCostRule(m_parentLayer, m_data, DJ_DIVINATION))
        GameDJParts::send(DravoGameMsg::sendGameDJZBMsg(GameDJParts::sessionKey()));
    close();
}

void GameDJZBLayer::close() { GameDJParts::close(this, m_parentLayer, kTag); }

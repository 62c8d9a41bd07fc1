/*
 * Builds the whole award screen during init and then lets timed actions play it: light and cup
 * move at once, the stars, the name and the gold line come in after short delays, and a last
 * action closes the layer. Parts are kept as tagged children, so a later step can find its node by
 * tag. The parent layer is not set by create; it is used only in the closing step and may be null
 * there, in which case no cup flies. The closing step takes effect once, whichever caller comes
 * first.
 */
#include "features/cups/GameCupLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleTop(0.5f, 1);
const lm::Vec2 kBottomLeft(0, 0);
// Design sizes of the pictures, for a sheet without them.
const lm::Size kBgSize(720, 420);
const lm::Size kCupSize(160, 160);
const lm::Size kStarSize(24, 24);
const lm::Size kNameSize(300, 60);
const lm::Size kShareSize(150, 50);

}  // namespace

GameCupLayer* GameCupLayer::create(int cupId, int gold, int level) {
    auto* l = new GameCupLayer();
    if (!l->init(cupId, gold, level)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Level 7 gives 5 stars, level 3 gives 3, and 0 or a negative level gives 0, so the star loop does
// not run.
int GameCupLayer::starsFor(int level) { return std::clamp(level, 0, kMaxStars); }

// The name is built in a 64 byte buffer, which snprintf cuts rather than overruns. Cup 7 with
// "game_cup_cup_%02d.png" gives "game_cup_cup_07.png"; if the frame cache lacks it, the fallback
// name is returned without being looked up.
std::string GameCupLayer::cupFrame(const char* pattern, int cupId, const char* fallback) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, cupId);
    return lm::FrameCache::instance().getFrame(name) ? std::string(name) : std::string(fallback);
}

bool GameCupLayer::init(int cupId, int gold, int level) {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    m_cupId = cupId;
    m_cupGold = gold;
    m_cupLevel = level;
    m_visibleSize = lm::Stage::instance().getDisplaySize();
    setContentSize(m_visibleSize);
    cupDisplay();
    Audio::getInstance()->playEffect("game_cup.ogg");
    // The timer runs on this layer, so closing early with clear also stops it.
    startAction(lm::act::sequence({lm::act::delay(kLifeSeconds), lm::act::call([this] { clear(); })}));
    return true;
}

void GameCupLayer::cupDisplay() {
    const float w = m_visibleSize.width, h = m_visibleSize.height;
    const lm::Vec2 top(w / 2, h / 2 + 184);
    if (!MyGuiUtils::add9ImageWithFrameName(this, "game_play_loading_bg.png",
                                            lm::Rect(top.x, top.y, kBgSize.width, kBgSize.height),
                                            lm::Rect(165, 0, 46, 82), kMiddleTop, 1, kTagBg))
        MyGuiUtils::addSpriteOr(this, "", top, kMiddleTop, 1, kTagBg, kBgSize);

    const lm::Vec2 cupAt(w / 2, h / 2 + 75);
    lm::Node* light = MyGuiUtils::addSpriteOr(this, "game_cup_light.png", cupAt, kMiddle, 5, kTagLight, kCupSize);
    light->startAction(lm::act::forever(lm::act::rotateBy(1.f, 90)));
    lm::Node* cup = MyGuiUtils::addSpriteOr(this, cupFrame("game_cup_cup_%02d.png", m_cupId, "game_cup_cup_b_on.png"),
                                            cupAt, kMiddle, 10, kTagCup, kCupSize);
    cup->setScale(0.3f);
    cup->startAction(lm::act::sequence({lm::act::scaleTo(0.25f, 1.1f), lm::act::scaleTo(0.15f, 1.f)}));

    // The server's level, drawn at most five and none below one, centred under the cup.
    const int stars = starsFor(m_cupLevel);
    for (int i = 0; i < stars; ++i) {
        // Stars stand 24 points apart. With w = 1280 and 3 stars the centres fall at 615.5, 639.5
        // and 663.5; the middle of the row stays at w / 2 - 0.5 for any count.
        const float x = (w - (24.f * stars + 9)) / 2 + 16 + 24.f * i;
        lm::Node* star = MyGuiUtils::addSpriteOr(this, "game_cup_star.png", lm::Vec2(x, h / 2 - 25), kMiddle, 12,
                                                 kTagStar0 + i, kStarSize);
        star->setOpacity(0);
        star->setScale(2.f);
        // Each star waits 0.2 s longer than the one before: the first starts at 0.3 s, a fifth at
        // 1.1 s.
        star->startAction(lm::act::sequence(
            {lm::act::delay(0.3f + 0.2f * i), lm::act::spawn({lm::act::fadeIn(0.1f), lm::act::scaleTo(0.15f, 1.f)})}));
    }

    char frame[64];
    std::snprintf(frame, sizeof frame, "game_cup_txt_%d.png", m_cupId);
    const lm::Vec2 nameAt(w / 2, h / 2 - 73);
    lm::Node* name = MyGuiUtils::addImageWithFrameName(this, frame, nameAt, kMiddleTop, 15, kTagName);
    if (!name) {
        char key[64];
        // The text keys count from 0 while the cup ids count from 1, so cup 1 reads
        // "game_cup_name_0".
        std::snprintf(key, sizeof key, "game_cup_name_%d", m_cupId - 1);
        name = MyGuiUtils::addLabel(this, nameAt, ResourceLoader::getInstance()->getStringByKey(key), 52,
                                    lm::Color3(220, 220, 248), kMiddleTop, kTagName, 15);
    }
    name->setOpacity(0);
    name->startAction(lm::act::sequence(
        {lm::act::delay(0.8f), lm::act::spawn({lm::act::fadeIn(0.25f), lm::act::moveTo(0.25f, {w / 2, h / 2 - 52})})}));

    addGoldLine(w, h);
    startAction(lm::act::sequence({lm::act::delay(kGoldDelay), lm::act::call([this] { goldDisplay(); })}));

    MyGuiUtils::addMenu(
        this, lm::Vec2(w / 2, h / 2 - 174), MyGuiUtils::spriteOr("lob_fb_share_b_1.png", kShareSize),
        lm::Sprite::createWithFrameName("lob_fb_share_b_2.png"), [this](lm::Object*) { shareFBMenuCallback(); },
        kTagShare, kMiddleTop, 11);
}

void GameCupLayer::addGoldLine(float w, float h) {
    lm::Node* line = lm::Node::create();
    float x = 0, height = 0;
    // Places each part at the running x and widens the line by it; a null part is skipped and
    // takes no room. With the two fallback sizes the digits start at x = 30 + 40 = 70.
    auto put = [&](lm::Node* n) {
        if (!n) return;
        n->setAnchorPoint(kBottomLeft);
        n->setPosition(x, 0);
        line->addChild(n);
        x += n->getContentSize().width;
        height = std::max(height, n->getContentSize().height);
    };
    put(MyGuiUtils::spriteOr("game_cup_txt_jia.png", lm::Size(30, 40)));
    put(MyGuiUtils::spriteOr("game_cup_txt_money.png", lm::Size(40, 40)));
    const std::string amount = StringFormat::intsert(m_cupGold, 3, ",");
    // Without the font the label measures ten points a character.
    lm::Node* digits = lm::BitmapLabel::create(StringFormat::intsert(m_cupGold, 3, ","), "fonts/game_cup_txt_nb.fnt");
    if (digits) digits->setTag(kTagGoldAmount);
    put(digits);
    line->setContentSize(lm::Size(x, height));
    line->setAnchorPoint(kMiddle);
    line->setPosition(w / 2, h / 2 - 144);
    line->setVisible(false);
    addChild(line, 20, kTagGold);
}

void GameCupLayer::goldDisplay() {
    if (lm::Node* gold = getChildByTag(kTagGold)) gold->setVisible(true);
}

void GameCupLayer::shareFBMenuCallback() { CppCallJava::getInstance()->publishInfoToFB(1, m_cupId); }

void GameCupLayer::clear() {
    if (m_cleared) return;  // the timer and the next hand may both get here
    m_cleared = true;
    // Removal may drop the last reference to this layer, so the extra one keeps it alive until the
    // final release.
    retain();
    stopAllActions();
    if (m_parentLayer && GameData::getInstance()->getEnterGameType() == 0) m_parentLayer->displayGameCupAdd(m_cupId);
    removeFromParentAndCleanup(true);
    release();
}

/*
 * Shows the banner of the winning hand type near the middle of the screen: a back that fades in
 * and, above it, a picture chosen by type that slides up while a star moves out of its left side.
 * create builds the back hidden and stores the type, and startDisplay later reads that type and
 * sets everything moving. The methods per type differ only in the table entry they hand to
 * bannerAnima.
 */
#include "table/components/CGamePlayEndWinType.h"

#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"

namespace {
// Indexed by type minus one. The file numbers do not follow the types: type 1 has px_10, type 7
// has px_01 and type 10 has px_02, so the name cannot be worked out from the type.
const char* const kBanners[10] = {
    "game_play_jiesuan_px_10.png", "game_play_jiesuan_px_09.png", "game_play_jiesuan_px_08.png",
    "game_play_jiesuan_px_07.png", "game_play_jiesuan_px_06.png", "game_play_jiesuan_px_05.png",
    "game_play_jiesuan_px_01.png", "game_play_jiesuan_px_04.png", "game_play_jiesuan_px_03.png",
    "game_play_jiesuan_px_02.png",
};
}  // namespace

CGamePlayEndWinType* CGamePlayEndWinType::create(CGamePlayEnd* parent, int type) {
    auto* t = new CGamePlayEndWinType();
    t->m_parentLogic = parent;
    // autorelease has not been called yet at this point, so a failed object is deleted directly.
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->setType(type);
    t->autorelease();
    return t;
}

bool CGamePlayEndWinType::init() {
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    // On a 960 by 640 display this is (480, 365), and the lower edge of the back lies 25 below it,
    // at 340.
    m_centre = lm::Vec2(v.width / 2, v.height / 2 + 45);
    m_back = MyGuiUtils::spriteOr("game_play_jiesuan_bg.png", lm::Size(400, 120));
    m_back->setAnchorPoint(lm::Vec2(0.5f, 0));
    m_back->setPosition(v.width / 2, v.height / 2 + 45 - 25);
    m_back->setVisible(false);
    addChild(m_back, 1);
    return true;
}

const char* CGamePlayEndWinType::bannerFrame(int type) {
    return type >= 1 && type <= 10 ? kBanners[type - 1] : nullptr;
}

// The type is read here and not at creation, so setType counts until this call. Calling again
// replaces the banner and fades the back in anew.
void CGamePlayEndWinType::startDisplay() {
    bgAnima();
    switch (m_type) {
        case 1:
            singleAnima();
            break;
        case 2:
            dounbleAnima();
            break;
        case 3:
            twoDoubleAnima();
            break;
        case 4:
            threeAnima();
            break;
        case 5:
            shunziAnima();
            break;
        case 6:
            tonghuaAnima();
            break;
        case 7:
            huluAnima();
            break;
        case 8:
            fourAnima();
            break;
        case 9:
            thshunAnima();
            break;
        case 10:
            hjthsAnima();
            break;
        default:
            break;  // the back alone
    }
}

void CGamePlayEndWinType::bgAnima() {
    m_back->setVisible(true);
    // Without this reset a back that is already opaque would show no fade.
    m_back->setOpacity(0);
    m_back->startAction(lm::act::fadeTo(0.6f, 255));
}

void CGamePlayEndWinType::bannerAnima(const char* frame) {
    removeChildByTag(kTagHolder);
    lm::Sprite* banner = MyGuiUtils::spriteOr(frame, lm::Size(300, 60));
    banner->setName(frame);
    lm::Node* holder = lm::Node::create();
    const lm::Size bs = banner->getContentSize();
    // The holder is 15 narrower than the picture, which starts at its left edge. A 300 wide banner
    // gets a 285 wide holder, and centring that puts the picture's middle 7.5 right of the screen
    // centre.
    holder->setContentSize(lm::Size(bs.width - 15, bs.height));
    banner->setAnchorPoint(lm::Vec2(0, 0));
    banner->setPosition(0, 0);
    holder->addChild(banner, 0);
    holder->setAnchorPoint(lm::Vec2(0.5f, 0));
    holder->setPosition(m_centre);
    addChild(holder, 2, kTagHolder);
    // Moves the holder, so the banner and the star on it rise together.
    holder->startAction(lm::act::moveBy(0.3f, lm::Vec2(0, 20)));
    lm::Sprite* star = MyGuiUtils::spriteOr("game_play_jiesuan_type_star.png", lm::Size(30, 30));
    star->setAnchorPoint(lm::Vec2(0, 0.5f));
    star->setPosition(0, 10);
    banner->addChild(star, 1, kTagStar);
    // Relative to the banner: the star starts at its left edge and ends 50 outside it.
    star->startAction(lm::act::easeIn(lm::act::moveTo(0.3f, lm::Vec2(-50, 10)), 0.3f));
}

// Each index is the type minus one, as in bannerFrame, so the order of kBanners matters to both.
void CGamePlayEndWinType::singleAnima() { bannerAnima(kBanners[0]); }
void CGamePlayEndWinType::dounbleAnima() { bannerAnima(kBanners[1]); }
void CGamePlayEndWinType::twoDoubleAnima() { bannerAnima(kBanners[2]); }
void CGamePlayEndWinType::threeAnima() { bannerAnima(kBanners[3]); }
void CGamePlayEndWinType::shunziAnima() { bannerAnima(kBanners[4]); }
void CGamePlayEndWinType::tonghuaAnima() { bannerAnima(kBanners[5]); }
void CGamePlayEndWinType::huluAnima() { bannerAnima(kBanners[6]); }
void CGamePlayEndWinType::fourAnima() { bannerAnima(kBanners[7]); }
void CGamePlayEndWinType::thshunAnima() { bannerAnima(kBanners[8]); }
void CGamePlayEndWinType::hjthsAnima() { bannerAnima(kBanners[9]); }

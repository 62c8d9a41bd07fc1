/*
 * Builds the corner buttons and forwards their taps to CGameTableLink, which opens the matching
 * layer. initMenuCommon picks one of three button sets from GameData and caches pointers to the
 * parts that exist only in the normal room. The later setters test those pointers or the tutorial
 * flag, so calls that do not suit the current set are ignored. The tournament rank button is
 * separate: it is made on first use, in a menu of its own, and afterwards hidden and shown again.
 */
#include "table/components/CGameDeskMenu.h"

#include <string>

#include "lm/AtlasLabel.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "net/DataStatistics.h"
#include "state/GameData.h"
#include "table/logic/CGameTableLink.h"
#include "utils/MyGuiUtils.h"

namespace {

// Read afresh on each call, but the button set follows it only when initMenuCommon runs again.
bool inTutorial() { return GameData::getInstance()->getNewHandTeach(); }

lm::Sprite* pic(const char* frame) { return MyGuiUtils::spriteOr(frame, lm::Size(56, 52)); }

}  // namespace

CGameDeskMenu* CGameDeskMenu::create() {
    auto* m = new CGameDeskMenu();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool CGameDeskMenu::init() {
    m_visible = lm::Stage::instance().getDisplaySize();
    initMenuCommon();
    return true;
}

lm::MenuItem* CGameDeskMenu::addButton(lm::Node* menu, Button tag, const char* normal, const char* pressed,
                                       const lm::Vec2& anchor, const lm::Vec2& pos, void (CGameDeskMenu::*handler)()) {
    // Without a pressed frame the item gets a null second sprite, as the tutorial's card type
    // button does. The handler is a member pointer, called on this menu node.
    lm::MenuItem* b = lm::SpriteItem::create(pic(normal), pressed ? pic(pressed) : nullptr,
                                             [this, handler](lm::Object*) { (this->*handler)(); });
    b->setAnchorPoint(anchor);
    b->setPosition(pos);
    // The tag is what getButton searches for.
    menu->addChild(b, 0, tag);
    return b;
}

void CGameDeskMenu::initMenuCommon() {
    removeAllChildren();
    // The labels and the cup button went with the children just removed, so the cached pointers
    // must be reset before a set without them is built.
    m_matchRankLabel = nullptr;
    m_lotteryLabel = nullptr;
    m_cupButton = nullptr;
    const float W = m_visible.width, H = m_visible.height;
    const lm::Vec2 topLeft(0, 1), bottomLeft(0, 0), topRight(1, 1), bottomRight(1, 0);
    lm::Menu* menu = lm::Menu::create();
    menu->setPosition(0, 0);
    addButton(menu, kBack, "menu_back.png", "menu_back_a.png", topLeft, lm::Vec2(8, H - 10),
              &CGameDeskMenu::menuBackCB);
    if (inTutorial()) {
        addButton(menu, kPokerType, "menu_px.png", nullptr, bottomLeft, lm::Vec2(28, 80),
                  &CGameDeskMenu::menuPokerTypeCB);
    } else if (GameData::getInstance()->getEnterGameType() != 0) {
        // The help picture is a plain sprite, and the tap goes to a larger item without a picture.
        // That item spans x 68 to 140 and y H - 70 to H - 2, around the picture's centre at (102,
        // H - 38). Move both together.
        lm::Sprite* help = pic("game_match_help2.png");
        help->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        help->setPosition(102, H - 38);
        addChild(help, 4);
        lm::MenuItem* area = lm::MenuItem::create([this](lm::Object*) { menuMatchHelp(); });
        area->setContentSize(lm::Size(72, 68));
        area->setAnchorPoint(topLeft);
        area->setPosition(68, H - 2);
        menu->addChild(area, 0, kMatchHelp);
        addButton(menu, kRoomChat, "menu_lt.png", "menu_lt_a.png", bottomLeft, lm::Vec2(18, 15),
                  &CGameDeskMenu::menuRoomChatCB);
        addButton(menu, kMarket, "menu_sc.png", "menu_sc_a.png", bottomRight, lm::Vec2(W - 30, 65),
                  &CGameDeskMenu::menuMarketCB);
    } else {
        addButton(menu, kRoom, "menu_hz.png", "menu_hz_a.png", topLeft, lm::Vec2(72, H - 12),
                  &CGameDeskMenu::menuRoomCB);
        m_cupButton = addButton(menu, kCup, "menu_jb.png", "menu_jb_a.png", topRight, lm::Vec2(W - 80, H - 10),
                                &CGameDeskMenu::menuCup);
        // Stays hidden until displayCupMenu or setCupNew shows it.
        m_cupButton->setVisible(false);
        addButton(menu, kExchange, "menu_cz.png", "menu_cz_a.png", topRight, lm::Vec2(W - 15, H - 10),
                  &CGameDeskMenu::menuExchangeCB);
        addButton(menu, kSlot, "menu_slot.png", "menu_slot_h.png", bottomLeft, lm::Vec2(18, 64),
                  &CGameDeskMenu::menuSlot);
        addButton(menu, kRoomChat, "menu_lt.png", "menu_lt_a.png", bottomLeft, lm::Vec2(18, 15),
                  &CGameDeskMenu::menuRoomChatCB);
        lm::MenuItem* lottery = addButton(menu, kLottery, "game_play_cj_icon_a.png", "game_play_cj_icon_b.png",
                                          bottomLeft, lm::Vec2(97, 15), &CGameDeskMenu::menuRoomLotteryCB);
        const lm::Size ls = lottery->getContentSize();
        m_lotteryLabel = lm::AtlasLabel::create("0", "fonts/game_play_cj_txt8.png", 14, 19, '0');
        m_lotteryLabel->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        // Placed from the button's measured size, to its right and a little above its middle. A 56
        // by 52 button at (97, 15) puts the label's centre at (177, 47).
        m_lotteryLabel->setPosition(97 + ls.width + 24, 15 + ls.height / 2 + 6);
        // Added to this node and not to the menu, so it needs the absolute position worked out
        // above.
        addChild(m_lotteryLabel, 15);
        addButton(menu, kMarket, "menu_sc.png", "menu_sc_a.png", bottomRight, lm::Vec2(W - 30, 65),
                  &CGameDeskMenu::menuMarketCB);
    }
    addChild(menu, 5, kTagMenu);
}

lm::MenuItem* CGameDeskMenu::getButton(Button b) const {
    lm::Node* menu = getChildByTag(kTagMenu);
    // A tag missing from the current set gives null, so callers have to check the result.
    return menu ? dynamic_cast<lm::MenuItem*>(menu->getChildByTag(b)) : nullptr;
}

void CGameDeskMenu::setMatchRank(int rank) {
    // There is no label until displayMenuMatchSort has built the rank button; a rank sent before
    // that is dropped.
    if (m_matchRankLabel) m_matchRankLabel->setString(std::to_string(rank));
}

void CGameDeskMenu::setCKNums(int n) {
    // The label exists in the normal room set alone.
    if (m_lotteryLabel) m_lotteryLabel->setString(std::to_string(n));
}

void CGameDeskMenu::displayMenuMatchSort(int rank) {
    // A rank outside 1 to 6 changes nothing: a button already on screen stays, with its old
    // number.
    if (rank < 1 || rank > 6 || inTutorial()) return;
    if (lm::Node* old = getChildByTag(kTagMatchSort)) {
        // hideMatchSort only hides this menu, so the button and its label can be reused here.
        old->setVisible(true);
        setMatchRank(rank);
        return;
    }
    lm::MenuItem* b = lm::SpriteItem::create(pic("game_match_paiming_bt.png"), pic("game_match_paiming_bt1.png"),
                                             [this](lm::Object*) { menuMatchRank(); });
    b->setAnchorPoint(lm::Vec2(1, 1));
    b->setPosition(m_visible.width - 15, m_visible.height - 10);
    // The digit strip starts at '1', unlike the others here, which start at '0'. It has no cell
    // for a zero.
    m_matchRankLabel = lm::AtlasLabel::create(std::to_string(rank), "fonts/game_match_paiming_nb.png", 10, 18, '1');
    m_matchRankLabel->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // Measured inside the button, because the label is its child and moves with it.
    m_matchRankLabel->setPosition(103, b->getContentSize().height / 2);
    b->addChild(m_matchRankLabel, 5);
    // This menu has its own tag, so getButton, which looks in the main menu, does not find the
    // rank button.
    lm::Menu* menu = lm::Menu::create({b});
    menu->setPosition(0, 0);
    addChild(menu, 5, kTagMatchSort);
}

void CGameDeskMenu::hideMatchSort() {
    if (lm::Node* n = getChildByTag(kTagMatchSort)) n->setVisible(false);
}

void CGameDeskMenu::displayCupMenu() {
    // The pointer is null outside the normal room, which makes this a no-op there.
    if (inTutorial() || !m_cupButton) return;
    m_cupButton->setVisible(true);
    setCupMenuDisplay(true);
}

// The flag controls the red dot alone; the cup button is shown for either value.
void CGameDeskMenu::setCupNew(bool on) {
    if (inTutorial() || !m_cupButton) return;
    m_cupButton->setVisible(true);
    lm::Node* red = getChildByTag(kTagCupRed);
    if (!red) {
        red = MyGuiUtils::spriteOr("common_red_point.png", lm::Size(18, 18));
        red->setAnchorPoint(lm::Vec2(1, 1));
        // The dot's top right corner sits 2 points inside that of the cup button, which is at (W -
        // 80, H - 10). Keep the two in step.
        red->setPosition(m_visible.width - 82, m_visible.height - 12);
        addChild(red, 10, kTagCupRed);
    }
    red->setVisible(on);
}

void CGameDeskMenu::setCKredPoint(bool on) {
    if (inTutorial()) return;
    lm::Node* red = getChildByTag(kTagLotteryRed);
    if (!red) {
        red = MyGuiUtils::spriteOr("common_red_point.png", lm::Size(18, 18));
        red->setAnchorPoint(lm::Vec2(0, 0));
        // Over the upper right part of the lottery button, whose lower left corner is at (97, 15).
        red->setPosition(140, 48);
        addChild(red, 10, kTagLotteryRed);
    }
    red->setVisible(on);
}

void CGameDeskMenu::menuBackCB() { CGameTableLink::callLayer(CGameTableLink::kBackConfirm); }
void CGameDeskMenu::menuPokerTypeCB() { CGameTableLink::callLayer(CGameTableLink::kPokerTypeHelp); }
void CGameDeskMenu::menuMatchHelp() { CGameTableLink::callLayer(CGameTableLink::kMatchHelp); }
void CGameDeskMenu::menuRoomChatCB() { CGameTableLink::callLayer(CGameTableLink::kTalkChat); }

void CGameDeskMenu::menuMarketCB() {
    // The tap is counted before the purchase layer is asked for.
    DataStatistics::getInstance()->addPayEnterCount(6);
    CGameTableLink::callLayer(CGameTableLink::kQuickBuyGold, 0);
}

void CGameDeskMenu::menuRoomCB() {
    // The room id is read at the tap, so the list gets the current one.
    CGameTableLink::callLayer(CGameTableLink::kRoomList, GameData::getInstance()->getCurRoomGameId());
}

void CGameDeskMenu::menuCup() { CGameTableLink::callLayer(CGameTableLink::kCupList); }
void CGameDeskMenu::menuExchangeCB() { CGameTableLink::callLayer(CGameTableLink::kBuyIn); }

void CGameDeskMenu::menuSlot() { CGameTableLink::offerSlot(); }

void CGameDeskMenu::menuRoomLotteryCB() { CGameTableLink::callLayer(CGameTableLink::kLottery); }
void CGameDeskMenu::menuMatchRank() { CGameTableLink::callLayer(CGameTableLink::kMatchRank); }

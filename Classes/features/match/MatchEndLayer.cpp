/*
 * Builds the tournament result panel and handles its buttons. Setup runs in one order: the panel
 * node is made first, then place, reward and promotion offer are copied out of the table logic,
 * then the texts and buttons are laid out from those copies. The promotion flag picks both the
 * lower text block and the action of the right button. Requests go out through the logic
 * singleton, while loading, leaving and closing go through the parent layer, which may be unset.
 */
#include "features/match/MatchEndLayer.h"

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "state/MatchRoomInfo.h"
#include "state/UserData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
// Panel size; every position below is measured from the panel's bottom-left corner.
constexpr float kW = 520;
constexpr float kH = 334;
const char kFigureFont[] = "fonts/game_play_fj_number_a.fnt";

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, lm::Size(40, 40));
}

// The x of a node's right edge whatever its anchor: at x 220, width 60 and anchor x 0 it gives
// 280, with anchor x 0.5 it gives 250. Scale is not counted.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width * (1 - n->getAnchorPoint().x); }

void send(const TableRequest& request) { DravoGameLogic::getInstance()->sendRequest(request); }

// Read anew for each request, so a request carries the key of the login reply held at that moment.
std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

}  // namespace

MatchEndLayer* MatchEndLayer::create() {
    MatchEndLayer* layer = new MatchEndLayer();
    if (!layer->init()) {
        // Gives up the one reference that new made, so a layer that failed to start is freed here.
        layer->release();
        return nullptr;
    }
    // The caller gets no reference of its own and has to add the layer to a parent to keep it.
    layer->autorelease();
    return layer;
}

bool MatchEndLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("MatchEndLayer");
    SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(this);  // a tap outside does nothing
    initBg();
    // Has to run before the two calls after it, since both read the promotion flag it sets, and
    // the first also reads the place and rewards.
    initMatchData();
    initMatchInfo();
    initMenuButton();
    return true;
}

void MatchEndLayer::initBg() {
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_panel = lm::Node::create();
    m_panel->setContentSize(lm::Size(kW, kH));
    // Centres the panel: on an 800 x 480 display its corner lands at (140, 73).
    m_panel->setPosition((visible.width - kW) / 2, (visible.height - kH) / 2);
    addChild(m_panel, 0, kTagPanel);
    // The background is one half picture used twice. The left half ends at x 262 and the mirrored
    // one starts at 259, so they overlap by 3 and leave no gap in the middle.
    picture(m_panel, "game_charge_bg.png", lm::Vec2(kW / 2 + 2, 0), lm::Vec2(1, 0), 1);
    picture(m_panel, "game_charge_bg.png", lm::Vec2(kW / 2 - 1, 0), kBottomLeft, 1)->setFlippedX(true);
    MyGuiUtils::add9ImageWithFrameName(m_panel, "com_dialog_bottom_1.png", lm::Rect(2, 2, kW - 4, 29),
                                       lm::Rect(16, 0, 10, 29), kBottomLeft, 5, -1);
    picture(m_panel, "game_bs_end_jb_1.png", lm::Vec2(36, 120), kBottomLeft, 8);
}

void MatchEndLayer::initMatchData() {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const MSG_MatchSort& sort = logic->getMatchSortData();
    // The chair kept for the visit: a knocked-out user is no longer seated.
    int chair = logic->getMatchChair();
    // Two fallbacks keep the index within 0 to 8 before it reaches the rank and reward arrays:
    // first the current seat, then chair 0.
    if (chair < 0 || chair >= 9) chair = logic->getMyChairID();
    if (chair < 0 || chair >= 9) chair = 0;
    // Copied into the layer, so the texts, the share code and the getters keep these values even
    // if the logic's sort data changes while the panel is up.
    m_matchSort = sort.rank[chair];
    m_curReward = sort.reward[chair];
    m_jjMatch = sort.promotionOffered != 0;
    m_jjReward = sort.promotionReward;
    m_jjMatchName = sort.promotionName;
}

// Lays the top row out from left to right: place picture, suffix, caption, gold icon, reward
// figure. Each piece starts from the measured right edge of the one before it, so changing one
// width moves everything after it.
void MatchEndLayer::initMatchInfo() {
    // A place without its picture leaves its room empty; the rest follows from there.
    lm::Sprite* place = lm::Sprite::createWithFrameName("game_bs_end_mc_" + std::to_string(m_matchSort) + ".png");
    // The left edge of the place picture, used as its right edge when there is none. The suffix
    // then starts at 215; after a picture 50 wide it starts at 265.
    float placeRight = 220;
    if (place) {
        place->setAnchorPoint(kBottomLeft);
        place->setPosition(220, 200);
        m_panel->addChild(place, 8, kTagPlace);
        placeRight = right(place);
    }
    // Places 1 and 2 share one suffix picture, and 3 and up take the other.
    lm::Sprite* suffix = picture(m_panel, m_matchSort > 2 ? "game_bs_end_mc_0b.png" : "game_bs_end_mc_0a.png",
                                 lm::Vec2(placeRight - 5, 207), kBottomLeft, 8, kTagSuffix);
    const lm::Color3 captionColor = m_jjMatch ? lm::Color3(255, 255, 255) : lm::Color3(230, 230, 230);
    lm::Label* caption = MyGuiUtils::addLabel(m_panel, lm::Vec2(right(suffix) + 15, suffix->getPositionY() + 4),
                                              text("match_room_bonus"), 23, captionColor, kBottomLeft, -1, 8);
    const lm::Size cs = caption->getContentSize();
    lm::Sprite* icon =
        picture(m_panel, "lob_gold_icon.png",
                lm::Vec2(caption->getPositionX() + cs.width, caption->getPositionY() + cs.height / 2), kMiddleLeft, 8);
    const float rewardY = m_jjMatch ? caption->getPositionY() : icon->getPositionY();
    MyGuiUtils::addLabelBMFont(m_panel, StringFormat::intsert(m_curReward, 3, ","), kFigureFont,
                               lm::Vec2(right(icon) + 3, rewardY), kMiddleLeft, 8, kTagReward);
    if (m_jjMatch) {
        // The tip's width depends on the tournament name, so the label is made first and the
        // picture after it is placed from its measured width.
        lm::Label* tip = MyGuiUtils::addLabel(m_panel, lm::Vec2(238, 145), text("match_room_bonus_tip") + m_jjMatchName,
                                              23, lm::Color3(255, 255, 255), kMiddleLeft, kTagTip, 8);
        picture(m_panel, "game_bs_end_free.png", lm::Vec2(238 + tip->getContentSize().width, 145), kMiddleLeft, 8);
        // Anchored at its right end, so a longer name grows to the left and the icon at 330 and
        // figure at 358 can keep fixed positions.
        MyGuiUtils::addLabel(m_panel, lm::Vec2(325, 110), m_jjMatchName + text("match_room_bonus_num_1"), 23,
                             lm::Color3(255, 255, 255), lm::Vec2(1, 0.5f), -1, 8);
        picture(m_panel, "lob_gold_icon.png", lm::Vec2(330, 110), kMiddleLeft, 8);
        MyGuiUtils::addLabelBMFont(m_panel, StringFormat::intsert(m_jjReward, 3, ","), kFigureFont, lm::Vec2(358, 110),
                                   kMiddleLeft, 8, kTagJJReward);
    } else {
        // Places 1 and 2 have their own text; every other value falls to the third.
        const char* key = m_matchSort == 1   ? "match_room_num_1_tip"
                          : m_matchSort == 2 ? "match_room_num_2_tip"
                                             : "match_room_num_3_tip";
        // A fixed 300 x 90 box filled from its top left, so the start of the text stays put
        // whatever its length.
        MyGuiUtils::addDimensionsLabel(m_panel, lm::Vec2(200, 94), lm::Size(300, 90), text(key), 22,
                                       lm::Color3(115, 255, 121), kBottomLeft, lm::TextHAlign::Left,
                                       lm::TextVAlign::Top, kTagTip);
    }
}

lm::MenuItem* MatchEndLayer::addMenuItemSprite(const std::string& normal, const std::string& selected,
                                               const std::string& label, const lm::Vec2& anchor, const lm::Vec2& pos,
                                               std::function<void()> callback) {
    // The item holds its own copy of the callback and drops the sender argument, so handlers can
    // be plain methods without parameters.
    lm::SpriteItem* item =
        lm::SpriteItem::create(MyGuiUtils::spriteOr(normal, lm::Size(120, 50)),
                               lm::Sprite::createWithFrameName(selected), [callback](lm::Object*) { callback(); });
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    // An empty label means a button without a caption, as for close and share. Otherwise the
    // caption is centred from the item's own size, as a child that moves with it.
    if (!label.empty()) {
        const lm::Size size = item->getContentSize();
        picture(item, label, lm::Vec2(size.width / 2, size.height / 2), kMiddle, 1, kTagLabel);
    }
    return item;
}

// The two lower buttons mirror each other around the panel's middle, at x 156 and 364 (520 - 156),
// each over its own base picture at the same x.
void MatchEndLayer::initMenuButton() {
    picture(m_panel, "com_dialog_bottom_2.png", lm::Vec2(156, 31), lm::Vec2(0.5f, 1), 6);
    picture(m_panel, "com_dialog_bottom_2.png", lm::Vec2(kW - 156, 31), lm::Vec2(0.5f, 1), 6);
    lm::MenuItem* closeItem = addMenuItemSprite("dialog_close_1.png", "dialog_close_2.png", "", lm::Vec2(1, 1),
                                                lm::Vec2(kW - 8, kH - 6), [this] { close(); });
    lm::MenuItem* leave = addMenuItemSprite("com_btn3_1.png", "com_btn3_2.png", "game_menu_txt_tuichu.png",
                                            lm::Vec2(0.5f, 0), lm::Vec2(156, 11), [this] { menuBackToLobby(); });
    // Only one of the two variants is made, and both get the same tag, so a lookup by kItemRight
    // works in either case.
    lm::MenuItem* rightItem =
        m_jjMatch ? addMenuItemSprite("com_btn2_1.png", "com_btn2_2.png", "game_bs_end_txt_1.png", lm::Vec2(0.5f, 0),
                                      lm::Vec2(kW - 156, 11), [this] { menuJJMatch(); })
                  : addMenuItemSprite("com_btn2_1.png", "com_btn2_2.png", "game_bs_end_txt_2.png", lm::Vec2(0.5f, 0),
                                      lm::Vec2(kW - 156, 11), [this] { menuMatchAgain(); });
    // Anchored at its top edge with y -2, so this button hangs just below the panel.
    lm::MenuItem* share = addMenuItemSprite("lob_fb_share_b_1.png", "lob_fb_share_b_2.png", "", lm::Vec2(0.5f, 1),
                                            lm::Vec2(kW / 2, -2), [this] { shareFBMenuCallback(); });
    closeItem->setTag(kItemClose);
    leave->setTag(kItemLeave);
    rightItem->setTag(kItemRight);
    share->setTag(kItemShare);
    lm::Menu* menu = lm::Menu::create({closeItem, leave, rightItem, share});
    // With the menu at the origin, the items' positions are panel coordinates.
    menu->setPosition(0, 0);
    m_panel->addChild(menu, 8, kTagMenu);
}

// Tells the table to clear its entry for this tag, then removes the layer. The removal stays last
// because it may free this object, after which no member may be touched.
void MatchEndLayer::close() {
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kTableTag);
    removeFromParentAndCleanup(true);
}

void MatchEndLayer::menuBackToLobby() {
    // Only the table is told to exit; the panel does not remove itself here.
    if (m_parentLayer) m_parentLayer->exitGame();
}

void MatchEndLayer::menuMatchAgain() {
    const MatchRoomInfo* match =
        GameData::getInstance()->getMatchRoomInfoByGameId(GameData::getInstance()->getEnterGameID());
    // With no room known for the entered game there is nothing to join: no request goes out and
    // the panel stays.
    if (!match) return;
    // Entry and service in 64 bits: their sum may pass the 32-bit range.
    if (UserData::getInstance()->getGold() < match->getEnterGold()) {
        // Gold equal to the entry is enough: with an entry of 5000, 5000 goes on and 4999 ends
        // here with the panel still open, so the user can choose another way.
        ComToastText::getInstance()->display(text("game_match_gold_lack_dis"), 20);
        return;
    }
    send(DravoGameMsg::sendChangeDeskMsg(sessionKey()));
    // The loading display is asked for before close, while the parent pointer can still be read.
    if (m_parentLayer) m_parentLayer->displayLoading();
    close();
}

// Unlike menuMatchAgain, this checks no gold, shows no loading and leaves the panel open.
void MatchEndLayer::menuJJMatch() { send(DravoGameMsg::sendMatchJJ(sessionKey())); }

int MatchEndLayer::shareCode(int place) { return place == 1 ? 28 : place == 2 ? 29 : 30; }

// The code follows the place copied at setup, so a fourth place shares with 30.
void MatchEndLayer::shareFBMenuCallback() { CppCallJava::getInstance()->publishInfoToFB(2, shareCode(m_matchSort)); }

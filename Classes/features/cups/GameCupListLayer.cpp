/*
 * Shows the cup statistics as a table over a dimmed screen: a summary row first, then a row for
 * each cup in the reply that the game logic holds. The layer keeps no copy of that reply; row
 * count, rows and sharing each ask for it again and cope with its absence, so a new reply shows
 * once the table is reloaded. The panel's buttons and the claim button in the summary row end in
 * one callback that tells them apart by tag. Closing calls the parent first and then removes the
 * layer.
 */
#include "features/cups/GameCupListLayer.h"

#include <climits>
#include <string>
#include <vector>

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/UserHead.h"
#include "net/MsgControl.h"
#include "protocol/CupItemInfo.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/TitleInfo.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kYellow(228, 222, 150);
const lm::Color3 kGrey(176, 193, 198);
// The panel's design size, for a sheet without "dialog_bg.png".
const lm::Size kPanelSize(800, 440);

// Used to chain items in a row; it adds the full width to the x position, which is the right edge
// only for a node anchored on its left side and not scaled.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width; }

// The logic's, read at each use: a new reply replaces it.
const GetCupInfoRsp* cupInfo() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getCupInfoRsp() : nullptr;
}

}  // namespace

GameCupListLayer* GameCupListLayer::create() {
    auto* l = new GameCupListLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Row 0 is the summary and has no share tag, so it gives -1, as does a row so large that the sum
// would overflow an int. Row 3 gives kTagShare0 + 3, which menuCallBack turns back into 3.
int GameCupListLayer::shareTag(int row) { return row >= 1 && row <= INT_MAX - kTagShare0 ? kTagShare0 + row : -1; }

bool GameCupListLayer::init() {
    if (!lm::Layer::init()) return false;
    setName(typeName());
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Vec2(0, 0);
    SceneOverlay::swallowTouches(this);
    initBg();
    // Without a reply the panel stays empty; a later initTableView call can still build the table.
    if (cupInfo()) initTableView();
    return true;
}

void GameCupListLayer::initBg() {
    const lm::Vec2 centre(m_visibleOrigin.x + m_visibleSize.width / 2, m_visibleOrigin.y + m_visibleSize.height / 2);
    lm::Node* panel = MyGuiUtils::addHalfImageBg(this, "dialog_bg.png", centre, kCentre, 0, kTagPanel);
    if (!panel) panel = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagPanel, kPanelSize);
    const lm::Size s = panel->getContentSize();
    const lm::Vec2 p = panel->getPosition();
    auto callback = [this](lm::Object* sender) { menuCallBack(sender); };
    MyGuiUtils::addCloseCross(this, p, s, callback, kTagClose, 20);
    MyGuiUtils::addSpriteOr(panel, "rank_title.png", lm::Vec2(384, 400), kCentre, 10, kTagTitle, lm::Size(200, 40));
    MyGuiUtils::addMenu(this, lm::Vec2(p.x - s.width / 2 + 35, p.y + s.height / 2 - 35),
                        MyGuiUtils::spriteOr("game_match_help2.png", lm::Size(50, 50)),
                        lm::Sprite::createWithFrameName("game_match_help2.png"), callback, kTagHelp, lm::Vec2(0, 1),
                        20);
}

lm::TableView* GameCupListLayer::getTable() const {
    lm::Node* panel = getChildByTag(kTagPanel);
    return panel ? dynamic_cast<lm::TableView*>(panel->getChildByTag(kTagTable)) : nullptr;
}

void GameCupListLayer::initTableView() {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (!panel) return;
    // The edge strips and the table are built once; a further call only reloads the rows.
    if (!getTable()) {
        lm::Node* upper = MyGuiUtils::addSpriteOr(panel, "tableview_by.png", lm::Vec2(34, 346), kBottomLeft, 1, -1,
                                                  lm::Size(730, 10));
        lm::Sprite* lower =
            MyGuiUtils::addSpriteOr(panel, "tableview_by.png", lm::Vec2(34, 26), kBottomLeft, 1, -1, lm::Size(730, 10));
        lower->setFlippedY(true);
        // The table reaches up by the height of the edge strip: with the fallback size, 318 + 10 =
        // 328 points.
        lm::TableView* table = lm::TableView::create(this, lm::Size(kTableWidth, 318 + upper->getContentSize().height));
        table->setDelegate(this);
        table->setDirection(lm::ScrollView::Direction::Vertical);
        table->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
        table->setAnchorPoint(kBottomLeft);
        table->setPosition(34, 27);
        panel->addChild(table, 5, kTagTable);
    }
    getTable()->reloadData();
}

int GameCupListLayer::numberOfCellsInTableView(lm::TableView*) {
    // One more than the cups, for the summary: 12 cups make 13 rows.
    return cupInfo() ? static_cast<int>(cupInfo()->getCupInfoItems().size()) + 1 : 0;
}

lm::TableCell* GameCupListLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A reused cell still holds the row it showed before, which would stay beside the new one.
    cell->removeAllChildren();
    cell->setContentSize(lm::Size(kRowWidth, kRowHeight));
    if (lm::Node* row = setCupTableCell(idx)) {
        row->setAnchorPoint(kBottomLeft);
        row->setPosition(0, 0);
        cell->addChild(row, 0, 1);
    }
    cell->setTag(idx);
    return cell;
}

lm::Node* GameCupListLayer::setCupTableCell(int row) {
    if (!cupInfo()) return nullptr;
    if (row == 0) return summaryRow();
    const std::vector<CupItemInfo*> cups = cupInfo()->getCupInfoItems();
    // Table row 1 is cups[0]. The test below also refuses a row under 1, whose cast could wrap to
    // a huge index, and a null entry.
    const size_t cup = static_cast<size_t>(row - 1);
    if (row < 1 || cup >= cups.size() || !cups[cup]) return nullptr;
    // The callback keeps the row number, not the item, so no pointer into a replaced reply is used
    // at tap time; shareCup looks the cup up again.
    return CupRow::create(
        *cups[cup], shareTag(row), [this, row] { shareCup(row); }, CupRow::kTableList);
}

void GameCupListLayer::shareCup(int row) {
    if (!cupInfo() || row < 1) return;
    const std::vector<CupItemInfo*> cups = cupInfo()->getCupInfoItems();
    const size_t cup = static_cast<size_t>(row - 1);
    if (cup < cups.size() && cups[cup]) CppCallJava::getInstance()->publishInfoToFB(1, cups[cup]->getID());
}

void GameCupListLayer::disUserHeadRsp(lm::Node* cell, const lm::Vec2& pos, const lm::Vec2& anchor) {
    UserHead::add(cell, pos, anchor, kTagHead);
}

// Needs a reply: setCupTableCell checks for one before calling, and info is used here without a
// test. Items are laid from left to right, each placed from the position and width of the one
// before.
lm::Node* GameCupListLayer::summaryRow() {
    const float h = kRowHeight;
    lm::Sprite* row = MyGuiUtils::spriteOr("tableview_item_bg_1.png", lm::Size(kRowWidth, kRowHeight));
    row->setAnchorPoint(kBottomLeft);
    disUserHeadRsp(row, lm::Vec2(40, h / 2), kCentre);
    lm::Node* head = row->getChildByTag(kTagHead);
    const float x = right(head) + 10;
    const GetCupInfoRsp* info = cupInfo();
    // A reply may lack a title; the row then shows an empty name in grey.
    const TitleInfo* title = info->getTitleInfo();
    lm::Label* caption =
        MyGuiUtils::addLabel(row, lm::Vec2(x, 58), ResourceLoader::getInstance()->getStringByKey("profile_user_title"),
                             20, kGrey, kMiddleLeft, -1, 1);
    MyGuiUtils::addLabel(row, lm::Vec2(right(caption), 58), title ? title->getTitleName() : std::string(), 20,
                         title ? title->getTitleColor() : kGrey, kMiddleLeft, kTagUserTitle, 1);
    lm::Node* cupIcon =
        MyGuiUtils::addSpriteOr(row, "rank_cup_icon.png", lm::Vec2(x, 20), kMiddleLeft, 1, -1, lm::Size(24, 24));
    lm::Label* cups = MyGuiUtils::addLabel(row, lm::Vec2(right(cupIcon) + 10, 20), std::to_string(info->getCupNum()),
                                           20, kYellow, kMiddleLeft, kTagCupCount, 1);
    lm::Node* skillIcon = MyGuiUtils::addSpriteOr(row, "rank_skill_icon.png", lm::Vec2(right(cups) + 40, 20),
                                                  kMiddleLeft, 1, -1, lm::Size(24, 24));
    MyGuiUtils::addLabel(row, lm::Vec2(right(skillIcon) + 10, 20), std::to_string(info->getSkill()), 20, kYellow,
                         kMiddleLeft, kTagSkill, 1);
    CupRow::addAwards(
        row, kRowWidth, *info, kTagClaim, [this](lm::Object* sender) { menuCallBack(sender); }, true);
    return row;
}

void GameCupListLayer::menuCallBack(lm::Object* sender) {
    auto* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kTagClaim) {
        // The menu's new flag goes off before the award is requested; with no parent layer the tap
        // does nothing.
        if (m_parentLayer) {
            if (CGameDeskMenu* menu = m_parentLayer->getGameDeskMenu()) menu->setCupNew(false);
            m_parentLayer->receiveCupAward();
        }
    } else if (tag == kTagClose) {
        dismiss();
    } else if (tag == kTagHelp) {
        SkillHelpLayer::openOn(this, kTagSkillHelp);
    } else if (tag > kTagShare0) {
        shareCup(tag - kTagShare0);
    }
}

void GameCupListLayer::dismiss() {
    if (MsgControl* control = MsgControl::peekInstance()) control->getEventNotifyCom();
    // The parent is called before the removal, since removal can destroy this layer and its
    // members with it.
    if (m_parentLayer) m_parentLayer->cleanGameLayer(kTag);
    removeFromParentAndCleanup(true);
}

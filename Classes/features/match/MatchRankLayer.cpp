/*
 * Copies the stored match ranking record into a fixed array of rows and shows it as a scrolling
 * list with a kill gold footer. Creation builds the panel, copies the record, then lays out
 * background, footer and table from that copy, so the copy has to come before the layout.
 * Afterwards the table pulls its cells through the callbacks, which read the copied rows and hand
 * the drawing to MatchRoomRank, so both ranking lists share one row layout.
 */
#include "features/match/MatchRankLayer.h"

#include <cstring>

#include "core/DravoConfig.h"
#include "features/match/MatchRoomRank.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kBottomLeft(0, 0);
constexpr float kW = 610;
constexpr float kH = 432;
constexpr float kFooterY = 30;

lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, lm::Size(40, 40));
}

}  // namespace

// Returns null when the panel can't be built; the half-made object is released here, so the caller
// has nothing to free.
MatchRankLayer* MatchRankLayer::create(DravoGameLayer* layer) {
    MatchRankLayer* r = new MatchRankLayer(layer);
    if (!r->initRank()) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

bool MatchRankLayer::initRank() {
    if (!initPanel("MatchRankLayer", lm::Size(kW, kH), "com_dialog_bg.png", lm::Rect(16, 16, 48, 48), 2)) return false;
    DravoGameLayer* layer = m_gameLayer;
    // The action holds the game layer pointer, not this panel, and removes the panel by its tag;
    // without a game layer it does nothing.
    setCloseAction([layer] {
        if (layer) layer->cleanGameLayer(kTableTag);
    });
    picture(getPanel(), "game_match_biaoti.png", lm::Vec2(kW / 2, 354), kMiddleBottom, 2);
    initRankData();
    initListBg();
    initList();
    return true;
}

// Scans the chairs once per rank, which sorts without a separate step. With ranks 2, 1, 1 in
// chairs 0, 1, 2 the rows become chairs 1, 2, 0. A rank outside 1..n matches no pass, so its chair
// gets no row.
void MatchRankLayer::initRankData() {
    m_rows = 0;
    m_rowData.fill(MatchTableRow{});
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const MSG_MatchSort& sort = logic->getMatchSortData();
    // Without a game layer no seat can be looked up: the list stays empty, but the kill gold is
    // still copied.
    CGamePlayerManage* seats = m_gameLayer ? m_gameLayer->getGamePlayerManage() : nullptr;
    int n = logic->getMaxPlayerNum();
    // The cap keeps m_rows inside m_rowData, and the same n bounds the chair index.
    if (n > kMaxRows) n = kMaxRows;
    for (int r = 1; r <= n && m_rows < n; ++r) {
        for (int c = 0; c < n && m_rows < n; ++c) {
            if (sort.rank[c] != r) continue;
            CGamePlayer* player = seats ? seats->getPlayerByChairId(c) : nullptr;
            if (!player || !logic->getSeatViews().isChairSeated(c))
                continue;  // a ranked chair nobody sits on has nothing to show
            MatchTableRow& row = m_rowData[static_cast<size_t>(m_rows++)];
            // The limit of 31 leaves the last byte of the field free. memcpy adds no terminator,
            // so the zero fill at the top of this method supplies it.
            const std::string name = StringFormat::cutUtf8(player->getPlayerName(), sizeof(row.name) - 1);
            std::memcpy(row.name, name.data(), name.size());
            row.gender = player->getGender();
            row.userId = player->getUserId();
            // This is the record's rank, not the row position, so tied players show the same
            // number.
            row.rank = r;
            row.firstFigure = sort.value[c];
            row.goldFigure = sort.reward[c];
            row.faceId = player->getSysFaceID();
        }
    }
    m_killGold = sort.killGold;
}

void MatchRankLayer::initListBg() {
    lm::Node* panel = getPanel();
    MyGuiUtils::add9ImageWithFrameName(panel, "rank_content_bg.png", lm::Rect(kW / 2, 55, 586, 290),
                                       lm::Rect(40, 2, 32, 11), kMiddleBottom, 2, -1);
    picture(panel, "rank_content_line.png", lm::Vec2(kW / 2, 300), kMiddleBottom, 3);
    picture(panel, "rank_content_title_0.png", lm::Vec2(35, 300), kBottomLeft, 3);
    picture(panel, "game_match_wz_3.png", lm::Vec2(328, 308), kBottomLeft, 3);
    picture(panel, "game_match_wz_4.png", lm::Vec2(470, 308), kBottomLeft, 3);
    // The footer: each item after the previous one's right edge.
    float x = 30;
    // Moves an item to the running x plus its gap, then advances x past its width. From x 30, an
    // item 40 wide with gap 0 ends at 70, and the next with gap 5 starts at 75. The x given when
    // the item is created is overwritten here.
    auto next = [&](lm::Node* item, float gap) {
        if (!item) return;
        item->setPositionX(x + gap);
        x = item->getPositionX() + item->getContentSize().width;
    };
    next(picture(panel, "game_match_kill.png", lm::Vec2(x, kFooterY), kMiddleLeft, 3), 0);
    next(picture(panel, "game_match_wz_1.png", lm::Vec2(x, kFooterY), kMiddleLeft, 3), 0);
    next(picture(panel, "lob_gold_icon.png", lm::Vec2(x, kFooterY), kMiddleLeft, 3), 5);
    next(MyGuiUtils::addLabelBMFont(panel, StringFormat::intsert(m_killGold, 3, ","), "fonts/game_play_fj_number_a.fnt",
                                    lm::Vec2(x, kFooterY), kMiddleLeft, 3, kTagKillGold),
         0);
    next(picture(panel, "rank_content_title_1.png", lm::Vec2(x, kFooterY), kMiddleLeft, 3), 5);
}

void MatchRankLayer::initList() { addList(this, this, lm::Size(564, 243), lm::Vec2(23, 58), kTagList); }

lm::TableView* MatchRankLayer::getTable() const { return getList(kTagList); }

lm::Size MatchRankLayer::cellSizeForTable(lm::TableView*) {
    return lm::Size(MatchRoomRank::kCellWidth, MatchRoomRank::kCellHeight);
}

lm::TableCell* MatchRankLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    return fillCell(table, idx, lm::Size(MatchRoomRank::kCellWidth, MatchRoomRank::kCellHeight),
                    idx >= 0 && idx < m_rows ? rankTableCell(idx) : nullptr);
}

// The index is not checked here; tableCellAtIndex calls this just for indices below m_rows.
lm::Node* MatchRankLayer::rankTableCell(int i) {
    const MatchTableRow& row = m_rowData[static_cast<size_t>(i)];
    const int myId = DravoGameLogic::getInstance()->getMyGameInfo().userId;
    // The cached picture only: the table never asks the server for one.
    lm::Node* head =
        HeadPicture::create(row.faceId, row.gender, DravoConfig::getLocalUserImagePath(row.userId), 60, true);
    return MatchRoomRank::rowNode(row.userId == myId, head, row.rank, row.name,
                                  StringFormat::intsert(row.firstFigure, 3, ","),
                                  StringFormat::intsert(row.goldFigure, 3, ","));
}

#pragma once

#include <array>
#include <cstdint>

#include "features/match/MatchPopup.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class DravoGameLayer;
namespace lm {
class TableView;
class TableCell;
}  // namespace lm

// One ranked player of the table.
struct MatchTableRow {
    char name[32];  // zero-terminated
    bool gender;
    int32_t userId;
    int32_t rank;
    int32_t firstFigure;
    int32_t goldFigure;
    int32_t faceId;
};

// The tournament table's ranking list (tag 130): the stored ranking record's seated players in
// rank order (equal ranks by chair), the own row lit, and the kill gold in the footer. It shows
// the record as it was when it opened.
class MatchRankLayer : public MatchPopup, public lm::TableSource, public lm::TableWatcher {
public:
    static constexpr int kTableTag = 130;
    static constexpr int kTagList = 5;
    static constexpr int kTagKillGold = 6;
    static constexpr int kMaxRows = 9;

    static MatchRankLayer* create(DravoGameLayer* layer);
    const char* typeName() const override { return "MatchRankLayer"; }

    DravoGameLayer* getGameLayer() const { return m_gameLayer; }
    int getCurRankPlayer() const { return m_rows; }
    int getKillGold() const { return m_killGold; }
    const MatchTableRow& getRow(int i) const { return m_rowData[static_cast<size_t>(i)]; }
    lm::TableView* getTable() const;

    lm::Size cellSizeForTable(lm::TableView*) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView*) override { return m_rows; }
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}

private:
    explicit MatchRankLayer(DravoGameLayer* layer) : MatchPopup(kTableTag), m_gameLayer(layer) {}
    bool initRank();
    void initRankData();
    void initListBg();
    void initList();
    lm::Node* rankTableCell(int i);

    DravoGameLayer* m_gameLayer;
    std::array<MatchTableRow, kMaxRows> m_rowData{};
    int m_rows = 0;
    int32_t m_killGold = 0;
};

#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"
#include "lobby/dialogs/CupRow.h"
#include "lobby/dialogs/SkillHelpLayer.h"

class DravoGameLayer;
namespace lm {
class Object;
class ScrollView;
class TableCell;
class TableView;
}  // namespace lm

// The table's cup list (tag 200): a summary row (the user, the cups and skill points, the
// pending awards and their claim) and a row per cup with its share button. It shows the cup
// list the table logic holds (read at each use, never kept) and rebuilds on each new one
// (`initTableView`).
class GameCupListLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    static constexpr int kTag = 200;
    static constexpr int kZOrder = 200;
    static constexpr float kRowWidth = CupRow::kTableList.width;
    static constexpr float kRowHeight = 82;
    static constexpr float kTableWidth = 730;
    enum {
        kTagPanel = 100,
        kTagTitle = 101,
        kTagClose = 102,
        kTagHelp = 110,
        kTagTable = 200,
        kTagHead = 201,
        kTagClaim = 202,
        kTagShare0 = 210,  // 210 + row
        kTagSkillHelp = SkillHelpLayer::kTagAtTable,
        kTagUserTitle = 203,
        kTagCupCount = 204,
        kTagSkill = 205,
    };

    static GameCupListLayer* create();
    bool init() override;
    const char* typeName() const override { return "GameCupListLayer"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* p) { m_parentLayer = p; }

    lm::Size cellSizeForTable(lm::TableView*) override { return lm::Size(kRowWidth, kRowHeight); }
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void scrollViewDidScroll(lm::ScrollView*) override {}
    void scrollViewDidZoom(lm::ScrollView*) override {}

    void initBg();
    // Builds the table view once and reloads it with the logic's cup list.
    void initTableView();
    lm::Node* setCupTableCell(int row);
    void disUserHeadRsp(lm::Node* cell, const lm::Vec2& pos, const lm::Vec2& anchor);
    void menuCallBack(lm::Object* sender);
    void dismiss();
    lm::TableView* getTable() const;
    // A cup row's share tag (210 + row), or -1 where it would overflow.
    static int shareTag(int row);

private:
    GameCupListLayer() = default;
    lm::Node* summaryRow();
    // Shares the cup of that row (row 1: the first cup), when it is listed.
    void shareCup(int row);

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
};

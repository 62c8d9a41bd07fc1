#pragma once

#include <memory>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

namespace lm {
class Object;
class Touch;
class TableView;
class TableCell;
}  // namespace lm
class GetCupInfoRsp;
class GetTopListRsp;

// The rankings dialog (tag 1020): page 0 the user's cups, 1 the rich list (top list 1), 2 the
// skill list (top list 3). Each list is asked for only while it is empty; a listed player's
// head opens the card, a cup row shares its cup.
class RankLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    enum {
        kTagBody = 100,
        kTagTitle = 101,
        kTagClose = 102,
        kTagTab0 = 103,
        kTagTab1 = 104,
        kTagTab2 = 106,
        kTagTabBar = 107,
        kTagRedPoint = 110,
        kTagHelp = 111,
        kTagTable = 200,
        kTagHead = 201,
        kTagCollect = 202,
        kTagShare0 = 250,
        kTagHead0 = 300,
        kTagSkillHelp = 1018,  // SkillHelpLayer::kTagOnRankings
    };
    static constexpr int kLastShareTag = 299;
    static constexpr float kCellWidth = 730;
    static constexpr float kCellHeight = 82;

    static RankLayer* create();
    bool init() override;
    ~RankLayer() override;
    const char* typeName() const override { return "RankLayer"; }

    void initTopMenu(int page);
    int getPage() const { return m_page; }
    virtual int getTopIndex() const { return m_topIndex; }
    virtual void setTopIndex(int index) { m_topIndex = index; }
    void menuCallBack(lm::Object* sender);
    void rankRspNotify(lm::Object* message);
    void updateRedPoint();
    void dismiss();
    // The card of a listed player; the share of cup index.
    void openCard(int userId);
    void shareCup(size_t cup);
    lm::TableView* getTable() const;

    lm::Size cellSizeForTable(lm::TableView*) override { return lm::Size(kCellWidth, kCellHeight); }
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}

    // A head button's tag: user id + 300 where it fits, else -1 (the callback carries the id).
    static int headTag(int userId);
    // A cup row's share tag: row + 250 up to 299, else -1.
    static int shareTag(int row);

private:
    // One picture request of a listed player.
    struct PicRequest {
        int requested;
        int userId;
    };
    RankLayer() = default;
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void initRankingView();
    void initTableView();
    void setSpriteState();
    void saveDownUserPic();
    void deleteDownUserPic();
    void downUserHeadRsp(lm::Object*) {}
    lm::Node* setCupTableCell(int index);
    lm::Node* setRichTableCell(int index);
    lm::Node* setSkillTableCell(int index);
    lm::Node* listRow(int index, const GetTopListRsp& list, int listIndex, bool skill);
    lm::Node* headerRow(const GetTopListRsp& list, bool skill);
    void disUserHeadRsp(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor);
    lm::Node* disRankUserHead(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, int badge, int userId,
                              int column, int gender, int faceId);

    std::vector<PicRequest> m_picRequests[3];
    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    int m_page = 0;
    std::unique_ptr<GetCupInfoRsp> m_cupInfo;
    std::unique_ptr<GetTopListRsp> m_topLists[3];
    int m_topIndex = 0;
    int m_touchedTag = 0;
};

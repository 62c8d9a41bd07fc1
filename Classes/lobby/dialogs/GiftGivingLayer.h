#pragma once

#include <memory>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

namespace lm {
class Object;
class TableView;
class TableCell;
class TouchListener;
}  // namespace lm
class GetGiftGivingListRsp;

// Friends' daily gold gifts (child tag 109 of the friend list, not on the hub's stack): one
// row per friend with the exchange the server offers (send, accept, or accept and send
// back). A press sends the friend's id; the server answers with the user's new gold.
class GiftGivingLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    enum {
        kTagBody = 0,
        kTagTitle = 1,
        kTagClose = 100,
        kTagTable = 200,
        kTagRow = 400,
        kTagHead0 = 600,
        kTagName0 = 700,
        kTagGoldIcon0 = 1000,
        kTagGold0 = 1100,
        kTagButton0 = 1200,
        kTagEmpty = 1210,
    };
    static constexpr float kCellWidth = 703;
    static constexpr float kCellHeight = 82;

    static GiftGivingLayer* create();
    bool init() override;
    ~GiftGivingLayer() override;
    const char* typeName() const override { return "GiftGivingLayer"; }

    void itemMenuCallback(lm::Object* sender);
    void dismiss();
    void giftGivingRspNotify(lm::Object* message);
    void downUserImgRsp(lm::Object* message);
    lm::TableView* getTable() const;
    size_t entryCount() const;
    // The last list the server sent (empty before it).
    const GetGiftGivingListRsp& getGiftList() const { return *m_giftList; }

    lm::Size cellSizeForTable(lm::TableView*) override { return lm::Size(kCellWidth, kCellHeight); }
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}

private:
    GiftGivingLayer();
    void initGiftGivingLayer();
    void initTableView();
    void downLoadFriend();
    lm::Node* friendTableCell(int index);
    void downUserHeadRsp(lm::Node* row, int index);

    lm::TouchListener* m_touchListener = nullptr;
    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    std::unique_ptr<GetGiftGivingListRsp> m_giftList;
    // The list's pictures not answered yet (the ids asked for).
    std::vector<int> m_picturesPending;
    // A list reply was decoded: the empty text may show.
    bool m_listCame = false;
};

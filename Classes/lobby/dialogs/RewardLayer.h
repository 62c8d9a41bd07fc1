#pragma once

#include <memory>
#include <string>

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"
#include "lobby/dialogs/ActivityRows.h"

namespace lm {
class Object;
class Touch;
class TableView;
class TableCell;
}  // namespace lm
class GetTaskInfoRsp;
class GetVIPAwardInfoRsp;
class GetHVIPAwardInfoRsp;

// The rewards dialog (tag 1015): page 0 the tasks, 1 the VIP levels, 2 the high-VIP levels.
// Each list is asked for only while it is empty and again after a good claim on it.
class RewardLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    enum {
        kTagBody = 100,
        kTagClose = 101,
        kTagTab0 = 103,
        kTagTitle = 104,
        kTagTabBar = 105,
        kTagRedPoint0 = 109,
        kTagTab1 = 111,
        kTagTab2 = 112,
        kTagRedPoint1 = 113,
        kTagRedPoint2 = 114,
        kTagTable = 200,
        kTagVipClaim = 350,
        kTagHVipClaim = 400,
        kTagVipFailOk = 800,
        kTagHVipFailOk = 801,
        // Task claim buttons: task index + 1000, apart from the VIP buttons whatever the count.
        kTagTask0 = 1000,
    };
    // Elements of a row (children of the row node); a task row's are the shared rows'.
    enum {
        kRowIcon = ActivityRows::kRowIcon,
        kRowName = ActivityRows::kRowName,
        kRowDes = ActivityRows::kRowDes,
        kRowProgress = ActivityRows::kRowProgress,
        kRowDoing = ActivityRows::kRowDoing,
        kRowGot = ActivityRows::kRowGot,
        kRowLevel,
        kRowTips
    };
    // The cell tags of the three pages (row + base).
    static constexpr int kCellTagBase[3] = {299, 349, 399};
    static constexpr float kCellWidth = ActivityRows::kWidth;
    static constexpr float kCellHeight = ActivityRows::kHeight;
    // The payment entries counted when a failed claim leads to the shop.
    static constexpr int kPayEntryVip = 7;
    static constexpr int kPayEntryHVip = 8;

    static RewardLayer* create();
    bool init() override;
    ~RewardLayer() override;
    const char* typeName() const override { return "RewardLayer"; }

    void initTopMenu(int page);
    int getPage() const { return m_page; }
    int getPayEntry() const { return m_payEntry; }
    void reNewTableView() { initTableView(); }
    void downActImgRsp(lm::Object*) { initTableView(); }
    void updateRedPoint();
    void rewardRspNotify(lm::Object* message);
    void itemMenuCallBack(lm::Object* sender);
    void vipCallback(lm::Object* sender);
    void menuCallBack(lm::Object* sender);
    void dismiss();
    lm::TableView* getTable() const;

    const GetTaskInfoRsp& getTaskList() const { return *m_tasks; }
    const GetVIPAwardInfoRsp& getVipInfo() const { return *m_vip; }
    const GetHVIPAwardInfoRsp& getHVipInfo() const { return *m_hvip; }

    // The tag of the claim button of task index (0 first); -1 where it would overflow.
    static int taskTag(int taskIndex);
    // The icon of a task id.
    static std::string getTaskImg(int taskId);

    lm::Size cellSizeForTable(lm::TableView*) override { return lm::Size(kCellWidth, kCellHeight); }
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}

    // The rows of the three pages (row 0 the header).
    lm::Node* rewardTableCell(int index);
    lm::Node* vipTableCell(int index);
    lm::Node* dvipTableCell(int index);

private:
    RewardLayer() = default;
    void initRewardLayer();
    void initTableView();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void claimFailed(const std::string& emsg, int payEntry, int okTag);
    // Task n's claim; nothing when the list has shrunk past it.
    void claimTask(size_t n);
    lm::Node* button(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, const char* key, int tag,
                     bool enabled);
    void rewardLines(lm::Node* row, int gold, int gem);

    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    int m_page = 0;
    std::unique_ptr<GetTaskInfoRsp> m_tasks;
    std::unique_ptr<GetVIPAwardInfoRsp> m_vip;
    std::unique_ptr<GetHVIPAwardInfoRsp> m_hvip;
    int m_touchedTag = 0;
    int m_payEntry = 0;
};

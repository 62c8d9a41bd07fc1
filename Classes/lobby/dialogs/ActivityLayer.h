#pragma once

#include <memory>

#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

namespace lm {
class Object;
class TableCell;
class TableView;
}  // namespace lm
class GetActivityInfoRsp;
class GetTaskInfoRsp;

// The activity list: a header row with the user's head, gold and gems, the current activities
// (picture, title, text, details button) and then the user's system tasks (claim buttons).
// An activity's button or row opens its details (tag 1016 on the hub). Nothing opens the list
// yet; whoever adds it chooses its tag, which its close takes off the hub's stack.
class ActivityLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    enum {
        kTagBody = 100,
        kTagClose = 101,
        kTagTitle = 104,
        kTagTable = 200,
        kTagDetails = 1016,
    };
    // Buttons: activity n at 400 + n while below the task range, task n at 450 + n. An activity
    // past the 50th has no tag (its button still opens it): the ranges never meet.
    static constexpr int kActivityTag0 = 400;
    static constexpr int kTaskTag0 = 450;
    // The row cells: index + 399.
    static constexpr int kCellTag0 = 399;

    static ActivityLayer* create();
    bool init() override;
    ~ActivityLayer() override;
    const char* typeName() const override { return "ActivityLayer"; }

    static int activityTag(int n) { return n >= 0 && n < kTaskTag0 - kActivityTag0 ? kActivityTag0 + n : -1; }
    static int taskTag(int n) { return kTaskTag0 + n; }

    void initTopMenu(int ignored);
    void reNewTableView() { initTableView(); }
    void activityRspNotify(lm::Object* message);
    void downActImgRsp(lm::Object*) { initTableView(); }
    // Activity n's details; system task n's claim. Nothing past the lists.
    void openActivity(size_t n);
    void claimTask(size_t n);
    void menuCallBack(lm::Object* sender);
    void dismiss();
    lm::TableView* getTable() const;
    size_t activityCount() const;
    size_t taskCount() const;

    lm::Size cellSizeForTable(lm::TableView*) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView* table, lm::TableCell* cell) override;

private:
    ActivityLayer();
    void initActivityLayer();
    void initTableView();
    lm::Node* activityTableCell(int index);

    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    int m_page = 0;
    std::unique_ptr<GetTaskInfoRsp> m_tasks;
    std::unique_ptr<GetActivityInfoRsp> m_activities;
};

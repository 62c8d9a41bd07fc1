/*
 * Fills the lobby's activity list from two separate server replies, activities and tasks, which
 * the layer keeps decoded. Whichever list is empty is requested; activityRspNotify decodes the
 * replies and rebuilds the table, which reads the stored lists back through the table source
 * methods. Table index 0 is the header, then come the activities, then the system tasks, so an
 * index becomes a list position by taking off one and then the activity count. Buttons and touches
 * carry such positions, and these are checked against the current lists again when used.
 */
#include "lobby/dialogs/ActivityLayer.h"

#include <cjson/cJSON.h>

#include <string>

#include "core/Settings.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/ActivityDetails.h"
#include "lobby/dialogs/ActivityRows.h"
#include "lobby/dialogs/AwardClaim.h"
#include "lobby/dialogs/DialogPages.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/HttpDownLoad.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/ActivityInfoItem.h"
#include "protocol/GetActivityInfoRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/TaskInfoItem.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"
#include "utils/WaitingLayer.h"

namespace {

// The activity picture's kind: kept as the list's picture of the activity.
constexpr int kPictureKind = 1;

}  // namespace

// Defined here rather than in the header because the unique_ptr members point to reply types that
// the header only forward declares.
ActivityLayer::ActivityLayer() = default;

ActivityLayer* ActivityLayer::create() {
    ActivityLayer* layer = new ActivityLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ActivityLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("ActivityLayer");
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Stage::instance().getDisplayOrigin();
    // Registered so that a finished picture download rebuilds the table through downActImgRsp and
    // the row can take the new picture.
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(ActivityLayer::downActImgRsp));
    // Both reply objects must exist before initActivityLayer, whose initTopMenu reads their lists
    // at once.
    m_activities.reset(new GetActivityInfoRsp());
    m_tasks.reset(new GetTaskInfoRsp());
    initActivityLayer();
    WaitingLayer::getInstance()->display();
    return true;
}

// Takes back the callbacks that still point at this layer. The singletons come from peekInstance
// and are tested, so the layer can also go when they do not exist.
ActivityLayer::~ActivityLayer() {
    if (MsgControl* control = MsgControl::peekInstance()) {
        const SEL_ProtocolHandler h = protocol_selector(ActivityLayer::activityRspNotify);
        control->cancelGetActivityInfo(this, h);
        control->cancelGetTaskInfo(this, h);
        control->cancelReceiveTaskAward(this, h);
    }
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(ActivityLayer::downActImgRsp));
    // Details opened from here may outlive the list: they must not call back into it.
    if (LobbyLayer* hub = LobbyLayer::getLobby())
        if (ActivityDetails* details = dynamic_cast<ActivityDetails*>(hub->getChildByTag(kTagDetails)))
            if (details->getUpLayer() == this) {
                // Both links are cut, since the refresh callback captures this layer as well.
                details->setUpLayer(nullptr);
                details->setRefreshCallback(nullptr);
            }
}

void ActivityLayer::initActivityLayer() {
    m_page = 0;
    // Only swallows: the list has no tabs.
    SceneOverlay::swallowTouches(this);
    DialogPages::addShell(this, m_visibleSize, kTagBody, kTagClose, 0, "activity_title.png", kTagTitle,
                          [this](lm::Object* sender) { menuCallBack(sender); });
    initTopMenu(0);
}

// Requests just the list that is still empty, and reloads the table when neither is. The task test
// reads getTaskInfoItems, while the rows come from getSysTaskItems.
void ActivityLayer::initTopMenu(int) {
    if (!m_activities->getActInfoItems().empty() && !m_tasks->getTaskInfoItems().empty()) {
        if (lm::TableView* table = getTable()) table->reloadData();
        return;
    }
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler h = protocol_selector(ActivityLayer::activityRspNotify);
    if (m_tasks->getTaskInfoItems().empty()) control->getTaskInfo(this, h);
    if (m_activities->getActInfoItems().empty()) control->getActivityInfo(this, h);
}

lm::TableView* ActivityLayer::getTable() const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::TableView*>(body->getChildByTag(kTagTable)) : nullptr;
}

void ActivityLayer::initTableView() {
    // No tabs: the table reaches up to the title.
    if (lm::Node* body = getChildByTag(kTagBody))
        DialogPages::reloadTable(body, this, this, ActivityRows::kWidth, 0, kTagTable, 5, 375);
}

size_t ActivityLayer::activityCount() const { return m_activities->getActInfoItems().size(); }

size_t ActivityLayer::taskCount() const { return m_tasks->getSysTaskItems().size(); }

lm::Size ActivityLayer::cellSizeForTable(lm::TableView*) {
    return lm::Size(ActivityRows::kWidth, ActivityRows::kHeight);
}

// The extra cell is the header, so the table has a row even before a reply: 3 activities and 2
// tasks make 6 cells, indexes 0 to 5.
int ActivityLayer::numberOfCellsInTableView(lm::TableView*) {
    return static_cast<int>(activityCount() + taskCount()) + 1;
}

lm::TableCell* ActivityLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A dequeued cell still holds the row it showed before, so it is emptied first.
    cell->removeAllChildren();
    cell->setContentSize(cellSizeForTable(table));
    if (lm::Node* row = activityTableCell(idx)) {
        row->setPosition(0, 0);
        cell->addChild(row, 0, 1);
    }
    // Index 1, the first activity, gets tag 400, which is kActivityTag0; the header gets 399 and
    // so falls below the test in tableCellTouched.
    cell->setTag(idx + kCellTag0);
    return cell;
}

// Maps a table index to its row. With 3 activities, index 5 gives row 4 and therefore task 1. A
// null item or an index past the lists returns null, and the cell stays empty.
lm::Node* ActivityLayer::activityTableCell(int index) {
    if (index <= 0) {
        // The list shows the news and the prizes: their marks are seen.
        Settings* settings = Settings::getInstance();
        settings->setNewActivityItem(false);
        settings->setHasActivityReward(false);
        return ActivityRows::header();
    }
    const size_t row = static_cast<size_t>(index - 1);
    const std::vector<ActivityInfoItem*> activities = m_activities->getActInfoItems();
    if (row < activities.size()) {
        if (!activities[row]) return nullptr;
        // The callback keeps the position, not the item pointer, so it does not depend on the item
        // outliving a later decode.
        return ActivityRows::activity(*activities[row], activityTag(static_cast<int>(row)),
                                      [this, row] { openActivity(row); });
    }
    const size_t task = row - activities.size();
    const std::vector<TaskInfoItem*> tasks = m_tasks->getSysTaskItems();
    if (task >= tasks.size() || !tasks[task]) return nullptr;
    return ActivityRows::task(
        *tasks[task], taskTag(static_cast<int>(task)), [this, task] { claimTask(task); }, true);
}

// Undoes the cell tag: activity n sits at index n + 1 with tag 400 + n. Task cells pass the first
// test too, but with 3 activities the first task cell has tag 403, giving n = 3, which
// openActivity rejects as past the list.
void ActivityLayer::tableCellTouched(lm::TableView*, lm::TableCell* cell) {
    if (!cell || cell->getTag() < kActivityTag0) return;
    openActivity(static_cast<size_t>(cell->getTag() - kActivityTag0));
}

void ActivityLayer::openActivity(size_t n) {
    const std::vector<ActivityInfoItem*> activities = m_activities->getActInfoItems();
    LobbyLayer* hub = LobbyLayer::getLobby();
    // The hub holds one details dialog at a time: a second press while kTagDetails is present does
    // nothing.
    if (n >= activities.size() || !activities[n] || !hub || hub->getChildByTag(kTagDetails)) return;
    ActivityDetails* details = ActivityDetails::create(activities[n]->getID());
    if (!details) return;
    details->setUpLayer(this);
    details->setRefreshCallback([this] { reNewTableView(); });
    hub->openLobbyDialog(details, kTagDetails);
}

void ActivityLayer::claimTask(size_t n) {
    const std::vector<TaskInfoItem*> tasks = m_tasks->getSysTaskItems();
    if (n >= tasks.size() || !tasks[n]) return;
    MsgControl::getInstance()->receiveTaskAward(tasks[n]->getTaskId(), this,
                                                protocol_selector(ActivityLayer::activityRspNotify));
}

void ActivityLayer::menuCallBack(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (node && node->getTag() == kTagClose) dismiss();
}

void ActivityLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    // Comes last, because closing may end this layer's life.
    LobbyLayer::closeDialog(this, true);
}

// The one handler for all three requests, which are told apart by the reply's type.
void ActivityLayer::activityRspNotify(lm::Object* message) {
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    if (type == GetActivityInfoRsp::kType) {
        m_activities->decode(root);
        if (m_activities->getSucc() != 0) {
            ComToastText::getInstance()->display(m_activities->getEmsg(), 24);
        } else {
            initTableView();
            // Pictures are requested after the table is up: rows start with the cached or default
            // picture and are rebuilt as downloads report back.
            for (const ActivityInfoItem* item : m_activities->getActInfoItems())
                if (item) HttpDownLoad::getInstance()->httpActImageReq(item->getID(), item->getIcon(), kPictureKind);
        }
    } else if (type == GetTaskInfoRsp::kType) {
        m_tasks->decode(root);
        if (m_tasks->getSucc() == 0) initTableView();
    } else if (type == ReceiveTaskAwardRsp::kType) {
        ReceiveTaskAwardRsp reply;
        reply.decode(root);
        // After a good claim the task list is requested again. Its reply returns to this handler
        // and redraws the row with the task's new state.
        if (AwardClaim::settle(reply))
            MsgControl::getInstance()->getTaskInfo(this, protocol_selector(ActivityLayer::activityRspNotify));
        initTableView();
    }
    MsgControl::getInstance()->getEventNotifyCom();
    WaitingLayer::getInstance()->dismiss();
}

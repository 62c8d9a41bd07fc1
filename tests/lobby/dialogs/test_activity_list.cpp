/*
 * Drives the lobby's activity list against a scripted peer and checks its rows, claims, pictures,
 * touches and clean-up. A test opens the list through the hub, then ticks until the table has the
 * expected number of rows; the icon test builds single rows without a list. Rows keep a fixed
 * order of one header, the activities, then the system tasks, so an activity sits at row 1 + its
 * index and a task at row 1 + the activity count + its index. What the list sends is read back
 * from the recorded requests, and failures are delivered by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/ActivityDetails.h"
#include "lobby/dialogs/ActivityLayer.h"
#include "lobby/dialogs/ActivityRows.h"
#include "peer/lobby/LobbyReplies.h"
#include "protocol/TaskInfoItem.h"
#include "support/TestPictures.h"

namespace {

using lm::TestKit;
using lobbytest::Json;
using peer::LobbyReplies;

constexpr int kListTag = 1040;  // the adder's choice

// The first menu item under the node, depth first.
lm::MenuItem* FirstButton(lm::Node* node) {
    // Null is accepted, so a lookup that found nothing can be passed straight in; it comes back as
    // null and the caller's ASSERT_NE reports it.
    if (!node) return nullptr;
    if (lm::MenuItem* item = dynamic_cast<lm::MenuItem*>(node)) return item;
    for (lm::Node* child : node->getChildren())
        if (lm::MenuItem* item = FirstButton(child)) return item;
    return nullptr;
}

// The scripted handlers capture the fixture and read tasks and activities when a request arrives,
// so a test must change these members before it opens the list.
class ActivityListTest : public lobbytest::LobbyDialogTest {
protected:
    // Two daily tasks around three system tasks; the first system task's award is ready.
    std::vector<LobbyReplies::Task> tasks = {{11, 2, 1, 0}, {21, 3, 1, 0}, {12, 2, 0, 0}, {22, 3, 0, 0}, {23, 3, 1, 1}};
    int activities = 2;

    void Script(peer::LobbyPeer& peer) override {
        peer.On("getActivityInfoReq", [this](const std::string&) {
            return std::vector<std::string>{LobbyReplies::ActivityList(activities)};
        });
        peer.On("getTaskInfoReq",
                [this](const std::string&) { return std::vector<std::string>{LobbyReplies::TaskList(tasks)}; });
        // The claim is answered from the same vector as the task list, so both replies speak of
        // the same ids.
        peer.On("receiveTaskAwardReq", [this](const std::string& request) {
            return std::vector<std::string>{LobbyReplies::TaskClaim(request, tasks)};
        });
        // Its flags would come back over the ones the list clears.
        peer.On("getEventNotifyReq", [](const std::string&) { return std::vector<std::string>{}; });
        peer.On("getActivityDetailReq", [](const std::string&) { return std::vector<std::string>{}; });
        // The way back to the lobby asks for no rating.
        peer.On("returnToTheLobbyReq", [](const std::string&) {
            return std::vector<std::string>{R"({"type":"returnToTheLobbyRsp","succ":0,"pop-up":0})"};
        });
    }
    ActivityLayer* Open() {
        ActivityLayer* list = ActivityLayer::create();
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_NE(list, nullptr);
        hub->openLobbyDialog(list, kListTag);
        return list;
    }
    // Ticks until the row count matches exactly, which needs both the activity reply and the task
    // reply to be in. A table that does not exist yet counts as not shown.
    bool Shown(ActivityLayer* list, int rows) {
        return lobbytest::WaitFor([&] {
            Tick();
            lm::TableView* table = list->getTable();
            return table && table->getNumberOfCells() == rows;
        });
    }
    // The row's content is the child tagged 1 inside the cell. The result is null when the table
    // has no cell for the index, so callers that may meet a reload check it.
    static lm::Node* Row(ActivityLayer* list, int index) {
        lm::TableCell* cell = list->getTable()->cellAtIndex(index);
        return cell ? cell->getChildByTag(1) : nullptr;
    }
    // The peer's answers that refused a claim.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> out;
        for (const std::string& text : lobby.Sent())
            if (text.find(LobbyReplies::kClaimRefused) != std::string::npos) out.push_back(text);
        return out;
    }
};

TEST_F(ActivityListTest, TwoActivitiesAndThreeSystemTasksGiveSixRowsAndTheFirstTaskButtonClaimsTaskZero) {
    // Both marks are set first, so that finding them false later proves the list cleared them.
    Settings::getInstance()->setNewActivityItem(true);
    Settings::getInstance()->setHasActivityReward(true);
    ActivityLayer* list = Open();
    // 1 header + 2 activities + 3 system tasks = 6. The two daily tasks, 11 and 12, get no row.
    ASSERT_TRUE(Shown(list, 6));
    EXPECT_EQ(list->activityCount(), 2u);
    EXPECT_EQ(list->taskCount(), 3u);
    // The header was built: the list's marks are seen.
    EXPECT_FALSE(Settings::getInstance()->getNewActivityItem());
    EXPECT_FALSE(Settings::getInstance()->getHasActivityReward());
    // Row 1 is activity 0 and carries tag 400; row 2 follows with 401.
    EXPECT_EQ(list->getTable()->cellAtIndex(1)->getTag(), 400);
    // Row 3 shows system task 0 (id 21) with the claim button 450; the claimed task has none.
    lm::MenuItem* claim = dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(Row(list, 3), {450, 450}));
    ASSERT_NE(claim, nullptr);
    // Row 5 is task index 2, id 23. The cell is requested from the list itself, so the check does
    // not depend on which cells the table holds at the moment.
    EXPECT_EQ(TestKit::findByTag(list->tableCellAtIndex(list->getTable(), 5), 452), nullptr);
    EXPECT_NE(TestKit::findByTag(Row(list, 1), 400), nullptr);
    EXPECT_NE(TestKit::findByTag(Row(list, 2), 401), nullptr);
    // Opening has already asked for the task list, so the refresh after the claim is measured
    // against this count.
    const size_t listsAsked = RequestsOf("getTaskInfoReq").size();
    claim->activate();
    ASSERT_TRUE(TickUntilRequests("receiveTaskAwardReq", 1));
    // Index 0 counts system tasks, not all tasks: it gives id 21, although 11 comes first in the
    // vector.
    EXPECT_EQ(Json(RequestsOf("receiveTaskAwardReq")[0]).str("taskId"), "21");
    // Paid: the totals are the server's and the list is asked again.
    ASSERT_TRUE(TickUntilRequests("getTaskInfoReq", listsAsked + 1));
    // The amount is above 2147483647, so a total squeezed through a 32-bit int would fail here.
    EXPECT_EQ(UserData::getInstance()->getGold(), 12345678901LL);
    EXPECT_EQ(UserData::getInstance()->getGem(), LobbyReplies::kGem);
    EXPECT_TRUE(Refusals().empty());
    // Both pictures were asked for under the list's kind.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        return web.Received().size() >= 2;
    }));
    // The two downloads may arrive in either order, so the paths are searched and not compared by
    // position.
    std::vector<std::string> paths;
    for (const auto& request : web.Received()) paths.push_back(request.path);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/static/act/70.png"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/static/act/71.png"), paths.end());
}

TEST_F(ActivityListTest, AnActivitysPictureReplacesTheDefaultOnceItCame) {
    // The picture must be on the server before the list opens, because the list asks for it while
    // it loads.
    web.SetPicture("act/71.png", testpictures::Png(), 1767225600);
    addFrame("default_act_icon.png", 60, 60);
    ActivityLayer* list = Open();
    ASSERT_TRUE(Shown(list, 6));
    // Relies on the picture being the first child of the row's content.
    auto picture = [&](int row) { return TestKit::frameNameOf(Row(list, row)->getChildren().at(0)); };
    EXPECT_EQ(picture(2), "default_act_icon.png");
    // The finished download reloads the list: activity 71's row shows its file.
    ASSERT_TRUE(lobbytest::WaitFor([&] {
        Tick();
        // A missing cell counts as "not yet", which keeps the lambda from dereferencing null if a
        // poll falls in a reload.
        return Row(list, 2) && picture(2) != "default_act_icon.png";
    }));
    EXPECT_EQ(picture(1), "default_act_icon.png");  // 70 has none on the server
}

TEST_F(ActivityListTest, RowTouchesOpenTheActivityOnlyOnItsRows) {
    ActivityLayer* list = Open();
    ASSERT_TRUE(Shown(list, 6));
    lm::TableView* table = list->getTable();
    // Row 0 is the header and row 3 the first system task; neither touch may open any details.
    list->tableCellTouched(table, table->cellAtIndex(0));
    list->tableCellTouched(table, table->cellAtIndex(3));
    EXPECT_EQ(hub->getChildByTag(ActivityLayer::kTagDetails), nullptr);
    // Row 2 minus the header is activity index 1, hence the id kFirstActivity + 1 below.
    list->tableCellTouched(table, table->cellAtIndex(2));
    ActivityDetails* details = dynamic_cast<ActivityDetails*>(hub->getChildByTag(ActivityLayer::kTagDetails));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getActivityId(), LobbyReplies::kFirstActivity + 1);
    EXPECT_EQ(details->getUpLayer(), list);
    // The details go on top of the list's tag, so closing them leads back to the list.
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{kListTag, ActivityLayer::kTagDetails}));
    bool recorded = false;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
        if (e.kind == "lobby" && lm::Journal::toText(e).find("ActivityDetails") != std::string::npos) recorded = true;
    EXPECT_TRUE(recorded);
    // The details' refresh reloads the list, which starts again at its top.
    table->setContentOffset(lm::Vec2(0, table->getContentOffset().y + 100));
    // Read back from the table after the move, so the comparison uses the offset the table really
    // took.
    const float scrolled = table->getContentOffset().y;
    // One call does two things: it closes the details, which leaves just the list's tag on the
    // stack, and reloads the list.
    details->dimissRenew();
    EXPECT_NE(table->getContentOffset().y, scrolled);
    EXPECT_EQ(hub->getLayerStack(), std::deque<int>{kListTag});
    list->tableCellTouched(table, table->cellAtIndex(2));
    details = dynamic_cast<ActivityDetails*>(hub->getChildByTag(ActivityLayer::kTagDetails));
    ASSERT_NE(details, nullptr);
    // The list goes first (a re-login): the details no longer call back into it.
    hub->removeChild(list, true);
    // Objects waiting in the pool are let go here, so the list is really gone before the details
    // are asked about it.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(details->getUpLayer(), nullptr);
    // With no list to refresh, the call must still close the details.
    details->dimissRenew();
    EXPECT_EQ(hub->getChildByTag(ActivityLayer::kTagDetails), nullptr);
}

TEST_F(ActivityListTest, WithFiftyOneActivitiesNoActivityButtonClaimsATask) {
    // 51 is the smallest count that matters: counting on from 400, activity 50 would get 450, the
    // tag of the first task row.
    activities = 51;
    ActivityLayer* list = Open();
    ASSERT_TRUE(Shown(list, 51 + 3 + 1));
    lm::TableView* table = list->getTable();
    // Activity 50 is row 51: its button opens it and has no tag of the task range.
    lm::TableCell* cell = list->tableCellAtIndex(table, 51);
    lm::MenuItem* details = FirstButton(cell);
    ASSERT_NE(details, nullptr);
    EXPECT_LT(details->getTag(), ActivityLayer::kTaskTag0);
    // The whole range is checked, since one activity tag at or above kTaskTag0 could be taken for
    // a task.
    for (int n = 0; n < 51; ++n) EXPECT_LT(ActivityLayer::activityTag(n), ActivityLayer::kTaskTag0) << n;
    details->activate();
    ActivityDetails* opened = dynamic_cast<ActivityDetails*>(hub->getChildByTag(ActivityLayer::kTagDetails));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getActivityId(), LobbyReplies::kFirstActivity + 50);
    // The absence of a claim is judged after the flush, so one that was just sent is not
    // overlooked.
    Flush();
    EXPECT_TRUE(RequestsOf("receiveTaskAwardReq").empty());
    // The first system task's row still claims task 0.
    lm::MenuItem* claim = FirstButton(TestKit::findByTag(list->tableCellAtIndex(table, 52), 450));
    // Row 52 is 1 header + 51 activities + task index 0, so the task's tag stays 450 however many
    // activities come before it.
    ASSERT_NE(claim, nullptr);
    claim->activate();
    ASSERT_TRUE(TickUntilRequests("receiveTaskAwardReq", 1));
    EXPECT_EQ(Json(RequestsOf("receiveTaskAwardReq")[0]).str("taskId"), "21");
}

TEST_F(ActivityListTest, TaskIconsAndTheFortiethTasksOwnPicture) {
    // Several ids share one picture: 39 and 41 both give 38, 3 gives 1 and 30 gives 29. Id 40 has
    // its own picture in the activity list alone; elsewhere it falls back to 38 as well.
    struct Case {
        int id;
        bool activityList;
        const char* frame;
    } cases[] = {{40, true, "task_item_40.png"}, {40, false, "task_item_38.png"}, {39, true, "task_item_38.png"},
                 {41, true, "task_item_38.png"}, {3, true, "task_item_1.png"},    {30, false, "task_item_29.png"},
                 {31, true, "task_item_31.png"}, {0, true, "task_item_0.png"}};
    for (const Case& c : cases) EXPECT_EQ(ActivityRows::getTaskImg(c.id, c.activityList), c.frame) << c.id;
    // The list's row of task 40 shows its own picture, with "default_task_icon.png" for a missing one.
    addFrame("task_item_40.png", 60, 60);
    addFrame("task_item_38.png", 60, 60);
    addFrame("default_task_icon.png", 60, 60);
    // Builds one task row with an empty claim callback and returns the frame names of its direct
    // children, in child order.
    auto icons = [](int id, bool own) {
        TaskInfoItem task;
        task.setTaskId(id);
        lm::Node* row = ActivityRows::task(
            task, 450, [] {}, own);
        std::vector<std::string> frames;
        for (lm::Node* child : row->getChildren()) frames.push_back(TestKit::frameNameOf(child));
        return frames;
    };
    auto has = [](const std::vector<std::string>& frames, const char* frame) {
        return std::find(frames.begin(), frames.end(), frame) != frames.end();
    };
    EXPECT_TRUE(has(icons(40, true), "task_item_40.png"));
    EXPECT_TRUE(has(icons(40, false), "task_item_38.png"));
    // Just three frames were added above and none belongs to task 77, so the default icon stands
    // in.
    EXPECT_TRUE(has(icons(77, true), "default_task_icon.png"));
}

TEST_F(ActivityListTest, AFailedListShowsItsMessageAndTheListsCallbacksGoWithIt) {
    ActivityLayer* list = Open();
    ASSERT_TRUE(Shown(list, 6));
    Deliver("getActivityInfoRsp", R"({"type":"getActivityInfoRsp","succ":3,"emsg":"closed today"})");
    EXPECT_EQ(ToastText(), "closed today");
    list->claimTask(0);
    // Delivered directly after the claim, with no tick between, so this refusal is handled before
    // the peer's own answer can be.
    Deliver("receiveTaskAwardRsp", R"({"type":"receiveTaskAwardRsp","succ":1,"emsg":"too late"})");
    EXPECT_EQ(ToastText(), "too late");
    // A refused claim must leave the totals alone.
    EXPECT_EQ(UserData::getInstance()->getGem(), 0);
    list->claimTask(3);  // past the system tasks: nothing
    // With two activities the valid indexes are 0 and 1, so 9 must open nothing.
    list->openActivity(9);
    EXPECT_EQ(hub->getChildByTag(ActivityLayer::kTagDetails), nullptr);
    MsgControl* control = MsgControl::getInstance();
    // Others may listen for this notice too, so the test expects one callback fewer and not zero.
    const size_t pictures = control->callbackCount(HttpDownLoad::kNotice);
    list->dismiss();
    EXPECT_TRUE(hub->getLayerStack().empty());
    // The callbacks are counted after the drain, once the dismissed list has been released.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(control->callbackCount(HttpDownLoad::kNotice), pictures - 1);
    for (const char* type : {"getActivityInfoRsp", "getTaskInfoRsp", "receiveTaskAwardRsp"})
        EXPECT_EQ(control->callbackCount(type), 0u) << type;
    // One request in total: claimTask(0) sent it and claimTask(3) added none.
    Flush();
    EXPECT_EQ(RequestsOf("receiveTaskAwardReq").size(), 1u);
}

}  // namespace

/*
 * Runs a three-tab dialog whose single table is refilled from whichever of three reply objects
 * belongs to the current page. initTopMenu() sets m_page and either requests that page's list or,
 * if it is already held, reloads the table; the table methods then read m_page to choose the list.
 * Every server reply to this layer comes through rewardRspNotify(), which decodes it by type and
 * rebuilds the table or asks for a fresh list. Claims start from row buttons, and a refused VIP
 * claim can lead through claimFailed() and vipCallback() to the shop. The destructor withdraws the
 * callbacks that were registered with the network singletons.
 */
#include "lobby/dialogs/RewardLayer.h"

#include <cjson/cJSON.h>

#include <climits>
#include <string>

#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lobby/dialogs/AwardClaim.h"
#include "lobby/dialogs/DialogPages.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/DataStatistics.h"
#include "net/HttpDownLoad.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetHVIPAwardRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "protocol/GetVIPAwardRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/WaitingLayer.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const int kTabs[3] = {RewardLayer::kTagTab0, RewardLayer::kTagTab1, RewardLayer::kTagTab2};
const char* const kTabFrames[3] = {"reward_menu_1.png", "reward_menu_2.png", "reward_menu_3.png"};
const lm::Size kTabFallback(160, 50);

lm::Node* pic(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z, int tag,
              const lm::Size& fallback) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, fallback);
}

}  // namespace

// The array is indexed at run time, which needs a real object in memory; before C++17 the
// declaration in the class doesn't supply one.
constexpr int RewardLayer::kCellTagBase[3];

RewardLayer* RewardLayer::create() {
    RewardLayer* layer = new RewardLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The limit is tested by subtraction, before anything is added, so the check itself can't
// overflow. Index 2 gives 1002; a negative index gives -1.
int RewardLayer::taskTag(int taskIndex) {
    return taskIndex >= 0 && taskIndex <= INT_MAX - kTagTask0 ? taskIndex + kTagTask0 : -1;
}

bool RewardLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("RewardLayer");
    m_payEntry = 0;
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Stage::instance().getDisplayOrigin();
    // A finished picture download calls downActImgRsp(), which rebuilds the table so that the rows
    // are made again.
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(RewardLayer::downActImgRsp));
    // The three reply objects must exist before initRewardLayer(), because initTopMenu(0) already
    // looks into m_tasks. They are never null afterwards, so the rest of the class dereferences
    // them unchecked.
    m_tasks.reset(new GetTaskInfoRsp());
    m_vip.reset(new GetVIPAwardInfoRsp());
    m_hvip.reset(new GetHVIPAwardInfoRsp());
    initRewardLayer();
    // Stays up until the end of rewardRspNotify(), normally for the task list that initTopMenu(0)
    // has just requested.
    WaitingLayer::getInstance()->display();
    return true;
}

// The callbacks hold a plain pointer to this layer, so a reply arriving after its end would call
// into freed memory. A kind of request newly sent with rewardRspNotify as its handler needs its
// cancel here too. Null singletons are skipped.
RewardLayer::~RewardLayer() {
    const SEL_ProtocolHandler h = protocol_selector(RewardLayer::rewardRspNotify);
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(RewardLayer::downActImgRsp));
    if (MsgControl* control = MsgControl::peekInstance()) {
        control->cancelReceiveTaskAward(this, h);
        control->cancelGetTaskInfo(this, h);
        control->cancelGetVIPAwardInfo(this, h);
        control->cancelGetVIPAward(this, h);
        control->cancelGetHVIPAwardInfo(this, h);
        control->cancelGetHVIPAward(this, h);
    }
}

void RewardLayer::initRewardLayer() {
    m_page = 0;
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    lm::Node* body = DialogPages::addShell(this, m_visibleSize, kTagBody, kTagClose, 0, "reward_title.png", kTagTitle,
                                           [this](lm::Object* sender) { menuCallBack(sender); });
    pic(body, "reward_top_menu.png", lm::Vec2(400, 350), kCentre, 10, kTagTabBar, lm::Size(480, 50));
    initTopMenu(0);
}

// Switches to a page, and also builds the tabs on the first call. A page outside 0 to 2 hides all
// three tabs and requests nothing.
void RewardLayer::initTopMenu(int page) {
    m_page = page;
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    const float mid = m_visibleSize.width / 2;
    for (int k = 0; k < 3; ++k) {
        if (body->getChildByTag(kTabs[k])) continue;
        lm::Node* tab = pic(body, kTabFrames[k], lm::Vec2(mid, 350), kCentre, 20, kTabs[k], kTabFallback);
        // Tabs sit side by side around the middle one: with mid 400 and a width of 160 they stand
        // at x 240, 400 and 560.
        tab->setPositionX(mid + (k - 1) * tab->getContentSize().width);
    }
    // Only the selected tab's picture shows. The hidden ones stay in the body, since
    // updateRedPoint() takes its positions from them.
    for (int k = 0; k < 3; ++k) body->getChildByTag(kTabs[k])->setVisible(k == page);
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler h = protocol_selector(RewardLayer::rewardRspNotify);
    bool empty = false;
    if (page == 0) {
        // An empty list is the only sign that a page still has to be fetched, so a page whose list
        // really has no entries is requested again on each visit.
        empty = m_tasks->getTaskInfoItems().empty();
        if (empty) control->getTaskInfo(this, h);
    } else if (page == 1) {
        empty = m_vip->getVipInfoItems().empty();
        if (empty) control->getVIPAwardInfo(this, h);
    } else if (page == 2) {
        empty = m_hvip->getHVipInfoItems().empty();
        if (empty) control->getHVIPAwardInfo(this, h);
    } else {
        return;
    }
    // The reply reloads the table.
    if (empty) return;
    if (lm::TableView* table = getTable()) table->reloadData();
}

lm::TableView* RewardLayer::getTable() const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::TableView*>(body->getChildByTag(kTagTable)) : nullptr;
}

void RewardLayer::initTableView() {
    if (lm::Node* body = getChildByTag(kTagBody))
        DialogPages::reloadTable(body, this, this, kCellWidth, 0, kTagTable, 5);
}

// One more than the entries, for the header at row 0: five tasks give six rows, and an empty list
// still shows its header.
int RewardLayer::numberOfCellsInTableView(lm::TableView*) {
    if (m_page == 0) return static_cast<int>(m_tasks->getTaskInfoItems().size()) + 1;
    if (m_page == 1) return static_cast<int>(m_vip->getVipInfoItems().size()) + 1;
    if (m_page == 2) return static_cast<int>(m_hvip->getHVipInfoItems().size()) + 1;
    return 10;
}

lm::TableCell* RewardLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A dequeued cell still carries the row of its earlier index, possibly from another page, so
    // it is emptied before the new row goes in.
    cell->removeAllChildren();
    cell->setContentSize(lm::Size(kCellWidth, kCellHeight));
    if (m_page < 0 || m_page > 2) return cell;
    lm::Node* row = m_page == 0 ? rewardTableCell(idx) : m_page == 1 ? vipTableCell(idx) : dvipTableCell(idx);
    // The row builders return null for an index past the list or a null entry; the cell then stays
    // blank but keeps its size.
    if (row) {
        row->setAnchorPoint(kBottomLeft);
        row->setPosition(0, 0);
        cell->addChild(row, 0, 1);
    }
    // Row 3 of the VIP page gets 3 + 349 = 352. The bound is checked before adding, as in
    // taskTag().
    cell->setTag(idx <= INT_MAX - kCellTagBase[m_page] ? idx + kCellTagBase[m_page] : -1);
    return cell;
}

// ---- touches and buttons ----------------------------------------------------------------------

bool RewardLayer::onTouchBegan(const lm::Touch& touch) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return false;
    m_touchedTag = DialogPages::touchedTag(body, touch, 100, 500, m_touchedTag);
    // The touch is taken only when a positive tag was found; onTouchEnded() needs that tag to
    // decide whether a tab was pressed.
    return m_touchedTag > 0;
}

void RewardLayer::onTouchEnded(const lm::Touch& touch) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    const int tab = DialogPages::endedTab(body, touch, kTabs, 3, m_touchedTag);
    if (tab >= 0) initTopMenu(tab);
}

void RewardLayer::itemMenuCallBack(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler h = protocol_selector(RewardLayer::rewardRspNotify);
    if (tag == kTagVipClaim) {
        control->getVIPAward(this, h);
    } else if (tag == kTagHVipClaim) {
        control->getHVIPAward(this, h);
    } else if (tag >= kTagTask0) {
        // Tag 1002 claims task 2. Smaller tags that match neither VIP button, -1 included, do
        // nothing.
        claimTask(static_cast<size_t>(tag - kTagTask0));
    }
}

void RewardLayer::claimTask(size_t n) {
    const std::vector<TaskInfoItem*> tasks = m_tasks->getTaskInfoItems();
    // The list may have shrunk since the button was made.
    if (n < tasks.size() && tasks[n])
        MsgControl::getInstance()->receiveTaskAward(tasks[n]->getTaskId(), this,
                                                    protocol_selector(RewardLayer::rewardRspNotify));
}

// Runs from the OK button of a refused claim. A user who is both VIP and high VIP only has the
// pop-up closed; one who lacks either goes to the shop, and the visit is counted under the entry
// that claimFailed() stored.
void RewardLayer::vipCallback(lm::Object*) {
    ComDialog::getInstance()->dismiss();
    if (m_vip->getCurrVIP() != 0 && m_hvip->getIsGemVIP() != 0) return;
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub) return;
    hub->enterShopLayer(0);
    DataStatistics::getInstance()->addPayEnterCount(m_payEntry);
}

void RewardLayer::menuCallBack(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (node && node->getTag() == kTagClose) dismiss();
}

void RewardLayer::dismiss() {
    // This request is given no handler of this layer, so it can be sent just before the layer
    // closes without needing a cancel.
    MsgControl::getInstance()->getEventNotifyCom();
    LobbyLayer::closeDialog(this, true);
}

void RewardLayer::updateRedPoint() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    UserData* user = UserData::getInstance();
    struct Point {
        int tab, tag, z;
        bool shown;
    };
    // The first tab's point has a fixed offset, the others' sit in from the top right corner. With
    // 160 by 50 tabs at (240, 350) and (400, 350), the points go to (270, 360) and (450, 365).
    const Point points[3] = {{kTagTab0, kTagRedPoint0, 20, user->getHasTaskReward()},
                             {kTagTab1, kTagRedPoint1, 40, user->getHasVipReward()},
                             {kTagTab2, kTagRedPoint2, 40, user->getHasHVipReward()}};
    for (const Point& p : points) {
        lm::Node* tab = body->getChildByTag(p.tab);
        if (!tab) continue;
        lm::Node* point = body->getChildByTag(p.tag);
        // A point is made once and afterwards only shown or hidden, so repeated calls don't stack
        // up copies. It is a child of the body and not of the tab, whose visibility changes with
        // the page.
        if (!point) {
            const lm::Vec2 at = tab->getPosition();
            const lm::Size s = tab->getContentSize();
            const lm::Vec2 pos = p.tab == kTagTab0 ? lm::Vec2(at.x + 30, at.y + 10)
                                                   : lm::Vec2(at.x + s.width / 2 - 30, at.y + s.height / 2 - 10);
            point = pic(body, "common_red_point.png", pos, kCentre, p.z, p.tag, lm::Size(20, 20));
            point->setVisible(false);
        }
        point->setVisible(p.shown);
    }
}

// ---- replies ----------------------------------------------------------------------------------

void RewardLayer::claimFailed(const std::string& emsg, int payEntry, int okTag) {
    ComDialog* dialog = ComDialog::getInstance();
    dialog->display(emsg, 0);
    dialog->setDialogCloseBtn();
    m_payEntry = payEntry;
    // The dialog may outlive this one (the back key removes it first): the button finds it anew.
    dialog->setDialogMenu(
        [](lm::Object* sender) {
            LobbyLayer* hub = LobbyLayer::getLobby();
            RewardLayer* reward =
                hub ? dynamic_cast<RewardLayer*>(hub->getChildByTag(LobbyLayer::kTagRewardDialog)) : nullptr;
            if (reward)
                reward->vipCallback(sender);
            else
                ComDialog::getInstance()->dismiss();
        },
        okTag, "com_btn3_1.png", "com_btn3_2.png", "com_text_ok.png");
}

void RewardLayer::rewardRspNotify(lm::Object* message) {
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler h = protocol_selector(RewardLayer::rewardRspNotify);
    ComToastText* toast = ComToastText::getInstance();
    if (type == GetTaskInfoRsp::kType) {
        // Decoding comes before the check because the result code and message are read from the
        // decoded object. List replies go into members, which the table reads later; claim replies
        // are needed only here and stay local.
        m_tasks->decode(root);
        if (m_tasks->getSucc() != 0)
            toast->display(m_tasks->getEmsg(), 24);
        else
            initTableView();
    } else if (type == ReceiveTaskAwardRsp::kType) {
        ReceiveTaskAwardRsp reply;
        reply.decode(root);
        // After a good claim the list is requested again. The table is rebuilt at once from the
        // list still held, and once more when the new one arrives.
        if (AwardClaim::settle(reply)) control->getTaskInfo(this, h);
        initTableView();
    } else if (type == GetVIPAwardInfoRsp::kType) {
        m_vip->decode(root);
        if (m_vip->getSucc() != 0)
            toast->display(m_vip->getEmsg(), 24);
        else
            initTableView();
    } else if (type == GetVIPAwardRsp::kType) {
        GetVIPAwardRsp reply;
        reply.decode(root);
        if (reply.getSucc() != 0) {
            claimFailed(reply.getEmsg(), kPayEntryVip, kTagVipFailOk);
        } else {
            AwardClaim::apply(reply);
            // No rebuild here: the header's award and button change when the info reply comes back
            // through this same handler.
            control->getVIPAwardInfo(this, h);
        }
    } else if (type == GetHVIPAwardInfoRsp::kType) {
        m_hvip->decode(root);
        if (m_hvip->getSucc() != 0) {
            ComDialog* dialog = ComDialog::getInstance();
            dialog->display(m_hvip->getEmsg(), 0);
            dialog->setDialogMenu(nullptr, 0, "com_btn3_1.png", "com_btn3_2.png", "com_text_ok.png");
        } else {
            initTableView();
        }
    } else if (type == GetHVIPAwardRsp::kType) {
        GetHVIPAwardRsp reply;
        reply.decode(root);
        if (reply.getSucc() != 0) {
            claimFailed(reply.getEmsg(), kPayEntryHVip, kTagHVipFailOk);
        } else {
            AwardClaim::apply(reply);
            control->getHVIPAwardInfo(this, h);
        }
    }
    // The server answers with the reward flags, which refresh the red points through the lobby.
    control->getEventNotifyCom();
    WaitingLayer::getInstance()->dismiss();
}

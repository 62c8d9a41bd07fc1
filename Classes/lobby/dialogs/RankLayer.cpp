/*
 * Shows the rankings as three tabbed pages over one table: the player's cups, then two top lists.
 * Choosing a tab goes through initTopMenu, which redraws from the replies already held or asks the
 * server when they are empty. Answers come back to rankRspNotify, which stores them and rebuilds
 * the table, whose cells are then made by the row builders for the current m_page. Row 0 is the
 * player's own line on each page, so entry n sits in row n + 1. Pictures are requested while rows
 * are drawn, with m_picRequests remembering what was asked.
 */
#include "lobby/dialogs/RankLayer.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cstdio>
#include <string>

#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lobby/dialogs/AwardClaim.h"
#include "lobby/dialogs/CupRow.h"
#include "lobby/dialogs/DialogPages.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/SkillHelpLayer.h"
#include "lobby/dialogs/UserHead.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/HttpDownLoad.h"
#include "net/JsonReply.h"
#include "net/MsgControl.h"
#include "protocol/CupItemInfo.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/GetTopListRsp.h"
#include "protocol/RankInfoItem.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/TitleInfo.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

// The help dialog keeps its own constant for this tag; the build stops if the two drift apart.
static_assert(RankLayer::kTagSkillHelp == SkillHelpLayer::kTagOnRankings, "the rankings' help tag");

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Color3 kYellow(228, 222, 150);
const lm::Color3 kWhite(255, 255, 255);
// In page order, so a tab's index in this array is also the page number given to initTopMenu.
const int kTabs[3] = {RankLayer::kTagTab0, RankLayer::kTagTab1, RankLayer::kTagTab2};
const char* const kTabFrames[3] = {"rank_menu_1.png", "rank_menu_2.png", "rank_menu_4.png"};
// The top list shown on pages 1 and 2.
constexpr int kTopIdOfPage[3] = {0, 1, 3};

// The row builders measure the returned node without a null check, so they count on addSpriteOr
// giving one even when the frame is missing.
lm::Node* pic(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z = 1,
              int tag = -1, const lm::Size& fallback = lm::Size(24, 24)) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, fallback);
}

lm::Label* label(lm::Node* parent, const lm::Vec2& pos, const std::string& s, const lm::Vec2& anchor,
                 const lm::Color3& colour = kYellow, float size = 20, int tag = -1) {
    return MyGuiUtils::addLabel(parent, pos, s, size, colour, anchor, tag, 1);
}

// Right edge of a node anchored on its left side: at x 130 and 24 wide it gives 154. For a node
// anchored at its centre the result would be half a width too far.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width; }

lm::Node* rowBg(const char* frame) {
    lm::Sprite* row = MyGuiUtils::spriteOr(frame, lm::Size(RankLayer::kCellWidth, RankLayer::kCellHeight));
    row->setAnchorPoint(kBottomLeft);
    return row;
}

}  // namespace

RankLayer* RankLayer::create() {
    RankLayer* layer = new RankLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Gives -1 for ids of 0 or less and for ids too large to shift. The limit is tested by subtracting
// from INT_MAX, because adding first could itself overflow.
int RankLayer::headTag(int userId) { return userId > 0 && userId <= INT_MAX - kTagHead0 ? userId + kTagHead0 : -1; }

// Rows count from 1 here, as row 0 is the player's own. Rows past the reserved tag range get -1
// but can still be shared, since the share callback carries the cup's index and not the tag.
int RankLayer::shareTag(int row) { return row >= 1 && row + kTagShare0 <= kLastShareTag ? row + kTagShare0 : -1; }

bool RankLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("RankLayer");
    m_visibleSize = SceneOverlay::dimBehind(this);
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); });
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(RankLayer::downUserHeadRsp));
    m_page = 0;
    m_cupInfo.reset(new GetCupInfoRsp());
    // Empty replies are created before initRankingView, because initTopMenu and the row count read
    // them without a null check.
    for (auto& list : m_topLists) list.reset(new GetTopListRsp());
    MsgControl::getInstance()->getCupInfo(this, protocol_selector(RankLayer::rankRspNotify));
    initRankingView();
    WaitingLayer::getInstance()->display();
    return true;
}

RankLayer::~RankLayer() {
    // Pending replies and pictures are bound to this object by pointer, so each must be withdrawn
    // before it goes. The three requests share one handler but are cancelled separately.
    deleteDownUserPic();
    if (MsgControl* control = MsgControl::peekInstance()) {
        const SEL_ProtocolHandler h = protocol_selector(RankLayer::rankRspNotify);
        control->cancelGetCupInfo(this, h);
        control->cancelReceiveCupAward(this, h);
        control->cancelGetTopList(this, h);
    }
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(RankLayer::downUserHeadRsp));
}

void RankLayer::initRankingView() {
    auto callback = [this](lm::Object* sender) { menuCallBack(sender); };
    lm::Node* body =
        DialogPages::addShell(this, m_visibleSize, kTagBody, kTagClose, 20, "rank_title.png", kTagTitle, callback);
    const lm::Size s = body->getContentSize();
    const lm::Vec2 b = body->getPosition();
    pic(body, "rank_top_menu.png", lm::Vec2(159, 328), kBottomLeft, 10, kTagTabBar, lm::Size(480, 50));
    // The help button hangs on the layer, so its place is worked out from the body's centre. For a
    // body of 700 by 400 at (400, 240) it lands at (400 - 350 + 35, 240 + 200 - 35) = (85, 405).
    MyGuiUtils::addMenu(this, lm::Vec2(b.x - s.width / 2 + 35, b.y + s.height / 2 - 35),
                        MyGuiUtils::spriteOr("game_match_help2.png", lm::Size(50, 50)),
                        lm::Sprite::createWithFrameName("game_match_help2.png"), callback, kTagHelp, lm::Vec2(0, 1),
                        20);
    // Has to follow the shell, since the tabs are children of the body and are skipped without it.
    initTopMenu(m_page);
}

// Switches to a page and fills it. A page whose list has entries is redrawn from memory without a
// new request; for an empty one the table is rebuilt later, when rankRspNotify gets the reply.
void RankLayer::initTopMenu(int page) {
    m_page = page;
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    // The tab pictures are made on the first call only and found by tag afterwards, at x 159, 319
    // and 479.
    for (int k = 0; k < 3; ++k)
        if (!body->getChildByTag(kTabs[k]))
            pic(body, kTabFrames[k], lm::Vec2(159.0f + 160.0f * k, 328), kBottomLeft, 20, kTabs[k], lm::Size(160, 50));
    setSpriteState();
    MsgControl* control = MsgControl::getInstance();
    const SEL_ProtocolHandler h = protocol_selector(RankLayer::rankRspNotify);
    if (page == 0) {
        if (!m_cupInfo->getCupInfoItems().empty())
            initTableView();
        else
            control->getCupInfo(this, h);
    } else if (page == 1 || page == 2) {
        // Server ids start at 1 and the array at 0: page 1 asks for id 1 and reads slot 0, page 2
        // asks for id 3 and reads slot 2.
        const int topId = kTopIdOfPage[page];
        if (!m_topLists[topId - 1]->getRankInfoItems().empty())
            initTableView();
        else
            control->getTopList(topId, this, h);
    }
}

void RankLayer::setSpriteState() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    // Only the current page's picture shows, above the bar; the other two stay in the body as
    // hidden children.
    for (int k = 0; k < 3; ++k)
        if (lm::Node* tab = body->getChildByTag(kTabs[k])) tab->setVisible(k == m_page);
}

// Null until the first reply has built the table, or when the body is missing.
lm::TableView* RankLayer::getTable() const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::TableView*>(body->getChildByTag(kTagTable)) : nullptr;
}

void RankLayer::initTableView() {
    if (lm::Node* body = getChildByTag(kTagBody))
        DialogPages::reloadTable(body, this, this, kCellWidth, kCellWidth, kTagTable, 5);
}

int RankLayer::numberOfCellsInTableView(lm::TableView*) {
    // One more than the entries, for the player's own row: 20 cups give 21 rows, and an empty list
    // still gives one.
    if (m_page == 0) return static_cast<int>(m_cupInfo->getCupInfoItems().size()) + 1;
    if (m_page == 1 || m_page == 2)
        return static_cast<int>(m_topLists[kTopIdOfPage[m_page] - 1]->getRankInfoItems().size()) + 1;
    return 0;
}

lm::TableCell* RankLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    if (!cell) cell = lm::TableCell::create();
    // A reused cell still holds the row it showed before, which would otherwise lie under the new
    // one.
    cell->removeAllChildren();
    cell->setContentSize(lm::Size(kCellWidth, kCellHeight));
    lm::Node* row = nullptr;
    if (m_page == 0) row = setCupTableCell(idx);
    if (m_page == 1) row = setRichTableCell(idx);
    if (m_page == 2) row = setSkillTableCell(idx);
    // A builder returns null for an index past its list or a null entry; the cell then stays blank
    // but keeps its size.
    if (row) {
        row->setAnchorPoint(kBottomLeft);
        row->setPosition(0, 0);
        cell->addChild(row, 0, 1);
    }
    cell->setTag(idx);
    return cell;
}

// ---- touches and buttons ----------------------------------------------------------------------

bool RankLayer::onTouchBegan(const lm::Touch& touch) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return false;
    // The tag found here is kept for onTouchEnded, which needs it to tell which tab was pressed.
    // The touch is claimed only when a tag above 0 came back.
    m_touchedTag = DialogPages::touchedTag(body, touch, 100, 300, m_touchedTag);
    return m_touchedTag > 0;
}

void RankLayer::onTouchEnded(const lm::Touch& touch) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    const int tab = DialogPages::endedTab(body, touch, kTabs, 3, m_touchedTag);
    // A negative index means the touch did not end on a tab, and the page stays as it is.
    if (tab >= 0) initTopMenu(tab);
}

void RankLayer::menuCallBack(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        // Only sends the request; the rows change once the reply has led to a fresh cup list.
        case kTagCollect:
            MsgControl::getInstance()->receiveCupAward(this, protocol_selector(RankLayer::rankRspNotify));
            break;
        case kTagClose:
            dismiss();
            break;
        case kTagHelp:
            // The tag lookup keeps a second tap from stacking another help dialog, and the journal
            // entry is written only if the dialog opened.
            if (!getChildByTag(kTagSkillHelp) && SkillHelpLayer::openOn(this, kTagSkillHelp))
                lm::Journal::instance().record(
                    "lobby",
                    {{"event", "dialog"}, {"name", "SkillHelpLayer"}, {"tag", static_cast<int>(kTagSkillHelp)}});
            break;
        default:
            break;
    }
}

void RankLayer::openCard(int userId) {
    LobbyLayer* hub = LobbyLayer::getLobby();
    if (!hub) return;
    FriendInfoLayer* card = FriendInfoLayer::create(userId);
    if (!card) return;
    // The card is opened on the hub and not as a child of this layer, so it is given this layer by
    // pointer.
    card->setUpLayer(this);
    card->setLocalZOrder(1000);
    hub->openLobbyDialog(card, LobbyLayer::kTagRankFriendInfo);
}

void RankLayer::shareCup(size_t cup) {
    const std::vector<CupItemInfo*> cups = m_cupInfo->getCupInfoItems();
    // The index is checked against the list as it is at the tap, which may differ from the one the
    // row was drawn from.
    if (cup < cups.size() && cups[cup]) CppCallJava::getInstance()->publishInfoToFB(1, cups[cup]->getID());
}

void RankLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    // Comes last because closing may destroy the layer.
    LobbyLayer::closeDialog(this, true);
}

// ---- replies ----------------------------------------------------------------------------------

void RankLayer::rankRspNotify(lm::Object* message) {
    // One handler serves the three requests and tells them apart by the reply's type. Lists are
    // decoded into a local first and into the member only on success, so a refused reply shows its
    // message and leaves the shown data untouched.
    const JsonReply json(message);
    if (!json) return;
    const cJSON* root = json.root();
    const std::string& type = json.type();
    bool known = true;
    if (type == GetCupInfoRsp::kType) {
        GetCupInfoRsp reply;
        reply.decode(root);
        if (reply.getSucc() != 0) {
            ComToastText::getInstance()->display(reply.getEmsg(), 24);
        } else {
            m_cupInfo->decode(root);
            initTableView();
        }
    } else if (type == ReceiveCupAwardRsp::kType) {
        ReceiveCupAwardRsp reply;
        reply.decode(root);
        // When settle returns true the cup list is fetched again, and that reply redraws the table
        // with the new award state.
        if (AwardClaim::settle(reply))
            MsgControl::getInstance()->getCupInfo(this, protocol_selector(RankLayer::rankRspNotify));
    } else if (type == GetTopListRsp::kType) {
        GetTopListRsp reply;
        reply.decode(root);
        if (reply.getSucc() != 0) {
            ComToastText::getInstance()->display(reply.getEmsg(), 24);
        } else if (reply.getTopId() >= 1 && reply.getTopId() <= 3) {
            // The range test above keeps the slot within 0 to 2.
            m_topLists[reply.getTopId() - 1]->decode(root);
            // The order matters: saveDownUserPic works on the slot in m_topIndex, and the table
            // comes last because drawing its rows reads the picture requests just filled.
            setTopIndex(reply.getTopId() - 1);
            saveDownUserPic();
            initTableView();
        }
    } else {
        known = false;
    }
    // A foreign type leaves the waiting layer up. Each of the three known types takes it down,
    // with or without success, so an error does not block the page.
    if (!known) return;
    MsgControl::getInstance()->getEventNotifyCom();
    WaitingLayer::getInstance()->dismiss();
}

void RankLayer::deleteDownUserPic() {
    // Clears only the slot of the list loaded last; an index outside 0 to 2 clears nothing.
    if (m_topIndex >= 0 && m_topIndex < 3) m_picRequests[m_topIndex].clear();
}

void RankLayer::saveDownUserPic() {
    deleteDownUserPic();
    if (m_topIndex < 0 || m_topIndex >= 3) return;
    // One record per entry, even for a null one, so that a record's position equals the entry's
    // position in the list. The leading 0 marks it as not yet requested.
    for (const RankInfoItem* item : m_topLists[m_topIndex]->getRankInfoItems())
        m_picRequests[m_topIndex].push_back({0, item ? item->getUserId() : 0});
}

void RankLayer::updateRedPoint() {
    lm::Node* body = getChildByTag(kTagBody);
    lm::Node* tab = body ? body->getChildByTag(kTagTab0) : nullptr;
    if (!tab) return;
    lm::Node* point = body->getChildByTag(kTagRedPoint);
    if (!point) {
        const lm::Size s = tab->getContentSize();
        // Hung on the body and not on the tab, as setSpriteState hides the tab on other pages and
        // the point would vanish with it. For a tab of 160 by 50 at (159, 328) it sits at (289,
        // 368), and z 40 puts it over the tabs.
        point = pic(body, "common_red_point.png",
                    lm::Vec2(tab->getPositionX() + s.width - 30, tab->getPositionY() + s.height - 10), kCentre, 40,
                    kTagRedPoint, lm::Size(20, 20));
        point->setVisible(false);
    }
    point->setVisible(UserData::getInstance()->getHasCupReward());
}

// ---- rows -------------------------------------------------------------------------------------

void RankLayer::disUserHeadRsp(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor) {
    UserHead::add(row, pos, anchor, kTagHead);
}

// Builds a head button with its rank badge and returns the menu item, whose width the caller uses
// to place the texts beside it. The column is the entry's position in the list and serves only to
// find its picture record.
lm::Node* RankLayer::disRankUserHead(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, int badge, int userId,
                                     int column, int gender, int faceId) {
    lm::Sprite* normal = MyGuiUtils::spriteOr("game_player_head1_bg.png", lm::Size(70, 70));
    const lm::Size s = normal->getContentSize();
    const std::string path = DravoConfig::getLocalUserImagePath(userId);
    // A picture already on disk is drawn at once; otherwise the head is built from the face id and
    // gender alone.
    const bool stored = !path.empty() && lm::Files::instance().isFileExist(path);
    lm::Node* head = HeadPicture::create(faceId, gender == 1, stored ? path : "", 60, true);
    if (head) {
        head->setAnchorPoint(kCentre);
        head->setPosition(s.width / 2, s.height / 2);
        normal->addChild(head, 10, kTagHead);
    }
    if (faceId != 0 || !stored) {
        // Once per entry and list load, however often the row scrolls back in.
        std::vector<PicRequest>& asked = m_picRequests[m_page == 1 ? 0 : 2];
        if (column >= 0 && static_cast<size_t>(column) < asked.size() && asked[column].requested == 0) {
            HttpDownLoad::getInstance()->httpUserImageReq(userId, false);
            asked[column].requested = 1;
        }
    }
    // The callback carries the user id: a tag of id + 300 overflows near the int limit.
    lm::Menu* menu = MyGuiUtils::addMenu(
        row, pos, normal, lm::Sprite::createWithFrameName("game_player_head1_bg.png"),
        [this, userId](lm::Object*) { openCard(userId); }, headTag(userId), anchor, 0);
    // The badge must hang on the button itself to move with it, and addMenu returns the menu
    // around it, so the first child is taken.
    lm::Node* item = menu->getChildren().empty() ? nullptr : menu->getChildren()[0];
    if (!item) return normal;
    item->setName("head");
    lm::Node* badgeNode = nullptr;
    static const char* const kMedals[] = {"rank_num_one.png", "rank_num_two.png", "rank_num_three.png"};
    // The first three places get a medal; any other number is drawn as digits on a plain disc, so
    // badge 4 shows a 4.
    if (badge >= 1 && badge <= 3) {
        badgeNode = MyGuiUtils::spriteOr(kMedals[badge - 1], lm::Size(30, 30));
    } else {
        badgeNode = MyGuiUtils::spriteOr("rank_num_bg.png", lm::Size(30, 30));
        const lm::Size bs = badgeNode->getContentSize();
        MyGuiUtils::addLabelAtlas(badgeNode, std::to_string(badge), "fonts/game_match_nb.png", 14, 16, '0',
                                  lm::Vec2(bs.width / 2, bs.height / 2 + 2), kCentre, 0, 1);
    }
    badgeNode->setName("badge");
    badgeNode->setAnchorPoint(lm::Vec2(0.5f, 1));
    // Anchored at its top middle on the button's top left corner, so half of the badge stands out
    // to the left.
    badgeNode->setPosition(0, item->getContentSize().height);
    item->addChild(badgeNode, 20, -1);
    return item;
}

lm::Node* RankLayer::setCupTableCell(int index) {
    const std::vector<CupItemInfo*> cups = m_cupInfo->getCupInfoItems();
    if (index >= 1) {
        const size_t cup = static_cast<size_t>(index - 1);
        if (cup >= cups.size() || !cups[cup]) return nullptr;
        // The callback holds the cup's index and not a pointer to it, since a later reply is
        // decoded into the same list.
        return CupRow::create(*cups[cup], shareTag(index), [this, cup] { shareCup(cup); });
    }
    lm::Node* row = rowBg("tableview_item_bg_1.png");
    const float h = kCellHeight;
    disUserHeadRsp(row, lm::Vec2(80, h / 2), kCentre);
    lm::Node* cupIcon = pic(row, "rank_cup_icon.png", lm::Vec2(130, h / 2), kMiddleLeft);
    // Placed from the icon's real width: an icon 24 wide at 130 ends at 154, and the number starts
    // at 174.
    lm::Label* cupNum =
        label(row, lm::Vec2(right(cupIcon) + 20, h / 2), std::to_string(m_cupInfo->getCupNum()), kMiddleLeft);
    lm::Node* skillIcon = pic(row, "rank_skill_icon.png", lm::Vec2(cupNum->getPositionX() + 40, h / 2), kMiddleLeft);
    label(row, lm::Vec2(right(skillIcon) + 20, h / 2), std::to_string(m_cupInfo->getSkill()), kMiddleLeft);
    // The collect button reports to menuCallBack under kTagCollect, like the layer's other
    // buttons.
    CupRow::addAwards(
        row, kCellWidth, *m_cupInfo, kTagCollect, [this](lm::Object* sender) { menuCallBack(sender); }, false);
    return row;
}

lm::Node* RankLayer::headerRow(const GetTopListRsp& list, bool skill) {
    lm::Node* row = rowBg("tableview_item_bg_1.png");
    const float h = kCellHeight;
    disUserHeadRsp(row, lm::Vec2(40, h / 2), kMiddleLeft);
    // Fetched by the tag that disUserHeadRsp passed on; the x of everything after it follows from
    // this node's right edge.
    lm::Node* head = row->getChildByTag(kTagHead);
    const float x = right(head) + 10;
    lm::Node* icon = pic(row, skill ? "rank_skill_icon.png" : "lob_gold_icon.png", lm::Vec2(x, h / 2), kBottomLeft);
    // The icon stands on the row's middle line, so the texts beside it are centred on the icon:
    // with an icon 24 high, mid is h / 2 + 12.
    const float mid = icon->getPositionY() + icon->getContentSize().height / 2;
    lm::Label* number = label(row, lm::Vec2(right(icon) + 10, mid), StringFormat::intsertText(list.getMyNumber()),
                              kMiddleLeft, skill ? lm::Color3(223, 233, 196) : kYellow, 20, 1);
    lm::Node* place = pic(row, "rank_samll_icon.png", lm::Vec2(right(number) + 30, icon->getPositionY()), kBottomLeft);
    // A place of 0 is shown as 50+, any other as its number.
    label(row, lm::Vec2(right(place) + 4, mid), list.getMyPlace() == 0 ? "50+" : std::to_string(list.getMyPlace()),
          kMiddleLeft, kYellow, 20, 2);
    label(row, lm::Vec2(x, h / 2 - 18), list.getTitle(), kMiddleLeft, kYellow, 20, 3);
    return row;
}

// Serves both top lists, with skill choosing the columns. Row 0 goes to headerRow and row n shows
// entry n - 1; an index past the list gives null.
lm::Node* RankLayer::listRow(int index, const GetTopListRsp& list, int listIndex, bool skill) {
    const std::vector<RankInfoItem*> items = list.getRankInfoItems();
    if (index == 0) return headerRow(list, skill);
    const size_t entry = static_cast<size_t>(index - 1);
    if (entry >= items.size() || !items[entry]) return nullptr;
    (void)listIndex;
    const RankInfoItem& item = *items[entry];
    lm::Node* row = rowBg("tableview_item_bg_2.png");
    const float h = kCellHeight;
    // The row index doubles as the rank, because the header takes row 0: entry 0 is in row 1 and
    // gets badge 1.
    lm::Node* head = disRankUserHead(row, lm::Vec2(40, h / 2), kMiddleLeft, index, item.getUserId(),
                                     static_cast<int>(entry), item.getGender(), item.getFaceid());
    const float x = 40 + head->getContentSize().width + 10;
    // The clip width keeps long names off the next column. With a head 70 wide x is 120, so a name
    // ends at 288 before the title at 300, or on the skill page at 316 before the cup at 370.
    MyGuiUtils::addCliperLabel(row, item.getNickname(), MyGuiUtils::kDefaultFont, 24, kWhite,
                               lm::Rect(x, h / 2 - 14, skill ? 196 : 168, 28), kBottomLeft, 1, 4);
    MyGuiUtils::addContryImage(row, std::to_string(item.getContryId()), lm::Vec2(x, 10), kBottomLeft, 1, 5);
    if (!skill) {
        const TitleInfo* title = item.getTitleInfo();
        // An entry without a title simply leaves that column empty.
        if (title) label(row, lm::Vec2(300, h / 2), title->getTitleName(), kMiddleLeft, title->getTitleColor(), 24, 6);
        lm::Node* gold = pic(row, "lob_gold_icon.png", lm::Vec2(500, h / 2), kMiddleLeft);
        label(row, lm::Vec2(right(gold) + 10, h / 2), StringFormat::intsertText(item.getExtInfo1()), kMiddleLeft,
              kYellow, 20, 7);
    } else {
        // Here getExtInfo2 is shown as it came, beside the cup, while getExtInfo1 goes beside the
        // skill icon; on the other list getExtInfo1 stands beside the gold.
        lm::Node* cup = pic(row, "rank_cup_icon.png", lm::Vec2(370, h / 2), kMiddleLeft);
        label(row, lm::Vec2(right(cup) + 10, h / 2), item.getExtInfo2(), kMiddleLeft, kYellow, 20, 8);
        lm::Node* s = pic(row, "rank_skill_icon.png", lm::Vec2(540, h / 2), kMiddleLeft);
        label(row, lm::Vec2(right(s) + 10, h / 2), StringFormat::intsertText(item.getExtInfo1()), kMiddleLeft, kYellow,
              20, 7);
    }
    return row;
}

// The fixed slots here and below must agree with kTopIdOfPage less one, or the row count and the
// rows would come from different lists.
lm::Node* RankLayer::setRichTableCell(int index) { return listRow(index, *m_topLists[0], 0, false); }

lm::Node* RankLayer::setSkillTableCell(int index) { return listRow(index, *m_topLists[2], 2, true); }

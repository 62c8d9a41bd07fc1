/*
 * Shows a leaderboard reply as a pop-up with the user's own figures in the header and a table of
 * ranked rows. The reply is copied into fixed rows at the start, and header and cells are built
 * from that copy. Building a cell also asks for the player's head picture, once per row. When a
 * download notice arrives, the row is found by user id and its cell is updated, which builds the
 * row again. The row drawing is shared with the table's own ranking list.
 */
#include "features/match/MatchRoomRank.h"

#include <cstring>
#include <vector>

#include "core/DravoConfig.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "net/CCProtocol.h"
#include "net/HttpDownLoad.h"
#include "protocol/GetTopListRsp.h"
#include "state/UserData.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kBottomLeft(0, 0);
const char kFigureFont[] = "fonts/game_play_fj_number_a.fnt";
constexpr float kW = 610;
constexpr float kH = 432;
constexpr float kHeaderY = 330;
constexpr float kRowMiddle = 40.5f;

// The frame placed in the parent; an empty sprite of the fallback size when the frame is missing.
lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, lm::Size(40, 40));
}

// N is deduced from the array, so the cut fits each field: a field of 32 takes up to 31 bytes of
// text plus the zero written last.
template <size_t N>
void keep(char (&field)[N], const std::string& text) {
    const std::string cut = StringFormat::cutUtf8(text, N - 1);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

}  // namespace

// Returns null for a null response or a panel that can't be built. In both cases the release runs
// the destructor, which clears the image callback even if it was not registered yet.
MatchRoomRank* MatchRoomRank::create(const GetTopListRsp* response) {
    MatchRoomRank* r = new MatchRoomRank(response);
    if (!r->initRank()) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

MatchRoomRank::~MatchRoomRank() {
    // The downloader holds a pointer to this pop-up, and a picture may arrive after it closes, so
    // the callback has to be withdrawn here.
    if (HttpDownLoad* loader = HttpDownLoad::peekInstance())
        loader->clearImageCallback(this, protocol_selector(MatchRoomRank::headDownLoadRsp));
}

bool MatchRoomRank::initRank() {
    if (!m_response) return false;
    if (!initPanel("MatchRoomRank", lm::Size(kW, kH), "com_dialog_bg.png", lm::Rect(16, 16, 48, 48), 2)) return false;
    // Registered before the list exists, because building its cells starts the downloads whose
    // notices come back here.
    HttpDownLoad::getInstance()->regImageCallback(this, protocol_selector(MatchRoomRank::headDownLoadRsp));
    // Fills the values that the title and the list read, so it must run before both.
    initRankData();
    initTitle();
    initListBg();
    initList();
    return true;
}

void MatchRoomRank::initRankData() {
    m_myAwardTime = m_response->getMyNumber();
    m_myRank = m_response->getMyPlace();
    m_rankTip = m_response->getTitle();
    // Cleared together with the rows, since each flag belongs to the row at the same index.
    m_headAsked.fill(0);
    m_rowData.fill(MatchRankRow{});
    const std::vector<RankInfoItem*> items = m_response->getRankInfoItems();
    // Entries beyond kMaxRows are dropped, because the row array has a fixed size.
    m_rows = static_cast<int>(items.size() < kMaxRows ? items.size() : kMaxRows);
    for (int i = 0; i < m_rows; ++i) {
        const RankInfoItem* item = items[static_cast<size_t>(i)];
        MatchRankRow& row = m_rowData[static_cast<size_t>(i)];
        keep(row.nickname, item->getNickname());
        row.userId = item->getUserId();
        row.gender = item->getGender();
        // The place is the position in the reply, so the reply's order decides the ranking shown.
        row.place = i + 1;
        keep(row.firstFigure, item->getExtInfo1());
        keep(row.goldFigure, item->getExtInfo2());
        row.faceId = item->getFaceid();
    }
}

void MatchRoomRank::initTitle() {
    lm::Node* panel = getPanel();
    picture(panel, "game_bs_pm_title.png", lm::Vec2(kW / 2, 354), kMiddleBottom, 2);
    picture(panel, "game_bs_pm_txt_1.png", lm::Vec2(24, kHeaderY), kMiddleLeft, 3);
    MyGuiUtils::addLabelBMFont(panel, StringFormat::intsertText(m_myAwardTime), kFigureFont, lm::Vec2(116, kHeaderY),
                               kMiddleLeft, 3, kTagMyNumber);
    picture(panel, "game_bs_pm_txt_2.png", lm::Vec2(165, kHeaderY), kMiddleLeft, 3);
    lm::BitmapLabel* rank = MyGuiUtils::addLabelBMFont(panel, StringFormat::intsert(m_myRank, 3, ","), kFigureFont,
                                                       lm::Vec2(220, kHeaderY), kMiddleLeft, 3, kTagMyRank);
    // The plus follows the number: the label starts at 220, so a width of 40 puts the mark at 262,
    // a gap of 2.
    if (m_myRank > 50 && rank)
        picture(panel, "rank_add_icon_s.png", lm::Vec2(rank->getContentSize().width + 222, kHeaderY), kMiddleLeft, 3,
                kTagPlus);
    MyGuiUtils::addLabel(panel, lm::Vec2(kW - 22, kHeaderY), m_rankTip, 20, lm::Color3(153, 230, 150),
                         lm::Vec2(1, 0.5f), kTagTip, 3);
}

void MatchRoomRank::initListBg() {
    lm::Node* panel = getPanel();
    MyGuiUtils::add9ImageWithFrameName(panel, "rank_content_bg.png", lm::Rect(kW / 2, 25, 586, 290),
                                       lm::Rect(40, 2, 32, 11), kMiddleBottom, 2, -1);
    picture(panel, "rank_content_line.png", lm::Vec2(kW / 2, 270), kMiddleBottom, 3);
    picture(panel, "rank_content_title_0.png", lm::Vec2(35, 270), kBottomLeft, 3);
    picture(panel, "game_bs_pm_txt_4.png", lm::Vec2(320, 278), kBottomLeft, 3);
    picture(panel, "rank_content_title_1.png", lm::Vec2(492, 278), kBottomLeft, 3);
}

void MatchRoomRank::initList() { addList(this, this, lm::Size(564, 243), lm::Vec2(23, 28), kTagList); }

lm::TableView* MatchRoomRank::getTable() const { return getList(kTagList); }

// An index outside the rows gives fillCell a null content instead of reading past the copied data.
lm::TableCell* MatchRoomRank::tableCellAtIndex(lm::TableView* table, int idx) {
    return fillCell(table, idx, lm::Size(MatchRoomRank::kCellWidth, MatchRoomRank::kCellHeight),
                    idx >= 0 && idx < m_rows ? rankTableCell(idx) : nullptr);
}

lm::Node* MatchRoomRank::rankTableCell(int i) {
    const MatchRankRow& row = m_rowData[static_cast<size_t>(i)];
    return rowNode(row.userId == static_cast<int>(UserData::getInstance()->getId()), getUserHead(i), row.place,
                   row.nickname, StringFormat::intsertText(row.firstFigure), StringFormat::intsertText(row.goldFigure));
}

// Builds a row from plain values, so it needs no reply record and MatchRankLayer can use it too.
// The head must not be null: it is used unchecked and becomes a child of the row.
lm::Node* MatchRoomRank::rowNode(bool own, lm::Node* head, int place, const std::string& name, const std::string& first,
                                 const std::string& gold) {
    lm::Sprite* box = lm::Sprite::create();
    box->setContentSize(lm::Size(kCellWidth, kCellHeight));
    box->setAnchorPoint(kBottomLeft);
    box->setPosition(0, 0);
    // Added first on the lowest level, so the highlight lies behind the head and the texts.
    if (own) picture(box, "rank_content_special.png", lm::Vec2(282, kRowMiddle), kMiddle, 0, kRowHighlight);
    picture(box, "rank_content_line.png", lm::Vec2(282, 0), kMiddleBottom, 0);
    head->setAnchorPoint(kMiddleLeft);
    head->setPosition(26, kRowMiddle);
    box->addChild(head, 1, kRowHead);
    // The badge sits at the row's top left with z 2, so it overlaps the head, which has z 1.
    lm::Node* badge = getRankNum(place);
    badge->setAnchorPoint(lm::Vec2(0.5f, 1));
    badge->setPosition(28, kCellHeight);
    box->addChild(badge, 2, kRowPlace);
    MyGuiUtils::addLabel(box, lm::Vec2(106, kRowMiddle), MyGuiUtils::getStringByLength(name, 8), 22,
                         lm::Color3(255, 255, 255), kMiddleLeft, kRowName, 1);
    MyGuiUtils::addLabelBMFont(box, first, kFigureFont, lm::Vec2(342, kRowMiddle), kMiddle, 1, kRowFirst);
    picture(box, "lob_gold_icon.png", lm::Vec2(440, kRowMiddle), kMiddleLeft, 1);
    MyGuiUtils::addLabelBMFont(box, gold, kFigureFont, lm::Vec2(466, kRowMiddle), kMiddleLeft, 1, kRowGold);
    return box;
}

// Builds the head from the local picture path and may start a download. The table can ask for the
// same row many times, as when it scrolls back into view.
lm::Node* MatchRoomRank::getUserHead(int i) {
    const MatchRankRow& row = m_rowData[static_cast<size_t>(i)];
    lm::Node* head =
        HeadPicture::create(row.faceId, row.gender != 0, DravoConfig::getLocalUserImagePath(row.userId), 60, true);
    // Once per row while the pop-up is open, whatever the row shows.
    if (m_headAsked[static_cast<size_t>(i)] == 0) {
        HttpDownLoad::getInstance()->httpUserImageReq(row.userId, true);
        // Set so that the cell update after a download doesn't send the same request again;
        // without it, each notice could lead to another download.
        m_headAsked[static_cast<size_t>(i)] = 1;
    }
    return head;
}

lm::Node* MatchRoomRank::getRankNum(int place) {
    static const char* const kMedals[] = {"rank_num_one.png", "rank_num_two.png", "rank_num_three.png"};
    // Places 1 to 3 use index place - 1, so place 3 takes the last medal. Any other value, 0
    // included, gets the plain badge with its number.
    if (place >= 1 && place <= 3) return MyGuiUtils::spriteOr(kMedals[place - 1], lm::Size(50, 50));
    lm::Sprite* badge = MyGuiUtils::spriteOr("rank_num_bg.png", lm::Size(50, 50));
    const lm::Size size = badge->getContentSize();
    MyGuiUtils::addLabelAtlas(badge, std::to_string(place), "fonts/game_match_nb.png", 14, 16, '0',
                              lm::Vec2(size.width / 2, size.height / 2 + 2), kMiddle, 0, 1);
    return badge;
}

// Gives the first row with this user id, or -1 if the user is not listed.
int MatchRoomRank::getListIndxByUserId(int userId) const {
    for (int i = 0; i < m_rows; ++i)
        if (m_rowData[static_cast<size_t>(i)].userId == userId) return i;
    return -1;
}

void MatchRoomRank::headDownLoadRsp(lm::Object* notice) {
    const CCProtocol* protocol = dynamic_cast<const CCProtocol*>(notice);
    if (!protocol) return;
    // The notice carries the user id in its command field.
    const int userId = static_cast<int>(protocol->getCommand());
    if (userId <= 0) return;
    const int row = getListIndxByUserId(userId);
    // The downloader may report a user who is not in this list; such a notice is ignored.
    if (row < 0) return;
    if (lm::TableView* table = getTable()) table->updateCellAtIndex(row);
}

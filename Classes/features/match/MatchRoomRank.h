#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/match/MatchPopup.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class GetTopListRsp;
namespace lm {
class Object;
class TableView;
class TableCell;
}  // namespace lm

// One shown leaderboard player.
struct MatchRankRow {
    char nickname[32];  // zero-terminated, cut at a character boundary
    int32_t userId;
    int32_t gender;  // non-zero: the second default head
    int32_t place;   // the row's index + 1
    char firstFigure[12];
    char goldFigure[12];
    int32_t faceId;
};

// The tournament leaderboard (tag 10 of the room): the user's own figure and place, the
// server's caption, and up to 50 rows with head, place badge, name and two figures. Each row's
// picture is asked for once while the pop-up is open; a download for a listed player reloads
// that row.
class MatchRoomRank : public MatchPopup, public lm::TableSource, public lm::TableWatcher {
public:
    static constexpr int kRoomTag = 10;
    static constexpr int kMaxRows = 50;
    static constexpr int kTagList = 5;
    static constexpr int kTagMyNumber = 11;
    static constexpr int kTagMyRank = 12;
    static constexpr int kTagPlus = 13;
    static constexpr int kTagTip = 14;
    // In a row.
    enum { kRowHighlight = 1, kRowHead = 3, kRowPlace = 4, kRowName = 5, kRowFirst = 6, kRowGold = 8 };
    static constexpr float kCellWidth = 564;
    static constexpr float kCellHeight = 81;

    // The response stays the room's; it is read only here.
    static MatchRoomRank* create(const GetTopListRsp* response);
    ~MatchRoomRank() override;
    const char* typeName() const override { return "MatchRoomRank"; }

    int getCurRankPlayer() const { return m_rows; }
    const std::string& getMyAwardTime() const { return m_myAwardTime; }
    const std::string& getRankTip() const { return m_rankTip; }
    int getMyRank() const { return m_myRank; }
    const MatchRankRow& getRow(int i) const { return m_rowData[static_cast<size_t>(i)]; }
    int getListIndxByUserId(int userId) const;
    lm::TableView* getTable() const;

    lm::Size cellSizeForTable(lm::TableView*) override { return lm::Size(kCellWidth, kCellHeight); }
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView*) override { return m_rows; }
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void headDownLoadRsp(lm::Object* notice);
    // The place badge: medals for 1 to 3, else the number on "rank_num_bg.png".
    static lm::Node* getRankNum(int place);
    // One row of 564 x 81: the highlight for the own row, the head, the place badge, the name cut
    // to 8 characters and the two figures as given.
    static lm::Node* rowNode(bool own, lm::Node* head, int place, const std::string& name, const std::string& first,
                             const std::string& gold);

private:
    explicit MatchRoomRank(const GetTopListRsp* response) : MatchPopup(kRoomTag), m_response(response) {}
    bool initRank();
    void initRankData();
    void initTitle();
    void initListBg();
    void initList();
    lm::Node* rankTableCell(int i);
    lm::Node* getUserHead(int row);

    int m_rows = 1;
    std::string m_myAwardTime;
    std::string m_rankTip;
    int m_myRank = 0;
    std::array<MatchRankRow, kMaxRows> m_rowData{};
    std::array<uint8_t, kMaxRows> m_headAsked{};
    const GetTopListRsp* m_response;
};

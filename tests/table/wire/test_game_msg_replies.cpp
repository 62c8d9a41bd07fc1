/*
 * Incoming replies are judged by id and size before decoding, and failure codes are mapped to the
 * text shown to the player; both sets of rules are pinned here. checkReply answers handle, drop or
 * ignore, drawing on the list of known ids and their smallest sizes, and for 4003 on a second size
 * table chosen by the sub id at offset 4. The failure mappers return a text key, whether the code
 * is appended, and how the text is displayed. Most cases are table rows run through a loop, so a
 * new id or code mainly means a new row.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ByteFixture.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/GameFailCodes.h"

namespace {

using M = DravoGameMsg;

TEST(DravoGameMsgReplies, TheFiftySevenIdsInOrder) {
    // The order is part of the expectation, and it is not ascending: 4065 stands before 4057. A
    // binary search over this list would therefore miss ids.
    const std::vector<int32_t> expect = {100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  3003, 3004,
                                         3005, 3007, 3008, 3009, 3010, 3011, 3012, 3501, 3502, 3503, 3504, 3506,
                                         3507, 3508, 4002, 4003, 4008, 4009, 4011, 4013, 4014, 4016, 4017, 4020,
                                         4021, 4030, 4031, 4041, 4042, 4061, 4062, 4063, 4065, 4057, 4071, 5000,
                                         5200, 5202, 5250, 5300, 5351, 5352, 5353, 5401, 5403};
    // Building the vector from kReplyIdCount compares the count together with the content and
    // order.
    EXPECT_EQ(std::vector<int32_t>(M::CommonGameMsg, M::CommonGameMsg + M::kReplyIdCount), expect);
    // Each id is either unhandled, carries no record, or has a record size.
    for (int32_t id : expect) {
        // The two bools count as 0 or 1, so the sum is 1 only if exactly one kind applies. An id
        // left out of all three would give 0, and one entered twice would give 2.
        const int kinds = M::isUnhandledReply(id) + M::hasNoRecord(id) + (M::minReplySize(id) > 0);
        EXPECT_EQ(kinds, 1) << id;
        EXPECT_TRUE(M::isReplyId(id));
    }
    // 4012 lies between listed ids, which shows that membership is not decided by a range.
    EXPECT_FALSE(M::isReplyId(4012));
    EXPECT_FALSE(M::isReplyId(0));
}

struct SizeRow {
    // A reply id in the first table below and a sub id of 4003 in the second.
    int32_t id;
    // Smallest size in bytes that gets handled, counted from the start of the data, so the 8-byte
    // head of an in-hand record is included.
    size_t size;
};

TEST(DravoGameMsgReplies, RecordSizesById) {
    // These 39 ids, the 14 without a record and the 4 unhandled ones make up the 57. Records with
    // a variable tail are listed with the size of their fixed part or of one entry.
    const SizeRow rows[] = {
        {101, 4},    {106, 8},   {108, 4},   {109, 4},   {110, 44},  {3003, 57}, {3004, 4},  {3005, 17},
        {3007, 142}, {3008, 80}, {3009, 64}, {3011, 1},  {3501, 4},  {3502, 65}, {3503, 16}, {3504, 24},
        {3508, 17},  {4002, 10}, {4003, 8},  {4008, 5},  {4009, 20}, {4011, 1},  {4013, 4},  {4014, 16},
        {4020, 17},  {4021, 49}, {4030, 12}, {4031, 12}, {4041, 8},  {4042, 1},  {4065, 4},  {4071, 13},
        {5000, 24},  {5200, 10}, {5202, 50}, {5300, 20}, {5352, 41}, {5401, 13}, {5403, 96},
    };
    for (const SizeRow& r : rows) {
        EXPECT_EQ(M::minReplySize(r.id), r.size) << r.id;
        // Zeros are enough because the verdict rests on the size. For 3003 a zeroed block is
        // handled although its reader refuses a seat count of 0, so REPLY_HANDLE does not promise
        // that decoding will succeed.
        std::vector<uint8_t> full(r.size, 0);
        if (r.id == 4003) full[4] = 20;  // a known sub id
        // For 4003 the 8 bytes cover just the head. Its real minimum depends on the sub id and is
        // checked in the next test.
        if (r.id != 4003) {
            EXPECT_EQ(M::checkReply(r.id, full.data(), r.size), M::REPLY_HANDLE) << r.id;
            // One byte less than 1 is no data at all, which gives REPLY_IGNORE and not REPLY_DROP,
            // so one-byte records are left out here.
            if (r.size > 1) {
                EXPECT_EQ(M::checkReply(r.id, full.data(), r.size - 1), M::REPLY_DROP) << r.id;
            }
        }
        EXPECT_EQ(M::checkReply(r.id, full.data(), 0), M::REPLY_IGNORE) << r.id;
    }
}

// Within 4003 the sub id picks the size. Sub id 1 needs 13 bytes: 13 are handled and 12 are
// dropped.
TEST(DravoGameMsgReplies, InHandSizesBySubId) {
    const SizeRow rows[] = {{1, 13}, {2, 44},  {3, 122}, {4, 27},  {5, 22},  {6, 45},
                            {7, 16}, {8, 646}, {9, 144}, {10, 18}, {20, 20}, {21, 197}};
    for (const SizeRow& r : rows) {
        EXPECT_EQ(M::minPlayingSize(r.id), r.size) << r.id;
        const std::vector<uint8_t> full = ByteFixture(r.size).i32(4, r.id).bytes();
        EXPECT_EQ(M::checkReply(4003, full.data(), full.size()), M::REPLY_HANDLE) << r.id;
        EXPECT_EQ(M::checkReply(4003, full.data(), full.size() - 1), M::REPLY_DROP) << r.id;
    }
    // These values lie around and between the known sub ids 1 to 10, 20 and 21. An unknown sub id
    // is ignored rather than dropped, however many bytes came with it.
    for (int32_t sub : {0, 11, 30, -1, 22}) {
        EXPECT_FALSE(M::isPlayingSubId(sub));
        const std::vector<uint8_t> data = ByteFixture(200).i32(4, sub).bytes();
        EXPECT_EQ(M::checkReply(4003, data.data(), data.size()), M::REPLY_IGNORE) << sub;
    }
    // Seven bytes cut the sub id at 4 to 7 short, so it cannot be looked up. This counts as a
    // damaged message and is dropped.
    const std::vector<uint8_t> head = ByteFixture(7).bytes();
    EXPECT_EQ(M::checkReply(4003, head.data(), head.size()), M::REPLY_DROP);
}

// For these ids the arrival itself is the message. They are handled with a null pointer and size
// 0, and extra bytes do not change that.
TEST(DravoGameMsgReplies, RecordlessRepliesAreHandledEvenEmpty) {
    for (int32_t id : {100, 103, 104, 105, 3010, 3012, 3506, 4057, 4061, 4062, 4063, 5250, 5351, 5353}) {
        EXPECT_TRUE(M::hasNoRecord(id)) << id;
        EXPECT_EQ(M::checkReply(id, nullptr, 0), M::REPLY_HANDLE) << id;
        const uint8_t one = 7;
        EXPECT_EQ(M::checkReply(id, &one, 1), M::REPLY_HANDLE) << id;
    }
    // The first four are listed ids that are deliberately unhandled, and 9999 is not listed. The
    // 64 bytes of data show that a missing payload is not the cause.
    for (int32_t id : {102, 3507, 4016, 4017, 9999}) {
        const uint8_t data[64] = {};
        EXPECT_EQ(M::checkReply(id, data, sizeof data), M::REPLY_IGNORE) << id;
    }
    // The size would be right for 3003, but a null pointer counts as no data.
    EXPECT_EQ(M::checkReply(3003, nullptr, 57), M::REPLY_IGNORE);
}

struct FailRow {
    int code;
    // Passed to the mapper as its second argument; for some codes it selects a different text.
    bool follow;
    const char* key;
    // True when the number is to be shown behind the text, which the rows use for codes without a
    // text of their own.
    bool withCode;
    GameFailText::Display display;
};

// Takes a plain function pointer with two arguments. Mappers that need only the code are wrapped
// in a lambda without captures, which converts to that pointer and drops the flag.
void expectRows(const char* what, const std::vector<FailRow>& rows, GameFailText (*map)(int, bool)) {
    for (const FailRow& r : rows) {
        const GameFailText t = map(r.code, r.follow);
        // The keys are C strings, so their characters have to be compared; EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(t.key, r.key) << what << " " << r.code << " follow " << r.follow;
        EXPECT_EQ(t.withCode, r.withCode) << what << " " << r.code;
        EXPECT_EQ(t.display, r.display) << what << " " << r.code;
    }
}

// Short aliases that keep a table row on one line.
constexpr auto D = GameFailText::DIALOG;
constexpr auto C = GameFailText::CHARGE_DIALOG;
constexpr auto X = GameFailText::CLOSING_DIALOG;
constexpr auto T = GameFailText::TOAST;

// The flag changes the text for code 100 and for unknown codes such as 42, but not for 103. The
// unknown code keeps its number in both cases.
TEST(GameFailCodes, LoginFailed) {
    expectRows("3004",
               {
                   {100, true, "game_network_friend_out_tip", false, D},
                   {100, false, "game_network_account_not_found_tip1", false, D},
                   {103, true, "game_network_tracking_fail_tip", false, D},
                   {103, false, "game_network_tracking_fail_tip", false, D},
                   {106, false, "game_slot_buy_gold_tip", false, C},
                   {110, true, "game_network_bind_room_tip", false, X},
                   {111, false, "game_network_fail_tip", false, D},
                   {42, true, "game_network_tracking_fail_tip", true, D},
                   {42, false, "game_login_fail", true, D},
               },
               &GameFailCodes::loginFailed);
}

TEST(GameFailCodes, SitFailed) {
    // Code 106 shows the same text as at login but in a plain dialog, not the charge dialog.
    // Sharing one table between the two mappers would lose that difference.
    expectRows("3501",
               {
                   {100, false, "game_network_account_overdue_tip", false, D},
                   {103, false, "game_network_tracking_fail_tip", false, D},
                   {106, false, "game_slot_buy_gold_tip", false, D},
                   {111, false, "game_network_fail_tip", false, D},
                   {110, false, "game_network_bind_room_tip", false, X},
                   {9, false, "game_sit_down_fail", true, D},
               },
               [](int code, bool) { return GameFailCodes::sitFailed(code); });
}

TEST(GameFailCodes, ConnectError) {
    // connectError depends on a second flag, which FailRow and expectRows have no place for, so
    // this test has its own row type and loop.
    struct Row {
        int code;
        bool follow, matchEnded;
        const char* key;
        bool withCode;
        GameFailText::Display display;
    };
    // Code 1 shows the precedence: the match-end text appears when matchEnded is set and follow is
    // not, while follow wins if both are set. Under follow, code 6 shows its text without the
    // number, unlike an unknown login code.
    const Row rows[] = {
        {1, true, true, "game_network_fail_tip", false, D},
        {1, false, true, "game_network_match_end_tip", false, D},
        {1, false, false, "game_network_fail_tip", false, D},
        {2, true, false, "game_network_room_closed_tip", false, D},
        {3, false, false, "game_timeout_tips", false, D},
        {4, true, false, "game_network_friend_out_tip", false, D},
        {4, false, false, "game_network_account_not_found_tip", false, D},
        {5, false, false, "game_network_bind_room_tip", false, X},
        {7, true, false, "game_network_tracking_fail_tip", false, D},
        {7, false, false, "game_slot_buy_gold_tip", false, C},
        {6, true, false, "game_network_tracking_fail_tip", false, D},
        {6, false, false, "game_network_connect_fial_tip", true, D},
    };
    for (const Row& r : rows) {
        const GameFailText t = GameFailCodes::connectError(r.code, r.follow, r.matchEnded);
        EXPECT_STREQ(t.key, r.key) << r.code;
        EXPECT_EQ(t.withCode, r.withCode) << r.code;
        EXPECT_EQ(t.display, r.display) << r.code;
    }
}

TEST(GameFailCodes, ChangeRoomAndProps) {
    EXPECT_STREQ(GameFailCodes::changeRoom(0).key, "");
    EXPECT_STREQ(GameFailCodes::changeRoom(1).key, "game_on_find_player");
    EXPECT_STREQ(GameFailCodes::changeRoom(2).key, "game_slot_buy_gold_tip");
    EXPECT_STREQ(GameFailCodes::changeRoom(3).key, "game_on_find_room");
    EXPECT_STREQ(GameFailCodes::changeRoom(4).key, "game_on_in_room");
    EXPECT_STREQ(GameFailCodes::changeRoom(5).key, "game_change_room_fail");
    // Codes 1 and 5 have their own keys. Code 2 falls back to the shared key and shows its number,
    // so the player can still report it.
    expectRows("4013",
               {
                   {1, false, "game_dj_fail_1", false, T},
                   {5, false, "game_dj_fail_5", false, T},
                   {2, false, "game_dj_fail_d", true, T},
               },
               [](int code, bool) { return GameFailCodes::djFailed(code); });
    // The code goes in parentheses directly behind the text, with no space, and a negative code
    // keeps its sign.
    EXPECT_EQ(GameFailCodes::formatWithCode("Login failed", 42), "Login failed(42)");
    EXPECT_EQ(GameFailCodes::formatWithCode("x", -3), "x(-3)");
}

}  // namespace

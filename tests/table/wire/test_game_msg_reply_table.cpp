/*
 * Checks the table that maps the server's reply ids to record sizes and handlers against a second,
 * hand-written list of the same ids. The plain tests read the static table row by row. The fixture
 * tests go through the live messenger: one counts its callbacks in MsgControl, the other feeds it
 * messages and watches the dropped count. Both kinds loop over the same expected lists, so an id
 * added to or taken from the table has to change here as well, at the same position.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "net/MsgControl.h"
#include "table/wire/DravoGameMsg.h"

namespace {

using M = DravoGameMsg;
using Row = M::Replies::Row;

enum Expect { RECORD, NONE, UNHANDLED, NESTED };

struct IdRow {
    int32_t id;
    Expect kind;
    size_t size;  // of the record (the head for 4003), 0 for none
};

// The reply ids the table server speaks, in registration order, and whether
// each carries a record (of that least size), none, is left unhandled or
// carries sub ids.
const std::vector<IdRow>& serverReplies() {
    // The order of these entries is part of the check: entry i is compared with the table's row i.
    // That is why 4065 stands before 4057 and must not be sorted behind it.
    static const std::vector<IdRow> rows = {
        {100, NONE, 0},     {101, RECORD, 4},   {102, UNHANDLED, 0}, {103, NONE, 0},       {104, NONE, 0},
        {105, NONE, 0},     {106, RECORD, 8},   {108, RECORD, 4},    {109, RECORD, 4},     {110, RECORD, 44},
        {3003, RECORD, 57}, {3004, RECORD, 4},  {3005, RECORD, 17},  {3007, RECORD, 142},  {3008, RECORD, 80},
        {3009, RECORD, 64}, {3010, NONE, 0},    {3011, RECORD, 1},   {3012, NONE, 0},      {3501, RECORD, 4},
        {3502, RECORD, 65}, {3503, RECORD, 16}, {3504, RECORD, 24},  {3506, NONE, 0},      {3507, UNHANDLED, 0},
        {3508, RECORD, 17}, {4002, RECORD, 10}, {4003, NESTED, 8},   {4008, RECORD, 5},    {4009, RECORD, 20},
        {4011, RECORD, 1},  {4013, RECORD, 4},  {4014, RECORD, 16},  {4016, UNHANDLED, 0}, {4017, UNHANDLED, 0},
        {4020, RECORD, 17}, {4021, RECORD, 49}, {4030, RECORD, 12},  {4031, RECORD, 12},   {4041, RECORD, 8},
        {4042, RECORD, 1},  {4061, NONE, 0},    {4062, NONE, 0},     {4063, NONE, 0},      {4065, RECORD, 4},
        {4057, NONE, 0},    {4071, RECORD, 13}, {5000, RECORD, 24},  {5200, RECORD, 10},   {5202, RECORD, 50},
        {5250, NONE, 0},    {5300, RECORD, 20}, {5351, NONE, 0},     {5352, RECORD, 41},   {5353, NONE, 0},
        {5401, RECORD, 13}, {5403, RECORD, 96},
    };
    return rows;
}

struct SubRow {
    int32_t sub;
    size_t size;  // the head included
};

// The sub ids of 4003, each with its record.
const std::vector<SubRow> kPlayingSubIds = {{1, 13}, {2, 44},  {3, 122}, {4, 27},  {5, 22},  {6, 45},
                                            {7, 16}, {8, 646}, {9, 144}, {10, 18}, {20, 20}, {21, 197}};

M::Replies::Kind kindOf(Expect e) {
    switch (e) {
        case RECORD:
            return M::Replies::kRecord;
        case NONE:
            return M::Replies::kSignal;
        case UNHANDLED:
            return M::Replies::kUnhandled;
        // NESTED is the one value that falls to default, so a new Expect value without its own
        // case would be taken for nested.
        default:
            return M::Replies::kNested;
    }
}

size_t rowsWithId(const M::Replies& table, int32_t id) {
    size_t n = 0;
    // The comparison adds 0 or 1. Counting shows a duplicate id, which find() would hide because
    // it returns a single row.
    for (const Row& r : table) n += r.id == id;
    return n;
}

TEST(TableReplyTable, EveryIdTheServerSpeaksHasExactlyOneRow) {
    const M::Replies& table = M::replies();
    // The literal count guards the expected list itself: an id dropped from both the table and the
    // list would still leave their sizes equal.
    ASSERT_EQ(serverReplies().size(), 57u);
    // Has to stop the test on failure, because begin()[i] below is read for each expected entry
    // and would run past the end of a shorter table.
    ASSERT_EQ(table.size(), serverReplies().size()) << "a row for an id the server does not speak";
    size_t i = 0;
    for (const IdRow& e : serverReplies()) {
        // Together with the equal sizes this shuts out foreign ids: 57 distinct ids with one row
        // each fill all 57 rows.
        EXPECT_EQ(rowsWithId(table, e.id), 1u) << e.id;
        const Row* r = table.find(e.id);
        ASSERT_NE(r, nullptr) << e.id;
        EXPECT_EQ(r->kind, kindOf(e.kind)) << e.id;
        EXPECT_EQ(r->minSize, e.size) << e.id;
        EXPECT_EQ(table.begin()[i].id, e.id) << "registration order at " << i;
        ++i;
    }
}

TEST(TableReplyTable, EveryRowHasTheSizeAndHandlerItsKindNeeds) {
    const M::Replies& table = M::replies();
    EXPECT_TRUE(table.wellFormed());
    EXPECT_TRUE(table.handlersPresent());
    for (const Row& r : table) {
        switch (r.kind) {
            case M::Replies::kRecord:
                EXPECT_GT(r.minSize, 0u) << r.id;
                EXPECT_NE(r.handle, nullptr) << r.id;
                break;
            case M::Replies::kSignal:
                EXPECT_EQ(r.minSize, 0u) << r.id;
                EXPECT_NE(r.handle, nullptr) << r.id;
                break;
            case M::Replies::kUnhandled:
                EXPECT_EQ(r.handle, nullptr) << r.id;
                break;
            case M::Replies::kNested:
                // The 8 bytes are the head that stands before each sub record. The row also needs
                // a sub table in which the sub id can be looked up.
                EXPECT_EQ(r.minSize, 8u) << r.id;
                EXPECT_NE(r.sub, nullptr) << r.id;
                break;
        }
    }
}

TEST(TableReplyTable, EverySubIdOfTheInHandReplyHasExactlyOneRecordRow) {
    const Row* playing = M::replies().find(4003);
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(playing->sub, nullptr);
    const M::Replies& subs = *playing->sub;
    EXPECT_EQ(subs.size(), kPlayingSubIds.size());
    for (const SubRow& e : kPlayingSubIds) {
        EXPECT_EQ(rowsWithId(subs, e.sub), 1u) << e.sub;
        const Row* r = subs.find(e.sub);
        ASSERT_NE(r, nullptr) << e.sub;
        EXPECT_EQ(r->kind, M::Replies::kRecord) << e.sub;
        // These sizes include the 8-byte head, so sub id 1 with size 13 has 5 bytes of its own
        // behind it.
        EXPECT_EQ(r->minSize, e.size) << e.sub;
        EXPECT_NE(r->handle, nullptr) << e.sub;
    }
}

class TableReplyRegistration : public TableLogicFixture {};

TEST_F(TableReplyRegistration, TheMessengerRegistersEveryIdOnceAndUnregistersThemAll) {
    MsgControl* control = MsgControl::getInstance();
    ASSERT_TRUE(msg()->isRegistered());
    for (const IdRow& e : serverReplies()) EXPECT_EQ(control->callbackCount(e.id), 1u) << e.id;
    // Registering a second time must leave the count at 1, not 2, and a single unregister must
    // then bring it down to 0.
    msg()->regMsgCallBack();
    for (const IdRow& e : serverReplies()) EXPECT_EQ(control->callbackCount(e.id), 1u) << "again " << e.id;
    msg()->unregMsgCallBack();
    for (const IdRow& e : serverReplies()) EXPECT_EQ(control->callbackCount(e.id), 0u) << e.id;
}

peer::Bytes text(const std::string& s) { return peer::Bytes(s.begin(), s.end()); }

// Each record row reads the record its id carries: a record at its size
// passes the size check and its reader, so nothing is dropped.
TEST_F(TableReplyRegistration, EachRecordAtItsSizeReachesItsHandler) {
    login(6, {{0, 1}, {1, 7}});
    // Zero bytes, except where a zero field is refused.
    const std::map<int32_t, Bytes> valid = {
        {3003, R::MyGameInfo(1, "me", 0, 6, 10, 50000)},
        {3011, text("{\"id\":1}")},
        {4011, text("{\"1\":2}")},
    };
    for (const IdRow& e : serverReplies()) {
        // This also passes over 4003, which is nested; its sub records are fed by the second loop.
        if (e.kind != RECORD) continue;
        if (e.id == 109 || e.id == 110 || e.id == 5403) continue;  // these end or leave the table
        // The dropped count keeps running over the whole test, so each message is judged by the
        // difference it makes, not by the total.
        const int before = msg()->getDroppedCount();
        const auto it = valid.find(e.id);
        feed(static_cast<uint32_t>(e.id), it != valid.end() ? it->second : Bytes(e.size, 0));
        EXPECT_EQ(msg()->getDroppedCount(), before) << e.id;
    }
    for (const SubRow& e : kPlayingSubIds) {
        if (e.sub == 9) continue;  // the tournament ranking may close the table
        Bytes b(e.size, 0);
        // The sub id sits in byte 4 of the head and the remaining bytes stay zero. One byte is
        // enough, as the greatest sub id in the list is 21.
        b[4] = static_cast<uint8_t>(e.sub);
        const int before = msg()->getDroppedCount();
        play(b);
        EXPECT_EQ(msg()->getDroppedCount(), before) << "sub " << e.sub;
    }
    EXPECT_TRUE(settle(60.f));
}

}  // namespace

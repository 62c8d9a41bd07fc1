/*
 * Exercises the prop catalogue on its own, without a table or a screen. Records are written by the
 * test peer, parsed by the client's reader and passed to GameDJData, which keeps three separate
 * things: the catalogue of prices and units, the number of units owned, and the uses made in the
 * current hand. The tests step through these to check what the next use needs, when a prop is used
 * up and whether units and gems can pay for it. Catalogue records are reference counted, so the
 * release pool has to be drained before counts are compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "features/props/GameDJData.h"
#include "features/props/GameDJInfo.h"
#include "lm/ReleasePool.h"
#include "peer/table/TableRecords.h"
#include "table/wire/MSG_DJConfigData.h"
#include "table/wire/MSG_DJList.h"

// The props' catalogue, counts and cost rule, fed from the server's records as
// the test peer writes them.
namespace {

using R = peer::TableRecords;

class PropData : public ::testing::Test {
protected:
    // Records are also held by the release pool, so it is drained after each test to keep one
    // test's objects out of the next.
    void TearDown() override { lm::ReleasePool::instance().drain(); }
    // One 3011 record through the client's reader into the catalogue.
    void config(int32_t id, int32_t enabled, int32_t price, const std::vector<int32_t>& cards) {
        const peer::Bytes b = R::DJConfig(id, enabled, 0, price, cards);
        MSG_DJConfigData r;
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with the
        // catalogue unchanged.
        ASSERT_TRUE(MSG_DJConfigData::read(b.data(), b.size(), r));
        data.addDJInfo(r.id, r.enabled, r.bc, r.price, r.cards[0], r.cards[1], r.cards[2]);
    }
    GameDJData data;
};

// The arrays are indexed by the number of uses already made, and run to four to cover counts past
// the three unit entries of a record.
struct CatalogueCase {
    const char* name;
    std::vector<std::vector<int32_t>> records;  // cards of each 3011 for prop 1, in order
    int32_t allowance;
    int32_t needed[5];  // units of the next use after 0..4 uses
    bool usedUp[5];
};

// A zero entry ends the allowance: {2, 5, 0} gives two uses, {1, 1, 4} gives three. Beyond the
// third entry the last one keeps being reported, so after three and four uses the second list
// still answers 4 although the prop is used up.
TEST_F(PropData, CatalogueTimesUses) {
    const std::vector<CatalogueCase> cases = {
        {"all zero", {{0, 0, 0}}, 0, {0, 0, 0, 0, 0}, {true, true, true, true, true}},
        {"two uses", {{2, 5, 0}}, 2, {2, 5, 0, 0, 0}, {false, false, true, true, true}},
        {"replaced", {{2, 5, 0}, {1, 1, 4}}, 3, {1, 1, 4, 4, 4}, {false, false, false, true, true}},
    };
    for (const CatalogueCase& c : cases) {
        // A fresh object per case, so neither use counts nor an earlier record carry over.
        GameDJData fresh;
        for (const auto& cards : c.records) {
            const peer::Bytes b = R::DJConfig(1, 1, 0, 3, cards);
            MSG_DJConfigData r;
            ASSERT_TRUE(MSG_DJConfigData::read(b.data(), b.size(), r)) << c.name;
            fresh.addDJInfo(r.id, r.enabled, r.bc, r.price, r.cards[0], r.cards[1], r.cards[2]);
        }
        ASSERT_NE(fresh.getDJInfo(1), nullptr) << c.name;
        EXPECT_EQ(fresh.getDJInfo(1)->getAllowance(), c.allowance) << c.name;
        // Being offered does not depend on the allowance: the all-zero record is enabled and used
        // up at once.
        EXPECT_TRUE(fresh.isDJEnable(1)) << c.name;
        for (int uses = 0; uses <= 4; ++uses) {
            EXPECT_EQ(fresh.getCurTimeUseCards(1), c.needed[uses]) << c.name << " after " << uses;
            EXPECT_EQ(fresh.isDJUsedTimeOut(1), c.usedUp[uses]) << c.name << " after " << uses;
            EXPECT_EQ(fresh.getDJUserdTime(1), uses) << c.name;
            // Counted at the end of the pass, so that inside the loop the stored count equals the
            // loop variable.
            fresh.addDJUsedTime(1);
        }
        // Another prop's counts stay apart.
        EXPECT_EQ(fresh.getDJUserdTime(2), 0) << c.name;
        // Resets the uses but keeps the catalogue, so the first entry applies again.
        fresh.clearDJUsedTime();
        EXPECT_EQ(fresh.getCurTimeUseCards(1), c.needed[0]) << c.name;
    }
}

// For an unknown id both questions answer false. A caller therefore cannot take "not used up" as
// "may be used" and has to ask isDJEnable as well.
TEST_F(PropData, AnIdWithoutARecordIsNeitherOfferedNorUsedUp) {
    config(1, 1, 3, {1, 0, 0});
    EXPECT_FALSE(data.isDJEnable(3));
    EXPECT_FALSE(data.isDJUsedTimeOut(3));
    EXPECT_EQ(data.getCurTimeUseCards(3), 0);
    config(2, 0, 3, {1, 0, 0});  // present but not offered
    EXPECT_FALSE(data.isDJEnable(2));
    config(2, 2, 3, {1, 0, 0});  // only 1 offers
    EXPECT_FALSE(data.isDJEnable(2));
    // Ids outside 1..3 count nothing.
    data.addDJNum(4, 9);
    // The ids just outside the range, 0 and 4, are ignored on writing and read back as 0.
    data.addDJUsedTime(0);
    data.addDJUsedTime(4);
    EXPECT_EQ(data.getDJNum(4), 0);
    EXPECT_EQ(data.getDJUserdTime(4), 0);
    EXPECT_FALSE(GameDJData::isDJExist(0));
    EXPECT_TRUE(GameDJData::isDJExist(3));
}

// Follows the reference counts through replacement and clearing. The extra retain keeps the object
// alive after the catalogue has dropped it, so that its count can still be read.
TEST_F(PropData, AReplacedOrClearedRecordIsReleased) {
    config(3, 1, 3, {1, 0, 0});
    GameDJInfo* first = data.getDJInfo(3);
    first->retain();                      // watch it
    EXPECT_EQ(first->getRefCount(), 3u);  // the pool's, the catalogue's, ours
    // The pool gives up its reference, leaving two: the catalogue's and the test's.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(first->getRefCount(), 2u);
    config(3, 1, 3, {2, 0, 0});
    EXPECT_EQ(first->getRefCount(), 1u);  // the catalogue let it go
    EXPECT_EQ(data.getCurTimeUseCards(3), 2);
    // Gives back the last reference; the pointer must not be used after this.
    first->release();
    GameDJInfo* second = data.getDJInfo(3);
    // Taken before the drain, as with the first record, so that after clearing exactly one
    // reference is left.
    second->retain();
    lm::ReleasePool::instance().drain();
    data.clearDJConfig();
    EXPECT_EQ(second->getRefCount(), 1u);
    EXPECT_EQ(data.getDJInfo(3), nullptr);
    second->release();
}

TEST_F(PropData, OwnedListWithoutAKeyLeavesThatPropAtZero) {
    // A value other than zero to begin with, so that the zero at the end shows the old count has
    // gone.
    data.addDJNum(3, 7);
    const peer::Bytes b = R::DJList({{1, 4}, {2, 5}});
    MSG_DJList r;
    ASSERT_TRUE(MSG_DJList::read(b.data(), b.size(), r));
    data.clearDJNum();
    // Ids run from 1 and the parsed counts from 0, so prop 3 reads counts[2], which stayed 0
    // because the list had no such key.
    for (int id = 1; id <= 3; ++id) data.addDJNum(id, r.counts[id - 1]);
    EXPECT_EQ(data.getDJNum(1), 4);
    EXPECT_EQ(data.getDJNum(2), 5);
    EXPECT_EQ(data.getDJNum(3), 0);
}

TEST_F(PropData, SeeThroughOncePerChairAndHand) {
    data.addDJTSChairTime(4);
    EXPECT_FALSE(data.isChairIdCanTS(4));
    EXPECT_TRUE(data.isChairIdCanTS(3));
    // Chairs off the table are never marked nor seen through.
    data.addDJTSChairTime(-1);
    data.addDJTSChairTime(9);
    data.addDJTSChairTime(200);
    EXPECT_FALSE(data.isChairIdCanTS(-1));
    EXPECT_FALSE(data.isChairIdCanTS(9));
    // The per-hand reset clears the chair marks together with the use counts.
    data.clearDJUsedTime();
    EXPECT_TRUE(data.isChairIdCanTS(4));
}

struct CostCase {
    const char* name;
    int32_t price;
    int32_t gems;
    int32_t owned;
    int32_t needed;
    bool sent;
};

// A use can be paid when owned units plus price times gems reach the units needed: 1 + 3 * 1 = 4
// covers 2, while 0 + 1 * 4 falls short of 5. The product needs 64 bits: cut to 32 bits, INT32_MAX
// squared would come out as 1 and the huge case would be refused.
TEST_F(PropData, CostRule) {
    const std::vector<CostCase> cases = {
        {"owned enough", 3, 0, 2, 2, true},
        {"short, no gems", 3, 0, 1, 2, false},
        {"one gem covers it", 3, 1, 1, 2, true},
        {"gems alone", 1, 5, 0, 5, true},
        {"neither", 1, 4, 0, 5, false},
        {"huge price and gems", INT32_MAX, INT32_MAX, 0, INT32_MAX, true},
        {"huge price, no gems", INT32_MAX, 0, 0, 1, false},
        {"negative price times gems stays short", -INT32_MAX, INT32_MAX, 0, 1, false},
    };
    for (const CostCase& c : cases) {
        GameDJData d;
        // No use has been made yet, so the first unit entry is what the next use needs.
        d.addDJInfo(2, 1, 0, c.price, c.needed, 0, 0);
        d.addDJNum(2, c.owned);
        EXPECT_EQ(d.canPayNextUse(2, c.gems), c.sent) << c.name;
    }
    lm::ReleasePool::instance().drain();
}

}  // namespace

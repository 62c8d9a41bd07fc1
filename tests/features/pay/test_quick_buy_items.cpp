/*
 * Tests QuickBuyItems on plain arrays, then on a live table layer, and finally the route from a
 * payment push to the table's gold and gems. The array tests pass six gem prices and six gold
 * amounts to build and read the places back. The layer tests feed a 3007 record, press places by
 * tag and inspect the queued 4040 requests. The payment tests log in, change UserData or hand out
 * a FeePush message, then read MSG_MyGameInfo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayFixture.h"
#include "features/pay/QuickBuyItems.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/MsgControl.h"
#include "table/wire/MSG_MyGameInfo.h"

// The quick-buy items' places on the gold page and the request a place sends; the
// table's gold refresh after a payment.
namespace {

// Stores v with its lowest byte first, so 1000 becomes E8 03 00 00. The record must already hold
// off + 4 bytes, as nothing here grows it.
void putI32(peer::Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + static_cast<size_t>(i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// 3007 with these gem prices (gold = 1,000 x (index + 1)).
peer::Bytes roomConfig(const std::vector<int32_t>& gems) {
    peer::Bytes b = peer::TableRecords::RoomOtherConfig();
    for (size_t i = 0; i < gems.size(); ++i) {
        // Gems and gold alternate in steps of eight bytes: index 2 has its gems at 74 and its gold
        // at 78.
        putI32(b, 58 + 8 * i, gems[i]);
        putI32(b, 62 + 8 * i, static_cast<int32_t>(1000 * (i + 1)));
    }
    return b;
}

// Items come sorted by gold, so the vector position says nothing about the configuration index;
// the item's own index picks the slot. A slot no item claims stays -1.
std::vector<int> placesByIndex(const std::vector<_shopinfos>& items) {
    std::vector<int> places(items.size(), -1);
    for (const _shopinfos& i : items) places[static_cast<size_t>(i.index)] = i.place;
    return places;
}

TEST(QuickBuyItems, PlacesGoByPriceAndEqualPricesByIndex) {
    const int32_t gems[6] = {30, 10, 10, 50, 20, 40};
    const int32_t gold[6] = {3000, 1000, 1200, 5000, 2000, 4000};
    const std::vector<_shopinfos> items = QuickBuyItems::build(gems, gold);
    EXPECT_EQ(placesByIndex(items), (std::vector<int>{3, 0, 1, 5, 2, 4}));
    // The first row shows indexes 1, 2, 4 and the second 0, 5, 3.
    std::vector<int> rows;
    for (int place = 0; place < 6; ++place) rows.push_back(QuickBuyItems::indexOfPlace(items, place));
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 4, 0, 5, 3}));
    // The last argument is not the configuration index: 2 finds the 2000 of index 4, which has
    // place 2, while index 2 holds 1200.
    EXPECT_EQ(QuickBuyItems::getShopInfoForIndex(items, 1, 2), 2000);
    EXPECT_EQ(QuickBuyItems::getShopInfoForIndex(items, 0, 5), 50);
    EXPECT_EQ(QuickBuyItems::getShopInfoForIndex(items, 0, 6), 0);
    EXPECT_EQ(QuickBuyItems::indexOfPlace(items, 6), -1);
    // Sorted by gold, signed.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].gold, items[i].gold);
}

TEST(QuickBuyItems, AllPricesEqualKeepTheConfigurationOrder) {
    const int32_t gems[6] = {5, 5, 5, 5, 5, 5};
    // Sorting by gold would give 0, 4, 5, 2, 1, 3, so places taken from that order would fail
    // here.
    const int32_t gold[6] = {-1, 7, 3, 9, 0, 2};
    EXPECT_EQ(placesByIndex(QuickBuyItems::build(gems, gold)), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

class QuickBuyAtTheTable : public PayFixture {};

TEST_F(QuickBuyAtTheTable, APlaceSendsItsItemsIndex) {
    // Before 3007: no items, a press sends nothing.
    EXPECT_TRUE(QuickBuyItems::fromOwner(*m_layer).empty());
    EXPECT_FALSE(QuickBuyItems::press(*m_layer, QuickBuyItems::fromOwner(*m_layer), 400));
    EXPECT_TRUE(sentBytes(4040).empty());

    feed(3007, roomConfig({30, 10, 10, 50, 20, 40}));
    const std::vector<_shopinfos> items = QuickBuyItems::fromOwner(*m_layer);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(placesByIndex(items), (std::vector<int>{3, 0, 1, 5, 2, 4}));
    // Tag 400 is place 0, which holds index 1, and 405 is place 5, which holds index 3. The
    // request carries the index, hence 1 and 3 below.
    EXPECT_TRUE(QuickBuyItems::press(*m_layer, items, 400));
    EXPECT_TRUE(QuickBuyItems::press(*m_layer, items, 405));
    EXPECT_FALSE(QuickBuyItems::press(*m_layer, items, 406));
    EXPECT_EQ(sentBytes(4040), (std::vector<int>{1, 3}));
    for (const TableRequest& r : logic()->getSentRequests())
        if (r.command == 4040) EXPECT_EQ(r.data.size(), 46u);
}

TEST_F(QuickBuyAtTheTable, FeePushCopiesGoldAndGemsIntoTheTable) {
    login(6, {{0, 1}});
    MSG_MyGameInfo& mine = logic()->getMyGameInfo();
    ASSERT_EQ(mine.gems, 10);
    // With equal gold on both sides, a refresh triggered by a gold difference alone would leave
    // the gems at 10.
    UserData::getInstance()->setGold(mine.gold);
    UserData::getInstance()->setGem(25);  // a gem purchase: the gold alone is unchanged
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(mine.gems, 25);
    UserData::getInstance()->setGold(777777);
    UserData::getInstance()->setGem(3);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(mine.gold, 777777);
    EXPECT_EQ(mine.gems, 3);
}

}  // namespace

namespace {

TEST_F(QuickBuyAtTheTable, AFeePushMessageReachesTheTablesGoldAndGems) {
    login(6, {{0, 1}});
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    receiver->initMsgReceiver();
    // The gold is a JSON string and exceeds the signed 32-bit maximum of 2,147,483,647, so a
    // narrower conversion on the way would show.
    const std::string push = R"({"type":"FeePush","succ":0,"status":0,"gem":120,"gold":"3000000000","amount":4.99})";
    CCProtocol* message =
        new CCProtocol(CCProtocol::kJson, "FeePush", push.c_str(), static_cast<unsigned>(push.size()));
    MsgControl::getInstance()->handoutProtocol("FeePush", message);
    message->release();
    const MSG_MyGameInfo& mine = logic()->getMyGameInfo();
    EXPECT_EQ(mine.gems, 120);
    EXPECT_EQ(mine.gold, 3000000000LL);
    // The receiver is a singleton that outlives the test, so its registration is undone here. The
    // checks above are EXPECTs and let this line run even when they fail.
    receiver->uninitMsgReceiver();
}

}  // namespace

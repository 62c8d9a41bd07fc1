#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestClient.h"
#include "peer/frame/FramePeer.h"
#include "peer/table/TablePeer.h"

// The table server's quick buy (4040) and bankruptcy relief (5300, 5301), read
// byte by byte as their layouts give them.
namespace {

using peer::Frame;
using peer::TablePeer;
using peer::TableScript;
using Bytes = peer::Bytes;

const char kBaseKey[] = "TablePeerBaseKey-0123456789ab";
const char kSession[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

int64_t I64(const Bytes& b, size_t off) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[off + static_cast<size_t>(i)];
    return static_cast<int64_t>(v);
}

class TablePeerShop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frames.Start());
        ASSERT_TRUE(client.Connect(frames.port()));
    }
    void TearDown() override {
        table.Stop();
        frames.Stop();
        EXPECT_TRUE(table.Problems().empty()) << table.Problems().front();
    }
    // Logs in and reads up to the first hand's start; the client's gold off the table then.
    int64_t Enter(const TableScript& script) {
        table.SetScript(script);
        EXPECT_TRUE(client.Login(script.roomGameId));
        int64_t gold = -1;
        for (const Frame& f : client.Until([](const Frame& f) { return TableTestClient::IsSub(f, 3); }))
            if (f.command == 3504 && f.data.size() == 24) gold = I64(f.data, 16);
        return gold;
    }
    std::vector<Frame> Answer(uint32_t command, uint8_t byte, uint32_t last) {
        EXPECT_TRUE(client.SendTable(command, Bytes{byte}));
        return client.Until([last](const Frame& f) { return f.command == last; });
    }
    static std::vector<uint32_t> Commands(const std::vector<Frame>& frames, std::vector<uint32_t> of) {
        std::vector<uint32_t> out;
        for (const Frame& f : frames)
            for (uint32_t c : of)
                if (f.command == c) out.push_back(c);
        return out;
    }

    // The shop run busts the client in the hand after the ones it was asked to play first (the
    // host's run plays its hands, then the shop, then the bust), and offers a charge level beyond
    // the lobby's three gem packages.
    void ExpectBustAfter(size_t before) {
        Enter(TableScript::ShopRun(0, 0, before));
        size_t hands = 0;
        const std::vector<Frame> got = client.Until(
            [&](const Frame& f) {
                if (TableTestClient::IsSub(f, 8)) ++hands;
                if (TableTestClient::IsSub(f, 4) && f.data[9] == 0) {
                    const uint8_t mask = f.data[10];
                    const uint8_t op = (mask & TableTestClient::CHECK)  ? TableTestClient::CHECK
                                       : (mask & TableTestClient::CALL) ? TableTestClient::CALL
                                                                        : TableTestClient::ALLIN;
                    client.Act(0, op);
                }
                return f.command == 5300;
            },
            10000);
        ASSERT_FALSE(got.empty());
        ASSERT_EQ(got.back().command, 5300u);
        EXPECT_EQ(hands, before + 1);
        ASSERT_GE(got.back().data.size(), 20u);
        EXPECT_EQ(TableTestClient::I32(got.back().data, 16), 4);
        // The hand before it: the client's whole gold was on the table and lost.
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got[got.size() - 2].command, 3504u);
        EXPECT_EQ(I64(got[got.size() - 2].data, 16), 0);
    }

    peer::FramePeer frames{kBaseKey};
    TablePeer table{frames};
    TableTestClient client{kBaseKey, kSession};
};

TEST_F(TablePeerShop, QuickBuySellsTheItemThenRefusesWithoutTheGems) {
    TableScript script = TableScript::Showdown3();
    script.myGems = 12;
    const int64_t before = Enter(script);
    ASSERT_GT(before, 0);
    // Item 2 costs 10 gems for 10,000 gold: the new amounts first, then the success.
    std::vector<Frame> got = Answer(4040, 2, 4041);
    ASSERT_EQ(Commands(got, {3504, 4041}), (std::vector<uint32_t>{3504, 4041}));
    const Frame& gold = got[got.size() - 2];
    ASSERT_EQ(gold.data.size(), 24u);
    EXPECT_EQ(TableTestClient::I32(gold.data, 0), 1);
    EXPECT_EQ(TableTestClient::I32(gold.data, 12), 2);
    EXPECT_EQ(I64(gold.data, 16), before + 10000);
    ASSERT_EQ(got.back().data.size(), 8u);
    EXPECT_EQ(TableTestClient::I32(got.back().data, 4), 10000);
    // Two gems left: item 1 (5 gems) is refused with reason 1, nothing changes.
    got = Answer(4040, 1, 4042);
    EXPECT_EQ(Commands(got, {3504, 4041, 4042}), (std::vector<uint32_t>{4042}));
    EXPECT_EQ(got.back().data, Bytes{1});
}

TEST_F(TablePeerShop, QuickBuyRefusesWithTheScriptedReason) {
    TableScript script = TableScript::Showdown3();
    script.quickBuyFailure = 2;
    Enter(script);
    const std::vector<Frame> got = Answer(4040, 0, 4042);
    EXPECT_EQ(Commands(got, {3504, 4041, 4042}), (std::vector<uint32_t>{4042}));
    EXPECT_EQ(got.back().data, Bytes{2});
}

// Plays the bust: all-in pre-flop, lost; returns the frames up to 5300.
std::vector<Frame> PlayBust(TableTestClient& client) {
    return client.Until([&client](const Frame& f) {
        if (TableTestClient::IsSub(f, 4) && f.data[9] == 0) client.Act(0, TableTestClient::ALLIN);
        return f.command == 5300;
    });
}

TEST_F(TablePeerShop, BustOffersTheReliefOnceAndTheTakeGivesThePresent) {
    TableScript script = TableScript::Bust();
    script.bankrupt.presentGold = 3000;
    script.bankrupt.notices = 2;
    script.bankrupt.seconds = 45;
    script.bankrupt.chargeLevel = 3;
    Enter(script);
    const std::vector<Frame> hand = PlayBust(client);
    ASSERT_FALSE(hand.empty());
    const Frame& offer = hand.back();
    ASSERT_EQ(offer.command, 5300u);
    ASSERT_EQ(offer.data.size(), 20u);
    EXPECT_EQ(TableTestClient::I32(offer.data, 0), 1);
    EXPECT_EQ(TableTestClient::I32(offer.data, 4), 3000);
    EXPECT_EQ(TableTestClient::I32(offer.data, 8), 2);
    EXPECT_EQ(TableTestClient::I32(offer.data, 12), 45);
    EXPECT_EQ(TableTestClient::I32(offer.data, 16), 3);
    // The hand ended first, and the gold off the table was 0.
    ASSERT_GE(hand.size(), 2u);
    EXPECT_EQ(hand[hand.size() - 2].command, 3504u);
    EXPECT_EQ(I64(hand[hand.size() - 2].data, 16), 0);

    const std::vector<Frame> got = Answer(5301, 1, 3504);
    ASSERT_EQ(Commands(got, {3508, 3504}), (std::vector<uint32_t>{3508, 3504}));
    const Frame& present = got[got.size() - 2];
    ASSERT_EQ(present.data.size(), 17u);
    EXPECT_EQ(present.data[0], 1);
    EXPECT_EQ(TableTestClient::I32(present.data, 1), 1);
    EXPECT_EQ(I64(present.data, 5), 3000);
    EXPECT_EQ(TableTestClient::I32(present.data, 13), 3000);
    EXPECT_EQ(I64(got.back().data, 16), 3000);
}

TEST_F(TablePeerShop, DeclineGetsNothing) {
    Enter(TableScript::Bust());
    ASSERT_EQ(PlayBust(client).back().command, 5300u);
    ASSERT_TRUE(client.SendTable(5301, Bytes{0}));
    ASSERT_TRUE(table.WaitRequests(5301, 1));
    // A keep-alive after it: its answer is the next frame, nothing came between.
    ASSERT_TRUE(client.SendTable(100));
    const auto next = client.Next();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->command, 100u);
}

// Before the bust the client's seat brings its scripted 5,000 of the 50,000: the rest stays off
// the table (the presents are paid from it); only the bust brings all of it.
TEST_F(TablePeerShop, ShopRunKeepsTheGoldOffTheTableBeforeTheBust) {
    EXPECT_EQ(Enter(TableScript::ShopRun(0, 0, 2)), 45000);
}

TEST_F(TablePeerShop, ShopRunBustsTheClientAfterTwoHands) { ExpectBustAfter(2); }
TEST_F(TablePeerShop, ShopRunBustsTheClientAfterTheHandsAsked) { ExpectBustAfter(4); }

}  // namespace

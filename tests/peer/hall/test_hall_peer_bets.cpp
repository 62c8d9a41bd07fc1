#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TableTestClient.h"
#include "peer/frame/FramePeer.h"
#include "peer/hall/HallPeer.h"

namespace {

using peer::Bytes;
using peer::HallPeer;
using peer::HallScript;
using Areas = HallScript::Areas;

// Test settings only.
const char kBaseKey[] = "HallBetsPeerKey-for-tests";
const char kSession[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

int64_t I64(const Bytes& b, size_t off) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b.at(off + i)) << (8 * i);
    return static_cast<int64_t>(u);
}

float F32(const Bytes& b, size_t off) {
    const uint32_t u = static_cast<uint32_t>(TableTestClient::I32(b, off));
    float f = 0;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

uint16_t U16(const Bytes& b, size_t off) { return static_cast<uint16_t>(b.at(off) | (b.at(off + 1) << 8)); }

Areas AreasAt(const Bytes& b, size_t off) {
    Areas a{};
    for (int i = 0; i < 7; ++i) a[i] = TableTestClient::I32(b, off + 4 * i);
    return a;
}

// The 420 body written from its layout: the head, then the seven int32 bets at 45.
Bytes BetBody(const Areas& bets) {
    Bytes b(28, 0);
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 4; ++k) b[4 * i + k] = static_cast<uint8_t>(static_cast<uint32_t>(bets[i]) >> (8 * k));
    return b;
}

// Cards whose judged winner is the one wanted (0 tie, 1 banker, 2 player).
std::array<uint8_t, 9> CardsWon(uint8_t winner) {
    for (uint32_t seed = 1;; ++seed) {
        const std::array<uint8_t, 9> cards = HallScript::Deal(seed);
        if (HallScript::Judge(cards).winner == winner) return cards;
    }
}

Bytes LoginBody() {
    Bytes d(61, 0);
    d[0] = 2;
    d[4] = 40;
    std::memcpy(d.data() + 8, kSession, 32);
    return d;
}

class HallPeerBets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frames.Start()); }
    void TearDown() override {
        hall.Stop();
        frames.Stop();
    }
    // A client signed in to the hall, past 305 (no key switch: the client keeps the base key).
    bool Enter(TableTestClient& c) {
        if (!c.Connect(frames.port())) return false;
        if (!c.Send(0, 300, LoginBody())) return false;
        const std::vector<peer::Frame> login = c.Until([](const peer::Frame& f) { return f.command == 305; });
        for (const peer::Frame& f : login) {
            if (f.command == 303) gold303 = I64(f.data, 53);
            if (f.command == 400) config = f.data;
        }
        return !login.empty() && login.back().command == 305;
    }
    static peer::Frame Next(TableTestClient& c, uint32_t command) {
        const std::vector<peer::Frame> frames =
            c.Until([command](const peer::Frame& f) { return f.command == command; }, 4000);
        return frames.empty() || frames.back().command != command ? peer::Frame{} : frames.back();
    }
    static HallScript Script(int rounds) {
        HallScript s = HallScript::Rounds(rounds);
        s.keySwitch = false;
        s.gold = 200000;
        s.bettingMs = 400;
        s.resultMs = 50;
        return s;
    }

    peer::FramePeer frames{kBaseKey};
    HallPeer hall{frames};
    int64_t gold303 = 0;
    Bytes config;
};

TEST_F(HallPeerBets, ConfigurationCarriesTheScriptsChipsKindsRatiosAndLimits) {
    HallScript s = Script(0);
    s.ratios[2] = 0.95f;
    s.limits[6] = -1;
    hall.SetScript(s);
    TableTestClient c(kBaseKey, kSession);
    ASSERT_TRUE(Enter(c));
    ASSERT_EQ(config.size(), 118u);
    EXPECT_EQ(TableTestClient::I32(config, 0), 1000);
    EXPECT_EQ(TableTestClient::I32(config, 16), 100000);
    EXPECT_EQ(U16(config, 26), 4);  // area 3's kind
    EXPECT_EQ(U16(config, 32), 7);  // area 6's kind
    EXPECT_FLOAT_EQ(F32(config, 34 + 4), 8.0f);
    EXPECT_FLOAT_EQ(F32(config, 34 + 8), 0.95f);
    EXPECT_EQ(TableTestClient::I32(config, 90 + 4 * 3), 50000);
    EXPECT_EQ(TableTestClient::I32(config, 90 + 4 * 6), -1);
    EXPECT_EQ(gold303, 200000);
}

TEST_F(HallPeerBets, ABetIsAnsweredSettledByTheRuleAndTheGoldIsConserved) {
    HallScript s = Script(1);
    s.rounds[0].cards = CardsWon(2);  // the player: area 0 wins
    s.rounds[0].sideWins = 1 << 5;    // and the player's side bet 5
    s.rounds[0].totals = Areas{3000, 0, 6000, 0, 0, 0, 0};
    hall.SetScript(s);
    TableTestClient c(kBaseKey, kSession);
    ASSERT_TRUE(Enter(c));
    const peer::Frame start = Next(c, 401);
    ASSERT_EQ(start.data.size(), 57u);
    EXPECT_EQ(start.data[0], 1);
    const peer::Frame push = Next(c, 402);
    ASSERT_EQ(push.data.size(), 28u);
    EXPECT_EQ(AreasAt(push.data, 0), (Areas{3000, 0, 6000, 0, 0, 0, 0}));

    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{10000, 0, 5000, 0, 0, 2000, 0})));
    const peer::Frame answer = Next(c, 421);
    ASSERT_EQ(answer.data.size(), 64u);
    EXPECT_EQ(AreasAt(answer.data, 0), (Areas{13000, 0, 11000, 0, 0, 2000, 0})) << "all users' totals after my bet";
    EXPECT_EQ(AreasAt(answer.data, 28), (Areas{10000, 0, 5000, 0, 0, 2000, 0}));
    EXPECT_EQ(I64(answer.data, 56), 200000 - 17000);

    const peer::Frame end = Next(c, 401);
    EXPECT_EQ(end.data[0], 2);
    EXPECT_EQ(TableTestClient::I32(end.data, 28), 13000);
    const peer::Frame result = Next(c, 404);
    ASSERT_EQ(result.data.size(), 139u);
    // Area 0 (ratio 1): 10000 back and 10000 won; area 5 (ratio 3): 2000 and 6000; area 2 lost.
    EXPECT_EQ(AreasAt(result.data, 58), (Areas{20000, 0, -5000, 0, 0, 8000, 0}));
    EXPECT_EQ(TableTestClient::I32(result.data, 90), 28000);
    EXPECT_GT(F32(result.data, 2 + 4 * 0), 0.f);
    EXPECT_LT(F32(result.data, 2 + 4 * 1), 0.f);
    EXPECT_LT(F32(result.data, 2 + 4 * 2), 0.f);
    EXPECT_GT(F32(result.data, 2 + 4 * 5), 0.f);
    const peer::Frame gold = Next(c, 320);
    ASSERT_EQ(gold.data.size(), 12u);
    EXPECT_EQ(I64(gold.data, 4), 200000 - 17000 + 28000);

    ASSERT_TRUE(hall.WaitRounds(1));
    EXPECT_EQ(hall.Gold(1), 211000);
    EXPECT_EQ(hall.Gold(1) + hall.Bank(), hall.Issued());
    EXPECT_EQ(hall.Issued(), 200000);
    const std::vector<HallPeer::RoundRecord> rounds = hall.Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].goldBefore, 200000);
    EXPECT_EQ(rounds[0].goldAfter, 211000);
    EXPECT_EQ(rounds[0].myWin, 28000);
    EXPECT_TRUE(hall.Problems().empty()) << hall.Problems()[0];
}

TEST_F(HallPeerBets, BetsOutOfLineAreProblemsAndGetNoAnswer) {
    HallScript s = Script(4);
    s.gold = 60000;
    s.limits[6] = -1;  // no limit, compared unsigned
    s.bettingMs = 300;
    hall.SetScript(s);
    TableTestClient c(kBaseKey, kSession);
    ASSERT_TRUE(Enter(c));

    // Round 1: above area 3's limit of 50000.
    Next(c, 402);
    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{0, 0, 0, 51000, 0, 0, 0})));
    std::vector<peer::Frame> round = c.Until([](const peer::Frame& f) { return f.command == 320; }, 4000);
    for (const peer::Frame& f : round) EXPECT_NE(f.command, 421u);
    // Round 2: above the gold, on the area without limit.
    Next(c, 402);
    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{0, 0, 0, 0, 0, 0, 60001})));
    round = c.Until([](const peer::Frame& f) { return f.command == 320; }, 4000);
    for (const peer::Frame& f : round) EXPECT_NE(f.command, 421u);
    // Round 3: one bet is answered, a second one in the round is not.
    Next(c, 402);
    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{0, 0, 0, 0, 0, 0, 60000})));
    ASSERT_EQ(Next(c, 421).command, 421u);
    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{1000, 0, 0, 0, 0, 0, 0})));
    round = c.Until([](const peer::Frame& f) { return f.command == 320; }, 4000);
    for (const peer::Frame& f : round) EXPECT_NE(f.command, 421u);
    // Round 4: a negative bet.
    Next(c, 402);
    ASSERT_TRUE(c.SendTable(420, BetBody(Areas{2000, 0, -1000, 0, 0, 0, 0})));
    round = c.Until([](const peer::Frame& f) { return f.command == 320; }, 4000);
    for (const peer::Frame& f : round) EXPECT_NE(f.command, 421u);

    ASSERT_TRUE(hall.WaitRounds(4));
    const std::vector<std::string> problems = hall.Problems();
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("limit of area 3"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("gold"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("second bet"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("negative"), std::string::npos) << problems[3];
    EXPECT_EQ(hall.Gold(1) + hall.Bank(), 60000);
}

TEST_F(HallPeerBets, TheBotsPushTheirBetsAtTheIntervalAndALateJoinFindsTheFirstShare) {
    HallScript s = Script(1);
    s.bettingMs = 400;
    s.pushMs = 100;
    s.pushSpace = 3;
    s.rounds[0].totals = Areas{4000, 8000, 0, 0, 0, 0, 400000};
    hall.SetScript(s);
    TableTestClient c(kBaseKey, kSession);
    ASSERT_TRUE(Enter(c));
    const std::vector<peer::Frame> betting = c.Until([](const peer::Frame& f) { return f.command == 403; }, 4000);
    ASSERT_FALSE(betting.empty());
    ASSERT_EQ(betting.front().command, 401u);
    EXPECT_EQ(U16(betting.front().data, 5), 3) << "the push interval";
    EXPECT_EQ(AreasAt(betting.front().data, 28), Areas{}) << "a fresh round starts empty";
    std::vector<Areas> pushes;
    for (const peer::Frame& f : betting)
        if (f.command == 402) pushes.push_back(AreasAt(f.data, 0));
    ASSERT_EQ(pushes.size(), 4u);
    EXPECT_EQ(pushes[0], (Areas{1000, 2000, 0, 0, 0, 0, 100000}));
    EXPECT_EQ(pushes[3], (Areas{4000, 8000, 0, 0, 0, 0, 400000}));
    ASSERT_TRUE(hall.WaitRounds(1));

    HallScript late = s;
    late.clock = 10;  // of 24: joined late
    hall.SetScript(late);
    TableTestClient d(kBaseKey, kSession);
    ASSERT_TRUE(Enter(d));
    const peer::Frame start = Next(d, 401);
    EXPECT_EQ(AreasAt(start.data, 28), (Areas{1000, 2000, 0, 0, 0, 0, 100000}));
}

TEST_F(HallPeerBets, TheAccountOutlivesTheVisit) {
    HallScript s = Script(1);
    s.rounds[0].cards = CardsWon(1);  // the banker: area 0 loses
    hall.SetScript(s);
    {
        TableTestClient c(kBaseKey, kSession);
        ASSERT_TRUE(Enter(c));
        Next(c, 402);
        ASSERT_TRUE(c.SendTable(420, BetBody(Areas{50000, 0, 0, 0, 0, 0, 0})));
        ASSERT_EQ(Next(c, 421).command, 421u);
        ASSERT_EQ(Next(c, 320).command, 320u);
    }
    ASSERT_TRUE(hall.WaitRounds(1));
    TableTestClient d(kBaseKey, kSession);
    ASSERT_TRUE(Enter(d));
    EXPECT_EQ(gold303, 150000) << "the gold left, not the script's again";
    EXPECT_EQ(hall.Gold(1) + hall.Bank(), 200000);
}

}  // namespace

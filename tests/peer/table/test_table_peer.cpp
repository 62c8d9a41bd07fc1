/*
 * Plays scripted poker hands between a TablePeer and a test client over a real connection and
 * checks the frames, the recorded hands and the reported problems. The fixture starts a FramePeer,
 * connects the client to it and lets the TablePeer serve the table on top. A test sets a script,
 * logs in, and then reads frames with Until or PlayHands, answering the turns of its own chair.
 * Words turns a run of frames into one line, so that the order of a whole hand can be compared as
 * text. The peer works on its own time, so its records are read after a frame or a Wait call shows
 * that it got that far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestClient.h"
#include "peer/frame/FramePeer.h"
#include "peer/table/TablePeer.h"

namespace {

using peer::Frame;
using peer::TablePeer;
using peer::TableScript;
using Bytes = peer::Bytes;

const char kBaseKey[] = "TablePeerBaseKey-0123456789ab";
const char kSession[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// One compact word per frame: the command, the sub id of 4003 (4 and 5 with
// the acting chair).
std::string Word(const Frame& f) {
    // Commands other than 4003 stand as their number, so 3504 is "3504". A turn of chair 2 is
    // "4:2" and its result "5:2", since the chair is byte 9 in sub 4 and byte 8 in sub 5. A body
    // too short to hold the chair gives the sub id alone.
    if (f.command != 4003) return std::to_string(f.command);
    const int32_t sub = TableTestClient::Sub(f);
    if ((sub == 4 || sub == 5) && f.data.size() > 9)
        return std::to_string(sub) + ":" + std::to_string(f.data[sub == 4 ? 9 : 8]);
    return std::to_string(sub);
}

std::string Words(const std::vector<Frame>& frames) {
    std::string s;
    for (const Frame& f : frames) s += (s.empty() ? "" : " ") + Word(f);
    return s;
}

// Sub 8 closes a hand, whether it ended by folds or at a showdown.
bool IsHandEnd(const Frame& f) { return TableTestClient::IsSub(f, 8); }

// Check when the client may, call otherwise.
void CheckOrCall(TableTestClient& c, const Frame& startOp) {
    // Needs a sub 4 frame: byte 10 is a bit mask of the operations allowed and byte 9 the chair,
    // which is sent back with the action.
    const uint8_t mask = startOp.data[10];
    c.Act(startOp.data[9], (mask & TableTestClient::CHECK) ? TableTestClient::CHECK : TableTestClient::CALL);
}

class TablePeerTest : public ::testing::Test {
protected:
    // The port comes from the started frame peer, so Start has to come before Connect. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(frames.Start());
        ASSERT_TRUE(client.Connect(frames.port()));
    }
    // The table is built on the frame peer, so it is stopped first.
    void TearDown() override {
        table.Stop();
        frames.Stop();
    }
    // Logs in and plays as the client until `hands` hands have ended, answering
    // each of its turns with act; the frames read, the last 3504 included.
    std::vector<Frame> PlayHands(const TableScript& script, int hands,
                                 const std::function<void(TableTestClient&, const Frame&)>& act) {
        // The script has to be in place before the login, which sets the table going.
        table.SetScript(script);
        client.Login(script.roomGameId);
        std::vector<Frame> all;
        int ended = 0;
        // Ends as well when no further frame comes, so the result may hold fewer hands than asked
        // for; callers check the number of hands or the words.
        while (auto f = client.Next()) {
            all.push_back(*f);
            // The bots' turns arrive as sub 4 too. They are kept in the list but not answered.
            if (TableTestClient::IsSub(*f, 4) && f->data[9] == script.myChair) act(client, *f);
            if (IsHandEnd(*f)) ++ended;
            // A 3504 is also part of the login records, before any hand has ended, so the count of
            // ended hands has to be tested with it.
            if (f->command == 3504 && ended >= hands) break;
        }
        return all;
    }

    // The order of these members matters: table takes a reference to frames, so frames has to be
    // built before it and destroyed after it. The client gets the same base key as the frame peer,
    // as both need it until the switch.
    peer::FramePeer frames{kBaseKey};
    TablePeer table{frames};
    TableTestClient client{kBaseKey, kSession};
};

TEST_F(TablePeerTest, LoginRecordsThenTheDeskUnderTheSessionKey) {
    table.SetScript(TableScript::Showdown3());
    ASSERT_TRUE(client.Login(101));
    const auto frames1 = client.Until([](const Frame& f) { return TableTestClient::IsSub(f, 3); });
    // The gold update after the seats says what is left off the table once the seat's chips are brought.
    EXPECT_EQ(Words(frames1), "3003 3007 3008 3009 3010 3012 4011 3502 3502 3502 3504 3005 4002 20 3");
    EXPECT_TRUE(client.SwitchedKey());
    ASSERT_TRUE(table.WaitSent(frames1.size() + 1));  // the first turn follows at once
    const auto sent = table.SentFrames();
    ASSERT_GE(sent.size(), 13u);
    // The 3005 that finishes the login is frame 11 and still goes out under the base key. Frame
    // 12, the 4002, is the first one under the session key.
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].sessionKey, i >= 12) << i;

    const Frame& info = frames1[0];
    ASSERT_EQ(info.data.size(), 57u);
    EXPECT_EQ(TableTestClient::I32(info.data, 0), 1);
    EXPECT_EQ(TableTestClient::I32(info.data, 41), 6);
    const Frame& finished = frames1[11];
    ASSERT_EQ(finished.data.size(), 17u);
    EXPECT_EQ(TableTestClient::I32(finished.data, 4), 101);
    EXPECT_EQ(finished.data[16], 1);
    const Frame& start = frames1.back();
    ASSERT_EQ(start.data.size(), 122u);
    EXPECT_EQ(start.data[9], 4);                               // dealer
    EXPECT_EQ(start.data[21], 0x21);                           // the client's ace of hearts
    EXPECT_EQ(TableTestClient::I32(start.data, 23), 50);       // its small blind
    EXPECT_EQ(TableTestClient::I32(start.data, 23 + 8), 100);  // chair 2's big blind
    // Chips lie four bytes apart by chair. Chair 0 brought 5000 and has paid its small blind of
    // 50, which leaves 4950.
    EXPECT_EQ(TableTestClient::I32(start.data, 59), 4950);
    EXPECT_EQ(TableTestClient::I32(start.data, 108), 100);
    EXPECT_EQ(TableTestClient::I32(start.data, 112), 50);

    const auto login = table.Requests(3001);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].ok()) << login[0].problem;
    EXPECT_EQ(login[0].sessionKey, kSession);
}

TEST_F(TablePeerTest, KeepAliveIsAnsweredWithAnEmptyBody) {
    table.SetScript(TableScript::Showdown3());
    client.Login(101);
    // The login has to be finished before the client sends a table request, because that is when
    // the session key comes into use.
    client.Until([](const Frame& f) { return f.command == 3005; });
    ASSERT_TRUE(client.SendTable(100));
    const auto frames1 = client.Until([](const Frame& f) { return f.command == 100; });
    ASSERT_FALSE(frames1.empty());
    EXPECT_EQ(frames1.back().command, 100u);
    EXPECT_TRUE(frames1.back().data.empty());
    ASSERT_EQ(table.Requests(100).size(), 1u);
    EXPECT_TRUE(table.Requests(100)[0].ok());
}

// A long run keeps only the last requests and frames; the counts cover them all.
TEST_F(TablePeerTest, KeepsTheLastRequestsAndFramesOnly) {
    table.SetScript(TableScript::Showdown3());
    client.Login(101);
    client.Until([](const Frame& f) { return f.command == 3005; });
    // Going 200 past the limit makes the peer drop its oldest records, while the counters go on to
    // the full number.
    const size_t n = TablePeer::kKept + 200;
    for (size_t i = 0; i < n; ++i) ASSERT_TRUE(client.SendTable(100));
    ASSERT_TRUE(table.WaitRequests(100, n, 10000));
    EXPECT_EQ(table.RequestCount(100), n);
    // The count for the login stays at 1, since RequestCount does not depend on what is still
    // kept.
    EXPECT_EQ(table.RequestCount(3001), 1u);
    EXPECT_LE(table.Requests().size(), TablePeer::kKept);
    EXPECT_EQ(table.Requests().back().command, 100u);
    // Each keep-alive gets an answer and the login records come on top, so at least n frames are
    // sent.
    ASSERT_TRUE(table.WaitSent(n, 10000));
    EXPECT_GE(table.SentCount(), n);
    EXPECT_LE(table.SentFrames().size(), TablePeer::kKept);
}

TEST_F(TablePeerTest, ThreePlayersToTheShowdown) {
    const auto all = PlayHands(TableScript::Showdown3(), 1, CheckOrCall);
    // The betting after the flop, the turn and the river runs alike: chairs 0, 2 and 4 act and sub
    // 6 ends the round. Before the flop the dealer in chair 4 acts first, as the blinds are in
    // chairs 0 and 2. Each sub 7 opens board cards, and the last round goes to sub 8 without one.
    const std::string later = "4:0 5:0 4:2 5:2 4:4 5:4 6";
    EXPECT_EQ(Words(all),
              "3003 3007 3008 3009 3010 3012 4011 3502 3502 3502 3504 3005 4002 20 3 "
              "4:4 5:4 4:0 5:0 4:2 5:2 6 7 " +
                  later + " 7 " + later + " 7 " + later + " 8 3504");
    ASSERT_EQ(table.HandsFinished(), 1u);
    const auto hand = table.Hands()[0];
    EXPECT_EQ(hand.endKind, 2);  // a showdown
    // Three players put in 100 each. Chair 2 ends with 5000 - 100 + 300 = 5200, and the other two
    // with 4900.
    EXPECT_EQ(hand.pots, std::vector<int32_t>({300}));
    EXPECT_EQ(hand.winners, std::vector<std::vector<int>>({{2}}));
    EXPECT_EQ(hand.stacks[0], 4900);
    EXPECT_EQ(hand.stacks[2], 5200);
    EXPECT_EQ(hand.stacks[4], 4900);
    EXPECT_EQ(hand.open, 5);
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];

    // The flop: round 2, three cards open, the board's first three.
    const Frame* flop = nullptr;
    for (const Frame& f : all)
        if (TableTestClient::IsSub(f, 7) && !flop) flop = &f;
    ASSERT_NE(flop, nullptr);
    EXPECT_EQ(flop->data[9], 2);
    EXPECT_EQ(flop->data[10], 3);
    // The field has five places, and the two for cards not yet open stay zero.
    EXPECT_EQ(Bytes(flop->data.begin() + 11, flop->data.end()), Bytes({0x31, 0x0D, 0x17, 0, 0}));
    // The end: three kings for chair 2, its win; the client's gold off the table is what was left
    // after its 5,000 chips were brought: the hand's result stays on the table.
    const Frame& end = all[all.size() - 2];
    ASSERT_EQ(end.data.size(), 646u);
    EXPECT_EQ(end.data[16 + 2], 4);
    // Each pot has its number of winners at 376 and the first winner's chair right after it. The
    // wins by chair start at 538 and the stacks at 574, four bytes each, so chair 2's win is at
    // 538 + 8.
    EXPECT_EQ(end.data[376], 1);
    EXPECT_EQ(end.data[377], 2);
    EXPECT_EQ(TableTestClient::I32(end.data, 538 + 8), 300);
    EXPECT_EQ(TableTestClient::I32(end.data, 574), 4900);
    EXPECT_EQ(TableTestClient::I32(all.back().data, 0), 1);
    EXPECT_EQ(TableTestClient::I32(all.back().data, 16), 50000 - 5000);
    // Every action the client sent was well formed.
    for (const auto& r : table.Requests(4003)) EXPECT_TRUE(r.ok()) << r.problem;
}

TEST_F(TablePeerTest, EveryoneFoldsToTheClientsRaise) {
    const auto all = PlayHands(TableScript::EveryoneFolds(), 1, [](TableTestClient& c, const Frame& f) {
        c.Act(f.data[9], TableTestClient::RAISE, 300);
    });
    // The hand goes from sub 6 straight to sub 8 with no sub 7, because it is over before any
    // board card opens.
    EXPECT_EQ(Words(all),
              "3003 3007 3008 3009 3010 3012 4011 3502 3502 3502 3504 3005 4002 20 3 4:0 5:0 4:1 5:1 4:3 5:3 6 8 3504");
    const auto hand = table.Hands()[0];
    EXPECT_EQ(hand.endKind, 1);
    // The raise of 300 and the blinds of 50 and 100 make 450. The client gets it all back: 5000 -
    // 300 + 450 = 5150.
    EXPECT_EQ(hand.pots, std::vector<int32_t>({450}));
    EXPECT_EQ(hand.winners, std::vector<std::vector<int>>({{0}}));
    EXPECT_EQ(hand.stacks[0], 5150);
    EXPECT_EQ(hand.stacks[1], 4950);
    EXPECT_EQ(hand.stacks[3], 4900);
    EXPECT_EQ(hand.open, 0);
    // Frame 14 is the start of the hand and 15 the client's turn, so 16 is the result of its
    // action. The 4700 is its stack of 5000 less the 300.
    const Frame& result = all[16];  // the client's raise as the server took it
    EXPECT_EQ(result.data[9], TableTestClient::RAISE);
    EXPECT_EQ(TableTestClient::I32(result.data, 10), 300);
    EXPECT_EQ(TableTestClient::I32(result.data, 14), 4700);
    EXPECT_EQ(TableTestClient::I32(result.data, 18), 300);
    EXPECT_TRUE(table.Problems().empty());
}

TEST_F(TablePeerTest, AllInWithTwoSidePots) {
    const auto all = PlayHands(TableScript::AllInSidePots(), 1, CheckOrCall);
    const auto hand = table.Hands()[0];
    // The pots fit five stakes of 300, then four more of 300, then three of 400. Chairs 1, 4 and 2
    // end with exactly the pot they won, so they had put in all they had: 300, 600 and 1000.
    // Chairs 0 and 3 each lose 1000 of their 5000.
    EXPECT_EQ(hand.pots, std::vector<int32_t>({1500, 1200, 1200}));
    EXPECT_EQ(hand.winners, std::vector<std::vector<int>>({{1}, {4}, {2}}));
    const std::array<int32_t, 5> left = {4000, 1500, 1200, 4000, 1200};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(hand.stacks[c], left[c]) << c;
    // The pre-flop round end already shows the three pots.
    const Frame* turnEnd = nullptr;
    for (const Frame& f : all)
        if (TableTestClient::IsSub(f, 6) && !turnEnd) turnEnd = &f;
    ASSERT_NE(turnEnd, nullptr);
    // Byte 8 is the number of pots, and one 4-byte amount for each follows from byte 9.
    EXPECT_EQ(turnEnd->data[8], 3);
    EXPECT_EQ(TableTestClient::I32(turnEnd->data, 9), 1500);
    EXPECT_EQ(TableTestClient::I32(turnEnd->data, 13), 1200);
    EXPECT_EQ(TableTestClient::I32(turnEnd->data, 17), 1200);
    const Frame& end = all[all.size() - 2];
    EXPECT_EQ(end.data[10], 3);
    // The pot entries lie ten bytes apart, so the winners' chairs are at 377, 387 and 397. They
    // match the order of hand.winners: 1, 4, 2.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(end.data[376 + 10 * p], 1) << p;
    EXPECT_EQ(end.data[377], 1);
    EXPECT_EQ(end.data[387], 4);
    EXPECT_EQ(end.data[397], 2);
    EXPECT_TRUE(table.Problems().empty());
}

TEST_F(TablePeerTest, LateJoinSeesTheRunningHandThenPlaysTheNext) {
    const auto all = PlayHands(TableScript::LateJoin(), 2, CheckOrCall);
    ASSERT_GT(all.size(), 15u);
    // A client that joins during a hand gets sub 21 with the state of the table, in the place
    // where the others get 20 and then the start of a hand, sub 3.
    EXPECT_EQ(Words(std::vector<Frame>(all.begin(), all.begin() + 15)),
              "3003 3007 3008 3009 3010 3012 4011 3502 3502 3502 3502 3504 3005 4002 21");
    EXPECT_EQ(all[7].data[61], 3);  // the client sits, not in the hand
    EXPECT_EQ(all[13].data[9], 1);  // a hand is running
    const Bytes& g = all[14].data;
    ASSERT_EQ(g.size(), 197u);
    EXPECT_EQ(TableTestClient::I32(g, 12), 50);
    EXPECT_EQ(TableTestClient::I32(g, 16), 100);
    EXPECT_EQ(g[20], 0);
    EXPECT_EQ(g[21], 1);
    EXPECT_EQ(TableTestClient::I32(g, 137), 300);
    EXPECT_EQ(g[173], 1);
    EXPECT_EQ(g[174], 1);
    EXPECT_EQ(g[180], 2);
    // The board field: the count of open cards (the flop), then the cards.
    EXPECT_EQ(Bytes(g.begin() + 182, g.begin() + 188), Bytes({3, 0x3C, 0x3B, 0x05, 0, 0}));
    EXPECT_EQ(Bytes(g.begin() + 177, g.begin() + 179), Bytes({0, 0}));
    // The first hand goes on without the client; then it plays.
    std::string rest = Words(std::vector<Frame>(all.begin() + 15, all.end()));
    const size_t firstEnd = rest.find("8 3504");
    ASSERT_NE(firstEnd, std::string::npos);
    // After the first hand a 3503 comes before the next start, and from then on the client takes
    // part. The 14 characters cover exactly these four words and the space after each.
    EXPECT_EQ(rest.substr(firstEnd, 14), "8 3504 3503 3 ");  // the client now plays
    EXPECT_GT(rest.find("4:0"), firstEnd);
    ASSERT_EQ(table.HandsFinished(), 2u);
    const auto hands = table.Hands();
    EXPECT_EQ(hands[0].winners, std::vector<std::vector<int>>({{1}}));
    EXPECT_EQ(hands[1].winners, std::vector<std::vector<int>>({{0}}));
    // The client brought 5000 and is up by 300 after the second hand, the first one it plays.
    EXPECT_EQ(hands[1].stacks[0], 5000 + 300);
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];
}

TEST_F(TablePeerTest, LeaveMidHand) {
    table.SetScript(TableScript::LeaveMidHand());
    client.Login(101);
    int turns = 0;
    std::vector<Frame> all;
    while (auto f = client.Next()) {
        all.push_back(*f);
        // The tests run from left to right, so turns counts the client's own turns and nothing
        // else. The first one is answered and the second left open, which stops the play while the
        // peer waits for the client.
        if (TableTestClient::IsSub(*f, 4) && f->data[9] == 0 && ++turns == 1) CheckOrCall(client, *f);
        if (turns == 2) break;
    }
    ASSERT_EQ(turns, 2);
    // The fourteen frames of the login and the desk are skipped, so the words begin with the start
    // of the hand.
    EXPECT_EQ(Words(std::vector<Frame>(all.begin() + 14, all.end())),
              "3 4:0 5:0 4:2 5:2 4:4 5:4 6 7 4:2 5:2 3503 4:4 5:4 4:0");
    // The last four frames are the 3503, chair 4's turn and its result, and the client's turn. The
    // 3503 says that user 1002 in chair 2 now has state 0, and chair 2 gets no turn after it.
    const Frame& gone = all[all.size() - 4];
    EXPECT_EQ(TableTestClient::I32(gone.data, 0), 1002);
    EXPECT_EQ(TableTestClient::I32(gone.data, 4), 2);
    EXPECT_EQ(TableTestClient::I32(gone.data, 12), 0);
    // The leave has to reach the peer while it waits for the client, so that it breaks off a hand
    // that is under way.
    ASSERT_TRUE(table.WaitClientTurn());
    ASSERT_TRUE(client.SendTable(4007));
    ASSERT_TRUE(table.WaitRequests(4007, 1));
    EXPECT_FALSE(table.WaitingForClient());
    const auto hand = table.Hands()[0];
    // A hand broken off by the leave is still recorded in Hands, marked as aborted and not as
    // finished.
    EXPECT_TRUE(hand.aborted);
    EXPECT_FALSE(hand.finished);
    EXPECT_FALSE(client.Next(100));  // nothing more
    EXPECT_TRUE(table.Problems().empty());
    // A request after the leave is reported.
    client.SendTable(100);
    // The keep-alive is counted as a request even though it comes too late, and its fault is the
    // moment and not its layout.
    ASSERT_TRUE(table.WaitRequests(100, 1));
    ASSERT_EQ(table.Problems().size(), 1u);
    EXPECT_NE(table.Problems()[0].find("after the leave"), std::string::npos);
}

TEST_F(TablePeerTest, MalformedRequestsAreReported) {
    table.SetScript(TableScript::EveryoneFolds());
    client.Login(101);
    // The first turn has to be out before the bad requests are sent, so that the action at the end
    // meets a peer waiting for one.
    ASSERT_FALSE(client.Until([](const Frame& f) { return TableTestClient::IsSub(f, 4); }).empty());
    // Send takes the whole body as given, which lets the test send a wrong length. The problem
    // expected for it names the length, although this body does not carry the session key either.
    client.Send(1, 100, Bytes(44, 0));  // one byte short
    Bytes other = client.Head();
    // One changed bit in the first byte is enough to make the key differ, while the length stays
    // right.
    other[0] ^= 1;  // not the session key
    client.Send(1, 100, other);
    client.Act(0, TableTestClient::CALL | TableTestClient::RAISE, 300);  // two operation bits
    // The bad action is sent last on one connection, so once it is recorded the two requests
    // before it have been handled as well.
    ASSERT_TRUE(table.WaitRequests(4003, 1));
    const auto problems = table.Problems();
    ASSERT_GE(problems.size(), 3u);
    EXPECT_NE(problems[0].find("of 44 bytes, not 45"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("not the session key"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("not one operation bit"), std::string::npos) << problems[2];
}

TEST_F(TablePeerTest, EndlessHandsKeepGoing) {
    const auto all = PlayHands(TableScript::Endless(3), 3, CheckOrCall);
    EXPECT_EQ(table.HandsFinished(), 3u);
    int32_t total = 0;
    // Adds up all six chairs after the third hand. Chips move between the stacks, so the sum has
    // to stay at 30000 whoever won.
    for (int c = 0; c < 6; ++c) total += table.Hands()[2].stacks[c];
    EXPECT_EQ(total, 6 * 5000);  // chips are neither made nor lost
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];
    EXPECT_FALSE(all.empty());
}

TEST_F(TablePeerTest, OnlyTheFirstLoginSwitchesTheKey) {
    table.SetScript(TableScript::Showdown3());
    client.Login(101);
    const auto first = client.Until([](const Frame& f) { return f.command == 3005; });
    ASSERT_FALSE(first.empty());
    // Byte 16 of the 3005 is 1 when the client has to switch to the session key. On the second
    // login it is 0, as the connection already uses that key.
    EXPECT_EQ(first.back().data[16], 1);
    // The client leaves the table first, and the leave has to be recorded before the second login
    // goes out.
    client.SendTable(4007);
    ASSERT_TRUE(table.WaitRequests(4007, 1));
    // The 77 is the id to follow and comes back as followId; 3002 is the command sent in place of
    // the usual 3001.
    client.Login(101, 0, 77, 3002);  // back in, following a friend
    const auto second = client.Until([](const Frame& f) { return f.command == 3005; });
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().command, 3005u);
    EXPECT_EQ(second.back().data[16], 0);
    const auto follow = table.Requests(3002);
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_TRUE(follow[0].ok()) << follow[0].problem;
    EXPECT_EQ(follow[0].followId, 77);
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];
}

TEST_F(TablePeerTest, KeepAliveAnsweredWhileTheBotsTakeTheirTime) {
    TableScript script = TableScript::Showdown3();
    // The pause leaves 200 ms after a bot's action, in which the keep-alive can be read and
    // answered.
    script.actionPauseMs = 200;
    table.SetScript(script);
    client.Login(101);
    client.Until([](const Frame& f) { return f.command == 3005; });
    client.SendTable(100);
    // The read before this one stopped at the 3005, so this list begins with the 4002 and runs to
    // the client's first turn.
    const auto frames1 = client.Until([](const Frame& f) { return TableTestClient::IsSub(f, 4) && f.data[9] == 0; });
    // The answer comes in the pause after the first bot's action, before the client's turn.
    EXPECT_EQ(Words(frames1), "4002 20 3 4:4 5:4 100 4:0");
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];
}

TEST_F(TablePeerTest, LoginFailureCode) {
    // Makes the peer refuse the login: a single 3004 with the code in its first word takes the
    // place of the login records.
    table.SetLoginFailure(103);
    client.Login(101);
    auto f = client.Next();
    // Next may come back empty, so this has to hold before f is read below.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->command, 3004u);
    EXPECT_EQ(TableTestClient::I32(f->data, 0), 103);
}

}  // namespace

namespace {

// Writes the low byte first: 53 becomes 0x35, 0, 0, 0. The value is made unsigned before the
// shift, so a negative one gives its two's complement bytes.
Bytes Le32(int32_t v) {
    Bytes b(4);
    for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
    return b;
}

// The client's chat comes back as the table's records; the bots answer in turn and the
// first chat brings the client a task line.
TEST_F(TablePeerTest, ChatIsRelayedAndTheBotsAnswer) {
    TableScript script = TableScript::Showdown3();
    script.chatBots = true;
    table.SetScript(script);
    client.Login(script.roomGameId);
    client.Until([](const Frame& f) { return f.command == 3005; });
    const int32_t me = script.myUserId;
    ASSERT_TRUE(client.SendTable(4009, Le32(53)));
    std::vector<Frame> chats;
    // The lambda collects the 4009 frames while Until looks for the 4030. Both phrases, the
    // client's own and the bot's, therefore have to come before the task line.
    auto got = client.Until([&](const Frame& f) {
        if (f.command == 4009) chats.push_back(f);
        return f.command == 4030;
    });
    ASSERT_EQ(chats.size(), 2u);
    // A relayed phrase has the speaker's user id at 0, the chair at 12 and the phrase number at
    // 16.
    EXPECT_EQ(TableTestClient::I32(chats[0].data, 0), me);
    EXPECT_EQ(TableTestClient::I32(chats[0].data, 12), script.myChair);
    EXPECT_EQ(TableTestClient::I32(chats[0].data, 16), 53);
    EXPECT_NE(TableTestClient::I32(chats[1].data, 0), me) << "a bot's phrase";
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(TableTestClient::I32(got.back().data, 0), me);
    EXPECT_EQ(TableTestClient::I32(got.back().data, 8), 2);

    // The text field is 64 bytes long and filled with zeros, so the shorter line ends in a zero
    // byte.
    Bytes text(64, 0);
    const std::string said = "hello table";
    std::copy(said.begin(), said.end(), text.begin());
    ASSERT_TRUE(client.SendTable(4020, text));
    std::vector<std::string> lines;
    client.Until([&](const Frame& f) {
        // The line starts at byte 17 and is read up to its zero byte; a shorter frame has no text
        // and is skipped.
        if (f.command == 4020 && f.data.size() > 17)
            lines.emplace_back(reinterpret_cast<const char*>(f.data.data() + 17));
        return lines.size() == 2;
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], said);
    EXPECT_EQ(lines[1], "nice hand");
    ASSERT_EQ(table.Requests(4020).size(), 1u);
    EXPECT_TRUE(table.Requests(4020)[0].ok());
}

}  // namespace

// A tournament: a ranking after each hand, the knock-out's bounty and the loser standing up,
// the end flag on the third; requests a server would refuse there are reported: play again
// (4060) and a change of room (107) while it runs, a promotion (4010) none offered.
TEST_F(TablePeerTest, ATournamentRanksEachHandAndRefusesWhatItMayNot) {
    // PlayHands stops at the 3504 of the third hand, and the frames are then sorted by kind,
    // because rankings and stand-ups come in between the hands.
    const auto all = PlayHands(TableScript::Tournament(30), 3, CheckOrCall);
    std::vector<Frame> rankings, ends, standUps;
    for (const Frame& f : all) {
        if (TableTestClient::IsSub(f, 9)) rankings.push_back(f);
        if (IsHandEnd(f)) ends.push_back(f);
        // A 3503 reports a change of state for one user; the new state is at byte 12, and 6 is the
        // one for standing up.
        if (f.command == 3503 && TableTestClient::I32(f.data, 12) == 6) standUps.push_back(f);
    }
    ASSERT_EQ(ends.size(), 3u);
    ASSERT_EQ(standUps.size(), 1u);
    EXPECT_EQ(TableTestClient::I32(standUps[0].data, 4), 3);  // Dan, beaten in the second hand
    // Stacks start at 574, so 574 + 12 is chair 3, now at zero. The bounties follow from 610,
    // where the client's comes first.
    EXPECT_EQ(TableTestClient::I32(ends[1].data, 574 + 12), 0);
    EXPECT_EQ(TableTestClient::I32(ends[1].data, 610), 1500);  // the client's jacks took his chips
    EXPECT_EQ(TableTestClient::I32(ends[0].data, 610), 0);
    // The last ranking may come after the 3504 the play stopped at.
    while (rankings.size() < 3)
        if (auto f = client.Next()) {
            // Frames of other kinds are passed over here. When nothing more comes the loop breaks,
            // and the count below fails the test.
            if (TableTestClient::IsSub(*f, 9)) rankings.push_back(*f);
        } else {
            break;
        }
    ASSERT_EQ(rankings.size(), 3u);
    EXPECT_EQ(rankings[0].data[93], 0);
    // The places by chair start at byte 8, so this is chair 3. Byte 93 is the end flag, 0 after
    // the first hand and 1 after the third.
    EXPECT_EQ(rankings[1].data[8 + 3], 4);  // the one out ranks last
    EXPECT_EQ(TableTestClient::I32(rankings[1].data, 89), 1500);
    EXPECT_EQ(rankings[2].data[93], 1);
    EXPECT_EQ(rankings[2].data[94], 0);  // no promotion offered
    EXPECT_TRUE(table.Problems().empty()) << table.Problems()[0];

    // Two little-endian words, 101 and 6, in a 12-byte body.
    Bytes room(12, 0);
    room[0] = 101;
    room[4] = 6;
    client.SendTable(107, room);
    client.SendTable(4010);
    // The 4010 is sent after the 107, so once it is recorded both problems are there, in the order
    // they were sent.
    ASSERT_TRUE(table.WaitRequests(4010, 1));
    const auto problems = table.Problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("request 107"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("4010 without a promotion"), std::string::npos) << problems[1];
}

TEST_F(TablePeerTest, PlayAgainWhileATournamentRunsIsReported) {
    table.SetScript(TableScript::Tournament(31));
    client.Login(31);
    // The first turn shows that a hand is being played, so the 4060 surely comes while the
    // tournament runs.
    ASSERT_FALSE(client.Until([](const Frame& f) { return TableTestClient::IsSub(f, 4); }).empty());
    client.SendTable(4060);
    // The request is answered with a 4063 and also noted as a problem, so the client gets a reply
    // although the request was out of place.
    const auto frames = client.Until([](const Frame& f) { return f.command == 4063; });
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().command, 4063u);
    ASSERT_EQ(table.Problems().size(), 1u);
    EXPECT_NE(table.Problems()[0].find("4060 in a running tournament"), std::string::npos);
}

/*
 * Feeds JSON messages to the table's message registry and checks what the slot data, the two
 * stored golds, the dialogs and the toasts hold afterwards. Most cases sit in one table of
 * messages and a check, run in turn on a freshly built fixture. A reply is heard only after its
 * request has registered a callback, so the requests come first; pushes need none. The remaining
 * tests cover the wager index when the list shrinks, the test peer's own records, and replies
 * nobody asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlotFixture.h"
#include "peer/lobby/LobbyReplies.h"
#include "table/components/GameDeskGirlChat.h"
#include "table/logic/GameDialog.h"

// The slot data's decoders against JSON written from the messages' keys: each case hands
// its messages to the table's registry and checks the data, the golds and what shows.
namespace {

// The checks receive a SlotData&, and C++ refuses protected members through a base reference even
// inside a test body derived from that base. The using declarations make the fixture's helpers
// public for them.
class SlotData : public SlotFixture {
public:
    // The cases' checks read the table through these.
    using SlotFixture::data;
    using SlotFixture::machine;
    using SlotFixture::text;
    using SlotFixture::toastText;
    using TableLogicFixture::dialog;
    using TableLogicFixture::logic;
    using TableLogicFixture::m_layer;
};

// One row of the table: the messages are delivered in order, and check runs once after the last of
// them.
struct DecoderCase {
    const char* name;
    bool machineOpen;  // the machine is open when the case's messages arrive
    std::vector<std::string> messages;
    std::function<void(SlotData&)> check;
};

TEST_F(SlotData, DecodersReadTheirKeys) {
    const std::vector<DecoderCase> cases = {
        {"three wagers open the machine",
         false,
         {SlotFixture::initReply({100, 500, 1000}, 2, 4)},
         [](SlotData& t) {
             DravoSlotData* d = t.data();
             EXPECT_TRUE(d->getInitSuccess());
             EXPECT_EQ(d->getXZGold(2), 1000);
             // Index 3 is one past the three wagers: reading beyond the list gives 0 instead of
             // failing.
             EXPECT_EQ(d->getXZGold(3), 0);
             EXPECT_EQ(d->getMyXZLevelMax(), 3);
             EXPECT_EQ(d->getMinPlayGold(), 1000);
             EXPECT_EQ(d->getXZUpLevel(), 2);
             EXPECT_EQ(d->getXZUpLevelMax(), 4);
             EXPECT_EQ(d->getXZUpGem(), 20);
             EXPECT_EQ(d->getBuyXZTipStr(), "Raise the bets?");
             EXPECT_NE(t.machine(), nullptr) << "a successful init opens the machine";
         }},
        {"a second init leaves exactly its two wagers",
         false,
         {SlotFixture::initReply({100, 500, 1000}), SlotFixture::initReply({200, 400})},
         [](SlotData& t) {
             // The second init replaces the list. Were it appended, the count would be 5 and index
             // 0 would still read 100.
             EXPECT_EQ(t.data()->getMyXZLevelMax(), 2);
             EXPECT_EQ(t.data()->getXZGold(0), 200);
             EXPECT_EQ(t.data()->getXZGold(1), 400);
         }},
        {"a failed init clears the flag and the list",
         false,
         {SlotFixture::initReply({100, 500}), R"({"type":"SlotsInitRsp","succ":3,"emsg":"closed today"})"},
         [](SlotData& t) {
             // Any wagers from the earlier init must not outlast the failure, so the count falls
             // from 2 to 0, and the server's emsg becomes the dialog's text.
             EXPECT_FALSE(t.data()->getInitSuccess());
             EXPECT_EQ(t.data()->getMyXZLevelMax(), 0);
             ASSERT_NE(t.dialog(), nullptr);
             EXPECT_EQ(t.dialog()->getText(), "closed today");
             EXPECT_TRUE(t.dialog()->getKeyCanClose());
         }},
        {"a gold above 2^32 goes into both golds",
         false,
         {SlotFixture::startReply(0x1C, 0x2A, 2, "5000000000")},
         [](SlotData& t) {
             // The gold travels as a string. Cut to 32 bits, 5000000000 would become 705032704, so
             // both stores must be 64 bits wide along the whole path.
             EXPECT_EQ(t.logic()->getMyGameInfo().gold, 5000000000LL);
             EXPECT_EQ(UserData::getInstance()->getGold(), 5000000000LL);
             EXPECT_EQ(t.data()->getRollEndCard(0), 0x1C);
             EXPECT_EQ(t.data()->getRollEndCard(1), 0x2A);
             EXPECT_EQ(t.data()->getRollType(), 2);
         }},
        {"a reply without a gold keeps the old one",
         false,
         {R"({"type":"SlotsStartRsp","succ":0,"pokers":[1,2],"pokerType":1})",
          R"({"type":"SlotsEndRsp","succ":0,"pokerType":1,"wingold":0,"gold":"lots"})"},
         [](SlotData& t) {
             // The first reply has no gold key and the second has a gold that is no number. Both
             // count as no gold, so neither store is overwritten, not even with 0.
             EXPECT_EQ(t.logic()->getMyGameInfo().gold, 1000000);
             EXPECT_EQ(UserData::getInstance()->getGold(), 0);
         }},
        {"pokers of length 1 leave the cards",
         false,
         {SlotFixture::startReply(0x1C, 0x2A, 2), R"({"type":"SlotsStartRsp","succ":0,"pokers":[5],"pokerType":0})"},
         [](SlotData& t) {
             // A list of fewer than two cards is dropped whole: card 0 does not become 5. The rest
             // of the reply is still read, so the roll type goes from 2 to 0.
             EXPECT_EQ(t.data()->getRollEndCard(0), 0x1C);
             EXPECT_EQ(t.data()->getRollEndCard(1), 0x2A);
             EXPECT_EQ(t.data()->getRollType(), 0);
         }},
        {"change index 5 changes no card but counts",
         false,
         {SlotFixture::startReply(0x1C, 0x2A, 2), SlotFixture::changeReply(5, 0x33, 3)},
         [](SlotData& t) {
             // Only indexes 0 and 1 name a reel. With 5 the new card 0x33 is passed over, yet the
             // change counts and the hand type moves from 2 to 3, because the change cost depends
             // on that count.
             EXPECT_EQ(t.data()->getRollEndCard(0), 0x1C);
             EXPECT_EQ(t.data()->getRollEndCard(1), 0x2A);
             EXPECT_EQ(t.data()->getChangedTime(), 1);
             EXPECT_EQ(t.data()->getRollType(), 3);
             EXPECT_EQ(t.logic()->getMyGameInfo().gold, 800000);
         }},
        {"change index 1 changes the right card",
         false,
         {SlotFixture::startReply(0x1C, 0x2A, 2), SlotFixture::changeReply(1, 0x33, 3)},
         [](SlotData& t) {
             // Index 1 replaces the second card alone; the first keeps the value from the start
             // reply.
             EXPECT_EQ(t.data()->getRollEndCard(0), 0x1C);
             EXPECT_EQ(t.data()->getRollEndCard(1), 0x33);
         }},
        {"a grade reply without wagers keeps the list and shows its message",
         false,
         {SlotFixture::initReply({100, 500, 1000}),
          R"({"type":"SlotsGradeRsp","succ":0,"emsg":"Level 2","minGold":2000,"level":2,"maxLevel":3,"gradeGemCost":30,"gradeTip":"More?","gem":70})"},
         [](SlotData& t) {
             // The reply has no wagers key, which means no new list rather than an empty one: the
             // three wagers stay while level, minimum gold, gem cost and gems are updated.
             EXPECT_EQ(t.data()->getMyXZLevelMax(), 3);
             EXPECT_EQ(t.data()->getXZUpLevel(), 2);
             EXPECT_EQ(t.data()->getMinPlayGold(), 2000);
             EXPECT_EQ(t.data()->getXZUpGem(), 30);
             EXPECT_EQ(t.logic()->getMyGameInfo().gems, 70);
             ASSERT_NE(t.dialog(), nullptr);
             EXPECT_EQ(t.dialog()->getText(), "Level 2");
         }},
        {"closed machine: no win toasts tip1",
         false,
         {SlotFixture::endReply(0, 0)},
         [](SlotData& t) {
             // With no machine on the table the result has no place of its own, so the layer
             // reports it by toast.
             EXPECT_EQ(t.toastText(), t.text("game_slot_balance_tip1"));
             EXPECT_EQ(t.data()->getWinGold(), 0);
         }},
        {"closed machine: a win toasts its amount",
         false,
         {SlotFixture::endReply(3, 2500)},
         [](SlotData& t) {
             // The expected text is built from the same template the table uses; the search for
             // 2500 then proves that the number was really filled in.
             EXPECT_EQ(t.toastText(), TableText::fillNumbers(t.text("game_slot_balance_tip"), {2500}));
             EXPECT_NE(t.toastText().find("2500"), std::string::npos);
             EXPECT_EQ(t.data()->getWinGold(), 2500);
             EXPECT_EQ(t.data()->getChangedTime(), 0);
         }},
        {"closed machine: the jackpot award toasts its 64-bit amount",
         false,
         {R"({"type":"OGPAwardPush","gold":"5000000000"})"},
         [](SlotData& t) { EXPECT_NE(t.toastText().find("5000000000"), std::string::npos); }},
        {"the pool and its cards",
         false,
         {R"({"type":"joinOnlineGoldRsp","succ":0,"goldpool":"5000000000","pokers":[17,61]})",
          R"({"type":"OGPChangePush","goldpool":"5000000100"})"},
         [](SlotData& t) {
             // The push replaces the pool of the join reply but carries no pokers, so the cards
             // stay. They are written in decimal: 17 is 0x11 and 61 is 0x3D.
             EXPECT_EQ(t.data()->getBigWinGold(), 5000000100LL);
             EXPECT_EQ(t.data()->getBigWinCard(0), 0x11);
             EXPECT_EQ(t.data()->getBigWinCard(1), 0x3D);
         }},
        {"the award news goes to the dealer's bubble",
         false,
         {R"({"type":"SlotsAwardPush","msg":"Bo won the jackpot"})"},
         [](SlotData& t) {
             lm::Node* bubble = t.m_layer->getChildByTag(DravoGameLayer::kTagGirlChat);
             ASSERT_NE(bubble, nullptr);
             auto* label = dynamic_cast<lm::Label*>(bubble->getChildByTag(GameDeskGirlChat::kTagText));
             ASSERT_NE(label, nullptr);
             EXPECT_EQ(label->getString(), "Bo won the jackpot");
             // The bubble must have removed itself by 5.5 s; the layer is asked by tag since the
             // node may be gone.
             lm::TestKit::advance(5.5f);
             EXPECT_EQ(t.m_layer->getChildByTag(DravoGameLayer::kTagGirlChat), nullptr) << "the short time";
         }},
    };
    for (const DecoderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each row first tears that state down and
        // builds its own; the last one is torn down by the framework. A failed ASSERT inside a
        // row's check leaves only that lambda, and the next rows still run.
        TearDown();
        SetUp();
        m_layer->SlotInitReq();  // the replies' callbacks stand, as after each request
        m_layer->SlotStartReq(100);
        m_layer->SlotChangeReq(0);
        m_layer->SlotEndReq();
        m_layer->SlotUpGrade();
        for (const std::string& m : c.messages) deliver(m);
        c.check(*this);
    }
}

TEST_F(SlotData, TheWagerIndexStaysWithinAShorterList) {
    openMachine({100, 500, 1000});
    // Index 2 is the last of three wagers. Each shorter list must pull it back to its own last
    // entry: 1 for two wagers, then 0 for one, so that the index never points past the list.
    data()->setMyXZLevel(2);
    deliver(initReply({200, 400}));
    EXPECT_EQ(data()->getMyXZLevel(), 1);
    // The grade reply needs this request's callback. The init reply above needs no new request, as
    // the callback from opening the machine still stands.
    m_layer->SlotUpGrade();
    deliver(R"({"type":"SlotsGradeRsp","succ":0,"emsg":"ok","wagers":[300]})");
    EXPECT_EQ(data()->getMyXZLevel(), 0);
    EXPECT_EQ(data()->getXZGold(data()->getMyXZLevel()), 300);
}

// Ties the decoders to the messages the test peer sends, so the two sides cannot drift apart in
// keys or number formats unnoticed.
TEST_F(SlotData, ThePeersRecordsDecodeIntoTheData) {
    using peer::LobbyReplies;
    m_layer->SlotInitReq();
    deliver(LobbyReplies::Record("SlotsInitRsp"));
    EXPECT_EQ(data()->getMyXZLevelMax(), 3);
    EXPECT_EQ(data()->getXZUpLevelMax(), 3);
    deliver(LobbyReplies::Record("joinOnlineGoldRsp"));
    EXPECT_EQ(data()->getBigWinGold(), 5000000000LL);
    EXPECT_EQ(data()->getBigWinCard(0), LobbyReplies::kPoolCard0);
    m_layer->SlotStartReq(100);
    deliver(LobbyReplies::Record("SlotsStartRsp"));
    EXPECT_EQ(data()->getRollEndCard(1), LobbyReplies::kSlotCard1);
    EXPECT_EQ(logic()->getMyGameInfo().gold, 12345678901LL);
    m_layer->SlotChangeReq(1);
    // The peer builds this record from the request given to it: index 1 there makes the new card
    // land in the second place.
    deliver(LobbyReplies::Record("SlotsChangeRsp", R"({"sid":"s","type":"SlotsChangeReq","index":1})"));
    EXPECT_EQ(data()->getRollEndCard(1), LobbyReplies::kSlotNewCard);
    m_layer->SlotUpGrade();
    deliver(LobbyReplies::Record("SlotsGradeRsp"));
    // The grade record brings a list of its own, which takes the place of the three wagers from
    // the init record.
    EXPECT_EQ(data()->getMyXZLevelMax(), 4);
    EXPECT_EQ(logic()->getMyGameInfo().gems, LobbyReplies::kGem);
}

TEST_F(SlotData, RepliesWithoutARequestReachNothing) {
    // No request was made: the reply has no callback.
    deliver(initReply({100}));
    // The flag keeps its starting value and no machine opens, although the reply itself is a good
    // one.
    EXPECT_FALSE(data()->getInitSuccess());
    EXPECT_EQ(machine(), nullptr);
    // A layer not in a normal room's session has no slot data, so no pushes reach it.
    DravoGameLayer* bare = DravoGameLayer::create();
    EXPECT_EQ(bare->getSlotData(), nullptr);
}

}  // namespace

/*
 * Plays the hall layer against a scripted peer and checks both ends: what the layer and its logic
 * hold, and which frames the peer sent and received. A HallScript, filled before enter hands it
 * over, decides how the peer behaves; peer settings such as the issued key are made before enter
 * too. TickUntil then waits for a state to appear, because replies come through the connection and
 * not at the call. The peer's side is read back through Requests, SentFrames, Rounds and Problems.
 * The layer and logic() belong to the running hall, so a test that moves on to the table must stop
 * using them.
 */
#include "HallLoopFixture.h"
#include "hall/popups/WrcInviteMeTip.h"

namespace {

// The key changes between two neighbouring frames: 305 still goes under the built-in key, the 401
// right behind it under the session key. Had the client switched a frame late, it could not read
// the 401 and the round number would stay below 1.
TEST_F(HallLoopback, LoginSwitchesTheKeyAndFollowsRoundsWithABet) {
    peer::HallScript script = peer::HallScript::Rounds(2);
    script.gold = 80000;
    script.bettingMs = 600;
    enter(script);
    EXPECT_TRUE(layer->isLoadingShown());
    ASSERT_TRUE(loggedIn());
    EXPECT_FALSE(layer->isLoadingShown());
    const std::vector<peer::HallRequests::Request> login = hall.Requests(300);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].ok()) << login[0].problem;
    EXPECT_EQ(logic()->getMyGameInfo().gold, 80000);
    EXPECT_EQ(logic()->getGameConfig().chips[1], script.chips[1]);

    // The round start follows 305 at once, under the session key: read, so the switch was at the frame.
    ASSERT_TRUE(TickUntil([] { return logic()->getRoundNumber() >= 1; }));
    // SentFrames keeps the sending order, so the indexes matter: 3 is the 305 that ends the login
    // and 4 is the first frame after it. The size check comes first because both are read by
    // index.
    const std::vector<peer::HallPeer::Sent> sent = hall.SentFrames();
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[3].command, 305u);
    EXPECT_FALSE(sent[3].sessionKey);
    EXPECT_EQ(sent[4].command, 401u);
    EXPECT_TRUE(sent[4].sessionKey);

    // Temporary bets on two areas go out together: myXZConfirm turns them into a single 420, which
    // the count near the end of the test checks.
    logic()->setMyXZGoldTmp(0, 1000);
    logic()->setMyXZGoldTmp(2, 5000);
    logic()->myXZConfirm();
    ASSERT_TRUE(TickUntil([] { return logic()->getMyXZGoldConfirm(2) == 5000; }));
    // Both bets are taken from the gold at once: 80000 - 1000 - 5000 = 74000.
    EXPECT_EQ(logic()->getMyGameInfo().gold, 74000);
    // The peer must have finished both rounds before its records are read, since rounds[0] is
    // taken by index below.
    ASSERT_TRUE(hall.WaitRounds(2, 5000));
    ASSERT_TRUE(
        TickUntil([] { return logic()->getRoundNumber() == 2 && logic()->getWrcStatus() == WRC_STATUS_RESULT; }));
    const std::vector<peer::HallPeer::RoundRecord> rounds = hall.Rounds();
    EXPECT_EQ(rounds[0].myBets[2], 5000);
    EXPECT_EQ(hall.Requests(420).size(), 1u);
    expectNoProblems();
}

// The counterpart of the key switch: with the byte left out of the login reply, the 401 at the
// same index 4 goes under the built-in key. Reading the round start shows that the client stayed
// on that key as well, and the keep-alive shows the same for the other direction.
TEST_F(HallLoopback, WithoutTheSwitchByteBothSidesKeepTheBuiltInKey) {
    peer::HallScript script = peer::HallScript::Rounds(1);
    script.keySwitch = false;
    enter(script);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(TickUntil([] { return logic()->getRoundNumber() >= 1; })) << "the round start after 305 is read";
    const std::vector<peer::HallPeer::Sent> sent = hall.SentFrames();
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[4].command, 401u);
    EXPECT_FALSE(sent[4].sessionKey);
    // The keep-alive after 305 reaches the peer readable under the same key.
    ASSERT_TRUE(hall.WaitRequests(100, 1));
    for (const auto& r : hall.Requests(100)) EXPECT_TRUE(r.ok()) << r.problem;
    expectNoProblems();
}

// The first keep-alive leaves with the login; the second must leave at 31 s and not at 30 s.
TEST_F(HallLoopback, KeepAliveAtOnceAndEveryThirtyOneSeconds) {
    enter(peer::HallScript::Rounds(0));
    ASSERT_TRUE(loggedIn());
    WrcHeart* heart = layer->getWrcHeart();
    ASSERT_TRUE(hall.WaitRequests(100, 1));
    // The receive count has to stand at its full value before the clock is moved on, so that the
    // wait for the second keep-alive does not run into the missing-answer case.
    ASSERT_TRUE(TickUntil([&] { return heart->getReceiveCount() == WrcHeart::kReceiveCount; }));
    EXPECT_EQ(heart->getSentCount(), 1);
    while (heart->getSendCount() > 0) lm::TestKit::advance(0.05);
    // The send counter reaching zero sends nothing by itself. The next keep-alive goes one second
    // later, which makes the interval 31 s.
    EXPECT_EQ(heart->getSentCount(), 1) << "not at 30 s";
    lm::TestKit::advance(1.0);
    EXPECT_EQ(heart->getSentCount(), 2) << "at 31 s";
    ASSERT_TRUE(hall.WaitRequests(100, 2));
    for (const auto& r : hall.Requests(100)) EXPECT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(layer->getDialog(), nullptr);
    expectNoProblems();
}

// The limit is bracketed from both sides: nothing is shown at 60.5 s, and the dialog is there at
// 61.5 s.
TEST_F(HallLoopback, ASilentServerClosesTheHallAtSixtyOneSeconds) {
    // Set before enter, so that not even the first keep-alive gets an answer.
    hall.SetAnswerHeart(false);
    enter(peer::HallScript::Rounds(0));
    ASSERT_TRUE(loggedIn());
    for (int i = 0; i < 121; ++i) lm::TestKit::advance(0.5);  // 60.5 s
    EXPECT_EQ(layer->getDialog(), nullptr) << "no dialog at 60 s";
    lm::TestKit::advance(1.0);  // 61.5 s
    ASSERT_NE(layer->getDialog(), nullptr) << "the dialog at 61 s";
    EXPECT_EQ(layer->getDialog()->getText(), ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip"));
    // The heart stops with the dialog, so it cannot run into its limit again while the dialog is
    // open.
    EXPECT_FALSE(layer->getWrcHeart()->isTicking());
}

// Two parts on one connection object: the hall is left without a failure dialog, then the same sw
// connects to the table, logs in and sends that side's keep-alive.
TEST_F(HallLoopback, LeavingSendsTheLeaveIgnoresTheClosingAndATableVisitFollows) {
    enter(peer::HallScript::Rounds(0));
    ASSERT_TRUE(loggedIn());
    // After autorelease the scene's reference keeps the probe alive. It is registered before the
    // leave is sent, so the 101 cannot slip past it.
    ReplyProbe* probe = new ReplyProbe();
    probe->autorelease();
    scene->addChild(probe);
    MsgControl::getInstance()->regMsgCallback(101, probe, protocol_selector(ReplyProbe::onMessage));
    ASSERT_TRUE(logic()->getGameMsg()->sendLeftMsg());
    ASSERT_TRUE(hall.WaitRequests(321, 1));
    // The server answers the leave with 101 and closes: no dialog.
    ASSERT_TRUE(TickUntil([&] { return probe->count == 1; }));
    MsgControl::getInstance()->unregCallbackForTarget(probe);
    EXPECT_EQ(layer->getDialog(), nullptr);
    // The dialog alone would not show everything: a prompt could have been recorded without one,
    // so the last prompt must be empty too.
    EXPECT_EQ(logic()->getLastPrompt(), "");
    expectNoProblems();

    // The same peer serves the table next, its keep-alive to the table side.
    sw->gameClose();
    // The old connection must be fully down before the next gameConnect, or the wait for
    // isGameConnected below could be met by the hall's connection.
    ASSERT_TRUE(WaitFor([&] { return !sw->isGameConnected(); }));
    // The hall may have had keep-alives already, so the end of the test compares with this count
    // and not with zero.
    const size_t hallHearts = hall.Requests(100).size();
    // The lambda shares ownership of the flag, so the flag stays valid for as long as sw keeps the
    // lambda, even past the end of this test. Being atomic, it may be set on another thread than
    // the one that waits for it.
    auto switched = std::make_shared<std::atomic<bool>>(false);
    sw->setGameKeySwitch([switched](const CCProtocol& m, std::string& key) {
        // The length is tested before the byte is read: index 16 exists only from 17 bytes on, so
        // a 16-byte reply returns false here and leaves the key as it was.
        if (m.getCommand() != 3005 || m.getDataLength() < 17 || m.getData()[16] == 0) return false;
        key = kSessionKey;
        *switched = true;
        return true;
    });
    sw->gameConnect(GAME_CONNECT_DRAVO);
    ASSERT_TRUE(WaitFor([&] { return sw->isGameConnected(); }));
    TableLoginEntry entry;
    entry.entryGameRoom = true;
    entry.enterGameId = 101;
    const TableRequest login = DravoGameMsg::sendLoginMsg(kSessionKey, entry);
    ASSERT_TRUE(sw->gameSendMsg(login.type, login.command, reinterpret_cast<const char*>(login.data.data()),
                                static_cast<unsigned>(login.data.size())));
    ASSERT_TRUE(table.WaitRequests(3001, 1));
    // The keep-alive below is built for the session key, so it must not go out before the switch
    // has happened.
    ASSERT_TRUE(WaitFor([&] { return switched->load(); }));
    const TableRequest heart = DravoGameMsg::sendHeartMsg(kSessionKey);
    // Each pass sends another keep-alive and then gives the table a short while to record one, so
    // the table may end up with more than one. That is why only the hall's count is compared
    // exactly afterwards.
    ASSERT_TRUE(WaitFor([&] {
        sw->gameSendMsg(heart.type, heart.command, reinterpret_cast<const char*>(heart.data.data()),
                        static_cast<unsigned>(heart.data.size()));
        return table.WaitRequests(100, 1, 50);
    }));
    EXPECT_EQ(hall.Requests(100).size(), hallHearts);
}

}  // namespace

namespace {

// The peer is told to expect a key other than the one the client logs in with. The refusal must
// show as its own dialog text, not as the general network failure.
TEST_F(HallLoopback, ALoginWithAnotherKeyIsRefused) {
    hall.SetIssuedKey([] { return std::string("another-session-key"); });
    enter(peer::HallScript::Rounds(1));
    ASSERT_TRUE(TickUntil([&] { return layer->getDialog() != nullptr; }));
    EXPECT_EQ(layer->getDialog()->getText(),
              ResourceLoader::getInstance()->getStringByKey("game_network_tracking_fail_tip"));
    EXPECT_FALSE(logic()->getLoginFinished());
    // The mismatch itself is recorded as a problem, so this test expects exactly one where others
    // expect none.
    ASSERT_EQ(hall.Problems().size(), 1u);
    EXPECT_NE(hall.Problems()[0].find("not the session key the login side issued"), std::string::npos);
}

}  // namespace

namespace {

// The card bytes the desk holds and the frame each desk card shows.
std::vector<int> deskCards(const WrcDeskPoker* poker) {
    std::vector<int> out;
    for (int i = 0; i < WrcDeskPoker::kCards; ++i) out.push_back(poker->getDeskPokerData(i));
    return out;
}
// The peer's nine cards in the desk's order: player 1, 2, banker 1, 2, public 1..5.
std::vector<int> inDeskOrder(const std::array<uint8_t, 9>& c) {
    // The peer's array starts with the five public cards at 0 to 4, followed by the banker's at 5
    // and 6 and the player's at 7 and 8. Desk slot 0 is therefore c[7], and slot 4, the first
    // public card, is c[0].
    return {c[7], c[8], c[5], c[6], c[0], c[1], c[2], c[3], c[4]};
}

// The login finds the user in a running tournament. Accepting the offer must take the hall down
// completely and bring up the table scene, which logs in with the tournament's id 4321.
TEST_F(HallLoopback, ATournamentOfMineRunningAccepted) {
    peer::HallScript script = peer::HallScript::Rounds(0);
    script.otherGameKind = 1;
    script.otherGameId = 4321;
    enter(script);
    ASSERT_TRUE(TickUntil([&] { return layer->getDialog() != nullptr; }));
    EXPECT_EQ(layer->getDialog()->getText(),
              ResourceLoader::getInstance()->getStringByKey("game_match_goto_match_tip"));
    // Back to my tournament.
    WrcGameMsg* messenger = logic()->getGameMsg();
    lm::MenuItem* accept = layer->getDialog()->getButton(GameDialog::kTagConfirm);
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(accept));
    EXPECT_FALSE(messenger->isRegistered()) << "the hall's connection goes first";
    // The hall scene gives way to the GameScene from here on, so the fixture's pointer is cleared
    // and not left dangling.
    layer = nullptr;
    // The 321 went out before the close.
    ASSERT_TRUE(hall.WaitRequests(321, 1));
    // The tournament's table logs in with the tournament's game id.
    ASSERT_TRUE(TickUntil([&] { return !table.Requests(3001).empty() || !table.Requests(3002).empty(); }, 6000));
    // The table login may arrive as 3001 or as 3002. Whichever list is filled is taken, and it
    // must hold exactly one request.
    std::vector<peer::TableRequests::Request> login = table.Requests(3001);
    if (login.empty()) login = table.Requests(3002);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].gameId, 4321);
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "GameScene");
    // No hall id is left registered, and no hall session either.
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr);
    // Ids below 300 are left out because the table uses such ids too, 100 for its keep-alive, and
    // may rightly have callbacks on them.
    for (int32_t id : WrcGameMsg::CommonWrcMsg)
        if (id >= 300) EXPECT_EQ(MsgControl::getInstance()->callbackCount(id), 0u) << id;
    EXPECT_EQ(hall.Requests(100).size(), 0u) << "no keep-alive of the hall to the table";
}

// Joining well into a round skips the dealing: the nine cards lie there at once, betting is open
// and no step is left waiting in the progress queue.
TEST_F(HallLoopback, ALateJoinShowsTheCardsAtOnce) {
    peer::HallScript script = peer::HallScript::Rounds(1);
    script.clock = 10;  // of 24: the round is well under way
    script.bettingMs = 2000;
    enter(script);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(TickUntil([] { return logic()->getRoundNumber() == 1; }));
    WrcDeskPoker* poker = layer->getWrcDeskPoker();
    EXPECT_EQ(poker->getChildByTag(WrcDeskPoker::kTagDeck), nullptr) << "no deal";
    for (int i = 0; i < WrcDeskPoker::kCards; ++i) EXPECT_NE(poker->getDeskCard(i), nullptr) << i;
    // The desk is compared with the cards as the round start carries them, since the public ones
    // are still hidden; the full set counts only once the result is in.
    std::array<uint8_t, 9> start = peer::HallScript::StartCards(script.rounds[0]);
    EXPECT_EQ(deskCards(poker), inDeskOrder(start));
    EXPECT_EQ(lm::TestKit::frameNameOf(poker->getDeskCard(0)), "wrc_pk.png") << "the player's cards face up";
    EXPECT_EQ(lm::TestKit::frameNameOf(poker->getDeskCard(4)), "wrc_pk_a.png") << "the public ones not yet";
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_BETTING) << "betting at once";
    EXPECT_TRUE(layer->getWrcGameProgress()->isIdle());
    expectNoProblems();
}

// Joining while a result is showing delivers the end data before the login has finished, so the
// desk must be filled from that record alone.
TEST_F(HallLoopback, AJoinInTheResultPhaseShowsTheEndAndTheWaitTip) {
    peer::HallScript script = peer::HallScript::Rounds(1);
    script.joinInResult = true;
    script.resultMs = 1500;
    enter(script);
    // This wait starts right after enter, with no loggedIn before it, so logic() is tested for
    // null first.
    ASSERT_TRUE(TickUntil([] { return logic() && logic()->getGameEndData().kind == 2; }));
    WrcDeskPoker* poker = layer->getWrcDeskPoker();
    // The cards belong to resultRound, the round that was already ending, and not to rounds[0],
    // which is dealt afterwards.
    EXPECT_EQ(deskCards(poker), inDeskOrder(script.resultRound.cards));
    for (int i = 0; i < WrcDeskPoker::kCards; ++i)
        EXPECT_EQ(lm::TestKit::frameNameOf(poker->getDeskCard(i)), "wrc_pk.png") << i;
    EXPECT_EQ(lm::TestKit::frameNameOf(layer->getWrcGameTip()->getChildByTag(WrcGameTip::kTagText)), "wrc_txt_14.png");
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_RESULT);
    // Has to be checked before loggedIn, which waits on until the 305 has been read.
    EXPECT_FALSE(logic()->getLoginFinished()) << "the end came before 305";
    ASSERT_TRUE(loggedIn());
    // The next round deals as usual.
    ASSERT_TRUE(TickUntil([] { return logic()->getRoundNumber() == 1; }, 6000));
    EXPECT_NE(poker->getChildByTag(WrcDeskPoker::kTagDeck), nullptr);
    expectNoProblems();
}

// A round that opens with three of the five public cards face up, followed from the deal to the
// winner.
TEST_F(HallLoopback, ARoundWithThreePublicCardsShownAtTheStart) {
    peer::HallScript script = peer::HallScript::Rounds(1);
    script.rounds[0].publicShown = 3;
    script.bettingMs = 1500;
    enter(script);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(TickUntil([] { return logic()->getRoundNumber() == 1; }));
    WrcDeskPoker* poker = layer->getWrcDeskPoker();
    lm::TestKit::advance(4.0);  // the deal
    EXPECT_EQ(poker->getOpenCount(), 3);
    // Public cards take slots 4 to 8, so with three shown the open ones are 4, 5 and 6 and the
    // limit is 4 + 3 = 7. Slots 7 and 8 still show the back.
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(lm::TestKit::frameNameOf(poker->getDeskCard(i)), i < 7 ? "wrc_pk.png" : "wrc_pk_a.png") << i;
    // The result reveals the other two; each side's best five and the winner are the peer's.
    ASSERT_TRUE(TickUntil([&] { return layer->getWrcGameProgress()->getCurrentProcess() == 8; }, 8000));
    EXPECT_EQ(poker->getOpenCount(), 5);
    EXPECT_EQ(deskCards(poker), inDeskOrder(script.rounds[0].cards));
    // The expected winner is judged from the same nine cards that were sent, so the check holds
    // for whatever cards the script carries.
    const peer::HallRecords::Hands hands = peer::HallScript::Judge(script.rounds[0].cards);
    EXPECT_EQ(poker->getWinner(), hands.winner);
    ASSERT_NE(poker->getChildByTag(WrcDeskPoker::kTagWinner), nullptr);
    expectNoProblems();
}

// The loading view stays up behind the refusal dialog. Only the tap on confirm removes it and
// opens the shop.
TEST_F(HallLoopback, ALoginRefusedForGoldOffersTheShop) {
    peer::HallScript script = peer::HallScript::Rounds(0);
    script.loginFailCode = 106;
    enter(script);
    ASSERT_TRUE(TickUntil([&] { return layer->getDialog() != nullptr; }));
    EXPECT_EQ(layer->getDialog()->getText(), ResourceLoader::getInstance()->getStringByKey("game_slot_buy_gold_tip"));
    EXPECT_TRUE(layer->isLoadingShown());
    ASSERT_TRUE(lm::TestKit::tapNode(layer->getDialog()->getButton(GameDialog::kTagConfirm)));
    EXPECT_NE(layer->getChildByTag(WrcGameLayer::kTagShop), nullptr);
    EXPECT_FALSE(layer->isLoadingShown());
}

TEST_F(HallLoopback, AConnectionErrorAfterTheLoginShowsItsDialog) {
    peer::HallScript script = peer::HallScript::Rounds(0);
    script.connectErrorCode = 5;
    enter(script);
    ASSERT_TRUE(TickUntil([&] { return layer->getDialog() != nullptr; }));
    EXPECT_EQ(layer->getDialog()->getText(),
              ResourceLoader::getInstance()->getStringByKey("game_network_bind_room_tip"));
    // The call returns 1 and yet leaves the dialog open, so the return value must not be read as a
    // sign that the dialog has closed.
    EXPECT_EQ(layer->dialogKeyClose(), 1);
    EXPECT_NE(layer->getDialog(), nullptr) << "the back key cannot close it";
    EXPECT_FALSE(layer->getWrcHeart()->isTicking());
}

// A hall server that closes the connection after the hall login and before its
// answer: the hall shows the network failure at once, as the table does, not never.
TEST_F(HallLoopback, ACloseAfterTheHallLoginShowsTheFailureAtOnce) {
    peer::HallScript script = peer::HallScript::Rounds(0);
    script.closeAfterLogin = true;
    enter(script);
    ASSERT_TRUE(layer->isLoadingShown());
    ASSERT_TRUE(TickUntil([&] { return !hall.Requests(300).empty(); }));
    // The time is taken once the peer has the 300. A limit of 1 s from there tells the reaction to
    // the closing apart from the keep-alive limit, which would need 61 s.
    const double sent = lm::Stage::instance().getClock().now();
    ASSERT_TRUE(TickUntil([&] { return layer->getDialog() != nullptr; }));
    EXPECT_LT(lm::Stage::instance().getClock().now() - sent, 1.0);
    const std::string failure = ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip");
    // Without this, a missing text would let the comparisons below pass with two empty strings.
    ASSERT_FALSE(failure.empty());
    // The pointer is kept so that the check after two more seconds can tell that this same dialog
    // is still up and was not replaced by a second one.
    GameDialog* dialog = layer->getDialog();
    EXPECT_EQ(dialog->getText(), failure);
    EXPECT_EQ(logic()->getLastPrompt(), failure);
    EXPECT_FALSE(layer->isLoadingShown());
    EXPECT_FALSE(logic()->getLoginFinished());
    // Once only, and the keep-alive never started.
    for (int i = 0; i < 40; ++i) lm::TestKit::advance(0.05);
    EXPECT_EQ(layer->getDialog(), dialog);
    EXPECT_FALSE(layer->getWrcHeart()->isTicking());
    EXPECT_EQ(hall.Requests(300).size(), 1u);
    expectNoProblems();
}

// Replies too short for their record count against the connection: 15 are
// dropped, the 16th closes it, and the login that never ended shows the failure.
TEST_F(HallLoopback, RepliesTooShortForTheirRecordCloseTheConnectionAtTheSixteenth) {
    for (int n : {15, 16}) {
        SCOPED_TRACE(n);
        // The test framework sets the fixture up once per test, not per pass. Each pass therefore
        // drops the current one and builds a new one, and the last is left for the framework to
        // tear down.
        TearDown();
        SetUp();
        peer::HallScript script = peer::HallScript::Rounds(0);
        script.shortReplies = n;
        enter(script);
        ASSERT_TRUE(TickUntil([&] { return logic() && logic()->getGameMsg()->getDroppedCount() == n; }));
        // With 15 there is no dialog to wait for, so the condition is true at once; with 16 it
        // waits for the failure to be shown.
        ASSERT_TRUE(TickUntil([&] { return n == 15 || layer->getDialog() != nullptr; }));
        // One more second, 20 steps of 0.05 s, gives an unwanted dialog time to appear in the case
        // of 15.
        for (int i = 0; i < 20; ++i) lm::TestKit::advance(0.05);
        if (n == 15) {
            EXPECT_TRUE(sw->isGameConnected());
            EXPECT_EQ(layer->getDialog(), nullptr);
        } else {
            EXPECT_FALSE(sw->isGameConnected());
            ASSERT_NE(layer->getDialog(), nullptr);
            EXPECT_EQ(layer->getDialog()->getText(),
                      ResourceLoader::getInstance()->getStringByKey("game_network_fail_tip"));
        }
        expectNoProblems();
    }
}

// Follows gold and gems through one purchase that succeeds, one that is refused and one relief
// payment. No bets are placed, so the rounds themselves leave the gold alone.
TEST_F(HallLoopback, QuickBuyAndTheReliefAgainstThePeer) {
    peer::HallScript script = peer::HallScript::Rounds(2);
    script.gems = 25;
    script.gold = 5000;
    script.bankrupt.offered = true;
    script.bankrupt.afterRound = 0;
    script.bankrupt.presentGold = 3000;
    script.bankrupt.seconds = 7;
    script.bankrupt.chargeLevel = 2;
    enter(script);
    ASSERT_TRUE(loggedIn());
    // The key comes from the login reply, and the requests below are built by hand with it.
    const std::string key = GameData::getInstance()->getLoginReplyBlock().getSessionKey();
    // Item 1 costs 20 gems for 20,000 gold: 320 then 341.
    logic()->sendRequest(WrcGameMsg::sendQuickBuyGoldMsg(key, 1));
    ASSERT_TRUE(TickUntil([] { return logic()->getMyGameInfo().gems == 5; }));
    // 5,000 at the start plus the 20,000 bought; the 25 gems less 20 leave 5.
    EXPECT_EQ(logic()->getMyGameInfo().gold, 25000);
    ASSERT_TRUE(TickUntil([this] { return layer->getDialog() != nullptr; })) << "the success is shown";
    // Five gems left: item 0 (10 gems) is refused with reason 1.
    logic()->sendRequest(WrcGameMsg::sendQuickBuyGoldMsg(key, 0));
    // The count covers the whole connection, so 2 means the earlier purchase and this refused one.
    ASSERT_TRUE(hall.WaitRequests(340, 2));
    // After the first round's result: the relief.
    ASSERT_TRUE(TickUntil([] { return logic()->getBankruptcy(); }, 6000));
    EXPECT_EQ(logic()->getBankruptData().presentGold, 3000);
    EXPECT_EQ(logic()->getBankruptData().remainingSeconds, 7);
    EXPECT_EQ(logic()->getBankruptData().chargeLevel, 2);
    logic()->sendRequest(WrcGameMsg::sendReceiveBankrupt(key, true));
    // The relief is added to the purchase: 25,000 + 3,000 = 28,000. Had the refused purchase
    // changed the gold, this sum would never be reached.
    ASSERT_TRUE(TickUntil([] { return logic()->getMyGameInfo().gold == 28000; }, 6000));
    const std::vector<peer::HallPeer::Sent> sent = hall.SentFrames();
    size_t quickFail = 0, present = 0;
    for (const peer::HallPeer::Sent& f : sent) {
        if (f.command == 342) {
            ++quickFail;
            EXPECT_EQ(f.data, peer::Bytes{1});
        }
        if (f.command == 352) {
            ++present;
            // The size must stop the test when it is wrong, because the next line reads the first
            // byte.
            ASSERT_EQ(f.data.size(), 17u);
            EXPECT_EQ(f.data[0], 1);
        }
    }
    EXPECT_EQ(quickFail, 1u);
    EXPECT_EQ(present, 1u);
    expectNoProblems();
}

// The peer's invitation switch: after the first round's result 381 goes for a stranger, then
// for the client; only the client's shows, with the inviter's table.
TEST_F(HallLoopback, AFriendsInvitationAfterTheFirstRoundShowsOnlyForMe) {
    peer::HallScript script = peer::HallScript::Rounds(2);
    script.invite.offered = true;
    script.invite.afterRound = 0;
    // The 0 stands for the client itself: the record that arrives carries script.myUserId as the
    // invited one. 4242 is the stranger.
    script.invite.invited = {4242, 0};
    enter(script);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(TickUntil([this] { return layer->getChildByTag(WrcGameLayer::kTagInviteMeTip) != nullptr; }, 8000));
    auto* tip = dynamic_cast<WrcInviteMeTip*>(layer->getChildByTag(WrcGameLayer::kTagInviteMeTip));
    // The cast gives null when the child under this tag is of another type, so this checks the
    // type as well as the presence.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getRecord().inviterId, 2001);
    EXPECT_EQ(tip->getRecord().invitedId, script.myUserId);
    EXPECT_EQ(tip->getRecord().gameId, 101);
    EXPECT_EQ(tip->getRecord().inviterName, "Mia");
    size_t invitations = 0;
    for (const peer::HallPeer::Sent& f : hall.SentFrames()) {
        if (f.command != 381) continue;
        ++invitations;
        EXPECT_EQ(f.data.size(), 96u);
    }
    // Both invitations did go out, so a single tip for the right user means the stranger's was
    // dropped by the client and not left unsent.
    EXPECT_EQ(invitations, 2u);
    // The accept leaves through the session: the server's closing after 321 brings no dialog.
    tip->acceptInvite();
    ASSERT_TRUE(hall.WaitRequests(321, 1));
    for (int i = 0; i < 6; ++i) {
        lm::TestKit::advance(0.05);
        // A condition that is never true makes this a plain pause, which gives the peer's closing
        // time to arrive between the clock steps.
        WaitFor([] { return false; }, 20);
    }
    EXPECT_EQ(layer->getDialog(), nullptr);
    expectNoProblems();
}

}  // namespace

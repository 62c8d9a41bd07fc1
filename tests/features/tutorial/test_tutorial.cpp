/*
 * Runs the scripted tutorial on a table layer with a clock the tests move, and checks the hands,
 * the pots, the tips and the handover to a normal room. SetUp marks the user as new before it
 * creates the layer, so entering the table starts the script instead of a connection. The tutorial
 * stores the code of the step to run next, and a timer or the user's press runs it. The script's
 * messages are byte records that the table's logic reads, while the user's moves are not sent.
 * After the last tip the tutorial unlinks itself and the connection opens.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "features/tutorial/GameNewHandTeach.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "state/GameData.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "support/TestAssets.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/MSG_UserOPResult.h"
#include "table/wire/MSG_UserStartOP.h"

namespace {

constexpr int32_t kMe = 70001;
constexpr int64_t kGold = 5000;
constexpr int kGems = 40;
// The code step 68 stores: techEnd 9 s later.
constexpr int kStepAfterLastTip = 100;

// Reads four bytes, lowest first: e8 03 00 00 gives 1000. The top byte is made unsigned before its
// shift, as a value of 128 or more would not fit a signed int. The index is not checked, so
// callers assert the record's size first.
int32_t int32At(const std::vector<uint8_t>& d, size_t at) {
    return static_cast<int32_t>(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24);
}

// A new user at the table layer in tutorial mode, on the manual clock.
class TutorialTest : public ::testing::Test {
protected:
    // Clears the singletons before filling them, so nothing of an earlier test leaks in. The user
    // and both tutorial flags must be set before the layer is created and entered, because
    // entering the table already runs the login that reads them.
    void SetUp() override {
        lm::Stage::instance().reset();
        // The process id keeps test processes that run side by side from sharing one preferences
        // file.
        lm::Prefs::instance().setPath(::testing::TempDir() + "tutorial_prefs_" + std::to_string(::getpid()) + ".txt");
        DravoGameLogic::desInstance();
        GameData::desInstance();
        UserData::desInstance();
        DataStatistics::cleanup();
        CGameTableLink::reset();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        lm::FrameCache::instance().removeAllFrames();
        lm::FrameCache::instance().addFramesFromFile("sheets/table_seats.xml");
        lm::FrameCache::instance().addFramesFromFile("sheets/table_components.xml");
        UserData* u = UserData::getInstance();
        u->setId(kMe);
        // The first eight characters of this name take twelve bytes in UTF-8, so a cut by bytes
        // would differ from a cut by characters.
        u->setNickname("Ünïcödé-Spieler");
        u->setGender(0);
        u->setSysFaceID(7);
        u->setGold(kGold);
        u->setGem(kGems);
        u->setNewHandTeachOver(false);
        GameData::getInstance()->setNewHandTeach(true);
        // tips() reads the whole journal, so it has to start empty.
        lm::Journal::instance().clear();
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        m_layer = DravoGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 5);
        m_layer->enterTable();
    }
    void TearDown() override {
        // The nodes go first: the stage lets go of the scene and the drained pool frees what is
        // left, while the singletons their destructors may use still exist.
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        DravoGameLogic::desInstance();
        CGameTableLink::reset();
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        GameData::desInstance();
        UserData::desInstance();
        DataStatistics::cleanup();
        lm::FrameCache::instance().removeAllFrames();
    }

    static DravoGameLogic* logic() { return DravoGameLogic::getInstance(); }
    GameNewHandTeach* teach() const { return m_layer->getNewHandTeach(); }
    CGamePlayMenu* menu() const { return m_layer->getGamePlayMenu(); }
    CGamePlayer* seat(int chair) const { return m_layer->getGamePlayerManage()->getPlayerByChairId(chair); }
    // The code names the step that runs next: 12 means that step 11 has run and step 12 is
    // pending.
    int step() const { return teach()->getStep(); }

    // Advances the clock in small steps until the tutorial stores `code` (at most `seconds`).
    bool runUntil(int code, float seconds = 30.f) {
        // Looks before each advance of 0.05 s, so the clock stops close after the moment the code
        // was stored. A code that is already past, or that comes and goes within one advance, is
        // not found and the call returns false once the time is used up.
        for (float t = 0; t <= seconds; t += 0.05f) {
            if (step() == code) return true;
            lm::TestKit::advance(0.05f);
        }
        return step() == code;
    }
    // The user's press at a wait: the right-hand button, else the middle one, as a tap.
    bool pressEnabled() {
        // Goes on to the next button when one is missing, hidden, disabled or does not take the
        // tap; false means that no press happened.
        for (int i : {2, 1, 0}) {
            lm::MenuItem* b = menu()->getOperateButton(i);
            if (b && b->isVisible() && b->isEnabled() && lm::TestKit::tapNode(b)) return true;
        }
        return false;
    }
    // Reads the button's look, not its enabled flag: full opacity stands for on.
    bool midEnabled() const { return menu()->getOperateButton(1)->getOpacity() == 255; }
    std::vector<std::string> tips() const {
        std::vector<std::string> out;
        // Collects the text of each tip in the order shown, so a comparison of the lists also
        // catches a repeated or misplaced tip.
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
            if (e.kind == "tip" && !e.fields.empty()) out.push_back(e.fields[0].value.s);
        return out;
    }
    static void deliver(const std::string& json) {
        auto* p = new CCProtocol(CCProtocol::kJson, "updateNewTagRsp", json.data(), static_cast<unsigned>(json.size()));
        // Hands the reply straight to its callback without the queue; the release below gives up
        // the reference taken by new.
        MsgControl::getInstance()->handoutProtocol("updateNewTagRsp", p);
        p->release();
    }
    static size_t lobbySent(const std::string& type) {
        size_t n = 0;
        // Adds 1 for a text that contains the type. The match is exact, with no blank around the
        // colon.
        for (const std::string& t : SocketWrapper::getInstance()->queuedLobbyTextList())
            n += t.find("\"type\":\"" + type + "\"") != std::string::npos;
        return n;
    }

    lm::Scene* m_scene = nullptr;
    DravoGameLayer* m_layer = nullptr;
};

TEST_F(TutorialTest, TheLoginSeatsTheScriptWithoutAConnection) {
    ASSERT_NE(teach(), nullptr);
    EXPECT_EQ(teach()->getParent(), m_layer);
    EXPECT_EQ(CGameTableLink::getNewHandTeach(), teach());
    EXPECT_EQ(step(), 10);
    EXPECT_FALSE(logic()->getGameMsg()->isRegistered());
    EXPECT_FALSE(m_layer->isLoadingShown());
    EXPECT_EQ(m_layer->getSlotData(), nullptr);
    EXPECT_EQ(logic()->getMaxPlayerNum(), 6);
    // Me at chair 0 with the name cut to eight characters, the bots at their chairs.
    EXPECT_EQ(CGameTableLink::getMyGameInfo().name, "Ünïcödé-");
    // The script numbers its users by chair: bot k has user id k and sits at chair k, and chair 0
    // is left for the real user.
    EXPECT_EQ(logic()->getChairIdByUserId(kMe), 0);
    const char* bots[] = {"Lucy", "LiLei", "HanMeimei", "Polly", "MrWang"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(logic()->getChairIdByUserId(k), k);
        EXPECT_STREQ(GameNewHandTeach::botName(k), bots[k - 1]);
        ASSERT_NE(seat(k), nullptr);
        EXPECT_EQ(seat(k)->getHandChip(), 200);
    }
    EXPECT_EQ(seat(0)->getHandChip(), 200);
    // The room of the script, already told to the lobby as done.
    NormalRoomInfo* room = GameData::getInstance()->getNormalRoomInfoByGameId(0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getXm(), 10);
    EXPECT_EQ(room->getDm(), 20);
    EXPECT_EQ(room->getSg(), 200);
    EXPECT_EQ(room->getMg(), 4000);
    EXPECT_EQ(room->getEg(), 2000);
    // SetUp set this flag to false, so entering the table alone has turned it on, before any step
    // was played.
    EXPECT_TRUE(UserData::getInstance()->getNewHandTeachOver());
    EXPECT_EQ(lobbySent("updateNewTagReq"), 1u);
    // The script's 3003 carries no gold: the user's stays.
    EXPECT_EQ(UserData::getInstance()->getGold(), kGold);
    EXPECT_EQ(UserData::getInstance()->getGem(), kGems);
    EXPECT_TRUE(logic()->getSentRequests().empty());
}

TEST_F(TutorialTest, HandOnesRecordsAtTheirOffsets) {
    const std::vector<uint8_t> s = GameNewHandTeach::msgGameStart(1);
    // An assertion, because the reads below use fixed offsets without a check.
    ASSERT_EQ(s.size(), MSG_GameStart::kSize);
    // One expected value: wide entries are 32-bit numbers, the others single bytes.
    struct At {
        size_t at;
        int value;
        bool wide;
    };
    // The stacks start at 59 with four bytes a chair. Chair 4 is at 59 + 16 = 75 with 190, chair 5
    // at 79 with 180: the 200 chips less the blinds of 10 and 20.
    const At start[] = {{9, 3, false},   {10, 5, false},  {11, 4, false},  {21, 0x21, false}, {22, 0x2d, false},
                        {39, 10, true},  {43, 20, true},  {59, 200, true}, {71, 200, true},   {75, 190, true},
                        {79, 180, true}, {95, 1, false},  {100, 1, false}, {104, 30, true},   {108, 20, true},
                        {112, 10, true}, {116, 0, false}, {35, 0, true}};
    for (const At& a : start) EXPECT_EQ(a.wide ? int32At(s, a.at) : s[a.at], a.value) << "start at " << a.at;
    const std::vector<uint8_t> e = GameNewHandTeach::msgGameEnd(1);
    ASSERT_EQ(e.size(), MSG_GameEnd::kSize);
    const At end[] = {{9, 3, false},     {10, 1, false},    {16, 5, false},    {19, 4, false},
                      {21, 4, false},    {25, 0x21, false}, {26, 0x2d, false}, {27, 0x16, false},
                      {43, 0x01, false}, {47, 0x3a, false}, {376, 1, false},   {377, 0, false},
                      {538, 1000, true}, {574, 1000, true}, {578, 200, true},  {582, 0, true}};
    for (const At& a : end) EXPECT_EQ(a.wide ? int32At(e, a.at) : e[a.at], a.value) << "end at " << a.at;
    // The first three arguments are stored as bytes 8 to 10, the other four as 32-bit numbers from
    // 11 on. They are not aligned, so they are read byte by byte.
    const std::vector<uint8_t> t = GameNewHandTeach::msgOPStart(2, 0, 16, 90, 60, 90, 150);
    ASSERT_EQ(t.size(), MSG_UserStartOP::kSize);
    EXPECT_EQ(t[8], 2);
    EXPECT_EQ(t[9], 0);
    EXPECT_EQ(t[10], 16);
    EXPECT_EQ(int32At(t, 11), 90);
    EXPECT_EQ(int32At(t, 15), 60);
    EXPECT_EQ(int32At(t, 19), 90);
    EXPECT_EQ(int32At(t, 23), 150);
    // Same pattern with two leading bytes, so the numbers start at 10.
    const std::vector<uint8_t> r = GameNewHandTeach::msgOPResult(5, 4, 50, 150, 30);
    ASSERT_EQ(r.size(), MSG_UserOPResult::kSize);
    EXPECT_EQ(r[8], 5);
    EXPECT_EQ(r[9], 4);
    EXPECT_EQ(int32At(r, 10), 50);
    EXPECT_EQ(int32At(r, 14), 150);
    EXPECT_EQ(int32At(r, 18), 30);

    // As the logic received them: the start a second after the login.
    ASSERT_TRUE(runUntil(11, 1.2f));
    const DravoGameLogic::HandState& h = logic()->getHand();
    EXPECT_EQ(h.dealerChair, 3);
    EXPECT_EQ(h.myCards[0], 0x21);
    EXPECT_EQ(h.myCards[1], 0x2d);
    EXPECT_EQ(h.roundBet[4], 10);
    EXPECT_EQ(h.roundBet[5], 20);
    EXPECT_EQ(h.bigBlind, 20);
    EXPECT_EQ(h.smallBlind, 10);
    // The streamed chair number names the seat that fails.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(h.inHand[c], 1) << c;
}

TEST_F(TutorialTest, AWaitHoldsUntilAButtonAndAPressRunsTheTimedStepNow) {
    ASSERT_TRUE(runUntil(12, 5.f));  // step 11 gave me the turn and waits
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0], ResourceLoader::getInstance()->getStringByKey("game_newhand_tips_1"));
    // A minute is far longer than the timed steps here, so an unchanged code shows that no timer
    // runs during a wait.
    lm::TestKit::advance(60.f);
    EXPECT_EQ(step(), 12);
    ASSERT_TRUE(menu()->isTurnOpen());
    ASSERT_TRUE(pressEnabled());
    // The press ran step 12: my call, sent nowhere.
    EXPECT_EQ(step(), 13);
    EXPECT_TRUE(logic()->getSentRequests().empty());
    // The call brings my bet level with the big blind of 20.
    EXPECT_EQ(logic()->getHand().roundBet[0], 20);
    // A press during step 13's 2 s runs it at once and stops that timer: 14 follows
    // 1.5 s later, and nothing runs twice.
    lm::TestKit::advance(0.5f);
    // Calls directly what a press would trigger, with 1.5 s of step 13's timer still to go.
    teach()->nextProgress();
    EXPECT_EQ(step(), 14);
    EXPECT_EQ(logic()->getHand().folded[1], 1);
    // 1.4 s falls short of the 1.5 s delay, and the 0.2 s after it goes past.
    lm::TestKit::advance(1.4f);
    EXPECT_EQ(step(), 14);
    lm::TestKit::advance(0.2f);
    EXPECT_EQ(step(), 15);
    lm::TestKit::advance(0.8f);  // where the stopped 2 s timer would have run a step again
    EXPECT_EQ(step(), 15);
}

TEST_F(TutorialTest, BothHandsToTheRealConnection) {
    struct Seen {
        // -1 marks a value that was not recorded, so a step the loop missed fails its check below.
        int64_t pot21 = -1, pot34 = -1, pot35 = -1, pot57 = -1, pot65 = -1, pot66 = -1;
        int32_t stackAtHand2 = -1;
        bool midOffAt26 = false, midOnAt31 = false, midOffAt65 = false;
        int waits = 0;
    } seen;
    // The tutorial's top row: back and the hand-ranking help.
    CGameDeskMenu* desk = m_layer->getGameDeskMenu();
    ASSERT_NE(desk, nullptr);
    // The tutorial's row has the help button and no slot; the end of this test expects the
    // reverse.
    EXPECT_NE(desk->getButton(CGameDeskMenu::kPokerType), nullptr);
    EXPECT_EQ(desk->getButton(CGameDeskMenu::kSlot), nullptr);
    // The codes stored while the script waits for me. Each is expected to take one press, which
    // makes the seven waits counted below.
    const int waitCodes[] = {12, 18, 27, 32, 57, 60, 66};
    int last = step();
    // The limit of 4000 passes is 200 s of the clock, so a stuck script ends in failed checks and
    // not in an endless loop.
    for (int i = 0; i < 4000 && step() != 0; ++i) {
        lm::TestKit::advance(0.05f);
        const int now = step();
        if (now == last) {
            // An unchanged code means a running timer or a wait. A press is made just when the
            // code is one of the waits and my turn is open.
            for (int w : waitCodes)
                if (now == w && menu()->isTurnOpen()) {
                    // The code is one ahead of the step that opened the turn, so the buttons of
                    // step 26 are looked at under 27. This has to happen before the press, which
                    // closes the wait.
                    if (now == 27) seen.midOffAt26 = !midEnabled();
                    if (now == 32) seen.midOnAt31 = midEnabled();
                    if (now == 66) seen.midOffAt65 = !midEnabled();
                    ASSERT_TRUE(pressEnabled()) << "at " << now;
                    ++seen.waits;
                }
            // Leaves last as it was: a press above has changed the code, and the next pass then
            // sees the change and records the pot for it.
            continue;
        }
        const int64_t pot = logic()->getHand().potTotal;
        // `now` is the code stored by the step just run.
        if (now == 22) seen.pot21 = pot;
        if (now == 35) seen.pot34 = pot;
        if (now == 36) seen.pot35 = pot;
        if (now == 51) seen.stackAtHand2 = seat(0)->getHandChip();
        if (now == 58) seen.pot57 = pot;
        if (now == 66) seen.pot65 = pot;
        if (now == 67) seen.pot66 = pot;
        last = now;
    }
    EXPECT_EQ(seen.waits, 7);
    EXPECT_TRUE(seen.midOffAt26);
    EXPECT_TRUE(seen.midOnAt31);
    EXPECT_TRUE(seen.midOffAt65);
    EXPECT_EQ(seen.pot21, 250);
    // Four all-ins of 90 after the raise round: 1,000 as the round end says, not 1,240.
    EXPECT_EQ(seen.pot34, 910);
    // 90 more than the step before, the size of one all-in: 910 + 90.
    EXPECT_EQ(seen.pot35, 1000);
    // 20 below the 1,000 that hand one ended with.
    EXPECT_EQ(seen.stackAtHand2, 980);
    EXPECT_EQ(seen.pot57, 120);
    EXPECT_EQ(seen.pot65, 1020);
    // Equal to the value before it: my last press adds nothing to the pot.
    EXPECT_EQ(seen.pot66, 1020);
    std::vector<std::string> expected;
    for (int k = 1; k <= 11; ++k)
        expected.push_back(ResourceLoader::getInstance()->getStringByKey("game_newhand_tips_" + std::to_string(k)));
    EXPECT_EQ(tips(), expected);
    // techEnd: a normal room, connecting.
    EXPECT_FALSE(GameData::getInstance()->getNewHandTeach());
    EXPECT_EQ(CGameTableLink::getNewHandTeach(), nullptr);
    EXPECT_TRUE(m_layer->isLoadingShown());
    EXPECT_TRUE(midEnabled());
    // The normal room's row and extras.
    EXPECT_EQ(desk->getButton(CGameDeskMenu::kPokerType), nullptr);
    EXPECT_NE(desk->getButton(CGameDeskMenu::kSlot), nullptr);
    EXPECT_NE(m_layer->getSlotData(), nullptr);
    EXPECT_TRUE(logic()->getGameMsg()->isRegistered());
    EXPECT_TRUE(logic()->getSentRequests().empty());
    // The chips won in the script do not reach the user's gold.
    EXPECT_EQ(UserData::getInstance()->getGold(), kGold);
}

TEST_F(TutorialTest, TheConnectionOpensNineSecondsAfterTheLastTip) {
    for (int i = 0; i < 4000 && step() != kStepAfterLastTip; ++i) {
        lm::TestKit::advance(0.05f);
        // Presses at whatever turn is open, without a list of codes; the result is not needed, as
        // a missed press is tried again on the next pass.
        if (menu()->isTurnOpen()) pressEnabled();
    }
    ASSERT_EQ(step(), kStepAfterLastTip);
    // The loop may notice the code up to 0.05 s late, so at most 8.95 s have passed here, still
    // under 9. The 0.2 s below goes beyond it.
    lm::TestKit::advance(8.9f);
    EXPECT_FALSE(logic()->getGameMsg()->isRegistered());
    EXPECT_TRUE(GameData::getInstance()->getNewHandTeach());
    lm::TestKit::advance(0.2f);
    EXPECT_TRUE(logic()->getGameMsg()->isRegistered());
    EXPECT_FALSE(GameData::getInstance()->getNewHandTeach());
}

TEST_F(TutorialTest, LeavingMidWayGivesTheScriptsChipsToNobody) {
    ASSERT_TRUE(runUntil(12, 5.f));
    ASSERT_TRUE(pressEnabled());
    // 200 less the call of 20. The stack must differ from its start here, or leaving would not
    // show whether chips are paid out.
    ASSERT_EQ(seat(0)->getHandChip(), 180);
    m_layer->exitGameEnd();
    EXPECT_EQ(UserData::getInstance()->getGold(), kGold);
}

TEST_F(TutorialTest, TheLobbysReplySetsTheGoldOnlyWhenItSucceeded) {
    ASSERT_EQ(MsgControl::getInstance()->callbackCount("updateNewTagRsp"), 1u);
    // The failed reply carries a gold value as well, so the check shows that it is ignored, not
    // merely absent.
    deliver(R"({"type":"updateNewTagRsp","succ":1,"emsg":"no","gold":"9000"})");
    EXPECT_EQ(UserData::getInstance()->getGold(), kGold);
    deliver(R"({"type":"updateNewTagRsp","succ":0,"gold":"9000"})");
    EXPECT_EQ(UserData::getInstance()->getGold(), 9000);
    // The node goes with the table and takes its registration along.
    m_layer->removeFromParent();
    // Removal alone may leave the layer in the pool; the node's registration is checked once the
    // pool has let go.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("updateNewTagRsp"), 0u);
}

}  // namespace

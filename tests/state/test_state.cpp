/*
 * Checks the user and room state kept in the UserData and GameData singletons, from gold display
 * and gem packages to room lists, entry settings and the login reply block. Server input is built
 * by small helpers: JSON text is decoded into reply objects, and 304-byte room records go through
 * GameRoomInfo::read into GameData. There normalRoomStatistic sorts the rooms into places by seat
 * type and level, and the tests then ask for them by place or by game id. StateTest drops both
 * singletons, so a test has to add the rooms and packages it needs.
 */
#include <cjson/cJSON.h>

#include <cstring>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetGemPackageRsp.h"
#include "state/GameRoomInfo.h"
#include "state/LoginReplyBlock.h"

namespace {

TEST_F(StateTest, GoldDisplayFollowsEverySet) {
    struct Case {
        int64_t gold;
        const char* shown;
    };
    // Up to exactly 1,000,000,000 the amount is written out in groups. Above that it is shown in
    // billions with three decimals, cut and not rounded: 1234567890 gives 1.234B. When the three
    // decimals are all zero they are left out, so 2000999999 gives 2B.
    const Case cases[] = {{0, "0"},
                          {999999999, "999,999,999"},
                          {1000000000, "1,000,000,000"},
                          {1050000000, "1.050B"},
                          {1500000000, "1.500B"},
                          {1234567890, "1.234B"},
                          {2000000000, "2B"},
                          {2000999999, "2B"},
                          {9876543210123LL, "9876.543B"}};
    UserData* u = UserData::getInstance();
    EXPECT_EQ(u->getGoldDisplay(), "0");
    // One object takes all the amounts in turn, so a display text left over from the amount before
    // would be caught.
    for (const Case& c : cases) {
        u->setGold(c.gold);
        EXPECT_EQ(u->getGold(), c.gold);
        EXPECT_EQ(u->getGoldDisplay(), c.shown) << c.gold;
    }
}

TEST_F(StateTest, StartValues) {
    UserData* u = UserData::getInstance();
    EXPECT_EQ(u->getGender(), 1);
    EXPECT_EQ(u->getLobCurPage(), 1);
    EXPECT_EQ(u->getSpeakerPrice(), 50000);
    EXPECT_EQ(u->getGameUpdateFlag(), 0);
    EXPECT_EQ(u->getLobbyLayer(), nullptr);
    EXPECT_FALSE(u->getFirstLobby());
    // These reply objects have to exist from the start, since fillPackages decodes straight into
    // gemPackageRsp without creating it.
    ASSERT_NE(u->userInfoRsp, nullptr);
    ASSERT_NE(u->otherMessagePush, nullptr);
    ASSERT_NE(u->gemPackageRsp, nullptr);
    u->addUserGameCount(3);
    u->addUserGameCount(2);
    EXPECT_EQ(u->getGameCount(), 5);
}

TEST_F(StateTest, OrderIds) {
    UserData* u = UserData::getInstance();
    // The order id is user id, then time, then an optional last part, which -1 leaves out.
    EXPECT_EQ(u->getOrderIDByUserID(42, -1, 1700000000L), "42-1700000000");
    EXPECT_EQ(u->getOrderIDByUserID(42, 7, 1700000000L), "42-1700000000-7");
    const std::string now = u->getOrderIDByUserID(9, -1);
    // Without a time argument the rest of the id is not fixed, so only the beginning is compared;
    // rfind from position 0 can match nowhere else.
    EXPECT_EQ(now.rfind("9-", 0), 0u);
}

TEST_F(StateTest, RedDotsFromRewardFlags) {
    UserData* u = UserData::getInstance();
    u->checkNewItem();
    EXPECT_FALSE(u->getShopNewItem() || u->getRewardNewItem() || u->getActivityNewItem() || u->getRankNewItem());
    // One source for each dot: the exchangable item for shop, the daily task for reward, the
    // system task for activity and the cup for rank.
    u->setHasExchangableItem(true);
    u->setHasDailyTaskReward(true);
    u->setHasSysTaskReward(true);
    u->setHasCupReward(true);
    u->checkNewItem();
    EXPECT_TRUE(u->getShopNewItem());
    EXPECT_TRUE(u->getRewardNewItem());
    EXPECT_TRUE(u->getActivityNewItem());
    EXPECT_TRUE(u->getRankNewItem());
}

// The nine reward flags in the order of "getEventNotifyRsp"'s keys.
std::vector<bool> rewardFlags(const UserData* u) {
    // The expected lists are compared by position, so this order must not change without them: the
    // fifth place is the system task and the sixth the daily one.
    return {u->getHasVipReward(),    u->getHasHVipReward(),     u->getHasExchangableItem(),
            u->getHasTaskReward(),   u->getHasSysTaskReward(),  u->getHasDailyTaskReward(),
            u->getNewActivityItem(), u->getHasActivityReward(), u->getHasCupReward()};
}

// Returns void because ASSERT_NE leaves the function with a plain return. A failed parse therefore
// ends this helper, and the calling test goes on.
void applyNotify(UserData* u, const char* json) {
    cJSON* root = cJSON_Parse(json);
    ASSERT_NE(root, nullptr);
    GetEventNotifyRsp reply;
    reply.decode(root);
    cJSON_Delete(root);
    u->applyEventNotify(reply);
}

TEST_F(StateTest, EventNotifySetsAndClearsEachRewardFlag) {
    UserData* u = UserData::getInstance();
    // The adjacent raw strings join into one JSON text. "hasSystemTaskReward" is 2 here and still
    // has to read as raised.
    applyNotify(u, R"({"succ":0,"hasVipReward":1,"hasHVipReward":0,"hasExchangableItem":1,"hasTaskReward":0,)"
                   R"("hasSystemTaskReward":2,"hasRecyclableTaskReward":0,"newActivityItem":1,"hasActivityReward":0,)"
                   R"("hasCupReward":1})");
    EXPECT_EQ(rewardFlags(u), std::vector<bool>({true, false, true, false, true, false, true, false, true}));
    // Turns each flag round. "hasCupReward" is left out this time, and a missing key in a good
    // reply has to clear the flag that the first reply raised.
    applyNotify(u, R"({"succ":0,"hasVipReward":0,"hasHVipReward":1,"hasExchangableItem":0,"hasTaskReward":1,)"
                   R"("hasSystemTaskReward":0,"hasRecyclableTaskReward":1,"newActivityItem":0,"hasActivityReward":1})");
    EXPECT_EQ(rewardFlags(u), std::vector<bool>({false, true, false, true, false, true, false, true, false}));
    // A failed reply leaves the flags alone.
    applyNotify(u, R"({"succ":1,"emsg":"x"})");
    EXPECT_EQ(rewardFlags(u), std::vector<bool>({false, true, false, true, false, true, false, true, false}));
}

// Decodes into the reply object that the user data itself owns, which is where the package lookups
// find the list.
void fillPackages(const char* json) {
    cJSON* root = cJSON_Parse(json);
    ASSERT_NE(root, nullptr);
    UserData::getInstance()->gemPackageRsp->decode(root);
    cJSON_Delete(root);
}

const char* kThreePackages =
    "{\"type\":\"getGemPackageRsp\",\"succ\":0,\"list\":["
    "{\"gem\":100,\"gemNow\":150,\"pkgid\":\"p1\",\"svcid\":\"s1\",\"inapps\":\"i1\"},"
    "{\"gem\":500,\"gemNow\":700,\"pkgid\":\"p2\",\"svcid\":\"s2\",\"inapps\":\"i2\"},"
    "{\"gem\":1200,\"gemNow\":1500,\"pkgid\":\"p3\",\"svcid\":\"s3\",\"inapps\":\"i3\"}]}";

TEST_F(StateTest, GemPackageChoice) {
    fillPackages(kThreePackages);
    struct Case {
        int firstCharge;
        int amount;
        int level;
        const char* pkgid;
    };
    // The first package that reaches the amount is chosen, or the last if none does: 501 passes
    // 100 and 500 and takes p3 with 1200, and 2000 ends at p3 too. With first charge 1 the amount
    // is held against "gemNow" and not "gem", so 150 still fits p1 but 151 moves on to p2. The
    // level is the package's index in the list.
    const Case cases[] = {{0, 300, 1, "p2"}, {0, 2000, 2, "p3"}, {0, 100, 0, "p1"}, {0, 0, 0, "p1"},
                          {0, 501, 2, "p3"}, {1, 150, 0, "p1"},  {1, 151, 1, "p2"}, {1, 1300, 2, "p3"}};
    UserData* u = UserData::getInstance();
    for (const Case& c : cases) {
        u->setFirstCharge(c.firstCharge);
        EXPECT_EQ(u->getPayLevelByAmount(c.amount), c.level) << c.amount;
        EXPECT_EQ(u->getPkgidByAmount(c.amount), c.pkgid) << c.amount;
        // The starting texts match no package, so an output that was not written would show.
        std::string svc = "x", inapps = "y";
        u->getSerInfoByAmount(c.amount, svc, inapps);
        // Adding 1 skips the leading p, so "p2" leads to "s2" and "i2".
        EXPECT_EQ(svc, std::string("s") + (c.pkgid + 1));
        EXPECT_EQ(inapps, std::string("i") + (c.pkgid + 1));
    }
}

TEST_F(StateTest, GemPackageChoiceWithoutPackages) {
    UserData* u = UserData::getInstance();
    EXPECT_EQ(u->getPkgidByAmount(100), "");
    EXPECT_EQ(u->getPayLevelByAmount(100), 0);
    // With no packages the outputs have to be emptied, not left as the caller had them.
    std::string svc = "x", inapps = "y";
    u->getSerInfoByAmount(100, svc, inapps);
    EXPECT_EQ(svc, "");
    EXPECT_EQ(inapps, "");
}

// One 304-byte room record as reply 1104 carries it.
std::vector<uint8_t> roomRecord(int kind, int level, int gameId, int online, const std::string& name,
                                const std::string& json) {
    // The record is 16 bytes of numbers, 32 of name and 256 of JSON. Filling with zeros ends any
    // text shorter than its field.
    std::vector<uint8_t> b(GameRoomInfo::kRecordSize, 0);
    auto put32 = [&](size_t at, int v) {
        // Numbers are stored low byte first: 1234 becomes D2 04 00 00. The cast to unsigned lets a
        // negative level such as -1 be taken apart as plain bits.
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
    };
    put32(0, kind);
    put32(4, level);
    put32(8, gameId);
    put32(12, online);
    // Text longer than its field is cut here, so it cannot run into the next field or past the
    // record.
    std::memcpy(&b[16], name.data(), std::min<size_t>(name.size(), 32));
    std::memcpy(&b[48], json.data(), std::min<size_t>(json.size(), 256));
    return b;
}

// Only the seat count and "eg", the key by which rooms are sorted, vary; the other values are
// fixed and read back in NormalRoomFieldsFromJson.
std::string roomJson(int people, int eg) {
    return "{\"people\":" + std::to_string(people) +
           ",\"xm\":50,\"dm\":100,\"sg\":1000,\"mg\":20000,\"eg\":" + std::to_string(eg) + ",\"ug\":1,\"dg\":2}";
}

// `info` lives only for this call while the tests look the room up afterwards, so GameData has to
// build its own room from it. The online count is 7 for each room added here.
void addRoom(int kind, int level, int gameId, const std::string& json) {
    GameRoomInfo info;
    const std::vector<uint8_t> bytes = roomRecord(kind, level, gameId, 7, "room" + std::to_string(gameId), json);
    ASSERT_TRUE(GameRoomInfo::read(bytes.data(), bytes.size(), info));
    GameData::getInstance()->addRoomInfo(&info);
}

TEST_F(StateTest, RoomRecordReader) {
    std::vector<uint8_t> bytes = roomRecord(0, 2, 1234, 56, std::string(40, 'n'), std::string(300, 'j'));
    GameRoomInfo info;
    ASSERT_TRUE(GameRoomInfo::read(bytes.data(), bytes.size(), info));
    EXPECT_EQ(info.kind, 0);
    EXPECT_EQ(info.level, 2);
    EXPECT_EQ(info.gameId, 1234);
    EXPECT_EQ(info.online, 56);
    EXPECT_EQ(info.name, std::string(32, 'n'));   // a full field without terminator
    EXPECT_EQ(info.json, std::string(256, 'j'));  // never read past the record
    // One byte short of a full record is refused, as is a null pointer with the right length.
    EXPECT_FALSE(GameRoomInfo::read(bytes.data(), 303, info));
    EXPECT_FALSE(GameRoomInfo::read(nullptr, 304, info));
}

TEST_F(StateTest, NormalRoomFieldsFromJson) {
    addRoom(0, 1, 11, roomJson(6, 900));
    // A room with unusable JSON is still added, with its fields at 0. In room 13 the quoted "9" is
    // not taken as a number, and 1e20 does not fit an int, so both fields stay 0.
    addRoom(0, 1, 12, "not json");
    addRoom(0, 1, 13, "{\"people\":\"9\",\"eg\":1e20}");
    GameData* g = GameData::getInstance();
    NormalRoomInfo* r = g->getNormalRoomInfoByGameId(11);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getPeople(), 6);
    EXPECT_EQ(r->getXm(), 50);
    EXPECT_EQ(r->getDm(), 100);
    EXPECT_EQ(r->getSg(), 1000);
    EXPECT_EQ(r->getMg(), 20000);
    EXPECT_EQ(r->getEg(), 900);
    EXPECT_EQ(r->getUg(), 1);
    EXPECT_EQ(r->getDg(), 2);
    EXPECT_EQ(r->getOnlinePeople(), 7);
    EXPECT_EQ(r->getName(), "room11");
    ASSERT_NE(g->getNormalRoomInfoByGameId(12), nullptr);
    EXPECT_EQ(g->getNormalRoomInfoByGameId(12)->getPeople(), 0);
    EXPECT_EQ(g->getNormalRoomInfoByGameId(13)->getPeople(), 0);
    EXPECT_EQ(g->getNormalRoomInfoByGameId(13)->getEg(), 0);
    // The count is changed in the existing room, which is why the pointer `r` taken earlier sees
    // 99. The unknown id 999 is ignored.
    g->updateNormalOLPeople(11, 99);
    g->updateNormalOLPeople(999, 1);
    EXPECT_EQ(r->getOnlinePeople(), 99);
    g->setCurRoomGameId(11);
    EXPECT_EQ(g->getCurNormalRoomInfo(), r);
}

TEST_F(StateTest, RoomStatisticPlacesSortsAndBounds) {
    // Six-seat rooms at level 1, out of "eg" order; one at level 0 takes index 0.
    addRoom(0, 1, 101, roomJson(6, 5000));
    addRoom(0, 1, 102, roomJson(6, 100));
    addRoom(0, 1, 103, roomJson(6, 3000));
    addRoom(0, 0, 104, roomJson(6, 1));
    // Levels out of the three places.
    addRoom(0, 4, 105, roomJson(6, 1));
    addRoom(0, -1, 106, roomJson(6, 1));
    // Ten nine-seat rooms at level 3: only eight are placed and counted.
    for (int i = 0; i < 10; ++i) addRoom(0, 3, 200 + i, roomJson(9, 1000 - i));
    // A tournament room and an unknown kind.
    addRoom(1, 0, 30, "{\"award\":5,\"apply\":2000,\"service\":100,\"cleargold\":1}");
    addRoom(7, 1, 300, roomJson(6, 1));

    GameData* g = GameData::getInstance();
    g->normalRoomStatistic();
    // The first index is the seat type, 0 for six and 1 for nine, and the second is the level less
    // one, with level 0 sharing index 0. The four rooms sort by "eg" 1, 100, 3000 and 5000.
    EXPECT_EQ(g->getNormalRoomNum(0, 0), 4);
    const int* ids = g->getNormalRoomGameIdArry(0, 0);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{104, 102, 103, 101}));
    // The limit of eight applies before sorting: rooms 200 to 207 are placed, with "eg" from 1000
    // down to 993, so 207 comes first. Rooms 208 and 209 are left out although their "eg" is lower
    // still.
    EXPECT_EQ(g->getNormalRoomNum(1, 2), 8);
    EXPECT_EQ(g->getNormalRoomInfoByIndx(1, 2, 0)->getGameId(), 207);  // lowest "eg" of the eight placed
    // An index past the count, an unknown seat type or level and a negative index all give null,
    // and a count asked for outside the places gives 0.
    EXPECT_EQ(g->getNormalRoomInfoByIndx(1, 2, 8), nullptr);
    EXPECT_EQ(g->getNormalRoomInfoByIndx(2, 0, 0), nullptr);
    EXPECT_EQ(g->getNormalRoomInfoByIndx(0, 3, 0), nullptr);
    EXPECT_EQ(g->getNormalRoomInfoByIndx(0, 0, -1), nullptr);
    EXPECT_EQ(g->getNormalRoomNum(0, 3), 0);
    EXPECT_EQ(g->getNormalRoomGameIdArry(-1, 0), nullptr);
    EXPECT_FALSE(g->isPeopeTypeClose(0));
    EXPECT_FALSE(g->isPeopeTypeClose(1));
    EXPECT_EQ(g->getNormalRoomInfoByGameId(300), nullptr);

    ASSERT_EQ(g->getMatchRoomInfo().size(), 1u);
    // The join gold is the "apply" value of the tournament's JSON.
    MatchRoomInfo* m = g->getMatchRoomInfoByJoinGold(2000);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getGameId(), 30);
    EXPECT_EQ(m->getAward(), 5);
    EXPECT_EQ(m->getService(), 100);
    EXPECT_EQ(m->getCleargold(), 1);
    EXPECT_EQ(g->getMatchRoomInfoByGameId(30), m);
    EXPECT_EQ(g->getMatchRoomInfoByGameId(31), nullptr);
    EXPECT_EQ(g->getMatchRoomInfoByJoinGold(1), nullptr);
}

TEST_F(StateTest, RoomListBodyDropsACutOffTail) {
    std::vector<uint8_t> body = roomRecord(0, 1, 1, 3, "a", roomJson(6, 10));
    const std::vector<uint8_t> second = roomRecord(1, 0, 30, 0, "m", "{\"apply\":5}");
    body.insert(body.end(), second.begin(), second.end());
    body.insert(body.end(), 100, 0xFF);  // part of a third record
    GameData* g = GameData::getInstance();
    // The body is 2 * 304 + 100 = 708 bytes, so two whole records are read and the last 100 bytes
    // are skipped. The return value counts the records.
    EXPECT_EQ(g->addRoomRecords(body.data(), body.size()), 2);
    EXPECT_NE(g->getNormalRoomInfoByGameId(1), nullptr);
    EXPECT_NE(g->getMatchRoomInfoByJoinGold(5), nullptr);
    EXPECT_EQ(g->addRoomRecords(body.data(), 303), 0);
    EXPECT_EQ(g->addRoomRecords(nullptr, 304), 0);
    EXPECT_EQ(g->addRoomRecords(body.data(), 0), 0);
    g->normalRoomStatistic();  // no rooms of nine seats
    EXPECT_TRUE(g->isPeopeTypeClose(1));
}

TEST_F(StateTest, NoNineSeatRoomClosesThatTableType) {
    addRoom(0, 1, 1, roomJson(6, 1));
    GameData* g = GameData::getInstance();
    g->normalRoomStatistic();
    EXPECT_FALSE(g->isPeopeTypeClose(0));
    EXPECT_TRUE(g->isPeopeTypeClose(1));
}

TEST_F(StateTest, SameGameIdReplacesTheRoom) {
    GameData* g = GameData::getInstance();
    NormalRoomInfo* a = new NormalRoomInfo();
    a->setGameId(5);
    g->addNormalRoom(a);
    // One reference belongs to this test from `new` and one to the room map.
    EXPECT_EQ(a->getRefCount(), 2u);
    NormalRoomInfo* b = new NormalRoomInfo();
    b->setGameId(5);
    g->addNormalRoom(b);
    // Replacing the room gives up the map's reference to the old one, and only the test's own
    // keeps `a` alive.
    EXPECT_EQ(a->getRefCount(), 1u);
    EXPECT_EQ(g->getNormalRoomInfoByGameId(5), b);
    auto copy = g->getNormalRoomMap();
    // The returned map is a copy that holds a reference of its own to each room: one for the test,
    // one for GameData, one for the copy. The caller has to release each entry, as the loop below
    // does.
    EXPECT_EQ(b->getRefCount(), 3u);
    for (auto& kv : copy) kv.second->release();
    a->release();
    b->release();
}

TEST_F(StateTest, EntrySettings) {
    // The normal entry takes its game id from this setting, and the teaching flag is the opposite
    // of "teach over".
    Settings::getInstance()->setEnteredGameId(77);
    UserData::getInstance()->setNewHandTeachOver(false);
    GameData* g = GameData::getInstance();
    g->setFollowUserID(5);

    g->normalEntrySetting();
    EXPECT_EQ(g->getEnterGameType(), 0);
    EXPECT_EQ(g->getEnterGameID(), 77);
    EXPECT_TRUE(g->getNewHandTeach());
    EXPECT_TRUE(g->getEntryGameRoom());
    EXPECT_FALSE(g->getFollowFriend());
    // Only the follow switch is cleared; the stored user id stays.
    EXPECT_EQ(g->getFollowUserID(), 5);

    UserData::getInstance()->setNewHandTeachOver(true);
    g->quickEntrySetting();
    EXPECT_FALSE(g->getNewHandTeach());
    EXPECT_FALSE(g->getEntryGameRoom());

    // No room was added in this test, so the type follows from the id alone: 31 gives type 1 and
    // 33 gives type 0.
    g->followEntrySetting(9, 31);
    EXPECT_EQ(g->getEnterGameType(), 1);
    EXPECT_EQ(g->getEnterGameID(), 31);
    EXPECT_TRUE(g->getFollowFriend());
    EXPECT_EQ(g->getFollowUserID(), 9);
    g->followEntrySetting(9, 33);
    EXPECT_EQ(g->getEnterGameType(), 0);

    // The second argument becomes the break-return flag. The switch set by the follow entry is
    // cleared, but its user id 9 remains.
    g->matchEntrySetting(30, true);
    EXPECT_EQ(g->getEnterGameType(), 1);
    EXPECT_TRUE(g->getBreakReturnMatch());
    EXPECT_FALSE(g->getFollowFriend());
    EXPECT_FALSE(g->getNewHandTeach());
    EXPECT_FALSE(g->getEntryGameRoom());
    EXPECT_EQ(g->getFollowUserID(), 9);
}

TEST_F(StateTest, LoginReplyBlockPlaces) {
    LoginReplyBlock& b = GameData::getInstance()->getLoginReplyBlock();
    EXPECT_EQ(LoginReplyBlock::size(), 947u);
    // Session reply with a key that fills all 33 bytes and more.
    std::vector<uint8_t> session(60, 'k');
    // The first four bytes are the user id, low byte first, so 2A 00 00 00 reads as 42. The 56
    // bytes left are more than the key's place can take.
    session[0] = 0x2A;
    session[1] = session[2] = session[3] = 0;
    ASSERT_TRUE(b.storeReply(1105, session.data(), session.size()));
    EXPECT_EQ(b.getSessionUserId(), 42);
    // The key comes back as 32 characters, one fewer than the 33 bytes of its place.
    EXPECT_EQ(b.getSessionKey(), std::string(32, 'k'));
    EXPECT_EQ(b.data()[112], 0);  // nothing spilled into the next place
    const char stop[] = "server stopped";
    // sizeof counts the ending zero, so the stored text is terminated and can be compared as a C
    // string at offset 244.
    ASSERT_TRUE(b.storeReply(1100, stop, sizeof stop));
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 244), stop);
    // Reply 1107 has no place in the block and is refused.
    EXPECT_FALSE(b.storeReply(1107, stop, sizeof stop));
    // Reply 1109 is accepted even with a null body, so a length of 44 must not by itself lead to a
    // read.
    ASSERT_TRUE(b.storeReply(1109, nullptr, 44));
}

}  // namespace

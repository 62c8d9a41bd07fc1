// The seed corpora of the table-reply and login-reply fuzz targets (and a few of the
// hall-reply target's) are the
// peer's own records, in the targets' input form (u16 command, u16 length,
// data; little-endian). This test keeps the files in fuzz/seeds/ equal to what
// the peer writes; DRAVO_WRITE_SEEDS=1 writes them instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "peer/hall/HallRecords.h"
#include "peer/login/LoginPeer.h"
#include "peer/table/TableRecords.h"
#include "support/TestAssets.h"

namespace {

using peer::Bytes;
using R = peer::TableRecords;

// The command is held in 32 bits though the input form has room for 16; the last test of the file
// checks that the values fit.
struct Message {
    uint32_t command;
    Bytes data;
};
using Seed = std::pair<std::string, std::vector<Message>>;

// Writes the messages one after another with no count and no end mark, so a reader finds the next
// message only through the length before it. For example {4042, {2}} becomes CA 0F 01 00 02. Bits
// above the low 16 of a command or a size are dropped here without an error.
Bytes Encode(const std::vector<Message>& run) {
    Bytes out;
    for (const Message& m : run) {
        out.push_back(static_cast<uint8_t>(m.command & 0xff));
        out.push_back(static_cast<uint8_t>(m.command >> 8));
        out.push_back(static_cast<uint8_t>(m.data.size() & 0xff));
        out.push_back(static_cast<uint8_t>(m.data.size() >> 8));
        out.insert(out.end(), m.data.begin(), m.data.end());
    }
    return out;
}

// Writes in place and does not grow b, so the record must already hold off + 4 bytes.
void Put32(Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// A record of its layout's size with int32 fields set and the rest zero.
Bytes Record(size_t size, const std::vector<std::pair<size_t, int32_t>>& fields = {}) {
    Bytes b(size, 0);
    for (const auto& f : fields) Put32(b, f.first, f.second);
    return b;
}
// Grows the record when the text and a closing zero do not fit, and otherwise keeps its size.
// "another phone" (13 characters) at 4 turns a 4-byte record into 18 bytes, while "friend" at 4 in
// a 41-byte record leaves it at 41 and the bytes behind the text stay zero. Fields set past the
// text, such as the one at 92 in reply 5403, survive.
Bytes WithText(Bytes b, size_t off, const std::string& text) {
    if (b.size() < off + text.size() + 1) b.resize(off + text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); ++i) b[off + i] = static_cast<uint8_t>(text[i]);
    return b;
}
// The JSON goes in without a closing zero; its end is given by the message length alone.
Bytes Text(const std::string& json) { return Bytes(json.begin(), json.end()); }
// An in-hand record: the 8-byte head {0, sub}, zero up to its size.
Bytes Sub(int32_t sub, size_t size) { return Record(size, {{4, sub}}); }

// The suit is in the high four bits and the rank in the low four, so Card(3, 13) is 0x3D. Rank 1
// is the ace.
uint8_t Card(int suit, int rank) { return static_cast<uint8_t>((suit << 4) | rank); }

// Seated at a table of six: the local player (user 1, chair 0) and user 7 (chair 1).
std::vector<Message> TableLogin() {
    return {
        {R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, 50000)},
        {R::R_ROOM_CONFIG, R::RoomOtherConfig()},
        {R::R_PROCESS_CONFIG, R::ProcessConfig(1)},
        {R::R_GIFT_CONFIG, R::GiftConfig({100, 200, 300, 400, 500})},
        {R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_SIT)},
        {R::R_USER_ENTER, R::UserBaseInfo(7, "u7", 1, 2, 1, R::STATUS_SIT)},
        {R::R_LOGIN_FINISHED, R::LoginFinished(101, 3, 1)},
    };
}

// One whole hand between chairs 0 and 1, with amounts that add up. Both start with 1000; each has
// put in 100 and holds 900 when the pot of 200 is formed. Chair 0 wins it and ends with 1100
// against 900, so the total stays 2000. Keep the sums in step when changing one record.
std::vector<Message> Hand() {
    std::vector<Message> run = TableLogin();
    R::Chips bets{}, stacks{};
    R::Flags ops{}, in{};
    in[0] = in[1] = 1;
    stacks[0] = stacks[1] = 1000;
    // Each in-hand record travels under the same command, and its sub id inside the data tells
    // them apart. The lambda appends to run by reference, so the order of the calls is the order
    // in the seed.
    auto play = [&run](const Bytes& b) { run.push_back({R::R_PLAYING, b}); };
    play(R::GameStart(0, ops, {Card(3, 1), Card(2, 1)}, bets, stacks, in, 0, 100, 50));
    play(R::UserStartOP(1, 0, R::OP_FOLLOW | R::OP_ADD | R::OP_GIVEUP, 1000, 50, 100));
    play(R::UserOPResult(0, R::OP_FOLLOW, 100, 900, 50));
    play(R::UserStartOP(1, 1, R::OP_PASS | R::OP_ADD | R::OP_GIVEUP, 900, 0, 100));
    play(R::UserOPResult(1, R::OP_PASS, 100, 900, 0));
    play(R::TurnEnd({200}));
    play(R::NewTurn(2, 3, {Card(0, 5), Card(1, 9), Card(3, 13), 0, 0}));
    R::End end;
    end.kind = 2;
    end.pots = {200};
    end.winners = {{0}};
    // Chair 0 shows the same two cards that GameStart dealt to it above.
    end.cards[0] = {Card(3, 1), Card(2, 1)};
    end.cards[1] = {Card(0, 2), Card(1, 7)};
    end.win[0] = 200;
    end.left[0] = 1100;
    end.left[1] = 900;
    play(R::GameEnd(end));
    return run;
}

// The local player sits in chair 0 while the running hand belongs to chairs 1 and 2, so the scene
// describes a hand the player has no part in. The free scene after it covers the other state a
// table can be joined in.
std::vector<Message> LateJoin() {
    std::vector<Message> run = TableLogin();
    R::Flags in{}, ops{};
    R::Chips bets{}, stacks{};
    in[1] = in[2] = 1;
    stacks[1] = stacks[2] = 800;
    run.push_back({R::R_PLAYING, R::SceneGame(50, 100, in, bets, stacks, {300}, 1, {0, 0}, 2,
                                              {Card(0, 5), Card(1, 9), Card(3, 13), 0, 0}, ops)});
    run.push_back({R::R_PLAYING, R::SceneFree()});
    return run;
}

// One reply at the size its layout gives, after the table login.
Seed After(const std::string& name, uint32_t command, const Bytes& data) {
    // The login run comes first so that the reply arrives at a table whose players and settings
    // have been announced, not at an empty state.
    std::vector<Message> run = TableLogin();
    run.push_back({command, data});
    return {name, run};
}

// The first part of each pair becomes the file name, so it must be unique within the target: two
// seeds of one name would share a file, and the check could not match both. Renaming a seed means
// the files have to be written again.
std::vector<Seed> TableSeeds() {
    std::vector<Seed> seeds = {{"login", TableLogin()}, {"hand", Hand()}, {"late_join", LateJoin()}};
    const std::vector<std::pair<uint32_t, Bytes>> replies = {
        {100, {}},
        {101, R::Code(3)},
        {102, Record(4)},
        {103, {}},
        {104, {}},
        {105, {}},
        {106, R::RoomOnline({{101, 30}, {102, 4}})},
        {108, Record(4, {{0, 3}})},
        {109, WithText(Record(4, {{0, 1}}), 4, "another phone")},
        {110, Record(44, {{0, 1}, {8, 30}})},
        {3004, R::Code(106)},
        {3010, {}},
        {3011, Text(R"({"id":1,"enabled":1,"bc":2,"price":300,"cards":[1,2,3]})")},
        {3012, {}},
        {3501, R::Code(110)},
        {3503, R::UserStatus(7, 1, R::STATUS_LOOK_ON)},
        {3504, R::UserGold(1, 12, 3000000000LL)},
        {3506, {}},
        {3507, Record(4)},
        {3508, Record(17, {{1, 7}, {13, 500}})},
        {4002, R::DeskInfo(true)},
        {4008, Record(5, {{0, 7}})},
        {4009, Record(20, {{0, 7}, {12, 1}, {16, 52}})},
        {4011, Text(R"({"1":2,"2":0,"3":5})")},
        {4013, Record(4, {{0, 5}})},
        {4014, Record(16, {{0, 1}, {4, 2}, {12, 1}})},
        {4016, Record(4)},
        {4017, Record(4)},
        {4020, WithText(Record(17, {{1, 7}}), 17, "hello table")},
        {4021, WithText(Record(49, {{45, 7}}), 49, "voice/7.amr")},
        {4030, WithText(Record(12, {{0, 1}, {8, 3}}), 12, "win three hands")},
        {4031, Record(12, {{0, 1}, {8, 500}})},
        {4041, Record(8, {{4, 20000}})},
        {4042, Bytes{2}},
        {4057, {}},
        {4061, {}},
        {4062, {}},
        {4063, {}},
        {4065, Record(4, {{0, 2}})},
        {4071, Record(13, {{1, 7}, {5, 1}, {9, 3}})},
        {5000, Record(24, {{0, 1}, {4, 5}, {8, 2}, {16, 1000}})},
        {5200, Record(10, {{2, 3}, {6, 10}})},
        {5202, Record(50, {{10, 1}, {14, 500}, {18, 2}, {22, 1}})},
        {5250, {}},
        {5300, Record(20, {{0, 1}, {4, 2000}, {8, 2}, {12, 30}, {16, 1}})},
        {5351, {}},
        {5352, WithText(Record(41, {{0, 9}}), 4, "friend")},
        {5353, {}},
        {5401, Record(13, {{0, 1}, {4, 9}})},
        {5403, WithText(Record(96, {{4, 101}, {8, 9}, {12, 1}, {92, 10}}), 16, "inviter")},
    };
    // Named by command alone, so a second reply with a command already in the list above needs a
    // name of its own and cannot simply be added there.
    for (const auto& r : replies) seeds.push_back(After("reply_" + std::to_string(r.first), r.first, r.second));
    // In-hand records the hand above does not reach.
    R::Chips chips{};
    // Used twice: as the chips in the sub_2 record and as the figures of the tournament ranking
    // below.
    chips[0] = 900;
    chips[1] = 1100;
    // Built by a lambda called on the spot, because the number lies at 9, right after the single
    // byte that follows the 8-byte head. 250 puts FA at 9 and zeros at 10..12, which ends the 13
    // bytes.
    seeds.push_back(After("sub_1", R::R_PLAYING, [] {
        Bytes b = Sub(1, 13);
        Put32(b, 9, 250);
        return b;
    }()));
    seeds.push_back(After("sub_2", R::R_PLAYING, R::AllUserJetton(chips)));
    seeds.push_back(After("sub_9", R::R_PLAYING, Sub(9, 144)));
    seeds.push_back(After("sub_10", R::R_PLAYING, [] {
        Bytes b = Sub(10, 18);
        Put32(b, 8, 3);
        return b;
    }()));
    seeds.push_back(After("sub_11", R::R_PLAYING, Sub(11, 8)));
    // A tournament: a ranking, a knock-out hand (the bounty, chips left 0, the loser stands up),
    // the last ranking with a promotion, and play again's new table.
    R::Ranking ranking;
    // Chair 0 is second and chair 1 first, which matches their figures of 900 and 1100 and their
    // rewards of 20000 and 50000.
    ranking.rank[0] = 2;
    ranking.rank[1] = 1;
    ranking.figure = chips;
    ranking.reward[0] = 20000;
    ranking.reward[1] = 50000;
    ranking.killGold = 1500;
    seeds.push_back(After("match_ranking", R::R_PLAYING, R::MatchSort(ranking)));
    // Goes on from the full hand, so this run holds two hand ends: the ordinary one, then the one
    // that knocks chair 1 out.
    std::vector<Message> knockOut = Hand();
    R::End ko;
    ko.kind = 2;
    ko.pots = {2000};
    ko.winners = {{0}};
    ko.win[0] = 2000;
    ko.left[0] = 3000;
    ko.bounty[0] = 1500;
    knockOut.push_back({R::R_PLAYING, R::GameEnd(ko)});
    // User 7 held chair 1, the loser's chair; the change to looking on comes after the hand's end
    // and before the last ranking.
    knockOut.push_back({R::R_USER_STATUS, R::UserStatus(7, 1, R::STATUS_LOOK_ON)});
    // A copy, so the rewards and the kill gold carry over from the first ranking. The places,
    // chair 1's figure, the over flag and the promotion are what change.
    R::Ranking last = ranking;
    last.rank = {1, 2};
    last.figure[1] = 0;
    last.over = 1;
    last.promotion = 1;
    last.promotionReward = 20000;
    last.promotionName = "Final Table";
    knockOut.push_back({R::R_PLAYING, R::MatchSort(last)});
    seeds.push_back({"match_knock_out", knockOut});
    // The record pushed above is already bytes and keeps its promotion. From here the flag is off
    // while the promotion's reward and name remain filled in, so the next seed has those fields
    // set without the flag.
    last.promotion = 0;
    // Takes just the first login record, so neither player of the old table has entered. User 8
    // enters between the change's success and its finish, which is the order the new table is
    // built up in.
    seeds.push_back({"match_again",
                     {TableLogin()[0],
                      {R::R_PLAYING, R::MatchSort(last)},
                      {R::R_CHANGE_DESK_SUCCESS, {}},
                      {R::R_USER_ENTER, R::UserBaseInfo(8, "u8", 0, 3, 2, R::STATUS_SIT)},
                      {R::R_CHANGE_DESK_FINISH, {}}}});
    // The table chat as the peer relays it and its bots answer: emoji, phrases and indexes
    // outside both, texts, voice clips (one with a stamp that is no number), task lines.
    {
        std::vector<Message> run = TableLogin();
        // These come from user 7 in chair 1; the line after them is the local player's own, so
        // both sides of the chat are covered. 25 is one past the last emoji index that the request
        // check accepts.
        for (int32_t index : {5, 53, 0, 25, 62}) run.push_back({R::R_USER_CHAT, R::UserChat(7, 1, index)});
        run.push_back({R::R_USER_CHAT, R::UserChat(1, 0, 52)});
        run.push_back({R::R_INPUT_CHAT, R::InputChat(7, "nice hand")});
        run.push_back({R::R_INPUT_CHAT, R::InputChat(1, "good luck all")});
        run.push_back({R::R_VOICE_CHAT, R::VoiceChat(7, "20261231200000")});
        run.push_back({R::R_VOICE_CHAT, R::VoiceChat(7, "data:audio/amr;timestamp:../x,base64,IyFBTVIK")});
        run.push_back({R::R_GAME_TASK, R::GameTask(1, 2, "win 3 hands")});
        // Addressed to user 7 while the local player is user 1, so the run has one task line for
        // the player and one for somebody else.
        run.push_back({R::R_GAME_TASK, R::GameTask(7, 1, "not mine")});
        seeds.push_back({"chat_run", run});
    }
    // The lottery: the count up to the target, the draw's prizes (one of gems only), a level-3 table.
    {
        std::vector<Message> run = TableLogin();
        run.push_back({R::R_LOTTERY, R::Lottery(0, 0, 2, 3)});
        run.push_back({R::R_LOTTERY, R::Lottery(1, 1, 3, 3)});
        run.push_back({R::R_LOTTERY_PRIZES, R::LotteryPrizes({{500, 100, 0, 300, 400}}, {{0, 0, 5, 0, 0}})});
        // The largest and the smallest int32 as counts, to exercise arithmetic on them. The
        // smallest is written as a subtraction because 2147483648 does not fit in a 32-bit int.
        run.push_back({R::R_LOTTERY, R::Lottery(3, 1, 2147483647, -2147483647 - 1)});
        // A prize of -1 that also carries 9 in the second list, and one at the int32 maximum,
        // beside three ordinary ones.
        run.push_back({R::R_LOTTERY_PRIZES, R::LotteryPrizes({{-1, 2147483647, 200, 300, 400}}, {{9, 0, 0, 0, 0}})});
        seeds.push_back({"lottery_run", run});
    }
    // Invitations: the friend list of seven in its three parts, an empty one, the result through
    // the lobby, and invitations for me and for another user.
    {
        std::vector<Message> run = TableLogin();
        std::vector<R::Friend> friends;
        // Ids run from 2001 to 2007 and the last field cycles 1, 2, 3, 1, 2, 3, 1, so each of its
        // three values occurs at least twice.
        for (int32_t i = 0; i < 7; ++i) friends.push_back({2001 + i, "friend" + std::to_string(i), 0, i % 3 + 1});
        run.push_back({R::R_INVITE_LIST_START, {}});
        run.push_back({R::R_INVITE_LIST, R::InviteFriends(friends)});
        run.push_back({R::R_INVITE_LIST_END, {}});
        // A start and an end with no list between them: the empty friend list, coming after a full
        // one has been received.
        run.push_back({R::R_INVITE_LIST_START, {}});
        run.push_back({R::R_INVITE_LIST_END, {}});
        run.push_back({R::R_INVITE_RESULT, R::InviteResult(2001, 30, 5)});
        run.push_back({R::R_INVITE_RESULT, R::InviteResult(2002, 30, 1)});
        // The third argument is the invited user: 1 is the local player, 9 is not. The third
        // invitation is for the player again, but with 0 in place of 10 at its end.
        run.push_back({R::R_INVITE_ME, R::InviteMe(101, 2001, 1, "friend0", "join me", 10)});
        run.push_back({R::R_INVITE_ME, R::InviteMe(102, 2002, 9, "friend1", "not you", 10)});
        run.push_back({R::R_INVITE_ME, R::InviteMe(103, 2003, 1, "friend2", "", 0)});
        seeds.push_back({"invite_run", run});
    }
    // The relief with no time left: taken once its pop-up is shown.
    seeds.push_back(After("relief_now", R::R_BANKRUPT, R::Bankrupt(1, 2000, 0, 0, 9)));
    // A cup at the hand's end, then the lobby's cup list and claim to the table (command 0xffff).
    seeds.push_back({"cup", [] {
                         std::vector<Message> run = Hand();
                         // User 1 gets cup 5 at level 3 with 20000 gold; the list that follows has
                         // its cup under the same ID 5.
                         run.push_back({R::R_CUP, R::Cup(1, 5, 3, 20000)});
                         run.push_back(
                             {0xffff, Text(R"({"type":"getCupInfoRsp","succ":0,"skill":7,"cupNum":1,)"
                                           R"("goldAward":10,"gemAward":0,"title":{"name":"T","color":[1,2,3]},)"
                                           R"("cups":[{"ID":5,"Name":"N","Description":"D","gem":0,)"
                                           R"("gold":10,"count":1,"grade":2147483647,"nextCount":2}]})")});
                         // Here "gold" is a number written as a string while "addGold" is a plain
                         // number, so both forms are in the seed.
                         run.push_back({0xffff, Text(R"({"type":"receiveCupAwardRsp","succ":0,"gold":"123","gem":4,)"
                                                     R"("addGold":10})")});
                         return run;
                     }()});
    return seeds;
}

std::vector<Seed> LoginSeeds() {
    using L = peer::LoginPeer;
    L::Request request;
    request.sdkUserId = 4242;
    request.displayName = "Alice";
    std::vector<Message> signIn;
    // The session key the peer makes is random: a fixed one keeps the seed the same.
    const std::string key = "0123456789abcdef0123456789abcdef";
    // Only reply 1105 is replaced. The others are taken as the peer makes them, so they must come
    // out the same on each run or the comparison with the stored file fails.
    for (const L::Reply& r : L::DefaultReplies(request))
        signIn.push_back({r.command, r.command == 1105 ? L::SessionReply(4242, key) : r.data});
    // The records are laid end to end to make the data of a single 1104 reply. Beside two ordinary
    // ones they include a room whose "eg" is text instead of a number, one whose JSON stops after
    // "people":, and one of kind 7.
    Bytes rooms;
    for (const Bytes& r : {
             L::RoomRecord(0, 1, 101, 30, "Six low", R"({"people":6,"xm":50,"dm":100,"sg":2000,"mg":20000,"eg":2000})"),
             L::RoomRecord(0, 2, 102, 4, "Nine mid", R"({"people":9,"xm":500,"dm":1000,"eg":"x","ug":1,"dg":2})"),
             L::RoomRecord(1, 0, 30, 12, "Match", R"({"award":5000,"apply":1000,"service":100,"cleargold":1})"),
             L::RoomRecord(0, 3, 103, 0, "Broken", "{\"people\":"),
             L::RoomRecord(7, 1, 104, 0, "Other kind", "{}"),
         })
        rooms.insert(rooms.end(), r.begin(), r.end());
    // Order matters within a run. In "tournament" the 1109 reply naming 30 comes before the rooms,
    // whose match record also carries 30, and in "stopped" a session reply still follows the
    // notice. The 1107 and 1108 replies are eight zero bytes each.
    return {
        {"sign_in", signIn},
        {"rooms", {{1104, rooms}, {1105, L::SessionReply(4242, key)}}},
        {"stopped", {{1100, L::TextReply("Closed for maintenance")}, {1105, L::SessionReply(1, "k")}}},
        {"barred", {{1106, L::TextReply("Barred")}}},
        {"optional_update", {{1101, L::VersionReply(1, "2.0.1", "Small fixes", "http://example.invalid/a.apk")}}},
        {"forced_update", {{1101, L::VersionReply(2, "3.0.0", "New tables", "http://example.invalid/b.apk")}}},
        {"reply_1103", {{1103, Record(4)}}},
        {"tournament", {{1109, L::MatchReply(30)}, {1104, rooms}, {1105, L::SessionReply(5, "abc")}}},
        {"unhandled", {{1107, Record(8)}, {1108, Record(8)}}},
    };
}

// The hall's invitation (381) as its peer writes it: for user 0, for
// another user, and one closing at once.
std::vector<Seed> HallSeeds() {
    using H = peer::HallRecords;
    // The same three invitations as the table's invite_run, with user 0 where that one has user 1,
    // since no login record comes before them here.
    return {{"invite_me",
             {{H::R_INVITE_ME, H::InviteMe(101, 2001, 0, "friend0", "join me", 10)},
              {H::R_INVITE_ME, H::InviteMe(102, 2002, 9, "friend1", "not you", 10)},
              {H::R_INVITE_ME, H::InviteMe(103, 2003, 0, "friend2", "", 0)}}}};
}

// Starts from the source directory, so writing the seeds changes the files in the source tree and
// not copies beside the build.
std::string SeedDir(const std::string& target) { return testSourceDir() + "/fuzz/seeds/" + target; }

// A file that cannot be opened reads as no bytes. CheckOrWrite insists that a seed has bytes, so a
// missing file shows up as a difference and not as a match. Binary mode keeps line-end bytes as
// they are.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Walks the seeds and not the directory, so a file left behind by a removed or renamed seed goes
// unnoticed and has to be deleted by hand.
void CheckOrWrite(const std::string& target, const std::vector<Seed>& seeds) {
    // Only the presence of the variable counts: DRAVO_WRITE_SEEDS=0 writes as well.
    const bool write = std::getenv("DRAVO_WRITE_SEEDS") != nullptr;
    for (const Seed& seed : seeds) {
        // Adds the seed's name to failures inside the loop, which the check for empty bytes does
        // not give by itself.
        SCOPED_TRACE(seed.first);
        const std::string path = SeedDir(target) + "/" + seed.first;
        const Bytes bytes = Encode(seed.second);
        ASSERT_FALSE(bytes.empty());
        if (write) {
            // Replaces the old content but does not create directories: a new target needs its
            // folder first, or the next check fails and ends the run for this target.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            ASSERT_TRUE(out.good()) << path;
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Nothing is compared in write mode, so a pass there says just that the files could be
            // opened; run again without the variable to check them.
            continue;
        }
        // An EXPECT, so one run lists all the seeds of the target that differ.
        EXPECT_EQ(ReadFile(path), bytes) << path << " differs from the peer's records (DRAVO_WRITE_SEEDS=1 rewrites)";
    }
}

TEST(FuzzSeeds, TableRepliesAreThePeersRecords) { CheckOrWrite("fuzz_table_replies", TableSeeds()); }

TEST(FuzzSeeds, HallRepliesOfThePeersOwnRecords) { CheckOrWrite("fuzz_hall_replies", HallSeeds()); }

TEST(FuzzSeeds, LoginRepliesAreThePeersRecords) { CheckOrWrite("fuzz_login_replies", LoginSeeds()); }

// Guards the 16-bit fields that Encode cuts down silently. Data of 0x10001 bytes would be written
// with length 1, and the bytes after the first would be read as further messages; 0xffff is the
// largest command or size that passes.
TEST(FuzzSeeds, EveryRunFitsTheInputForm) {
    for (const auto& seeds : {TableSeeds(), LoginSeeds(), HallSeeds()})
        for (const Seed& seed : seeds)
            for (const Message& m : seed.second) {
                EXPECT_LT(m.command, 0x10000u) << seed.first;
                EXPECT_LT(m.data.size(), 0x10000u) << seed.first;
            }
}

}  // namespace

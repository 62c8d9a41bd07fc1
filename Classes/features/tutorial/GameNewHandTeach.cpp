/*
 * Plays a fixed two-hand poker lesson on the real table without a server. Each event is written as
 * a wire record, read back by the message's own reader and handed to DravoGameLogic, so the table
 * reacts as it would to network messages. login seats the user and five bots, then runStep walks
 * the script: it feeds a step's records, shows or hides the tip, stores the next code in m_step
 * and either starts a timer or waits for nextProgress. The last code leads to techEnd, which ends
 * the lesson and connects to the real game.
 */
#include "features/tutorial/GameNewHandTeach.h"

#include <cjson/cJSON.h>

#include <string>

#include "core/ResourceLoader.h"
#include "lm/CallAction.h"
#include "lm/DelayAction.h"
#include "lm/SequenceAction.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/NewHandTeachOverRsp.h"
#include "state/GameData.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "table/components/CGameDeskInfo.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/MSG_DeskInfo.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_GS_FREE.h"
#include "table/wire/MSG_GameAllUserJetton.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/MSG_GameTurnEnd.h"
#include "table/wire/MSG_MyGameInfo.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/MSG_UserOPResult.h"
#include "table/wire/MSG_UserStartOP.h"
#include "table/wire/MSG_UserStatusChange.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

using Bytes = GameNewHandTeach::Bytes;

constexpr int kSeats = 6;
constexpr int kNameChars = 8;
// Fits the records' layout: in userBase the name starts at 4 and the next field at 36.
constexpr size_t kNameBytes = 32;
constexpr int32_t kStartChips = 200;
// No script row has this code; runStep catches it before the lookup.
constexpr int kStepDone = 100;
// Indexed by chair. Chair 0 is the user, so its entry is empty, and a bot's chair number also
// serves as its user id.
const char* const kBots[kSeats] = {"", "Lucy", "LiLei", "HanMeimei", "Polly", "MrWang"};

// A zero-filled record written at its offsets.
struct Record {
    explicit Record(size_t size) : bytes(size, 0) {}
    // The offset is not checked here, so it must lie within the size given to the constructor.
    Record& u8(size_t at, int v) {
        bytes[at] = static_cast<uint8_t>(v);
        return *this;
    }
    Record& i32(size_t at, int32_t v) {
        // Lowest byte first: 1000, which is 0x3E8, becomes E8 03 00 00. Writing single bytes also
        // suits fields at odd offsets such as 45 or 57, and the unsigned cast keeps the shift well
        // defined for negative values.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return *this;
    }
    // A name cut to eight characters; a zero byte always ends it.
    Record& name(size_t at, const std::string& text) {
        // One byte less than the field, so the last byte keeps the zero from the constructor.
        // Counting characters alone would not do, as a UTF-8 character can take up to four bytes.
        const std::string cut = StringFormat::cutUtf8(MyGuiUtils::getStringByLength(text, kNameChars), kNameBytes - 1);
        for (size_t i = 0; i < cut.size(); ++i) bytes[at + i] = static_cast<uint8_t>(cut[i]);
        return *this;
    }
    Bytes bytes;
};

// One record through the wire's own reader, then to its handler.
template <class T>
bool feed(const Bytes& b, void (DravoGameLogic::*handler)(const T&)) {
    T r;
    // A record the reader rejects never reaches the handler, so a wrong size or offset shows up as
    // false here.
    if (!T::read(b.data(), b.size(), r)) return false;
    (DravoGameLogic::getInstance()->*handler)(r);
    return true;
}

// Folds every non-zero gender to 1.
int myGender() { return UserData::getInstance()->getGender() != 0 ? 1 : 0; }

// Id, name, gender, face, chair and status of one seated player; bytes not written stay zero.
Bytes userBase(int32_t userId, const std::string& name, int gender, int faceId, int chair) {
    return Record(MSG_GC_UserBaseInfo::kSize)
        .i32(0, userId)
        .name(4, name)
        .u8(36, gender)
        .i32(45, faceId)
        .i32(57, chair)
        .i32(61, USER_SIT)
        .bytes;
}

// Marks a player as taking part in the hand. The chair sits at 4 and the status at 12; the bytes
// between them stay zero.
Bytes statusPlay(int32_t userId, int chair) { return Record(17).i32(0, userId).i32(4, chair).i32(12, USER_PLAY).bytes; }

// One step of the script: what it feeds, in order.
struct Feed {
    enum Kind { kStatuses, kStart, kEnd, kTurn, kAct, kPots, kBoard } kind;
    // The meaning depends on kind. turn and board use all seven, the others fewer, and unused ones
    // are zero.
    int32_t v[7];
};
constexpr Feed statuses() { return {Feed::kStatuses, {}}; }
constexpr Feed start(int hand) { return {Feed::kStart, {hand}}; }
constexpr Feed handEnd(int hand) { return {Feed::kEnd, {hand}}; }
// Same order as the parameters of msgOPStart, which receives them one to one.
constexpr Feed turn(int round, int chair, int options, int32_t stack, int32_t own, int32_t call, int32_t high) {
    return {Feed::kTurn, {round, chair, options, stack, own, call, high}};
}
constexpr Feed act(int chair, int op, int32_t roundBet, int32_t stack, int32_t added) {
    return {Feed::kAct, {chair, op, roundBet, stack, added}};
}
constexpr Feed pots(int count, int32_t pot0, int32_t pot1) { return {Feed::kPots, {count, pot0, pot1}}; }
// d and e default to zero for a board of three cards; count says how many are open.
constexpr Feed board(int round, int count, int a, int b, int c, int d = 0, int e = 0) {
    return {Feed::kBoard, {round, count, a, b, c, d, e}};
}

// What a step does to the middle operation button: leave it alone, disable it or enable it.
enum Mid { kMidKeep, kMidOff, kMidOn };
// Negative on purpose: runStep starts a timer only for a delay of 0 or more.
constexpr float kWait = -1.f;

struct Step {
    int code;
    // Closes the current tip before the feeds run. A step may also carry a new tip, as step 23
    // does, because the new one is shown after them.
    bool tipOff;
    // Order counts: a turn usually follows the act that ended the one before it.
    std::vector<Feed> feeds;
    Mid mid;
    const char* tip;
    int next;
    float delay;  // kWait: the next step runs at the user's button
};

// Short names that keep the script rows readable. The same values serve as the options of a turn
// and as the operation of an act.
constexpr int F = OP_GIVEUP, C = OP_FOLLOW, R = OP_ADD, K = OP_PASS, A = OP_ALLIN;

// Chairs 0, 2, 3 and 4 go all-in from stacks of 90 in hand 1's second round:
// they add 90, so the pots read 1,000 as the round end says.
const std::vector<Step>& script() {
    static const std::vector<Step> s = {
        {10, false, {statuses(), start(1)}, kMidKeep, nullptr, 11, 3},
        {11, false, {turn(1, 0, C, 200, 0, 20, 20)}, kMidKeep, "game_newhand_tips_1", 12, kWait},
        {12, true, {act(0, C, 20, 180, 20), turn(1, 1, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 13, 2},
        {13, false, {act(1, F, 0, 200, 0), turn(1, 2, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 14, 1.5f},
        {14, false, {act(2, C, 20, 180, 20), turn(1, 3, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 15, 2.5f},
        {15, false, {act(3, C, 20, 180, 20), turn(1, 4, C, 190, 10, 10, 20)}, kMidKeep, nullptr, 16, 1.5f},
        {16, false, {act(4, C, 20, 180, 10), turn(1, 5, C, 180, 20, 0, 20)}, kMidKeep, nullptr, 17, 2},
        {17,
         false,
         {act(5, R, 50, 150, 30), turn(1, 0, C, 180, 20, 30, 50)},
         kMidKeep,
         "game_newhand_tips_2",
         18,
         kWait},
        {18, true, {act(0, C, 50, 150, 30), turn(1, 2, C, 180, 20, 30, 50)}, kMidKeep, nullptr, 19, 2},
        {19, false, {act(2, C, 50, 150, 30), turn(1, 3, C, 180, 20, 30, 50)}, kMidKeep, nullptr, 20, 1.5f},
        {20, false, {act(3, C, 50, 150, 30), turn(1, 4, C, 180, 20, 30, 50)}, kMidKeep, nullptr, 21, 1.5f},
        {21, false, {act(4, C, 50, 150, 30), pots(1, 250, 0)}, kMidKeep, "game_newhand_tips_3", 22, 3},
        {22, false, {board(2, 3, 0x01, 0x1c, 0x26), turn(2, 2, K, 150, 0, 0, 0)}, kMidKeep, nullptr, 23, 2.5f},
        {23, true, {act(2, K, 0, 150, 0), turn(2, 3, K, 150, 0, 0, 0)}, kMidKeep, "game_newhand_tips_4", 24, 1.5f},
        {24, false, {act(3, K, 0, 150, 0), turn(2, 4, K, 150, 0, 0, 0)}, kMidKeep, nullptr, 25, 1},
        {25, false, {act(4, K, 0, 150, 0), turn(2, 5, K, 150, 0, 0, 0)}, kMidKeep, nullptr, 26, 2},
        {26, false, {act(5, K, 0, 150, 0), turn(2, 0, R, 150, 0, 0, 0)}, kMidOff, "game_newhand_tips_5", 27, kWait},
        {27, true, {act(0, R, 60, 90, 60), turn(2, 2, C, 150, 0, 60, 60)}, kMidKeep, nullptr, 28, 1.8f},
        {28, false, {act(2, C, 60, 90, 60), turn(2, 3, C, 150, 0, 60, 60)}, kMidKeep, nullptr, 29, 2.2f},
        {29, false, {act(3, C, 60, 90, 60), turn(2, 4, C, 150, 0, 60, 60)}, kMidKeep, nullptr, 30, 1.6f},
        {30, false, {act(4, C, 60, 90, 60), turn(2, 5, C, 150, 0, 60, 60)}, kMidKeep, nullptr, 31, 1.8f},
        {31, false, {act(5, A, 150, 0, 150), turn(2, 0, A, 90, 60, 90, 150)}, kMidOn, "game_newhand_tips_6", 32, kWait},
        {32, true, {act(0, A, 150, 0, 90), turn(2, 2, A, 90, 60, 90, 150)}, kMidKeep, nullptr, 33, 2},
        {33, false, {act(2, A, 150, 0, 90), turn(2, 3, A, 90, 60, 90, 150)}, kMidKeep, nullptr, 34, 1.6f},
        {34, false, {act(3, A, 150, 0, 90), turn(2, 4, A, 90, 60, 90, 150)}, kMidKeep, nullptr, 35, 1.2f},
        {35,
         false,
         {act(4, A, 150, 0, 90), pots(1, 1000, 0), board(3, 5, 0x01, 0x1c, 0x26, 0x3a, 0x3b), pots(1, 1000, 0),
          handEnd(1)},
         kMidKeep,
         nullptr,
         36,
         3.8f},
        {36, false, {}, kMidKeep, "game_newhand_tips_7", 37, 3.5f},
        {37, true, {}, kMidKeep, nullptr, 50, 8},
        {50, true, {start(2)}, kMidKeep, nullptr, 51, 3},
        {51, false, {turn(1, 1, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 52, 3},
        {52, false, {act(1, C, 20, 180, 20), turn(1, 2, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 53, 1.5f},
        {53, false, {act(2, C, 20, 180, 20), turn(1, 3, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 54, 0.8f},
        {54, false, {act(3, C, 20, 180, 20), turn(1, 4, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 55, 1.8f},
        {55, false, {act(4, C, 20, 180, 20), turn(1, 5, C, 200, 0, 20, 20)}, kMidKeep, nullptr, 56, 1.2f},
        {56,
         false,
         {act(5, C, 20, 180, 10), turn(1, 0, K, 980, 20, 0, 20)},
         kMidKeep,
         "game_newhand_tips_8",
         57,
         kWait},
        {57, true, {act(0, K, 20, 980, 0), pots(1, 120, 0)}, kMidKeep, nullptr, 58, 1.5f},
        {58, false, {board(2, 3, 0x21, 0x1d, 0x0c), turn(2, 5, K, 180, 0, 0, 0)}, kMidKeep, nullptr, 59, 3},
        {59, false, {act(5, K, 0, 180, 0), turn(2, 0, K, 980, 0, 0, 0)}, kMidKeep, "game_newhand_tips_9", 60, kWait},
        {60, true, {act(0, K, 0, 980, 0), turn(2, 1, A, 180, 0, 0, 0)}, kMidKeep, nullptr, 61, 2},
        {61, false, {act(1, A, 180, 0, 180), turn(2, 2, A, 180, 0, 180, 180)}, kMidKeep, nullptr, 62, 0.8f},
        {62,
         false,
         {act(2, A, 180, 0, 180), turn(2, 3, A, 180, 0, 180, 180)},
         kMidKeep,
         "game_newhand_tips_10",
         63,
         1.8f},
        {63, false, {act(3, A, 180, 0, 180), turn(2, 4, A, 180, 0, 180, 180)}, kMidKeep, nullptr, 64, 1.5f},
        {64, false, {act(4, A, 180, 0, 180), turn(2, 5, A, 180, 0, 180, 180)}, kMidKeep, nullptr, 65, 2},
        {65, false, {act(5, A, 180, 0, 180), turn(2, 0, F, 980, 0, 180, 180)}, kMidOff, nullptr, 66, kWait},
        {66,
         true,
         {act(0, F, 20, 980, 0), pots(1, 1020, 0), board(3, 5, 0x21, 0x1d, 0x0c, 0x26, 0x28), pots(1, 1020, 0),
          handEnd(2)},
         kMidKeep,
         nullptr,
         67,
         3.8f},
        {67, false, {}, kMidKeep, "game_newhand_tips_11", 68, 3.5f},
        {68, true, {}, kMidKeep, nullptr, kStepDone, 9},
    };
    return s;
}

// Returns null for an unknown code. The pointer stays valid, as the table is static and constant.
const Step* findStep(int code) {
    for (const Step& s : script())
        if (s.code == code) return &s;
    return nullptr;
}

bool feedStep(const Feed& f) {
    const int32_t* v = f.v;
    switch (f.kind) {
        case Feed::kStatuses: {
            // The user's record goes first, under the real user id and chair 0.
            bool ok = feed(statusPlay(static_cast<int32_t>(UserData::getInstance()->getId()), 0),
                           &DravoGameLogic::userStatusChange);
            // feed stands left of the && so that each bot's record is sent even after an earlier
            // one failed.
            for (int k = 1; k < kSeats; ++k) ok = feed(statusPlay(k, k), &DravoGameLogic::userStatusChange) && ok;
            return ok;
        }
        case Feed::kStart:
            return feed(GameNewHandTeach::msgGameStart(v[0]), &DravoGameLogic::gamePlayStart);
        case Feed::kEnd:
            return feed(GameNewHandTeach::msgGameEnd(v[0]), &DravoGameLogic::gamePlayEnd);
        case Feed::kTurn:
            return feed(GameNewHandTeach::msgOPStart(v[0], v[1], v[2], v[3], v[4], v[5], v[6]),
                        &DravoGameLogic::gamePlayUserStartOp);
        case Feed::kAct:
            return feed(GameNewHandTeach::msgOPResult(v[0], v[1], v[2], v[3], v[4]),
                        &DravoGameLogic::gamePlayUserOpResult);
        case Feed::kPots:
            return feed(GameNewHandTeach::msgTurnEnd(v[0], v[1], v[2]), &DravoGameLogic::gamePlayTurnEnd);
        case Feed::kBoard: {
            // Narrows the script's numbers to the card bytes of the record.
            const uint8_t cards[5] = {static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3]),
                                      static_cast<uint8_t>(v[4]), static_cast<uint8_t>(v[5]),
                                      static_cast<uint8_t>(v[6])};
            return feed(GameNewHandTeach::msgNewTurn(v[0], v[1], cards), &DravoGameLogic::gamePlayNewTurn);
        }
    }
    return false;
}

std::string tipText(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

}  // namespace

GameNewHandTeach* GameNewHandTeach::create() {
    auto* t = new GameNewHandTeach();
    if (!t->init()) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool GameNewHandTeach::init() {
    if (!lm::Node::init()) return false;
    setName("GameNewHandTeach");
    return true;
}

// Only login sets m_asked, so a lesson that never logged in has nothing to cancel. After it, the
// pending reply must not call into a destroyed node.
GameNewHandTeach::~GameNewHandTeach() {
    if (!m_asked) return;
    if (MsgControl* control = MsgControl::peekInstance())
        control->cancelSendNewHandTeachOverMsg(this, protocol_selector(GameNewHandTeach::gameMsgNotice));
}

// Gives an empty name for the user's chair 0 and for a chair outside 1 to 5.
const char* GameNewHandTeach::botName(int chair) { return chair > 0 && chair < kSeats ? kBots[chair] : ""; }

// ---- records -------------------------------------------------------------------------------------

Bytes GameNewHandTeach::msgOPStart(int round, int chair, int options, int32_t stack, int32_t ownBet, int32_t toCall,
                                   int32_t high) {
    return Record(MSG_UserStartOP::kSize)
        .u8(8, round)
        .u8(9, chair)
        .u8(10, options)
        .i32(11, stack)
        .i32(15, ownBet)
        .i32(19, toCall)
        .i32(23, high)
        .bytes;
}

// roundBet and stack are the values after the move, added the chips it cost: calling 50 with 20
// already in adds 30 and takes the stack from 180 to 150.
Bytes GameNewHandTeach::msgOPResult(int chair, int op, int32_t roundBet, int32_t stack, int32_t added) {
    return Record(MSG_UserOPResult::kSize).u8(8, chair).u8(9, op).i32(10, roundBet).i32(14, stack).i32(18, added).bytes;
}

Bytes GameNewHandTeach::msgTurnEnd(int potCount, int32_t pot0, int32_t pot1) {
    return Record(MSG_GameTurnEnd::kSize).u8(8, potCount).i32(9, pot0).i32(13, pot1).bytes;
}

// Takes five cards every time; those not yet open are zero and lie beyond count.
Bytes GameNewHandTeach::msgNewTurn(int round, int count, const uint8_t cards[5]) {
    Record r(MSG_NewTurnStart::kSize);
    r.u8(9, round).u8(10, count);
    for (int i = 0; i < 5; ++i) r.u8(11 + i, cards[i]);
    return r.bytes;
}

// Hand 1 is one opening, any other number gives the second. In both, byte 10 holds the chair that
// has 20 in and byte 11 the one that has 10 in.
Bytes GameNewHandTeach::msgGameStart(int hand) {
    Record r(MSG_GameStart::kSize);
    const bool first = hand == 1;
    r.u8(9, first ? 3 : 4).u8(10, first ? 5 : 0).u8(11, first ? 4 : 5);
    // The user's two cards. They must equal chair 0's hole cards in msgGameEnd, or the showdown
    // would contradict the deal.
    r.u8(21, first ? 0x21 : 0x12).u8(22, first ? 0x2d : 0x27);
    // Bets already in, by chair: chair 4 has 10 and chair 5 has 20, at offsets 39 and 43.
    if (first)
        r.i32(23 + 4 * 4, 10).i32(23 + 4 * 5, 20);
    else
        r.i32(23 + 4 * 0, 20).i32(23 + 4 * 5, 10);
    // Stacks after those bets: 200 - 10 = 190 and 200 - 20 = 180. In hand 2 the user holds the
    // 1,000 just won less 20, hence 980, and the bots start from 200 again.
    const int32_t stacks[2][kSeats] = {{200, 200, 200, 200, 190, 180}, {980, 200, 200, 200, 200, 190}};
    for (int c = 0; c < kSeats; ++c) r.i32(59 + 4 * c, stacks[first ? 0 : 1][c]).u8(95 + c, 1);
    return r.i32(104, 30).i32(108, 20).i32(112, 10).bytes;
}

// Result of the hand, winner included. In these tables each best five is made of the seat's own
// two cards and the script's five board cards, so a change to a board, a hole card or a best five
// has to be made in all of them.
Bytes GameNewHandTeach::msgGameEnd(int hand) {
    struct Seat {
        uint8_t type, hole[2], best[5];
    };
    static const Seat kHands[2][kSeats] = {
        {{5, {0x21, 0x2d}, {0x01, 0x2d, 0x1c, 0x3b, 0x3a}},
         {2, {0x16, 0x02}, {0x26, 0x16, 0x01, 0x1c, 0x3b}},
         {2, {0x07, 0x27}, {0x07, 0x27, 0x01, 0x1c, 0x3b}},
         {4, {0x06, 0x36}, {0x06, 0x36, 0x26, 0x01, 0x1c}},
         {2, {0x05, 0x15}, {0x05, 0x15, 0x01, 0x1c, 0x3b}},
         {4, {0x31, 0x11}, {0x31, 0x11, 0x01, 0x1c, 0x3b}}},
        {{1, {0x12, 0x27}, {0x21, 0x1d, 0x0c, 0x28, 0x27}},
         {6, {0x2a, 0x2b}, {0x21, 0x2a, 0x2b, 0x26, 0x28}},
         {4, {0x31, 0x01}, {0x21, 0x1d, 0x0c, 0x31, 0x01}},
         {3, {0x11, 0x06}, {0x21, 0x1d, 0x26, 0x11, 0x06}},
         {2, {0x38, 0x39}, {0x21, 0x1d, 0x0c, 0x38, 0x28}},
         {2, {0x0a, 0x0d}, {0x21, 0x1d, 0x0c, 0x0a, 0x0d}}},
    };
    const bool first = hand == 1;
    // Chair 0 wins the first hand and chair 1 the second; in the tables the winner's type is the
    // highest of its hand.
    const int winner = first ? 0 : 1;
    Record r(MSG_GameEnd::kSize);
    r.u8(9, 3).u8(10, 1);
    for (int c = 0; c < kSeats; ++c) {
        const Seat& s = kHands[first ? 0 : 1][c];
        // Three runs indexed by chair: one byte from 16, two from 25 and five from 43. For chair 2
        // that is byte 18, bytes 29 and 30, and bytes 53 to 57.
        r.u8(16 + c, s.type).u8(25 + 2 * c, s.hole[0]).u8(26 + 2 * c, s.hole[1]);
        for (int i = 0; i < 5; ++i) r.u8(43 + 5 * c + i, s.best[i]);
    }
    // The winner's amount goes into the slot of its chair, at 538 or 542, and equals the pot of
    // the script's last row for that hand.
    r.u8(376, 1).u8(377, winner).i32(538 + 4 * winner, first ? 1000 : 1020);
    // Chips of chairs 0 and 1 after the hand. First the user holds the pot of 1,000 and chair 1,
    // which folded, its 200; then the user keeps 980 after folding and chair 1 takes 1,020. The
    // others went all-in and lost, so theirs stay zero.
    if (first)
        r.i32(574, 1000).i32(578, 200);
    else
        r.i32(574, 980).i32(578, 1020);
    return r.bytes;
}

// ---- the table login ------------------------------------------------------------------------------

void GameNewHandTeach::login() {
    UserData* user = UserData::getInstance();
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const int32_t me = static_cast<int32_t>(user->getId());
    feed(Record(MSG_MyGameInfo::kSize).i32(0, me).name(4, user->getNickname()).u8(36, myGender()).i32(41, kSeats).bytes,
         &DravoGameLogic::loginSuccess);
    feed(Record(11).bytes, &DravoGameLogic::gameDeskInfoMsg);
    feed(userBase(me, user->getNickname(), myGender(), user->getSysFaceID(), 0), &DravoGameLogic::userEnterDesk);
    // Bots take chairs 1 to 5 with the chair as id; odd chairs get gender 1, even ones 0.
    for (int k = 1; k < kSeats; ++k)
        feed(userBase(k, kBots[k], k % 2 == 1 ? 1 : 0, 0, k), &DravoGameLogic::userEnterDesk);
    Record chips(MSG_GameAllUserJetton::kSize);
    for (int c = 0; c < kSeats; ++c) chips.i32(8 + 4 * c, kStartChips);
    feed(chips.bytes, &DravoGameLogic::gamePlayAllUserChip);
    feed(Record(MSG_GS_FREE::kSize).i32(12, 10).i32(16, 20).bytes, &DravoGameLogic::gamePlaySceneFree);

    logic->gameRoomInfoStart();
    // Room data made up on the spot, registered between the start and end calls. Its game id 0 is
    // the one made current below.
    auto* room = new NormalRoomInfo();
    room->setLevel(1);
    room->setGameId(0);
    room->setPeople(kSeats);
    room->setXm(10);
    room->setDm(20);
    room->setSg(200);
    room->setMg(4000);
    room->setEg(2000);
    GameData::getInstance()->addNormalRoom(room);
    // Drops the reference from new once the room has been handed over.
    room->release();
    logic->gameRoomInfoEnd();
    GameData::getInstance()->setCurRoomGameId(0);
    if (m_parentLayer)
        if (CGameDeskInfo* info = m_parentLayer->getGameDeskInfo()) info->setNormalInfo(9, 10, 20);

    // Done for the user and the lobby from the start: leaving half-way does not bring it back.
    user->setNewHandTeachOver(true);
    MsgControl::getInstance()->sendNewHandTeachOverMsg(this, protocol_selector(GameNewHandTeach::gameMsgNotice));
    // Tells the destructor that a reply may still be on its way.
    m_asked = true;

    if (m_parentLayer) m_parentLayer->loadingDismiss();
    // The script's first code, set before the timer because nextProgress reads it when the timer
    // fires.
    m_step = 10;
    delayToNextProgress(1);
}

void GameNewHandTeach::gameMsgNotice(lm::Object* message) {
    auto* p = dynamic_cast<CCProtocol*>(message);
    if (!p || !p->getData()) return;
    // The text is read by its length. A reply of another type is ignored, and the gold changes
    // only when the reply reports success with 0.
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    if (cJSON_IsString(type) && std::string(type->valuestring) == NewHandTeachOverRsp::kType) {
        NewHandTeachOverRsp r;
        r.decode(root);
        if (r.getSucc() == 0) UserData::getInstance()->setGold(r.getGold());
    }
    cJSON_Delete(root);
}

// ---- the script -----------------------------------------------------------------------------------

void GameNewHandTeach::delayToNextProgress(float seconds) {
    // Keeps at most one timer pending, so two calls in a row cannot run two steps.
    stopAllActions();
    startAction(lm::SequenceAction::create(
        {lm::DelayAction::create(seconds), lm::CallAction::create([this] { nextProgress(); })}));
}

// Shared entry for the timer and for the user's button; what runs depends on m_step alone.
void GameNewHandTeach::nextProgress() { runStep(m_step); }

void GameNewHandTeach::runStep(int code) {
    if (code == kStepDone) {
        stopAllActions();
        // No row has code 0, so a late nextProgress finds no step and does nothing.
        m_step = 0;
        techEnd();
        return;
    }
    const Step* s = findStep(code);
    // An unknown code changes nothing, and a running timer is left in place.
    if (!s) return;
    // A press during a timed step runs it now: its timer must not run it again.
    stopAllActions();
    DravoGameLayer* layer = m_parentLayer;
    if (s->tipOff && layer) layer->girlChatDismiss();
    for (const Feed& f : s->feeds) feedStep(f);
    if (s->mid != kMidKeep && layer)
        if (CGamePlayMenu* menu = layer->getGamePlayMenu()) menu->setOpBtMidEnable(s->mid == kMidOn);
    if (s->tip && layer) layer->displayGirlChat(tipText(s->tip), true);
    // Set before the timer starts, so that both the timer and an early press go on with the
    // following step.
    m_step = s->next;
    // A waiting step ends here with no timer; the lesson stands still until nextProgress is
    // called.
    if (s->delay >= 0) delayToNextProgress(s->delay);
}

// Leaves the lesson for normal play. Without a parent layer the screen work is skipped, but the
// flag is still cleared and the connection still made.
void GameNewHandTeach::techEnd() {
    GameData::getInstance()->setNewHandTeach(false);
    DravoGameLayer* layer = m_parentLayer;
    if (layer) {
        layer->displayLoading();
        // Needed because step 65 disables the middle button and no later step enables it.
        if (CGamePlayMenu* menu = layer->getGamePlayMenu()) menu->setOpBtMidEnable(true);
        if (CGameDeskMenu* desk = layer->getGameDeskMenu()) desk->initMenuCommon();
        layer->initNormalRoomInfo();
    }
    DravoGameLogic::getInstance()->getGameMsg()->connect();
}

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peer/frame/FrameCodec.h"

namespace peer {

// The table server's reply records, written byte by byte from their layouts
// (little-endian, packed, zero where the layout names nothing). Kept apart
// from the client's readers so that a fault there shows up against these.
class TableRecords {
public:
    static constexpr int kChairs = 9;
    using Chips = std::array<int32_t, kChairs>;
    using Flags = std::array<uint8_t, kChairs>;

    enum Op : uint8_t { OP_GIVEUP = 0x01, OP_FOLLOW = 0x02, OP_ADD = 0x04, OP_PASS = 0x08, OP_ALLIN = 0x10 };
    enum Status : int32_t { STATUS_LEFT = 0, STATUS_SIT = 3, STATUS_PLAY = 4, STATUS_LOOK_ON = 6 };
    enum Reply : uint32_t {
        R_HEART = 100,
        R_CONNECT_ERROR = 101,
        R_ROOM_ONLINE = 106,
        R_LOGIN_SUCCESS = 3003,
        R_LOGIN_FAILED = 3004,
        R_LOGIN_FINISHED = 3005,
        R_ROOM_CONFIG = 3007,
        R_PROCESS_CONFIG = 3008,
        R_GIFT_CONFIG = 3009,
        R_DJ_CONFIG_START = 3010,
        R_DJ_CONFIG_DATA = 3011,
        R_DJ_CONFIG_END = 3012,
        R_DJ_LIST = 4011,
        R_DJ_FAIL = 4013,
        R_DJ_RESULT = 4014,
        R_SIT_FAILED = 3501,
        R_USER_ENTER = 3502,
        R_USER_STATUS = 3503,
        R_USER_GOLD = 3504,
        R_GOLD_PRESENT = 3508,
        R_PRESENT = 4071,
        R_DESK_INFO = 4002,
        R_PLAYING = 4003,
        R_CHANGE_ROOM = 108,
        R_CHANGE_DESK_SUCCESS = 4061,
        R_CHANGE_DESK_FINISH = 4062,
        R_CHANGE_DESK_FAILED = 4063,
        R_QUICK_BUY_SUC = 4041,
        R_QUICK_BUY_FAIL = 4042,
        R_USER_CHAT = 4009,
        R_INPUT_CHAT = 4020,
        R_VOICE_CHAT = 4021,
        R_GAME_TASK = 4030,
        R_BANKRUPT = 5300,
        R_CUP = 5000,
        R_LOTTERY = 5200,
        R_LOTTERY_PRIZES = 5202,
        R_INVITE_LIST_START = 5351,
        R_INVITE_LIST = 5352,
        R_INVITE_LIST_END = 5353,
        R_INVITE_RESULT = 5401,
        R_INVITE_ME = 5403,
    };
    enum Sub : int32_t {
        SUB_USER_CHIP = 1,
        SUB_ALL_USER_CHIP = 2,
        SUB_GAME_START = 3,
        SUB_USER_START_OP = 4,
        SUB_USER_OP_RESULT = 5,
        SUB_TURN_END = 6,
        SUB_NEW_TURN = 7,
        SUB_GAME_END = 8,
        SUB_MATCH_SORT = 9,
        SUB_USE_DJ = 10,
        SUB_SCENE_FREE = 20,
        SUB_SCENE_GAME = 21,
    };

    // 3003, 57 bytes.
    static Bytes MyGameInfo(int32_t userId, const std::string& name, uint8_t gender, int32_t seatCount, int32_t gems,
                            int64_t gold);
    // 101, 3004, 3501: an int32 code at 0.
    static Bytes Code(int32_t code);
    // 3005, 17 bytes.
    static Bytes LoginFinished(int32_t roomGameId, int32_t handCount, uint8_t keySwitch);
    // 3007, 142 bytes: chat, phrases and voice allowed, six quick-buy items, the slot reminder off.
    static Bytes RoomOtherConfig();
    // The same with the chat switches (bytes 0..2), their least gold (5, 9, 13) and the
    // loudspeaker's block, least gold and price (106, 110, 114).
    struct ChatConfig {
        std::array<uint8_t, 3> allowed{{1, 1, 1}};
        std::array<int32_t, 3> leastGold{{0, 1000, 1000}};
        int32_t speakerBlocked = 0;
        int32_t speakerLeastGold = 10000;
        int32_t speakerPrice = 2;
    };
    static Bytes RoomOtherConfig(const ChatConfig& chat);
    // 4009: sender at 0, chair at 12, chat index at 16 (20 bytes).
    static Bytes UserChat(int32_t userId, int32_t chair, int32_t index);
    // 4020: sender at 1, the text from 17, zero-terminated.
    static Bytes InputChat(int32_t userId, const std::string& text);
    // 4021: sender at 45, the voice text from 49, zero-terminated.
    static Bytes VoiceChat(int32_t userId, const std::string& clip);
    // 4030: the user at 0, the count at 8, the task text from 12, zero-terminated.
    static Bytes GameTask(int32_t userId, int32_t count, const std::string& text);
    // 3008, 80 bytes: int32 at 0 switches the fun statuses.
    static Bytes ProcessConfig(int32_t funOn);
    // 3009, 64 bytes: present i + 1 costs prices[i] gold.
    static Bytes GiftConfig(const std::array<int32_t, 5>& prices);
    // 3502, 65 bytes.
    static Bytes UserBaseInfo(int32_t userId, const std::string& name, uint8_t gender, int32_t faceId, int32_t chair,
                              int32_t status);
    // 3503, 16 bytes.
    static Bytes UserStatus(int32_t userId, int32_t chair, int32_t status);
    // 3504, 24 bytes.
    static Bytes UserGold(int32_t userId, int32_t gems, int64_t gold);
    // 3508, 17 bytes: byte kind at 0 (1 gold given), int32 user id at 1, int64 gold at 5,
    // int32 amount at 13.
    // 4071, 13 bytes: kind (1 friend request) at 0, sender at 1, receiver at 5, present at 9.
    static Bytes UserPresent(uint8_t kind, int32_t senderId, int32_t receiverId, int32_t present);
    static Bytes GoldPresent(uint8_t kind, int32_t userId, int64_t gold, int32_t amount);
    // 4041, 8 bytes: int32 value at 4 (the gold bought).
    static Bytes QuickBuySuc(int32_t value);
    // 4042, 1 byte: the reason (2: the payment failed).
    static Bytes QuickBuyFail(uint8_t reason);
    // 5300, 20 bytes: user id, present gold, notice times, remaining seconds, charge level.
    static Bytes Bankrupt(int32_t userId, int32_t presentGold, int32_t notices, int32_t seconds, int32_t chargeLevel);
    // 5000, 24 bytes: user id, cup id, level (the stars), four unread bytes, gold, four more.
    static Bytes Cup(int32_t userId, int32_t cupId, int32_t level, int32_t gold);
    // 5200, 10 bytes: VIP level, choose status (1 = a card may be drawn), hands played, hands needed.
    static Bytes Lottery(uint8_t vipLevel, uint8_t status, int32_t played, int32_t needed);
    // 5202, 50 bytes: ten unread bytes, then gold and gems of the five prizes (prize 0 the drawn card's).
    static Bytes LotteryPrizes(const std::array<int32_t, 5>& gold, const std::array<int32_t, 5>& gems);
    // One invitable friend of 5352, 41 bytes: user id, name[32], gender, face id.
    struct Friend {
        int32_t userId = 0;
        std::string name;
        uint8_t gender = 0;
        int32_t faceId = 0;
    };
    // 5352: the friends' 41-byte records one after the other.
    static Bytes InviteFriends(const std::vector<Friend>& friends);
    // 5401, 13 bytes: friend id, time-out seconds, three unread bytes, result.
    static Bytes InviteResult(int32_t friendId, int32_t timeout, uint8_t result);
    // 5403 (and the hall's 381), 96 bytes: game id at 4, inviter at 8, invited at 12, inviter
    // name[32] at 16, text[32] at 48, seconds before the tip closes at 92.
    static Bytes InviteMe(int32_t gameId, int32_t inviterId, int32_t invitedId, const std::string& inviterName,
                          const std::string& text, int32_t seconds);
    // 3011: one prop of the catalogue as JSON text {"id", "enabled", "bc", "price", "cards": [...]}.
    static Bytes DJConfig(int32_t id, int32_t enabled, int32_t bc, int32_t price, const std::vector<int32_t>& cards);
    // 4011: the owned units as JSON text, one key ("1", "2", "3") per pair given.
    static Bytes DJList(const std::vector<std::pair<int, int32_t>>& owned);
    // 4013, 4 bytes: the failure code at 0.
    static Bytes DJFail(int32_t code) { return Code(code); }
    // 4014, 16 bytes: user id at 0, prop type at 4, zero at 8, owned units at 12.
    static Bytes DJResult(int32_t userId, int32_t type, int32_t owned);
    // The gem price and the gold of quick-buy item i of RoomOtherConfig.
    static int32_t QuickBuyGems(int i);
    static int32_t QuickBuyGold(int i);
    // 4002, 10 bytes.
    static Bytes DeskInfo(bool handRunning);
    // 106: {game id, online} pairs.
    static Bytes RoomOnline(const std::vector<std::pair<int32_t, int32_t>>& rooms);

    // 4003 records; each starts with the 8-byte head {0, sub}.
    static Bytes AllUserJetton(const Chips& chips);
    static Bytes GameStart(int dealer, const Flags& lastOp, const std::array<uint8_t, 2>& myCards, const Chips& bets,
                           const Chips& stacks, const Flags& inHand, int32_t pot, int32_t bigBlind, int32_t smallBlind);
    static Bytes UserStartOP(int round, int chair, uint8_t mask, int32_t stack, int32_t toCall, int32_t highest);
    static Bytes UserOPResult(int chair, uint8_t op, int32_t roundBet, int32_t stack, int32_t added);
    static Bytes TurnEnd(const std::vector<int32_t>& pots);
    // round 2 is the flop; open = 3, 4 or 5; the board's open cards.
    static Bytes NewTurn(int round, int open, const std::array<uint8_t, 5>& board);
    struct End {
        uint8_t kind = 0;  // 1: won without showdown
        std::vector<int32_t> pots;
        std::vector<std::vector<int>> winners;  // per pot
        Flags handType{};
        std::array<std::array<uint8_t, 2>, kChairs> cards{};
        std::array<std::array<uint8_t, 5>, kChairs> best{};
        Chips win{};
        Chips left{};  // 0: out of a tournament
        Chips bounty{};
    };
    // Sub 8, 646 bytes: the bounty per chair at 610.
    static Bytes GameEnd(const End& end);
    // Sub 9, 144 bytes: rank per chair at 8 (0 none), first figure per chair at 17, reward per
    // chair at 53, kill gold at 89, match over at 93, promotion offered at 94, its reward at 100,
    // its name[32] at 112.
    struct Ranking {
        Flags rank{};
        Chips figure{};
        Chips reward{};
        int32_t killGold = 0;
        uint8_t over = 0;
        uint8_t promotion = 0;
        int32_t promotionReward = 0;
        std::string promotionName;
    };
    static Bytes MatchSort(const Ranking& r);
    // Sub 10, 18 bytes: int32 prop type at 8, byte acting chair at 12, byte target
    // chair at 13, byte card index at 14, three card bytes at 15.
    static Bytes UseDJAction(int32_t type, uint8_t chair, uint8_t target, uint8_t index,
                             const std::array<uint8_t, 3>& cards);
    // Sub 20, 20 bytes: nothing beyond the head.
    static Bytes SceneFree();
    // Sub 21, 197 bytes; the board field at 182 is the count of open cards
    // (at most five are written), then the cards.
    static Bytes SceneGame(int32_t smallBlind, int32_t bigBlind, const Flags& inHand, const Chips& roundBets,
                           const Chips& stacks, const std::vector<int32_t>& pots, int dealer,
                           const std::array<uint8_t, 2>& myCards, int acting, const std::vector<uint8_t>& board,
                           const Flags& lastOp);
};

}  // namespace peer

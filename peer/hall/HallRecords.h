#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peer/frame/FrameCodec.h"

namespace peer {

// The hall server's reply records, written byte by byte from their layouts
// (little-endian, packed, zero where the layout names nothing). Kept apart
// from the client's readers so that a fault there shows up against these.
class HallRecords {
public:
    static constexpr int kAreas = 7;
    using Areas = std::array<int32_t, kAreas>;

    enum Reply : uint32_t {
        R_HEART = 100,
        R_CONNECT_ERROR = 101,
        R_LOGIN_OTHER_PLACE = 109,
        R_USER_IN_OTHER_GAME = 110,
        R_LOGIN_FAILED = 302,
        R_LOGIN_SUCCESS = 303,
        R_LOGIN_CONFIG = 304,
        R_LOGIN_FINISHED = 305,
        R_GOLD_GEM = 320,
        R_USER_LEFT = 321,
        R_COMMON_CHAT = 322,
        R_INPUT_CHAT = 323,
        R_VOICE = 324,
        R_QUICK_BUY_SUC = 341,
        R_QUICK_BUY_FAIL = 342,
        R_BANKRUPT = 350,
        R_BANKRUPT_PRESENT = 352,
        R_ONLINE_NUM = 360,
        R_HONG_BAO = 362,
        R_HONG_BAO_FAIL = 363,
        R_USER_LIST_START = 371,
        R_USER_LIST_DATA = 372,
        R_USER_LIST_END = 373,
        R_INVITE_ME = 381,
        R_GAME_CONFIG = 400,
        R_GAME_DATA = 401,
        R_XZ_PUSH = 402,
        R_XZ_PAUSE = 403,
        R_GAME_RESULT = 404,
        R_HISTORY = 410,
        R_XZ_RESULT = 421,
    };

    // 101, 302: an int32 code at 0.
    static Bytes Code(int32_t code);
    // 109: user id at 0, the text from 4 (no terminator).
    static Bytes LoginOtherPlace(int32_t userId, const std::string& text);
    // 110, 44 bytes.
    static Bytes OtherGame(int32_t kind, int32_t matchId);
    // 303, 61 bytes.
    static Bytes MyGameInfo(int32_t userId, int32_t gems, int64_t gold);
    // 304, 125 bytes: chat open, least gold for the loudspeaker at 97, red packet gold at 109.
    static Bytes LoginConfig(uint8_t chatOpen, int32_t speakerLeastGold, int32_t hongBaoGold);
    // 305, 5 bytes: the key-switch byte at 4.
    static Bytes LoginFinished(uint8_t keySwitch);
    // 320, 12 bytes.
    static Bytes GoldGem(int32_t gems, int64_t gold);
    // 322, 40 bytes.
    static Bytes UserChat(int32_t userId, const std::string& name, int32_t index);
    // 323: 37 bytes and the text (no terminator).
    static Bytes InputChat(int32_t userId, const std::string& name, const std::string& text);
    // 324: 85 bytes, the voice text and its zero.
    static Bytes Voice(int32_t userId, const std::string& name, const std::string& voice);
    // 341, 8 bytes: gold bought at 4.
    static Bytes QuickBuySuc(int32_t gold);
    // 342, 1 byte.
    static Bytes QuickBuyFail(uint8_t reason);
    // 350, 20 bytes.
    static Bytes Bankrupt(int32_t userId, int32_t gold, int32_t notice, int32_t seconds, int32_t level);
    // 352, 17 bytes.
    static Bytes BankruptPresent(uint8_t result, int32_t userId, int32_t gold);
    // 360, 4 bytes.
    static Bytes OnlineNum(int32_t count);
    // 362: sender at 0, the text from 8.
    static Bytes HongBao(int32_t senderId, const std::string& text);
    // 363, 4 bytes.
    static Bytes HongBaoFail(int32_t senderId);
    // One 49-byte user of 372.
    static Bytes User(int32_t userId, const std::string& name, uint8_t gender, int32_t faceId, int64_t gold);
    // 381, 96 bytes.
    static Bytes InviteMe(int32_t gameId, int32_t inviterId, int32_t invitedId, const std::string& name,
                          const std::string& text, int32_t seconds);
    // 400, 118 bytes.
    static Bytes GameConfig(const std::array<int32_t, 5>& chips, const Areas& maxBets);
    // 400 with each area's kind and ratio.
    static Bytes GameConfig(const std::array<int32_t, 5>& chips, const std::array<uint16_t, kAreas>& kinds,
                            const std::array<float, kAreas>& ratios, const Areas& maxBets);
    // 401, 57 bytes: kind 1 (betting) or 2 (result).
    static Bytes RoundData(uint8_t kind, uint16_t clock, uint16_t length, uint16_t pushSpace,
                           const std::array<uint8_t, 9>& cards, const Areas& totals, uint8_t winner);
    // The round's judged hands as the end record carries them.
    struct Hands {
        uint8_t bankerType = 0;
        std::array<uint8_t, 5> bankerBest{};
        uint8_t playerType = 0;
        std::array<uint8_t, 5> playerBest{};
        uint8_t winner = 0;  // 0 tie, 1 banker, 2 player
    };
    // 401 of kind 2, 57 bytes: the cards, each side's hand type and best five, the winner.
    static Bytes RoundEnd(uint16_t clock, uint16_t length, uint16_t pushSpace, const std::array<uint8_t, 9>& cards,
                          const Areas& totals, const Hands& hands);
    // 402, 28 bytes.
    static Bytes AreaTotals(const Areas& totals);
    // 404, 139 bytes.
    static Bytes RoundResult(const Areas& mine, int32_t myWin, int32_t bigWinnerId, const std::string& bigWinnerName,
                             int32_t bigWinnerWin);
    // 404 with the biggest winner's gender (98) and face id (99) too.
    static Bytes RoundResult(const Areas& mine, int32_t myWin, int32_t bigWinnerId, uint8_t gender, int32_t faceId,
                             const std::string& bigWinnerName, int32_t bigWinnerWin);
    // 404 with each area's outcome (above 0 won, below 0 lost).
    static Bytes RoundResult(const std::array<float, kAreas>& outcomes, const Areas& mine, int32_t myWin,
                             int32_t bigWinnerId, uint8_t gender, int32_t faceId, const std::string& bigWinnerName,
                             int32_t bigWinnerWin);
    // 410: the count and the codes.
    static Bytes History(const std::vector<uint8_t>& winners);
    // 421, 64 bytes.
    static Bytes XZResult(const Areas& totals, const Areas& mine, int64_t gold);
};

}  // namespace peer

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "peer/table/TableRecords.h"

namespace peer {

// What the table server plays for one client's visit: the table, the seats
// and a list of hands. Each street of a hand is a list of steps (a bot's
// action, the client's turn, a player leaving); when a street's steps are done
// and the betting is still open, the peer goes on by itself: bots check or
// call, and the client gets its turn. Amounts are chips; a raise amount is
// what the action adds, the call included (as the client sends it).
class TableScript {
public:
    static constexpr int kChairs = 9;

    struct Seat {
        int chair = 0;
        int32_t userId = 0;
        std::string name;
        uint8_t gender = 0;
        int32_t faceId = 1;
        int32_t stack = 0;               // before the blinds; negative: what the last hand left
        bool playing = true;             // false: seated, not in this hand
        std::array<uint8_t, 2> cards{};  // hole cards
        // At a showdown the highest strength wins (ties split); with handType 0
        // the peer evaluates the cards itself.
        int32_t strength = 0;
        uint8_t handType = 0;           // 1 high card .. 10 royal flush
        std::array<uint8_t, 5> best{};  // best five cards
    };
    struct Step {
        enum Kind { BOT, CLIENT, LEAVE };
        Kind kind = BOT;
        int chair = 0;
        uint8_t op = 0;      // one operation bit; 0: check when it can, else call
        int32_t amount = 0;  // the raise's chips (OP_ADD)
    };
    struct Hand {
        int dealer = 0;
        int32_t smallBlind = 50;
        int32_t bigBlind = 100;
        std::vector<Seat> seats;
        std::array<uint8_t, 5> board{};
        std::array<std::vector<Step>, 4> streets;  // pre-flop, flop, turn, river
        // The client enters while this hand runs, before step joinStep of
        // street joinStreet (-1: it is there from the start).
        int joinStreet = -1;
        size_t joinStep = 0;
    };

    // The table of the visit.
    int32_t seatCount = 6;
    int32_t roomGameId = 101;  // the default login's "Beginners 6" room
    int myChair = 0;
    int32_t myUserId = 1;
    std::string myName = "player";
    int32_t myGems = 10;
    int64_t myGold = 50000;
    int32_t handCount = 0;    // hands played in the room (3005)
    uint8_t keySwitch = 1;    // byte 16 of 3005 at the first login
    int32_t funStatuses = 0;  // int32 at 0 of 3008
    // Hands in order; then `more` makes each next one from the stacks the last
    // left (false: no more hands).
    std::vector<Hand> hands;
    std::function<bool(size_t index, const std::array<int32_t, kChairs>& stacks, Hand& next)> more;
    // Real-time pauses (ms) after each bot action and between hands, for a
    // person watching; tests leave them 0.
    int actionPauseMs = 0;
    int handPauseMs = 0;
    // Bots beyond the scripted steps: false checks or calls; true folds, calls
    // or raises by a fixed pattern.
    bool livelyBots = false;
    // Chat: the client's 4009, 4020 and 4021 come back to the table as its records; with
    // chatBots a bot answers each (a phrase, a text, an emoji, a voice clip in turn) and
    // the client's first chat brings it a task line (4030).
    bool chatBots = false;
    // Presents: the bot a present of the client's goes to answers with a rose (present 1)
    // of its own, a friend request with a friend request (both as 4071).
    bool presentBots = false;
    // Each hand from bringAllGoldFrom (0-based) on, the client's seat brings all its gold to
    // the table (its scripted stack left aside).
    bool bringAllGold = false;
    size_t bringAllGoldFrom = 0;
    // Quick buy (4040): 0 sells the item (3504, then 4041) while the gems cover
    // its price, else refuses with 4042 reason 1; any other value refuses with
    // 4042 of that reason.
    uint8_t quickBuyFailure = 0;
    // The relief: with `bankrupt.offered`, 5300 goes once the client has neither
    // chips on the table nor gold off it, after the hand that took the last;
    // 5301 with 1 then gives the present (3508 kind 1, then 3504), with 0 nothing.
    struct Bankrupt {
        bool offered = false;
        int32_t presentGold = 2000;
        int32_t notices = 0;
        int32_t seconds = 3;
        int32_t chargeLevel = 1;
    };
    Bankrupt bankrupt;
    // A cup: with `afterHand`, 5000 goes at the end of that hand (1: the first), of the
    // client's user id unless `userId` names another.
    struct Cup {
        int32_t afterHand = 0;
        int32_t cupId = 5;
        int32_t level = 3;
        int32_t gold = 20000;
        int32_t userId = 0;
    };
    Cup cup;
    // The lottery: with a target, 5200 goes after each hand (hands played, the target,
    // status 1 once reached); 5201 at the target draws and 5202 answers with the prizes.
    struct Lottery {
        int32_t target = 0;
        uint8_t vipLevel = 0;
        std::array<int32_t, 5> gold{{500, 100, 200, 300, 400}};
        std::array<int32_t, 5> gems{};
    };
    Lottery lottery;
    // The invitable friends of 5352 (none: 5351 and 5353 only) and the result 5401
    // gives an invitation of one of them (5: through the lobby server).
    std::vector<TableRecords::Friend> friends;
    uint8_t inviteResult = 0;
    int32_t inviteTimeout = 30;
    // Right after each 5401 the invited friend invites back (5403 from that friend, for the
    // users here in order; 0 is the client), to a table of roomGameId closing after
    // inviteBackSeconds.
    std::vector<int32_t> inviteBack;
    int32_t inviteBackSeconds = 20;
    // The props: the catalogue (3011, in order), the client's owned units (4011,
    // one key per pair; a prop left out is sent without its key), a refusal code
    // answering every use with 4013 (0: uses are served), and a bot that changes
    // a card (4014 of its user id, type 1) right after each deal.
    struct Prop {
        int32_t id = 0;
        int32_t enabled = 1;
        int32_t bc = 0;
        int32_t price = 1;           // units one gem buys
        std::vector<int32_t> cards;  // units of the 1st, 2nd, 3rd use in a hand
    };
    struct Props {
        std::vector<Prop> catalogue;
        std::vector<std::pair<int, int32_t>> owned;
        int32_t refusal = 0;
        int botChangeChair = -1;
    };
    Props props;
    // A tournament: after each hand its ranking (4003 sub 9); hand `knockOut` (0-based) has
    // the bot at `knockOutChair` all-in and beaten, its chips left 0, `bounty` to the pot's
    // winner, and it stands up; after `hands` hands the ranking's end flag. 4060 then plays the
    // same tournament again (on the same seats), tournament i offering a promotion when
    // promotion[i] says so (the last entry for the later ones); 4010 accepts one offered.
    struct Match {
        bool on = false;
        size_t hands = 3;
        size_t knockOut = 1;
        int knockOutChair = 3;
        int32_t bounty = 1500;
        std::array<int32_t, 3> rewards{{50000, 20000, 10000}};  // places 1 to 3
        std::vector<bool> promotion{false};
        int32_t promotionReward = 20000;
        std::string promotionName = "Final Table";
    };
    Match match;

    static Step Bot(int chair, uint8_t op, int32_t amount = 0);
    static Step Client(int chair);
    static Step Leave(int chair);
    static Seat MakeSeat(int chair, int32_t userId, const std::string& name, int32_t stack,
                         std::array<uint8_t, 2> cards);
    static uint8_t Card(int suit, int rank) { return static_cast<uint8_t>((suit << 4) | rank); }
    // The best five of the two hole cards and the board: a strength that
    // orders hands (higher wins), the hand type and the five cards. The peer's
    // own evaluator, so that the client's is checked, not echoed.
    static void Evaluate(const std::array<uint8_t, 2>& hole, const std::array<uint8_t, 5>& board, int32_t& strength,
                         uint8_t& handType, std::array<uint8_t, 5>& best);

    // Ready-made visits (the client sits at chair 0 with user id 1):
    // Three players to the showdown; the client is expected to call or check.
    static TableScript Showdown3();
    // The client raises pre-flop and both others fold.
    static TableScript EveryoneFolds();
    // Five players, three of them all-in pre-flop for 300, 600 and 1000:
    // a main pot and two side pots; the client is expected to call.
    static TableScript AllInSidePots();
    // The client enters on the flop of a running hand (sub 21), looks on, and
    // plays the next hand.
    static TableScript LateJoin();
    // A bot folds and leaves on the flop; then the client's turn, where the
    // test may leave (4007).
    static TableScript LeaveMidHand();
    // The client (with no gold beside its 1,000 chips) is expected to go all-in
    // pre-flop and loses to Kim; then the relief is offered (5300).
    static TableScript Bust();
    // A local run of the shop and the relief: `handsBefore` hands against lively bots,
    // then one in which Kim (chair 1) goes all-in first with the better cards, so the
    // client, bringing all its gold each hand, busts and is offered the relief; no
    // more hands after it. The relief's charge level is beyond the lobby's gem list,
    // so its charge is the deployment's fallback package. Real-time pauses as Endless's.
    // The bust comes as hand bustHand (0-based), after the hands the run plays first.
    static TableScript ShopRun(int actionPauseMs, int handPauseMs, size_t bustHand = 2);
    // The props of a local run: the three offered (change card and see-through
    // twice a hand, divination once, five units a gem), three units of each, and
    // the bot at chair 1 changing a card each hand.
    static void AddProps(TableScript& t);
    // Hands against bots for ever (hands 0) or for that many hands; the bots
    // fold, call or raise by a fixed pattern, busted stacks are refilled.
    static TableScript Endless(size_t hands, int actionPauseMs = 0, int handPauseMs = 0);
    // The tournament of game gameId: the client and three bots (Ann, Bob, Dan at chairs 1 to 3),
    // 5,000 chips each, bots that check or call; Dan goes all-in for 1,000 with the worst cards
    // in the knock-out hand, which the client's jacks or else Ann's aces win.
    static TableScript Tournament(int32_t gameId, int actionPauseMs = 0, int handPauseMs = 0);
};

}  // namespace peer

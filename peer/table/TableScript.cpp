/*
 * Builds the visits a table server plays, as scripts of seats, cards, boards and betting steps,
 * and ranks poker hands. Each ready-made visit starts from Base and either fills `hands` with
 * fixed deals or sets `more`, a generator called with the hand's index and the stacks left by the
 * last one. Those generators capture their settings by value, because the script is returned and
 * outlives the function that made it. Evaluate tries the five-card choices of a seven-card hand
 * through FiveStrength, whose numbers can be compared directly.
 */
#include "peer/table/TableScript.h"

#include <algorithm>
#include <random>

namespace peer {

namespace {

// The same bits that the 4003 request check accepts from a client.
enum : uint8_t { FOLD = 0x01, CALL = 0x02, RAISE = 0x04, CHECK = 0x08, ALLIN = 0x10 };
enum Suit { D = 0, C = 1, H = 2, S = 3 };

// Suit goes in the high four bits and rank in the low four, so K(H, 13) is 0x2D. The ace is rank
// 1.
uint8_t K(int suit, int rank) { return TableScript::Card(suit, rank); }

// Ranks the ace above the king. Its low use, in A-2-3-4-5, is a special case in FiveStrength.
int Value(uint8_t card) {
    const int r = card & 0x0F;
    return r == 1 ? 14 : r;
}

// The strength of exactly five cards: the category in the high bits, then
// the ranks that decide within it, most important first.
int32_t FiveStrength(const std::array<uint8_t, 5>& cards, uint8_t& type) {
    // Indexed by Value, so slots 2 to 14 are used and the cards must carry ranks 1 to 13.
    int count[15] = {};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++count[Value(cards[i])];
        if ((cards[i] >> 4) != (cards[0] >> 4)) flush = false;
    }
    // Ranks by (count, value), best first.
    std::vector<std::pair<int, int>> groups;
    for (int v = 14; v >= 2; --v)
        if (count[v]) groups.push_back({count[v], v});
    // The sort must be stable: groups of equal count keep the high-to-low order of the loop above.
    // For K K 7 7 7 the list goes from (2,13), (3,7) to (3,7), (2,13), putting the triple first.
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    int straightHigh = 0;
    // Five groups mean five different ranks, so a span of 4 can only be a straight. An ace
    // followed by a 5 leaves just 4, 3 and 2 for the rest, and that straight counts as 5 high.
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4) straightHigh = groups[0].second;
        if (groups[0].second == 14 && groups[1].second == 5) straightHigh = 5;  // A-2-3-4-5
    }
    int category;
    // Tested from the best category down, so the first match is the right one. Reading groups[1]
    // is valid because one deck has at most four cards of a rank, which leaves at least two
    // groups.
    if (straightHigh && flush)
        category = straightHigh == 14 ? 10 : 9;
    else if (groups[0].first == 4)
        category = 8;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 7;
    else if (flush)
        category = 6;
    else if (straightHigh)
        category = 5;
    else if (groups[0].first == 3)
        category = 4;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 3;
    else if (groups[0].first == 2)
        category = 2;
    else
        category = 1;
    type = static_cast<uint8_t>(category);
    // The category ends up above five 4-bit ranks, with zeros where there are fewer groups. Sevens
    // full of kings give 0x77D000. A straight needs its high card alone: 9 high is 0x590000.
    int32_t s = category;
    if (straightHigh) return (s << 20) | (straightHigh << 16);
    for (size_t i = 0; i < 5; ++i) s = (s << 4) | (i < groups.size() ? groups[i].second : 0);
    return s;
}

// Gives the seat the user id 1000 + chair. Members of TableScript must call it as ::peer::Bot,
// since a bare Bot there means the step maker.
TableScript::Seat Bot(int chair, const std::string& name, int32_t stack, std::array<uint8_t, 2> cards) {
    return TableScript::MakeSeat(chair, 1000 + chair, name, stack, cards);
}

// The 52 cards in an order the seed gives.
std::vector<uint8_t> ShuffledDeck(uint32_t seed) {
    // One seed gives one order within a given standard library. Another library may shuffle
    // differently, so don't rely on particular cards across platforms.
    std::mt19937 rng(seed);
    std::vector<uint8_t> deck;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r) deck.push_back(TableScript::Card(s, r));
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

TableScript Base() {
    TableScript t;
    t.seatCount = 6;
    t.roomGameId = 101;
    t.myChair = 0;
    t.myUserId = 1;
    return t;
}

// Takes the identity from the script, so the client's seat agrees with its myChair, myUserId and
// myName.
TableScript::Seat Me(const TableScript& t, int32_t stack, std::array<uint8_t, 2> cards) {
    return TableScript::MakeSeat(t.myChair, t.myUserId, t.myName, stack, cards);
}

}  // namespace

TableScript::Step TableScript::Bot(int chair, uint8_t op, int32_t amount) {
    Step s;
    s.kind = Step::BOT;
    s.chair = chair;
    s.op = op;
    s.amount = amount;
    return s;
}

// Sets no op or amount: the step marks whose turn it is, and the choice is the client's.
TableScript::Step TableScript::Client(int chair) {
    Step s;
    s.kind = Step::CLIENT;
    s.chair = chair;
    return s;
}

TableScript::Step TableScript::Leave(int chair) {
    Step s;
    s.kind = Step::LEAVE;
    s.chair = chair;
    return s;
}

// Gender and face follow from the chair, so they are the same on each run: chair 4 gets gender 0
// and face 5. handType stays 0, which leaves the ranking of the cards to the peer.
TableScript::Seat TableScript::MakeSeat(int chair, int32_t userId, const std::string& name, int32_t stack,
                                        std::array<uint8_t, 2> cards) {
    Seat s;
    s.chair = chair;
    s.userId = userId;
    s.name = name;
    s.gender = static_cast<uint8_t>(chair % 2);
    s.faceId = 1 + chair % 6;
    s.stack = stack;
    s.cards = cards;
    return s;
}

void TableScript::Evaluate(const std::array<uint8_t, 2>& hole, const std::array<uint8_t, 5>& board, int32_t& strength,
                           uint8_t& handType, std::array<uint8_t, 5>& best) {
    const uint8_t seven[7] = {hole[0], hole[1], board[0], board[1], board[2], board[3], board[4]};
    // Below anything FiveStrength returns, so the first five tried always fills the outputs.
    strength = -1;
    handType = 0;
    // Every five of the seven: leave out two.
    for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
            std::array<uint8_t, 5> five{};
            int n = 0;
            for (int i = 0; i < 7; ++i)
                if (i != a && i != b) five[n++] = seven[i];
            uint8_t type = 0;
            const int32_t s = FiveStrength(five, type);
            // Strictly greater, so the first of equal fives stays. The first one tried leaves out
            // both hole cards, so a hand that merely equals the board reports the board's own
            // cards.
            if (s > strength) {
                strength = s;
                handType = type;
                best = five;
            }
        }
    }
    // Orders by rank alone, not by group: a full house of sevens and kings comes out K K 7 7 7,
    // and A-2-3-4-5 starts with the ace.
    std::stable_sort(best.begin(), best.end(), [](uint8_t x, uint8_t y) { return Value(x) > Value(y); });
}

// Only the pre-flop is scripted. The later streets stay empty, so the peer plays them with its own
// checks and calls and the client's turns.
TableScript TableScript::Showdown3() {
    TableScript t = Base();
    Hand h;
    h.dealer = 4;  // small blind the client (0), big blind 2
    h.seats = {Me(t, 5000, {K(H, 1), K(C, 12)}), ::peer::Bot(2, "Ann", 5000, {K(H, 13), K(C, 13)}),
               ::peer::Bot(4, "Bob", 5000, {K(D, 7), K(D, 8)})};
    h.board = {K(S, 1), K(D, 13), K(C, 7), K(H, 2), K(S, 9)};
    // Three kings (2) beat the client's aces and Bob's sevens.
    h.streets[0] = {Bot(4, CALL), Client(0), Bot(2, CHECK)};
    t.hands.push_back(h);
    return t;
}

// The script holds the client's turn and two folds but does not force the raise; whoever drives
// the client has to make it.
TableScript TableScript::EveryoneFolds() {
    TableScript t = Base();
    Hand h;
    h.dealer = 0;  // small blind 1, big blind 3, the client first
    h.seats = {Me(t, 5000, {K(S, 11), K(D, 11)}), ::peer::Bot(1, "Cat", 5000, {K(C, 2), K(H, 7)}),
               ::peer::Bot(3, "Dan", 5000, {K(D, 4), K(S, 9)})};
    h.board = {K(C, 5), K(D, 6), K(H, 12), K(S, 3), K(C, 10)};
    h.streets[0] = {Client(0), Bot(1, FOLD), Bot(3, FOLD)};
    t.hands.push_back(h);
    return t;
}

// The stacks cut the pot into layers: 5 x 300 = 1500, then 4 x (600 - 300) = 1200, then 3 x (1000
// - 600) = 1200. The amounts hold only if the client calls the 1000, as Ed does.
TableScript TableScript::AllInSidePots() {
    TableScript t = Base();
    Hand h;
    h.dealer = 3;  // small blind 4, big blind the client (0)
    h.seats = {Me(t, 5000, {K(D, 13), K(D, 12)}), ::peer::Bot(1, "Cy", 300, {K(S, 9), K(D, 9)}),
               ::peer::Bot(2, "Di", 1000, {K(D, 1), K(C, 1)}), ::peer::Bot(3, "Ed", 5000, {K(H, 3), K(S, 5)}),
               ::peer::Bot(4, "Fay", 600, {K(H, 11), K(C, 7)})};
    h.board = {K(C, 2), K(D, 7), K(H, 9), K(S, 11), K(D, 4)};
    // Pots 1500 (all five), 1200 (0, 2, 3, 4), 1200 (0, 2, 3): Cy's trips
    // take the first, Fay's two pairs the second, Di's aces the third.
    h.streets[0] = {Bot(1, ALLIN), Bot(2, ALLIN), Bot(3, CALL), Bot(4, ALLIN), Client(0)};
    t.hands.push_back(h);
    return t;
}

TableScript TableScript::LateJoin() {
    TableScript t = Base();
    Hand h;
    h.dealer = 1;  // small blind 2, big blind 3
    // The client is listed among the seats without cards and with playing off, so it has a stack
    // at the table but no part in this hand.
    TableScript::Seat me = Me(t, 5000, {});
    me.playing = false;
    h.seats = {me, ::peer::Bot(1, "Eve", 5000, {K(S, 1), K(S, 13)}), ::peer::Bot(2, "Gus", 5000, {K(D, 2), K(C, 3)}),
               ::peer::Bot(3, "Hal", 5000, {K(H, 10), K(C, 10)})};
    h.board = {K(S, 12), K(S, 11), K(D, 5), K(C, 8), K(S, 10)};  // Eve's royal flush
    h.streets[0] = {Bot(1, CALL), Bot(2, CALL), Bot(3, CHECK)};
    h.streets[1] = {Bot(2, CHECK), Bot(3, CHECK), Bot(1, CHECK)};
    // Street 1, step 0 is the moment before Gus's check on the flop, so the pre-flop is already
    // over when the client enters.
    h.joinStreet = 1;
    h.joinStep = 0;
    t.hands.push_back(h);

    // The stacks of -1 carry over what the first hand left, so the blinds and bets paid there
    // still count.
    Hand next;
    next.dealer = 2;  // small blind 3, big blind the client
    next.seats = {Me(t, -1, {K(H, 1), K(D, 1)}), ::peer::Bot(1, "Eve", -1, {K(C, 4), K(D, 9)}),
                  ::peer::Bot(2, "Gus", -1, {K(H, 6), K(H, 7)}), ::peer::Bot(3, "Hal", -1, {K(S, 2), K(C, 13)})};
    next.board = {K(C, 1), K(D, 10), K(S, 6), K(H, 3), K(C, 12)};  // the client's trip aces
    next.streets[0] = {Bot(1, CALL), Bot(2, CALL), Bot(3, CALL), Client(0)};
    t.hands.push_back(next);
    return t;
}

// On the flop Ivy folds before she leaves, so her seat is out of the betting when it empties.
// Jay's check then brings the turn to the client, who as dealer acts last.
TableScript TableScript::LeaveMidHand() {
    TableScript t = Base();
    Hand h;
    h.dealer = 0;  // small blind 2, big blind 4, the client first
    h.seats = {Me(t, 5000, {K(S, 10), K(H, 10)}), ::peer::Bot(2, "Ivy", 5000, {K(C, 6), K(D, 2)}),
               ::peer::Bot(4, "Jay", 5000, {K(C, 3), K(D, 3)})};
    h.board = {K(C, 13), K(H, 8), K(D, 5), K(S, 2), K(H, 12)};
    h.streets[0] = {Client(0), Bot(2, CALL), Bot(4, CHECK)};
    h.streets[1] = {Bot(2, FOLD), Leave(2), Bot(4, CHECK), Client(0)};
    t.hands.push_back(h);
    return t;
}

// The relief needs both no chips and no gold off the table, hence myGold equal to the 1000-chip
// stack. The client must go all-in itself: with a mere call it would lose the hand but keep chips.
TableScript TableScript::Bust() {
    TableScript t = Base();
    t.myGold = 1000;  // all of it brought to the table
    t.bankrupt.offered = true;
    Hand h;
    h.dealer = 0;  // heads-up: the client is the small blind and acts first
    h.seats = {Me(t, 1000, {K(D, 2), K(C, 7)}), ::peer::Bot(1, "Kim", 5000, {K(S, 1), K(H, 1)})};
    h.board = {K(S, 13), K(H, 13), K(D, 9), K(C, 4), K(S, 5)};  // Kim's two pairs
    h.streets[0] = {Client(0), Bot(1, CALL)};
    t.hands.push_back(h);
    return t;
}

// Takes over Endless's setup, lively bots included, and replaces its generator with one that plays
// the usual hands up to bustHand, then the losing one, then stops.
TableScript TableScript::ShopRun(int actionPauseMs, int handPauseMs, size_t bustHand) {
    TableScript t = Endless(0, actionPauseMs, handPauseMs);
    // Only the bust brings all the gold: before it the gold off the table pays for presents.
    t.bringAllGold = true;
    t.bringAllGoldFrom = bustHand;
    t.myGems = 3;  // fewer than any offer: the relief's charge is a payment
    t.bankrupt.offered = true;
    t.bankrupt.seconds = 5;
    t.bankrupt.chargeLevel = 4;  // the lobby's gem list has three packages
    // The old generator must be copied out before t.more is assigned; the new one calls this copy
    // for the early hands, with the same index and therefore the same deals.
    const auto lively = t.more;
    const int32_t myUserId = t.myUserId;
    const std::string myName = t.myName;
    t.more = [lively, myUserId, myName, bustHand](size_t index, const std::array<int32_t, kChairs>& stacks, Hand& h) {
        if (index < bustHand) return lively(index, stacks, h);
        if (index > bustHand) return false;  // the table waits for the relief
        h = Hand();
        h.dealer = 1;  // heads-up: Kim is the small blind and acts first
        // The -1 stack is only a placeholder, since from this hand on the client's seat brings all
        // its gold. Kim's 1,000,000 is far above the default 50,000 gold, so her all-in can cost
        // the client everything.
        h.seats = {MakeSeat(0, myUserId, myName, -1, {K(D, 2), K(C, 7)}),
                   MakeSeat(1, 1001, "Kim", 1000000, {K(S, 1), K(H, 1)})};
        h.board = {K(S, 13), K(H, 13), K(D, 9), K(C, 4), K(S, 5)};
        h.streets[0] = {Bot(1, ALLIN), Client(0)};
        return true;
    };
    return t;
}

// Three units of each prop allow a full hand's use: changing a card twice costs 1 + 2 = 3,
// see-through twice 1 + 1 = 2, and divination once 2. The ids are the ones a 4012 request may
// name.
void TableScript::AddProps(TableScript& t) {
    t.props.catalogue = {{1, 1, 0, 5, {1, 2, 0}}, {2, 1, 0, 5, {1, 1, 0}}, {3, 1, 0, 5, {2, 0, 0}}};
    t.props.owned = {{1, 3}, {2, 3}, {3, 3}};
    t.props.botChangeChair = 1;
}

TableScript TableScript::Endless(size_t hands, int actionPauseMs, int handPauseMs) {
    TableScript t = Base();
    t.actionPauseMs = actionPauseMs;
    t.handPauseMs = handPauseMs;
    t.livelyBots = true;
    static const char* const kNames[] = {"", "Ann", "Bob", "Cat", "Dan", "Eve"};
    // The generator keeps copies of the id and name, so changing them on the returned script does
    // not change the seats it deals.
    const int32_t myUserId = t.myUserId;
    const std::string myName = t.myName;
    t.more = [hands, myUserId, myName](size_t index, const std::array<int32_t, kChairs>& stacks, Hand& h) {
        if (hands != 0 && index >= hands) return false;
        // The seed depends on the index alone, so a given hand repeats on each run: hand 2 uses 2
        // * 7919 + 17 = 15855.
        const std::vector<uint8_t> deck = ShuffledDeck(static_cast<uint32_t>(index * 7919 + 17));
        size_t next = 0;
        h = Hand();
        h.dealer = static_cast<int>(index % 6);
        for (int chair = 0; chair < 6; ++chair) {
            int32_t stack = stacks[chair];
            // The first hand ignores the passed stacks. Later, a stack under 100, the default big
            // blind, goes back to 5000, and this covers the client's seat too.
            if (index == 0 || stack < 100) stack = 5000;  // refill a busted seat
            const std::array<uint8_t, 2> cards = {deck[next], deck[next + 1]};
            next += 2;
            h.seats.push_back(chair == 0 ? MakeSeat(0, myUserId, myName, stack, cards)
                                         : MakeSeat(chair, 1000 + chair, kNames[chair], stack, cards));
        }
        // Continues after the 12 hole cards in the same deck, so no card can appear twice in a
        // hand.
        for (int i = 0; i < 5; ++i) h.board[i] = deck[next++];
        return true;
    };
    return t;
}

TableScript TableScript::Tournament(int32_t gameId, int actionPauseMs, int handPauseMs) {
    TableScript t = Base();
    t.roomGameId = gameId;
    t.actionPauseMs = actionPauseMs;
    t.handPauseMs = handPauseMs;
    t.match.on = true;
    static const char* const kNames[] = {"", "Ann", "Bob", "Dan"};
    const int32_t myUserId = t.myUserId;
    const std::string myName = t.myName;
    // The generator works from this copy: changes made to the returned script's match do not alter
    // the number of hands, the knock-out hand or its chair.
    const Match match = t.match;
    t.more = [myUserId, myName, match](size_t index, const std::array<int32_t, kChairs>& stacks, Hand& h) {
        if (index >= match.hands) return false;
        const std::vector<uint8_t> deck = ShuffledDeck(static_cast<uint32_t>(index * 6007 + 29));
        size_t next = 0;
        h = Hand();
        const bool knockOut = index == match.knockOut;
        // Jacks (clubs, hearts), ace-king, eight-four, seven-two (suits: 0 diamonds, 1 clubs, 2 hearts, 3 spades).
        const std::array<std::array<uint8_t, 2>, 4> koCards = {{{Card(1, 11), Card(2, 11)},
                                                                {Card(3, 1), Card(2, 13)},
                                                                {Card(2, 8), Card(3, 4)},
                                                                {Card(1, 7), Card(0, 2)}}};
        for (int chair = 0; chair < 4; ++chair) {
            int32_t stack = index == 0 ? 5000 : stacks[chair];
            // Skipped before any cards are drawn, so the seats that remain take consecutive pairs
            // from the deck.
            if (stack <= 0) continue;  // out of the tournament
            // Replaces whatever the player has won or lost so far, so the all-in is for 1000 each
            // time.
            if (knockOut && chair == match.knockOutChair) stack = 1000;
            std::array<uint8_t, 2> cards = {deck[next], deck[next + 1]};
            next += 2;
            if (knockOut) cards = koCards[static_cast<size_t>(chair)];
            h.seats.push_back(chair == 0 ? MakeSeat(0, myUserId, myName, stack, cards)
                                         : MakeSeat(chair, 1000 + chair, kNames[chair], stack, cards));
        }
        // One player left means the tournament is over. The test also keeps the modulo below from
        // dividing by zero.
        if (h.seats.size() < 2) return false;
        // Rotates over the seats still filled, not over chair numbers: with chairs 0, 1 and 2
        // left, hand 2 takes 2 % 3 = 2, the third seat.
        h.dealer = h.seats[index % h.seats.size()].chair;
        for (int i = 0; i < 5; ++i) h.board[i] = deck[next++];
        const bool koSeated =
            std::any_of(h.seats.begin(), h.seats.end(), [&](const Seat& s) { return s.chair == match.knockOutChair; });
        if (knockOut && koSeated) {
            // With all four seated, dealer 0 puts the blinds on chairs 1 and 2, so chair 3 acts
            // first and its scripted all-in opens the betting.
            h.dealer = 0;
            // Gives the client three jacks, Ann a pair of aces, and Bob and Dan no pair. Even
            // Bob's A-J-9-8-5 beats Dan's A-J-9-7-5, so Dan loses to whoever stays in.
            h.board = {Card(0, 1), Card(1, 9), Card(2, 5), Card(3, 11), Card(1, 3)};
            h.streets[0] = {Bot(match.knockOutChair, TableRecords::OP_ALLIN)};
        }
        return true;
    };
    return t;
}

}  // namespace peer

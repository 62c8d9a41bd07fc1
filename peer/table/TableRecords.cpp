/*
 * Turns game values into the bodies of the table server's replies, one builder per record. A
 * binary builder allocates a zero-filled buffer, then writes its fields at fixed offsets through
 * the little-endian helpers, so whatever it does not write reaches the client as zero. The in-game
 * records begin with Playing, which sets their common head, while the prop catalogue and the owned
 * props are built as JSON text instead. No state is shared and no call order is needed: each call
 * depends on its arguments alone and returns its own buffer. The offsets are the wire format, so
 * moving one changes what the client reads.
 */
#include "peer/table/TableRecords.h"

namespace peer {

namespace {

// Going through uint32_t keeps the shifts well defined for negative values: -2 becomes FE FF FF
// FF, low byte first.
void PutI32(Bytes& b, size_t off, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
}

// Same order over eight bytes, so a value below 2^32 leaves off + 4 to off + 7 zero.
void PutI64(Bytes& b, size_t off, int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) b.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
}

// At most size - 1 bytes, so the field always ends in a zero.
void PutText(Bytes& b, size_t off, size_t size, const std::string& s) {
    // size must be at least 1, since size - 1 is unsigned and would wrap at 0. In a 32-byte field
    // a 40-byte name keeps its first 31 bytes. The limit counts bytes, not characters. Nothing is
    // written after the text, so the closing zero relies on the buffer having been zero-filled.
    const size_t n = s.size() < size - 1 ? s.size() : size - 1;
    for (size_t i = 0; i < n; ++i) b.at(off + i) = static_cast<uint8_t>(s[i]);
}

// size is the length of the whole record, head included; bytes 0 to 3 stay zero and the record's
// own fields start at 8.
Bytes Playing(int32_t sub, size_t size) {
    Bytes b(size, 0);
    PutI32(b, 4, sub);
    return b;
}

// Pot amounts as the records carry them: at most nine, the rest zero.
void PutPots(Bytes& b, size_t off, const std::vector<int32_t>& pots) {
    for (size_t i = 0; i < pots.size() && i < TableRecords::kChairs; ++i) PutI32(b, off + 4 * i, pots[i]);
}

// Capped at the same nine as PutPots, so the count never promises more amounts than were written:
// twelve pots are announced as nine.
uint8_t PotCount(const std::vector<int32_t>& pots) {
    return static_cast<uint8_t>(pots.size() < TableRecords::kChairs ? pots.size() : TableRecords::kChairs);
}

}  // namespace

// The fields are packed without alignment: gold fills 49 to 56, the last eight bytes, and 37 to 40
// stay zero.
Bytes TableRecords::MyGameInfo(int32_t userId, const std::string& name, uint8_t gender, int32_t seatCount, int32_t gems,
                               int64_t gold) {
    Bytes b(57, 0);
    PutI32(b, 0, userId);
    PutText(b, 4, 32, name);
    b[36] = gender;
    PutI32(b, 41, seatCount);
    PutI32(b, 45, gems);
    PutI64(b, 49, gold);
    return b;
}

Bytes TableRecords::Code(int32_t code) {
    Bytes b(4, 0);
    PutI32(b, 0, code);
    return b;
}

// keySwitch only becomes the last byte here; building the record changes no key by itself.
Bytes TableRecords::LoginFinished(int32_t roomGameId, int32_t handCount, uint8_t keySwitch) {
    Bytes b(17, 0);
    PutI32(b, 4, roomGameId);
    PutI32(b, 12, handCount);
    b[16] = keySwitch;
    return b;
}

Bytes TableRecords::RoomOtherConfig() { return RoomOtherConfig(ChatConfig()); }

Bytes TableRecords::RoomOtherConfig(const ChatConfig& chat) {
    Bytes b(142, 0);
    // The switches are single bytes but the limits are int32, hence the two strides: voice is byte
    // 2 and its least gold is at 13.
    for (int i = 0; i < 3; ++i) {
        b[i] = chat.allowed[i];  // emoji and quick phrases, typed text, voice
        PutI32(b, 5 + 4 * i, chat.leastGold[i]);
    }
    // Each item is a pair of gems and gold, eight bytes long. Item 5 lies at 98 and 102 and ends
    // at 105, just before the loudspeaker's fields. Taking the figures from QuickBuyGems and
    // QuickBuyGold keeps the offer equal to what other callers of those two get.
    for (int i = 0; i < 6; ++i) {
        PutI32(b, 58 + 8 * i, QuickBuyGems(i));
        PutI32(b, 62 + 8 * i, QuickBuyGold(i));
    }
    PutI32(b, 106, chat.speakerBlocked);
    PutI32(b, 110, chat.speakerLeastGold);  // least gold for the loudspeaker
    PutI32(b, 114, chat.speakerPrice);      // its price
    PutI32(b, 118, 0);                      // slot reminder off
    PutI32(b, 134, 5);                      // kick price in gems
    PutI32(b, 138, 1);                      // invite buttons
    return b;
}

Bytes TableRecords::UserChat(int32_t userId, int32_t chair, int32_t index) {
    Bytes b(20, 0);
    PutI32(b, 0, userId);
    PutI32(b, 12, chair);
    PutI32(b, 16, index);
    return b;
}

namespace {
// A fixed head of `head` bytes, the text from there and its zero.
Bytes WithText(size_t head, const std::string& text) {
    // The extra byte is the closing zero, so an empty text still gives head + 1 bytes. Unlike
    // PutText, this never shortens the text; the record grows with it.
    Bytes b(head + text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); ++i) b[head + i] = static_cast<uint8_t>(text[i]);
    return b;
}
}  // namespace

// The sender goes into bytes 1 to 4 of the head, clear of the text, so filling it in afterwards
// overwrites nothing. The text "hi" gives 17 + 2 + 1 = 20 bytes.
Bytes TableRecords::InputChat(int32_t userId, const std::string& text) {
    Bytes b = WithText(17, text);
    PutI32(b, 1, userId);
    return b;
}

Bytes TableRecords::VoiceChat(int32_t userId, const std::string& clip) {
    Bytes b = WithText(49, clip);
    PutI32(b, 45, userId);
    return b;
}

Bytes TableRecords::GameTask(int32_t userId, int32_t count, const std::string& text) {
    Bytes b = WithText(12, text);
    PutI32(b, 0, userId);
    PutI32(b, 8, count);
    return b;
}

Bytes TableRecords::ProcessConfig(int32_t funOn) {
    Bytes b(80, 0);
    PutI32(b, 0, funOn);
    return b;
}

// Each present has an eight-byte slot with its price in the second half: the first price is at 4,
// the fifth at 36. The rest of each slot and everything from 40 on stay zero.
Bytes TableRecords::GiftConfig(const std::array<int32_t, 5>& prices) {
    Bytes b(64, 0);
    for (int i = 0; i < 5; ++i) PutI32(b, 4 + 8 * i, prices[i]);
    return b;
}

// Id, name and gender lie where MyGameInfo has them; the layouts part after byte 36.
Bytes TableRecords::UserBaseInfo(int32_t userId, const std::string& name, uint8_t gender, int32_t faceId, int32_t chair,
                                 int32_t status) {
    Bytes b(65, 0);
    PutI32(b, 0, userId);
    PutText(b, 4, 32, name);
    b[36] = gender;
    PutI32(b, 45, faceId);
    PutI32(b, 57, chair);
    PutI32(b, 61, status);
    return b;
}

Bytes TableRecords::UserStatus(int32_t userId, int32_t chair, int32_t status) {
    Bytes b(16, 0);
    PutI32(b, 0, userId);
    PutI32(b, 4, chair);
    PutI32(b, 12, status);
    return b;
}

Bytes TableRecords::UserGold(int32_t userId, int32_t gems, int64_t gold) {
    Bytes b(24, 0);
    PutI32(b, 0, userId);
    PutI32(b, 12, gems);
    PutI64(b, 16, gold);
    return b;
}

// An index outside 0 to 5 gives 0. Every real item costs at least 1 gem, so 0 can be told apart
// from a valid price.
int32_t TableRecords::QuickBuyGems(int i) {
    static const int32_t kGems[6] = {1, 5, 10, 20, 50, 100};
    return i >= 0 && i < 6 ? kGems[i] : 0;
}

// A gem buys 1000 gold, so item 3 is 20 gems for 20000 gold. An index out of range gives 0 here as
// well.
int32_t TableRecords::QuickBuyGold(int i) { return QuickBuyGems(i) * 1000; }

// The leading kind byte puts the three int32 fields at the odd offsets 1, 5 and 9; no padding may
// be added.
Bytes TableRecords::UserPresent(uint8_t kind, int32_t senderId, int32_t receiverId, int32_t present) {
    Bytes b(13, 0);
    b[0] = kind;
    PutI32(b, 1, senderId);
    PutI32(b, 5, receiverId);
    PutI32(b, 9, present);
    return b;
}

Bytes TableRecords::GoldPresent(uint8_t kind, int32_t userId, int64_t gold, int32_t amount) {
    Bytes b(17, 0);
    b[0] = kind;
    PutI32(b, 1, userId);
    PutI64(b, 5, gold);
    PutI32(b, 13, amount);
    return b;
}

Bytes TableRecords::QuickBuySuc(int32_t value) {
    Bytes b(8, 0);
    PutI32(b, 4, value);
    return b;
}

Bytes TableRecords::QuickBuyFail(uint8_t reason) { return Bytes{reason}; }

Bytes TableRecords::Bankrupt(int32_t userId, int32_t presentGold, int32_t notices, int32_t seconds,
                             int32_t chargeLevel) {
    Bytes b(20, 0);
    PutI32(b, 0, userId);
    PutI32(b, 4, presentGold);
    PutI32(b, 8, notices);
    PutI32(b, 12, seconds);
    PutI32(b, 16, chargeLevel);
    return b;
}

Bytes TableRecords::Cup(int32_t userId, int32_t cupId, int32_t level, int32_t gold) {
    Bytes b(24, 0);
    PutI32(b, 0, userId);
    PutI32(b, 4, cupId);
    PutI32(b, 8, level);
    PutI32(b, 16, gold);
    return b;
}

Bytes TableRecords::Lottery(uint8_t vipLevel, uint8_t status, int32_t played, int32_t needed) {
    Bytes b(10, 0);
    b[0] = vipLevel;
    b[1] = status;
    PutI32(b, 2, played);
    PutI32(b, 6, needed);
    return b;
}

// The two arrays run in parallel, entry k of both describing prize k. Prize 4 has its gold at 42
// and its gems at 46, which ends the record at 50.
Bytes TableRecords::LotteryPrizes(const std::array<int32_t, 5>& gold, const std::array<int32_t, 5>& gems) {
    Bytes b(50, 0);
    for (size_t k = 0; k < 5; ++k) {
        PutI32(b, 10 + 8 * k, gold[k]);
        PutI32(b, 14 + 8 * k, gems[k]);
    }
    return b;
}

// There is no count field: the number of friends follows only from the length, so three friends
// make 123 bytes and an empty list an empty body.
Bytes TableRecords::InviteFriends(const std::vector<Friend>& friends) {
    Bytes b(41 * friends.size(), 0);
    for (size_t i = 0; i < friends.size(); ++i) {
        const size_t at = 41 * i;
        PutI32(b, at, friends[i].userId);
        PutText(b, at + 4, 32, friends[i].name);
        b[at + 36] = friends[i].gender;
        PutI32(b, at + 37, friends[i].faceId);
    }
    return b;
}

Bytes TableRecords::InviteResult(int32_t friendId, int32_t timeout, uint8_t result) {
    Bytes b(13, 0);
    PutI32(b, 0, friendId);
    PutI32(b, 4, timeout);
    b[12] = result;
    return b;
}

Bytes TableRecords::InviteMe(int32_t gameId, int32_t inviterId, int32_t invitedId, const std::string& inviterName,
                             const std::string& text, int32_t seconds) {
    Bytes b(96, 0);
    PutI32(b, 4, gameId);
    PutI32(b, 8, inviterId);
    PutI32(b, 12, invitedId);
    PutText(b, 16, 32, inviterName);
    PutText(b, 48, 32, text);
    PutI32(b, 92, seconds);
    return b;
}

Bytes TableRecords::DeskInfo(bool handRunning) {
    Bytes b(10, 0);
    b[9] = handRunning ? 1 : 0;
    return b;
}

// As with the friends' list, the length alone tells how many rooms there are, eight bytes for
// each.
Bytes TableRecords::RoomOnline(const std::vector<std::pair<int32_t, int32_t>>& rooms) {
    Bytes b(8 * rooms.size(), 0);
    for (size_t i = 0; i < rooms.size(); ++i) {
        PutI32(b, 8 * i, rooms[i].first);
        PutI32(b, 8 * i + 4, rooms[i].second);
    }
    return b;
}

Bytes TableRecords::AllUserJetton(const Chips& chips) {
    Bytes b = Playing(SUB_ALL_USER_CHIP, 44);
    for (int i = 0; i < kChairs; ++i) PutI32(b, 8 + 4 * i, chips[i]);
    return b;
}

// The per-chair tables sit back to back around the client's two cards: last operations 12 to 20,
// cards 21 and 22, bets 23 to 58, stacks 59 to 94, in-hand flags 95 to 103. Another chair or a
// wider entry would run into the next table.
Bytes TableRecords::GameStart(int dealer, const Flags& lastOp, const std::array<uint8_t, 2>& myCards, const Chips& bets,
                              const Chips& stacks, const Flags& inHand, int32_t pot, int32_t bigBlind,
                              int32_t smallBlind) {
    Bytes b = Playing(SUB_GAME_START, 122);
    b[9] = static_cast<uint8_t>(dealer);
    for (int i = 0; i < kChairs; ++i) {
        b[12 + i] = lastOp[i];
        PutI32(b, 23 + 4 * i, bets[i]);
        PutI32(b, 59 + 4 * i, stacks[i]);
        b[95 + i] = inHand[i];
    }
    b[21] = myCards[0];
    b[22] = myCards[1];
    PutI32(b, 104, pot);
    PutI32(b, 108, bigBlind);
    PutI32(b, 112, smallBlind);
    return b;  // 116..121: no preset board
}

// The Op values are single bits, so one mask can offer several: give up, follow and add together
// are 0x07. Bytes 15 to 18 stay zero between the stack and the amount to call.
Bytes TableRecords::UserStartOP(int round, int chair, uint8_t mask, int32_t stack, int32_t toCall, int32_t highest) {
    Bytes b = Playing(SUB_USER_START_OP, 27);
    b[8] = static_cast<uint8_t>(round);
    b[9] = static_cast<uint8_t>(chair);
    b[10] = mask;
    PutI32(b, 11, stack);
    PutI32(b, 19, toCall);
    PutI32(b, 23, highest);
    return b;
}

Bytes TableRecords::UserOPResult(int chair, uint8_t op, int32_t roundBet, int32_t stack, int32_t added) {
    Bytes b = Playing(SUB_USER_OP_RESULT, 22);
    b[8] = static_cast<uint8_t>(chair);
    b[9] = op;
    PutI32(b, 10, roundBet);
    PutI32(b, 14, stack);
    PutI32(b, 18, added);
    return b;
}

// The length is fixed: 8 + 1 + 9 * 4 = 45 bytes however many pots there are, so a reader must use
// the count at 8.
Bytes TableRecords::TurnEnd(const std::vector<int32_t>& pots) {
    Bytes b = Playing(SUB_TURN_END, 45);
    b[8] = PotCount(pots);
    PutPots(b, 9, pots);
    return b;
}

Bytes TableRecords::NewTurn(int round, int open, const std::array<uint8_t, 5>& board) {
    Bytes b = Playing(SUB_NEW_TURN, 16);
    b[9] = static_cast<uint8_t>(round);
    b[10] = static_cast<uint8_t>(open);
    // Only the open cards are copied, so board may already hold all five without giving the later
    // ones away. With open = 3, bytes 11 to 13 are filled and 14 and 15 stay zero.
    for (int i = 0; i < open && i < 5; ++i) b[11 + i] = board[i];
    return b;
}

// end.pots supplies only the number of pots here, not their amounts. The win, left and bounty
// tables take 36 bytes each, from 538 to the end at 646.
Bytes TableRecords::GameEnd(const End& end) {
    Bytes b = Playing(SUB_GAME_END, 646);
    b[9] = end.kind;
    b[10] = PotCount(end.pots);
    for (int c = 0; c < kChairs; ++c) {
        b[16 + c] = end.handType[c];
        b[25 + 2 * c] = end.cards[c][0];
        b[26 + 2 * c] = end.cards[c][1];
        for (int k = 0; k < 5; ++k) b[43 + 5 * c + k] = end.best[c][k];
        PutI32(b, 538 + 4 * c, end.win[c]);
        PutI32(b, 574 + 4 * c, end.left[c]);
        PutI32(b, 610 + 4 * c, end.bounty[c]);
    }
    // Each pot has ten bytes: a count, then up to nine chairs. If chairs 2 and 5 share pot 1,
    // bytes 386 to 388 are 2, 2, 5. Unused places hold 0, which is also a chair number, so only
    // the count tells them apart. The count at 10 comes from end.pots, so the caller has to keep
    // winners in step with it.
    for (size_t p = 0; p < end.winners.size() && p < kChairs; ++p) {
        const size_t off = 376 + 10 * p;
        const auto& chairs = end.winners[p];
        // Capping at nine keeps one pot's list out of the next pot's bytes.
        const size_t n = chairs.size() < kChairs ? chairs.size() : kChairs;
        b[off] = static_cast<uint8_t>(n);
        for (size_t i = 0; i < n; ++i) b[off + 1 + i] = static_cast<uint8_t>(chairs[i]);
    }
    return b;
}

// Rank is one byte per chair, figure and reward four, so the tables cover 8 to 16, 17 to 52 and 53
// to 88, and killGold follows at once. The promotion name is cut to 31 bytes.
Bytes TableRecords::MatchSort(const Ranking& r) {
    Bytes b = Playing(SUB_MATCH_SORT, 144);
    for (int c = 0; c < kChairs; ++c) {
        b[8 + c] = r.rank[c];
        PutI32(b, 17 + 4 * c, r.figure[c]);
        PutI32(b, 53 + 4 * c, r.reward[c]);
    }
    PutI32(b, 89, r.killGold);
    b[93] = r.over;
    b[94] = r.promotion;
    PutI32(b, 100, r.promotionReward);
    PutText(b, 112, 32, r.promotionName);
    return b;
}

Bytes TableRecords::UseDJAction(int32_t type, uint8_t chair, uint8_t target, uint8_t index,
                                const std::array<uint8_t, 3>& cards) {
    Bytes b = Playing(SUB_USE_DJ, 18);
    PutI32(b, 8, type);
    b[12] = chair;
    b[13] = target;
    b[14] = index;
    for (size_t i = 0; i < 3; ++i) b[15 + i] = cards[i];
    return b;
}

// The body is bare text with no closing zero, so its end is the end of the frame's data. Only
// numbers are inserted, so nothing needs escaping. Cards 2 and 3 come out as [2,3], an empty list
// as [].
Bytes TableRecords::DJConfig(int32_t id, int32_t enabled, int32_t bc, int32_t price,
                             const std::vector<int32_t>& cards) {
    std::string text = "{\"id\":" + std::to_string(id) + ",\"enabled\":" + std::to_string(enabled) +
                       ",\"bc\":" + std::to_string(bc) + ",\"price\":" + std::to_string(price) + ",\"cards\":[";
    for (size_t i = 0; i < cards.size(); ++i) text += (i ? "," : "") + std::to_string(cards[i]);
    text += "]}";
    return Bytes(text.begin(), text.end());
}

// JSON keys must be strings, hence the quotes around the number: the pairs (1, 4) and (3, 0) give
// {"1":4,"3":0}. Pairs are written in the order given and repeated keys are not merged, so each
// type should appear once.
Bytes TableRecords::DJList(const std::vector<std::pair<int, int32_t>>& owned) {
    std::string text = "{";
    for (size_t i = 0; i < owned.size(); ++i)
        text += (i ? ",\"" : "\"") + std::to_string(owned[i].first) + "\":" + std::to_string(owned[i].second);
    text += "}";
    return Bytes(text.begin(), text.end());
}

Bytes TableRecords::DJResult(int32_t userId, int32_t type, int32_t owned) {
    Bytes b(16, 0);
    PutI32(b, 0, userId);
    PutI32(b, 4, type);
    PutI32(b, 12, owned);
    return b;
}

// The 20 is the length in bytes; the sub number merely has the same value.
Bytes TableRecords::SceneFree() { return Playing(SUB_SCENE_FREE, 20); }

Bytes TableRecords::SceneGame(int32_t smallBlind, int32_t bigBlind, const Flags& inHand, const Chips& roundBets,
                              const Chips& stacks, const std::vector<int32_t>& pots, int dealer,
                              const std::array<uint8_t, 2>& myCards, int acting, const std::vector<uint8_t>& board,
                              const Flags& lastOp) {
    Bytes b = Playing(SUB_SCENE_GAME, 197);
    // The small blind comes first here, whereas GameStart puts the big blind first.
    PutI32(b, 12, smallBlind);
    PutI32(b, 16, bigBlind);
    for (int i = 0; i < kChairs; ++i) {
        b[20 + i] = inHand[i];
        PutI32(b, 65 + 4 * i, roundBets[i]);
        PutI32(b, 101 + 4 * i, stacks[i]);
        b[188 + i] = lastOp[i];
    }
    PutPots(b, 137, pots);
    b[173] = PotCount(pots);
    b[174] = static_cast<uint8_t>(dealer);
    b[177] = myCards[0];
    b[178] = myCards[1];
    // The cast keeps the low byte, so an acting value of -1 would go out as 255.
    b[180] = static_cast<uint8_t>(acting);
    // The count is taken from board itself, so the caller passes only the open cards, unlike
    // NewTurn with its full board and separate count. The cap also protects the last operations,
    // which start at 188, right after the fifth card.
    const size_t open = board.size() < 5 ? board.size() : 5;
    b[182] = static_cast<uint8_t>(open);
    for (size_t i = 0; i < open; ++i) b[183 + i] = board[i];
    return b;
}

}  // namespace peer

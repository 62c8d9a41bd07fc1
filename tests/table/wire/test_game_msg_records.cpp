/*
 * Byte blocks with a known layout are decoded by the static read of the table's wire records, and
 * the resulting fields are compared with the bytes at fixed offsets. The small fixture builders
 * hold values that the readers accept, and several tests start from the same builder and overwrite
 * one field, so a changed verdict can be traced to that field. The later tests cover range limits,
 * records with a variable tail, JSON text and cut input. A table pairing readers with their
 * smallest accepted record drives the check of shorter lengths. No state is shared between tests,
 * because the builders return fresh fixtures by value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ByteFixture.h"
#include "table/wire/GameBankruptData.h"
#include "table/wire/GameCupData.h"
#include "table/wire/GameGiftConfig.h"
#include "table/wire/GameInviteMeData.h"
#include "table/wire/GameProcessConfig.h"
#include "table/wire/GameRoomOtherConfig.h"
#include "table/wire/MSG_ChangeRoomResult.h"
#include "table/wire/MSG_ConnectError.h"
#include "table/wire/MSG_DJConfigData.h"
#include "table/wire/MSG_DJFail.h"
#include "table/wire/MSG_DJList.h"
#include "table/wire/MSG_DJResult.h"
#include "table/wire/MSG_DeskInfo.h"
#include "table/wire/MSG_GC_RoomSysInfo.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/MSG_GC_UserChat.h"
#include "table/wire/MSG_GF_RtnUserGetBXData.h"
#include "table/wire/MSG_GS_FREE.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameAllUserJetton.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameJetton.h"
#include "table/wire/MSG_GamePlayingHead.h"
#include "table/wire/MSG_GameStart.h"
#include "table/wire/MSG_GameTask.h"
#include "table/wire/MSG_GameTaskFinish.h"
#include "table/wire/MSG_GameTrust.h"
#include "table/wire/MSG_GameTurnEnd.h"
#include "table/wire/MSG_GameVoice.h"
#include "table/wire/MSG_InviteFriendList.h"
#include "table/wire/MSG_InviteFriendResult.h"
#include "table/wire/MSG_LoginFail.h"
#include "table/wire/MSG_LoginFinished.h"
#include "table/wire/MSG_LoginOtherPlace.h"
#include "table/wire/MSG_MatchSort.h"
#include "table/wire/MSG_MyGameInfo.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/MSG_QuickBuyGoldFail.h"
#include "table/wire/MSG_QuickBuyGoldSuc.h"
#include "table/wire/MSG_RoomOnlineList.h"
#include "table/wire/MSG_SendFriendList.h"
#include "table/wire/MSG_SitFail.h"
#include "table/wire/MSG_UserCKBXData.h"
#include "table/wire/MSG_UserGoldChange.h"
#include "table/wire/MSG_UserGoldPresent.h"
#include "table/wire/MSG_UserLookOn.h"
#include "table/wire/MSG_UserOPResult.h"
#include "table/wire/MSG_UserPresent.h"
#include "table/wire/MSG_UserStartOP.h"
#include "table/wire/MSG_UserStatusChange.h"
#include "table/wire/MSG_UserUseDJAction.h"
#include "table/wire/UserInOtherGameInfo.h"

namespace {

// Uses EXPECT rather than ASSERT because an ASSERT needs a function returning void. After a
// refused read the test goes on with r as read left it, so field mismatches that follow this
// failure are usually just its consequence.
template <class R>
R readOk(const ByteFixture& f) {
    R r;
    EXPECT_TRUE(R::read(f.data(), f.size(), r));
    return r;
}

// Returns the bare verdict and makes no expectation of its own, so callers can test refusal as
// well as acceptance. The decoded record is thrown away.
template <class R>
bool readsAs(const ByteFixture& f) {
    R r;
    return R::read(f.data(), f.size(), r);
}

// These macros need a record named r and a fixture named f in scope. The expected value is fetched
// from the fixture at the stated offset, so a check pins where a field lives rather than a literal
// value. The field name is streamed because the same macro serves many fields.
#define AT8(field, off) EXPECT_EQ(r.field, f.u8At(off)) << #field
#define AT32(field, off) EXPECT_EQ(r.field, f.i32At(off)) << #field
#define AT64(field, off) EXPECT_EQ(r.field, f.i64At(off)) << #field
// The stride is the distance in bytes between the starts of two elements, not the gap between
// them. The failure text is the field name with the index behind it, such as raw3. The macro
// expands to a for statement, so i is taken inside its arguments.
#define EACH8(field, off, n, stride) \
    for (size_t i = 0; i < (n); ++i) EXPECT_EQ(r.field[i], f.u8At((off) + (stride)*i)) << #field << i
// A stride of 4 walks a packed array. A stride of 8 walks one half of interleaved pairs: offset 58
// with n 6 and stride 8 compares the values at 58, 66, 74, 82, 90 and 98.
#define EACH32(field, off, n, stride) \
    for (size_t i = 0; i < (n); ++i) EXPECT_EQ(r.field[i], f.i32At((off) + (stride)*i)) << #field << i

// ---- fixtures valid for their readers (chairs and counts in range) ----

ByteFixture myGameInfo() {
    // The seat count at 41 has to be set, since a zero there is refused. The gold of -5000000000
    // does not fit in 32 bits, so a reader taking four bytes would fail. The last field covers 49
    // to 56, which gives the 57 bytes.
    return ByteFixture(57).i32(0, 100234).text(4, "Tutor").u8(36, 1).i32(41, 9).i32(45, 77).i64(49, -5000000000LL);
}
// The dealer chair at byte 9 is fixed to 4 so that tests can name it. The reader also accepts a
// dealer outside the nine chairs, unlike the acting chairs in the fixtures below.
ByteFixture gameStart() { return ByteFixture::patterned(122).u8(9, 4); }
// Chair 8 is the highest of the nine chairs, so this fixture sits right at the limit: raising byte
// 9 by one makes the reader refuse it.
ByteFixture userStartOp() { return ByteFixture::patterned(27).u8(9, 8); }
ByteFixture userOpResult() { return ByteFixture::patterned(22).u8(8, 2).u8(9, 0x04); }
ByteFixture gameJetton() { return ByteFixture::patterned(13).u8(8, 5); }
// The pot count at byte 8 may go up to 9, the number of pot slots behind it: 9 + 9 * 4 = 45 bytes.
ByteFixture turnEnd() { return ByteFixture::patterned(45).u8(8, 2); }
// Byte 10 is the number of open cards and may not exceed the five card slots at 11 to 15.
ByteFixture newTurn() { return ByteFixture::patterned(16).u8(9, 2).u8(10, 3); }
// The chair at 12 must stay below 9. The prop id is the four-byte value just before it, at 8 to
// 11.
ByteFixture useDJ() { return ByteFixture::patterned(18).u8(12, 6).i32(8, 2); }
// Byte 173 is the pot count, right after the nine pots (137 + 36), and byte 174 is the dealer
// chair. The count is range checked by the reader and the dealer is not.
ByteFixture sceneGame() { return ByteFixture::patterned(197).u8(173, 3).u8(174, 7); }
// A showdown with two pots. The patterned bytes would put arbitrary values into the pot count and
// the winner counts, both of which can make the reader refuse the record, so these are overwritten
// here.
ByteFixture gameEnd() {
    ByteFixture f = ByteFixture::patterned(646);
    f.u8(9, 1).u8(10, 2);
    // Chair c gets hand type c + 1, so the nine values differ and a reader that is off by one
    // chair is noticed.
    for (size_t c = 0; c < 9; ++c) f.u8(16 + c, static_cast<uint8_t>(c + 1));
    // A winner entry takes ten bytes, one count and then room for nine chairs. Pot 0 therefore
    // starts at 376, pot 1 at 386 and pot 2 at 396. Chairs 0 and 8 are the two ends of the valid
    // range.
    f.u8(376, 2).u8(377, 0).u8(378, 8);  // pot 0: chairs 0 and 8
    f.u8(386, 1).u8(387, 4);             // pot 1: chair 4
    return f;
}

// Records around login and seating. Where the content matters, such as names and 64-bit gold, the
// fixture is written by hand; elsewhere patterned bytes are enough, as the macros take the
// expected value from the fixture itself.
TEST(TableRecords, LoginAndDeskRecords) {
    {
        const ByteFixture f = myGameInfo();
        const auto r = readOk<MSG_MyGameInfo>(f);
        EXPECT_EQ(r.userId, 100234);
        EXPECT_EQ(r.name, "Tutor");
        EXPECT_EQ(r.gender, 1);
        EXPECT_EQ(r.seatCount, 9);
        EXPECT_EQ(r.gems, 77);
        EXPECT_EQ(r.gold, -5000000000LL);
    }
    {
        // The fields checked here are not adjacent: the bytes at 0 to 3 and 8 to 11 lie between or
        // before them, so a reader that packs the named fields together would fail.
        const ByteFixture f = ByteFixture::patterned(17);
        const auto r = readOk<MSG_LoginFinished>(f);
        AT32(roomGameId, 4);
        AT32(handCount, 12);
        AT8(cipherSwitch, 16);
    }
    {
        const ByteFixture f = ByteFixture::patterned(44);
        const auto r = readOk<UserInOtherGameInfo>(f);
        AT32(kind, 0);
        AT32(matchId, 8);
    }
    {
        // The name fills a fixed 32-byte field from 4 to 35, which puts gender at 36 and the
        // integers after it at odd offsets. The 99 at 49 has no expectation below; it differs from
        // its neighbours, so a keptValue read four bytes too early would show 99 instead of 1234.
        const ByteFixture f = ByteFixture(65)
                                  .i32(0, 5)
                                  .text(4, "Alice")
                                  .u8(36, 0)
                                  .i32(37, 3)
                                  .i32(41, 2)
                                  .i32(45, 4)
                                  .i32(49, 99)
                                  .i32(53, 1234)
                                  .i32(57, 6)
                                  .i32(61, 4);
        const auto r = readOk<MSG_GC_UserBaseInfo>(f);
        EXPECT_EQ(r.userId, 5);
        EXPECT_EQ(r.name, "Alice");
        EXPECT_EQ(r.gender, 0);
        EXPECT_EQ(r.vipLevel, 3);
        EXPECT_EQ(r.vipValue, 2);
        EXPECT_EQ(r.sysFaceId, 4);
        EXPECT_EQ(r.keptValue, 1234);
        EXPECT_EQ(r.chair, 6);
        EXPECT_EQ(r.status, 4);
    }
    {
        const ByteFixture f = ByteFixture::patterned(16);
        const auto r = readOk<MSG_UserStatusChange>(f);
        AT32(userId, 0);
        AT32(chair, 4);
        AT32(keptValue, 8);
        AT32(status, 12);
    }
    {
        // Gold is widened past 32 bits on purpose: 9000000000 survives only if eight bytes are
        // read from offset 16.
        const ByteFixture f = ByteFixture::patterned(24).i64(16, 9000000000LL);
        const auto r = readOk<MSG_UserGoldChange>(f);
        AT32(userId, 0);
        AT32(gems, 12);
        EXPECT_EQ(r.gold, 9000000000LL);
    }
    {
        // The leading kind byte shifts what follows to offsets 1, 5 and 13. The record is packed
        // without padding, 1 + 4 + 8 + 4 = 17 bytes, so overlaying a normally aligned struct on it
        // would not fit.
        const ByteFixture f = ByteFixture::patterned(17);
        const auto r = readOk<MSG_UserGoldPresent>(f);
        AT8(kind, 0);
        AT32(userId, 1);
        AT64(gold, 5);
        AT32(amount, 13);
    }
    {
        const ByteFixture f = ByteFixture::patterned(10);
        const auto r = readOk<MSG_DeskInfo>(f);
        AT8(handRunning, 9);
    }
    {
        const ByteFixture f = ByteFixture::patterned(5);
        const auto r = readOk<MSG_GameTrust>(f);
        AT32(userId, 0);
        AT8(trust, 4);
    }
    // Six records consist of one 32-bit value at offset 0 and can share a fixture. The value is
    // passed on unchanged, negatives included: these readers leave it to the caller to decide
    // which codes are known.
    for (int code : {0, 1, 111, -7}) {
        const ByteFixture f = ByteFixture(4).i32(0, code);
        EXPECT_EQ(readOk<MSG_ConnectError>(f).code, code);
        EXPECT_EQ(readOk<MSG_ChangeRoomResult>(f).result, code);
        EXPECT_EQ(readOk<MSG_LoginFail>(f).code, code);
        EXPECT_EQ(readOk<MSG_SitFail>(f).code, code);
        EXPECT_EQ(readOk<MSG_DJFail>(f).code, code);
        EXPECT_EQ(readOk<MSG_UserLookOn>(f).waiting, code);
    }
}

// Configuration blocks of fixed size, where the main risk is a wrong offset or stride in a
// repeated group.
TEST(TableRecords, ConfigRecords) {
    {
        const ByteFixture f = ByteFixture::patterned(142);
        const auto r = readOk<GameRoomOtherConfig>(f);
        AT8(emojiAllowed, 0);
        AT8(textAllowed, 1);
        AT8(chatSwitch, 2);
        AT32(emojiLeastGold, 5);
        AT32(textLeastGold, 9);
        AT32(voiceLeastGold, 13);
        // Gems and gold are interleaved as six pairs of eight bytes: pair 0 has gems at 58 and
        // gold at 62, pair 5 has them at 98 and 102. The group ends at 106, where speakerBlocked
        // begins.
        EACH32(quickBuyGems, 58, 6, 8);
        EACH32(quickBuyGold, 62, 6, 8);
        AT32(speakerBlocked, 106);
        AT32(speakerLeastGold, 110);
        AT32(speakerPrice, 114);
        AT32(slotReminder, 118);
        AT32(slotHandThreshold, 122);
        AT32(slotGoldThreshold, 126);
        AT32(slotDayWinThreshold, 130);
        // kickPrice is compared through u32At because it is unsigned, while AT32 would fetch a
        // signed value.
        EXPECT_EQ(r.kickPrice, f.u32At(134));
        AT32(inviteSwitch, 138);
    }
    {
        // The first four bytes are seen twice: as the integer funStatusOn and again as the start
        // of raw, which keeps the whole 80-byte block. The switch is set to 1 because a patterned
        // value would say little.
        const ByteFixture f = ByteFixture::patterned(80).i32(0, 1);
        const auto r = readOk<GameProcessConfig>(f);
        EXPECT_EQ(r.funStatusOn, 1);
        EACH8(raw, 0, 80, 1);
    }
    {
        const ByteFixture f = ByteFixture::patterned(64);
        const auto r = readOk<GameGiftConfig>(f);
        // The prices stand eight bytes apart, at 4, 12, 20, 28 and 36; the four bytes between two
        // prices are not part of the array.
        EACH32(prices, 4, 5, 8);
    }
}

TEST(TableRecords, EventRecords) {
    {
        const ByteFixture f = ByteFixture::patterned(16);
        const auto r = readOk<MSG_DJResult>(f);
        AT32(userId, 0);
        AT32(propId, 4);
        AT32(count, 12);
    }
    {
        const ByteFixture f = ByteFixture::patterned(20);
        const auto r = readOk<MSG_GC_UserChat>(f);
        AT32(userId, 0);
        AT32(chair, 12);
        AT32(index, 16);
    }
    {
        const ByteFixture f = ByteFixture::patterned(12);
        const auto r = readOk<MSG_GameTaskFinish>(f);
        AT32(userId, 0);
        AT32(value, 8);
    }
    {
        // One 8-byte fixture serves two records, since both take their value from the second
        // integer, at offset 4. The failure counterpart is a single byte.
        const ByteFixture f = ByteFixture::patterned(8);
        EXPECT_EQ(readOk<MSG_QuickBuyGoldSuc>(f).value, f.i32At(4));
        EXPECT_EQ(readOk<MSG_GamePlayingHead>(f).subId, f.i32At(4));
        EXPECT_EQ(readOk<MSG_QuickBuyGoldFail>(ByteFixture(1).u8(0, 2)).reason, 2);
    }
    {
        const ByteFixture f = ByteFixture::patterned(13);
        const auto r = readOk<MSG_UserPresent>(f);
        AT8(kind, 0);
        AT32(senderId, 1);
        AT32(receiverId, 5);
        AT32(giftIndex, 9);
    }
    {
        const ByteFixture f = ByteFixture::patterned(24);
        const auto r = readOk<GameCupData>(f);
        AT32(userId, 0);
        AT32(cupId, 4);
        AT32(level, 8);
        AT32(gold, 16);
    }
    {
        const ByteFixture f = ByteFixture::patterned(10);
        const auto r = readOk<MSG_UserCKBXData>(f);
        AT8(vipLevel, 0);
        AT8(chooseStatus, 1);
        AT32(current, 2);
        AT32(total, 6);
    }
    {
        // Five gold and gems pairs follow a 10-byte start, and 10 + 5 * 8 gives the 50 bytes of
        // the record. Gold comes first in a pair here, whereas the room configuration puts gems
        // first.
        const ByteFixture f = ByteFixture::patterned(50);
        const auto r = readOk<MSG_GF_RtnUserGetBXData>(f);
        EACH32(gold, 10, 5, 8);
        EACH32(gems, 14, 5, 8);
    }
    {
        const ByteFixture f = ByteFixture::patterned(20);
        const auto r = readOk<GameBankruptData>(f);
        AT32(userId, 0);
        AT32(presentGold, 4);
        AT32(noticeCount, 8);
        AT32(remainingSeconds, 12);
        AT32(chargeLevel, 16);
    }
    {
        const ByteFixture f = ByteFixture::patterned(13);
        const auto r = readOk<MSG_InviteFriendResult>(f);
        AT32(value0, 0);
        AT32(value4, 4);
        AT8(result, 12);
    }
    {
        ByteFixture f = ByteFixture::patterned(96);
        // Both 32-byte name fields are zeroed before the text goes in. Patterned bytes left behind
        // the text could otherwise be taken as part of the name.
        f.fill(16, 32, 0).text(16, "Inviter").fill(48, 32, 0).text(48, "Other");
        const auto r = readOk<GameInviteMeData>(f);
        AT32(value0, 0);
        AT32(gameId, 4);
        AT32(inviterId, 8);
        AT32(invitedId, 12);
        EXPECT_EQ(r.inviterName, "Inviter");
        EXPECT_EQ(r.extraName, "Other");
        AT32(value80, 80);
        AT32(value84, 84);
        AT32(value88, 88);
        AT32(closeSeconds, 92);
    }
}

// Records sent while a hand is running, plus the scenes. Their own fields start at offset 8, after
// a head whose integer at offset 4 is the sub id. Arrays with one element per chair have nine
// entries, whatever the number of players.
TEST(TableRecords, InHandRecords) {
    {
        const ByteFixture f = gameJetton();
        const auto r = readOk<MSG_GameJetton>(f);
        EXPECT_EQ(r.chair, 5);
        AT32(handChips, 9);
    }
    {
        // Nine chip values directly after the 8-byte head: 8 + 9 * 4 = 44.
        const ByteFixture f = ByteFixture::patterned(44);
        const auto r = readOk<MSG_GameAllUserJetton>(f);
        EACH32(handChips, 8, 9, 4);
    }
    {
        // The arrays lie back to back with single bytes and integers mixed: lastOp 12 to 20, hole
        // cards 21 and 22, bets from 23, stacks from 59, inHand 95 to 103, then the pot at 104.
        // Resizing one of them would move everything behind it.
        const ByteFixture f = gameStart();
        const auto r = readOk<MSG_GameStart>(f);
        EXPECT_EQ(r.dealerChair, 4);
        EACH8(lastOp, 12, 9, 1);
        EACH8(holeCards, 21, 2, 1);
        EACH32(bets, 23, 9, 4);
        EACH32(stacks, 59, 9, 4);
        EACH8(inHand, 95, 9, 1);
        AT32(pot, 104);
        // Here the big blind comes before the small blind. The scene record MSG_GS_GAME has them
        // the other way round, at 16 and 12, so the two readers cannot share this part.
        AT32(bigBlind, 108);
        AT32(smallBlind, 112);
        EACH8(presetBoard, 116, 6, 1);
    }
    {
        const ByteFixture f = userStartOp();
        const auto r = readOk<MSG_UserStartOP>(f);
        AT8(round, 8);
        EXPECT_EQ(r.chair, 8);
        AT8(opMask, 10);
        AT32(stack, 11);
        AT32(ownBet, 15);
        AT32(toCall, 19);
        AT32(highestBet, 23);
    }
    {
        const ByteFixture f = userOpResult();
        const auto r = readOk<MSG_UserOPResult>(f);
        EXPECT_EQ(r.chair, 2);
        EXPECT_EQ(r.op, 0x04);
        AT32(roundBet, 10);
        AT32(stack, 14);
        AT32(added, 18);
    }
    {
        // The nine pot slots are compared although potCount is 2: the reader copies the full
        // array, and the count tells its user how many entries matter.
        const ByteFixture f = turnEnd();
        const auto r = readOk<MSG_GameTurnEnd>(f);
        EXPECT_EQ(r.potCount, 2);
        EACH32(pots, 9, 9, 4);
    }
    {
        // The five card bytes are read even though openCount is 3, so a consumer has to stop at
        // openCount.
        const ByteFixture f = newTurn();
        const auto r = readOk<MSG_NewTurnStart>(f);
        EXPECT_EQ(r.round, 2);
        EXPECT_EQ(r.openCount, 3);
        EACH8(cards, 11, 5, 1);
    }
    {
        const ByteFixture f = gameEnd();
        const auto r = readOk<MSG_GameEnd>(f);
        EXPECT_EQ(r.endKind, 1);
        EXPECT_EQ(r.potCount, 2);
        // Chair c has its two hole cards at 25 + 2c and its best five at 43 + 5c. For chair 8 that
        // is 41 and 42, then 83 to 87, so the hole cards end exactly where the best cards start.
        for (size_t c = 0; c < 9; ++c) {
            EXPECT_EQ(r.handType[c], c + 1);
            EXPECT_EQ(r.holeCards[c][0], f.u8At(25 + 2 * c));
            EXPECT_EQ(r.holeCards[c][1], f.u8At(26 + 2 * c));
            for (size_t k = 0; k < 5; ++k) EXPECT_EQ(r.bestCards[c][k], f.u8At(43 + 5 * c + k));
        }
        EXPECT_EQ(r.winners[0].count, 2);
        EXPECT_EQ(r.winners[0].chairs[0], 0);
        EXPECT_EQ(r.winners[0].chairs[1], 8);
        EXPECT_EQ(r.winners[1].count, 1);
        EXPECT_EQ(r.winners[1].chairs[0], 4);
        // The three payout arrays close the record without gaps: 538 + 36 = 574, 574 + 36 = 610,
        // 610 + 36 = 646.
        EACH32(win, 538, 9, 4);
        EACH32(chipsLeft, 574, 9, 4);
        EACH32(bounty, 610, 9, 4);
    }
    {
        ByteFixture f = ByteFixture::patterned(144);
        // The promotion name occupies the last 32 bytes, 112 to 143, and is cleared first so that
        // the pattern does not run on behind the text.
        f.fill(112, 32, 0).text(112, "Sunday Final");
        const auto r = readOk<MSG_MatchSort>(f);
        EACH8(rank, 8, 9, 1);
        EACH32(value, 17, 9, 4);
        EACH32(reward, 53, 9, 4);
        AT32(killGold, 89);
        AT8(matchOver, 93);
        AT8(promotionOffered, 94);
        AT32(promotionReward, 100);
        EXPECT_EQ(r.promotionName, "Sunday Final");
    }
    {
        // Two chairs are carried: the acting one at 12, which the reader checks against the nine
        // chairs, and the target at 13, compared here with whatever the pattern holds.
        const ByteFixture f = useDJ();
        const auto r = readOk<MSG_UserUseDJAction>(f);
        EXPECT_EQ(r.propId, 2);
        EXPECT_EQ(r.chair, 6);
        AT8(targetChair, 13);
        AT8(cardIndex, 14);
        EACH8(cards, 15, 3, 1);
    }
    // The free scene carries nothing beyond its sub id: a record of 20 bytes reads, a shorter one does not.
    EXPECT_TRUE(readsAs<MSG_GS_FREE>(ByteFixture(20).i32(4, 20)));
    EXPECT_FALSE(readsAs<MSG_GS_FREE>(ByteFixture(19).i32(4, 20)));
    {
        const ByteFixture f = sceneGame();
        const auto r = readOk<MSG_GS_GAME>(f);
        AT32(smallBlind, 12);
        AT32(bigBlind, 16);
        EACH8(inHand, 20, 9, 1);
        EACH32(roundBets, 65, 9, 4);
        EACH32(stacks, 101, 9, 4);
        EACH32(pots, 137, 9, 4);
        EXPECT_EQ(r.potCount, 3);
        EXPECT_EQ(r.dealerChair, 7);
        EACH8(holeCards, 177, 2, 1);
        AT8(actingChair, 180);
        EACH8(board, 182, 6, 1);  // the count, then five cards
        EACH8(lastOp, 188, 9, 1);
    }
}

// A bad chair or count in these records makes the whole read fail. Every case starts from an
// accepted fixture with one field changed, so nothing else can explain the refusal. Pairs such as
// 9 and 10 pots fix the exact limit.
TEST(TableRecords, OutOfRangeFieldsAreRefused) {
    // Chairs run from 0 to 8, so 9 is the first invalid one.
    EXPECT_FALSE(readsAs<MSG_GameJetton>(gameJetton().u8(8, 9)));
    EXPECT_FALSE(readsAs<MSG_UserStartOP>(userStartOp().u8(9, 9)));
    EXPECT_FALSE(readsAs<MSG_UserOPResult>(userOpResult().u8(8, 200)));
    EXPECT_FALSE(readsAs<MSG_GameTurnEnd>(turnEnd().u8(8, 10)));
    EXPECT_TRUE(readsAs<MSG_GameTurnEnd>(turnEnd().u8(8, 9)));
    // Six open cards would exceed the five card slots in the record.
    EXPECT_FALSE(readsAs<MSG_NewTurnStart>(newTurn().u8(10, 6)));
    EXPECT_FALSE(readsAs<MSG_UserUseDJAction>(useDJ().u8(12, 9)));
    EXPECT_FALSE(readsAs<MSG_GS_GAME>(sceneGame().u8(173, 10)));
    // Ten pots would go past the nine the record allows. The next check keeps the pot count and
    // makes the winner count of pot 0 ten, which cannot fit into its nine chair bytes.
    EXPECT_FALSE(readsAs<MSG_GameEnd>(gameEnd().u8(10, 10)));
    EXPECT_FALSE(readsAs<MSG_GameEnd>(gameEnd().u8(376, 10)));
    // A pot past the pot count is not looked at.
    EXPECT_TRUE(readsAs<MSG_GameEnd>(gameEnd().u8(396, 0xEE)));
    // The seat count is a signed 32-bit field, so both ends need a check: 0 and -1 are below the
    // range, and 10 is one more than the nine chairs.
    for (int seats : {0, -1, 10}) EXPECT_FALSE(readsAs<MSG_MyGameInfo>(myGameInfo().i32(41, seats))) << seats;
    for (int seats : {5, 6, 9}) EXPECT_TRUE(readsAs<MSG_MyGameInfo>(myGameInfo().i32(41, seats))) << seats;
    // A hand type past the royal flush reads as no hand.
    MSG_GameEnd end;
    // Unlike a bad count, an unknown hand type does not reject the record. Chairs 0 and 1 get 11
    // and 0xFF and come out as 0, while chair 2 keeps its 3 from the fixture.
    const ByteFixture bad = gameEnd().u8(16, 11).u8(17, 0xFF);
    ASSERT_TRUE(MSG_GameEnd::read(bad.data(), bad.size(), end));
    EXPECT_EQ(end.handType[0], 0);
    EXPECT_EQ(end.handType[1], 0);
    EXPECT_EQ(end.handType[2], 3);
}

// One bad chair byte costs only itself: the hand start, the running hand and
// the payout are kept.
TEST(TableRecords, AnOutOfRangeChairKeepsTheRecord) {
    // The dealer byte is handed on as received, both for 9 and for 0xFF. Code that indexes by
    // dealerChair therefore has to check the range itself.
    for (uint8_t dealer : {9, 0xFF}) {
        MSG_GameStart start;
        const ByteFixture f = gameStart().u8(9, dealer);
        ASSERT_TRUE(MSG_GameStart::read(f.data(), f.size(), start)) << int(dealer);
        EXPECT_EQ(start.dealerChair, dealer);
        // A field far behind the bad byte is compared to show that decoding went on to the rest of
        // the record.
        EXPECT_EQ(start.pot, f.i32At(104));
        MSG_GS_GAME scene;
        const ByteFixture g = sceneGame().u8(174, dealer);
        ASSERT_TRUE(MSG_GS_GAME::read(g.data(), g.size(), scene)) << int(dealer);
        EXPECT_EQ(scene.dealerChair, dealer);
        EXPECT_EQ(scene.pots[0], g.i32At(137));
    }
    // Pot 0 names chairs 0, 9 and 8: chair 9 is left out, the others keep their order.
    MSG_GameEnd end;
    // The wire count of 3 still decides how many chair bytes are looked at, but the stored count
    // drops to 2 because chair 9 is skipped. Pot 1 must be unaffected by this.
    const ByteFixture e = gameEnd().u8(376, 3).u8(377, 0).u8(378, 9).u8(379, 8);
    ASSERT_TRUE(MSG_GameEnd::read(e.data(), e.size(), end));
    EXPECT_EQ(end.winners[0].count, 2);
    EXPECT_EQ(end.winners[0].chairs[0], 0);
    EXPECT_EQ(end.winners[0].chairs[1], 8);
    // The freed slot is 0, which is also a valid chair number. The count is what separates real
    // winners from unused slots.
    EXPECT_EQ(end.winners[0].chairs[2], 0);
    EXPECT_EQ(end.winners[1].count, 1);
    EXPECT_EQ(end.winners[1].chairs[0], 4);
    // win[3] lies at 538 + 3 * 4 = 550, so the payouts are still taken from their fixed place
    // after a chair was skipped.
    EXPECT_EQ(end.win[3], e.i32At(538 + 12));
}

// Records whose tail depends on how many bytes came in. Lists take whole entries and ignore a
// remainder; text runs to a zero byte or to the end of the data, whichever comes first.
TEST(TableRecords, VariableRecordsStayInsideWhatArrived) {
    {
        // 21 bytes hold two 8-byte entries and five bytes over. The remainder, marked with 0xAA,
        // must not turn into a third room.
        const ByteFixture f = ByteFixture(21).i32(0, 20001).i32(4, 340).i32(8, 20002).i32(12, 17).u8(16, 0xAA);
        const auto r = readOk<MSG_RoomOnlineList>(f);
        ASSERT_EQ(r.rooms.size(), 2u);
        EXPECT_EQ(r.rooms[0].gameId, 20001);
        EXPECT_EQ(r.rooms[0].online, 340);
        EXPECT_EQ(r.rooms[1].gameId, 20002);
        EXPECT_EQ(r.rooms[1].online, 17);
    }
    {
        const ByteFixture f = ByteFixture(10).i32(0, 42).text(4, "away");
        const auto r = readOk<MSG_LoginOtherPlace>(f);
        EXPECT_EQ(r.userId, 42);
        EXPECT_EQ(r.text, "away");
        // Unterminated text ends with the data.
        EXPECT_EQ(readOk<MSG_LoginOtherPlace>(ByteFixture(7).text(4, "abc")).text, "abc");
        // With four bytes there is just the user id. That is still a valid record, and its text is
        // empty.
        EXPECT_EQ(readOk<MSG_LoginOtherPlace>(ByteFixture(4)).text, "");
    }
    {
        // The user id sits at offset 1, unaligned, and the text starts at 17, the smallest size
        // this record may have.
        const ByteFixture f = ByteFixture(24).i32(1, 777).text(17, "hi all");
        const auto r = readOk<MSG_GC_RoomSysInfo>(f);
        EXPECT_EQ(r.userId, 777);
        EXPECT_EQ(r.text, "hi all");
    }
    {
        // The user id follows a 45-byte leading field, and the text begins at 49. The text KEY in
        // that leading field must not show up in the result.
        const ByteFixture f = ByteFixture(54).text(0, "KEY").i32(45, 31).text(49, "QUJD");
        const auto r = readOk<MSG_GameVoice>(f);
        EXPECT_EQ(r.userId, 31);
        EXPECT_EQ(r.text, "QUJD");
    }
    {
        const ByteFixture f = ByteFixture(20).i32(0, 8).i32(8, 3).text(12, "win 3");
        const auto r = readOk<MSG_GameTask>(f);
        EXPECT_EQ(r.userId, 8);
        EXPECT_EQ(r.count, 3);
        EXPECT_EQ(r.text, "win 3");
    }
    {
        // An entry takes 41 bytes, so this block holds two entries and 40 bytes more, one short of
        // a third. The list must stop at two.
        ByteFixture f(41 * 2 + 40);
        f.i32(0, 11).text(4, "Bob").u8(36, 1).i32(37, 3);
        // The 32 letters fill the name field from 45 to 76 with no room for a zero. The reader has
        // to stop at the field width, or it would run into gender at 77.
        f.i32(41, 12).text(45, std::string(32, 'z')).u8(77, 0).i32(78, 9);
        const auto r = readOk<MSG_InviteFriendList>(f);
        ASSERT_EQ(r.friends.size(), 2u);
        EXPECT_EQ(r.friends[0].userId, 11);
        EXPECT_EQ(r.friends[0].name, "Bob");
        EXPECT_EQ(r.friends[0].gender, 1);
        EXPECT_EQ(r.friends[0].sysFaceId, 3);
        EXPECT_EQ(r.friends[1].userId, 12);
        EXPECT_EQ(r.friends[1].name, std::string(32, 'z'));  // a full field has no terminator
        EXPECT_EQ(r.friends[1].sysFaceId, 9);
    }
}

// These two records arrive as JSON text instead of packed fields. The text must be one complete
// object; absent keys are tolerated and read as 0.
TEST(TableRecords, JsonRecords) {
    // The card list mixes forms on purpose: the quoted "2" must read as the number 2, and a fourth
    // element must not get the record refused.
    const std::string config = R"({"id":2,"enabled":1,"bc":5,"price":3,"cards":[1,"2",7,9]})";
    ByteFixture f(config.size());
    f.text(0, config);
    const auto r = readOk<MSG_DJConfigData>(f);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.enabled, 1);
    EXPECT_EQ(r.bc, 5);
    EXPECT_EQ(r.price, 3);
    EXPECT_EQ(r.cards[0], 1);
    EXPECT_EQ(r.cards[1], 2);
    EXPECT_EQ(r.cards[2], 7);
    // The object is 8 characters long in a 20-byte block, so the reader also has to cope with
    // padding behind the closing brace.
    ByteFixture partial(20);
    partial.text(0, R"({"id":1})");
    const auto p = readOk<MSG_DJConfigData>(partial);
    EXPECT_EQ(p.id, 1);
    EXPECT_EQ(p.price, 0);
    EXPECT_EQ(p.cards[0], 0);

    // The keys are prop numbers starting at 1, stored at index key - 1: "1" goes to counts[0] and
    // "3" to counts[2]. The missing "2" leaves counts[1] at 0.
    const std::string counts = R"({"1":4,"3":120})";
    ByteFixture g(counts.size());
    g.text(0, counts);
    const auto c = readOk<MSG_DJList>(g);
    EXPECT_EQ(c.counts[0], 4);
    EXPECT_EQ(c.counts[1], 0);
    EXPECT_EQ(c.counts[2], 120);

    // An array, null and a plain number are all valid JSON but not objects, so parsing alone is
    // not enough to accept them. The empty and the broken text fail earlier.
    for (const char* bad : {"", "[1,2]", "{\"id\":", "null", "7"}) {
        ByteFixture b(std::string(bad).size());
        b.text(0, bad);
        EXPECT_FALSE(readsAs<MSG_DJConfigData>(b)) << bad;
        EXPECT_FALSE(readsAs<MSG_DJList>(b)) << bad;
    }
    // Text cut short of its closing brace is no object.
    ByteFixture cut(config.size() - 1);
    cut.text(0, config.substr(0, config.size() - 1));
    EXPECT_FALSE(readsAs<MSG_DJConfigData>(cut));
}

// Every reader, fed each length shorter than its record from a block of
// exactly that length, refuses without reading past it.
struct ReaderCase {
    // Printed when a check fails. It is the reply id, with the sub id after a slash for records
    // sent under 4003.
    const char* name;
    // Hides the record type behind a common signature, so readers of different types can sit in
    // one vector.
    std::function<bool(const uint8_t*, size_t)> read;
    // Must be the shortest block the reader accepts. With a longer one, some of the cut lengths
    // would be accepted and the test below would fail.
    ByteFixture full;
};

template <class R>
ReaderCase reader(const char* name, ByteFixture full) {
    return {name,
            [](const uint8_t* d, size_t n) {
                // A new record is made on each call, so no earlier read can influence a later one.
                R r;
                return R::read(d, n, r);
            },
            std::move(full)};
}

// Variable records are listed at their smallest size: a single entry for 106 and 5352, an empty
// text for 109, 4020, 4021 and 4030. Zeroed blocks do where zeros are valid; 3003 needs its
// builder because a seat count of 0 is refused. The two JSON records are absent, having no fixed
// size to cut from. A new reader with a minimum size belongs in this table.
std::vector<ReaderCase> readerCases() {
    return {
        reader<MSG_ConnectError>("101", ByteFixture(4)),
        reader<MSG_RoomOnlineList>("106", ByteFixture(8)),
        reader<MSG_ChangeRoomResult>("108", ByteFixture(4)),
        reader<MSG_LoginOtherPlace>("109", ByteFixture(4)),
        reader<UserInOtherGameInfo>("110", ByteFixture(44)),
        reader<MSG_MyGameInfo>("3003", myGameInfo()),
        reader<MSG_LoginFail>("3004", ByteFixture(4)),
        reader<MSG_LoginFinished>("3005", ByteFixture(17)),
        reader<GameRoomOtherConfig>("3007", ByteFixture(142)),
        reader<GameProcessConfig>("3008", ByteFixture(80)),
        reader<GameGiftConfig>("3009", ByteFixture(64)),
        reader<MSG_SitFail>("3501", ByteFixture(4)),
        reader<MSG_GC_UserBaseInfo>("3502", ByteFixture(65)),
        reader<MSG_UserStatusChange>("3503", ByteFixture(16)),
        reader<MSG_UserGoldChange>("3504", ByteFixture(24)),
        reader<MSG_UserGoldPresent>("3508", ByteFixture(17)),
        reader<MSG_DeskInfo>("4002", ByteFixture(10)),
        reader<MSG_GamePlayingHead>("4003", ByteFixture(8)),
        reader<MSG_GameTrust>("4008", ByteFixture(5)),
        reader<MSG_GC_UserChat>("4009", ByteFixture(20)),
        reader<MSG_DJFail>("4013", ByteFixture(4)),
        reader<MSG_DJResult>("4014", ByteFixture(16)),
        reader<MSG_GC_RoomSysInfo>("4020", ByteFixture(17)),
        reader<MSG_GameVoice>("4021", ByteFixture(49)),
        reader<MSG_GameTask>("4030", ByteFixture(12)),
        reader<MSG_GameTaskFinish>("4031", ByteFixture(12)),
        reader<MSG_QuickBuyGoldSuc>("4041", ByteFixture(8)),
        reader<MSG_QuickBuyGoldFail>("4042", ByteFixture(1)),
        reader<MSG_UserLookOn>("4065", ByteFixture(4)),
        reader<MSG_UserPresent>("4071", ByteFixture(13)),
        reader<GameCupData>("5000", ByteFixture(24)),
        reader<MSG_UserCKBXData>("5200", ByteFixture(10)),
        reader<MSG_GF_RtnUserGetBXData>("5202", ByteFixture(50)),
        reader<GameBankruptData>("5300", ByteFixture(20)),
        reader<MSG_InviteFriendList>("5352", ByteFixture(41)),
        reader<MSG_SendFriendList>("5352 entry", ByteFixture(41)),
        reader<MSG_InviteFriendResult>("5401", ByteFixture(13)),
        reader<GameInviteMeData>("5403", ByteFixture(96)),
        reader<MSG_GameJetton>("4003/1", gameJetton()),
        reader<MSG_GameAllUserJetton>("4003/2", ByteFixture(44)),
        reader<MSG_GameStart>("4003/3", gameStart()),
        reader<MSG_UserStartOP>("4003/4", userStartOp()),
        reader<MSG_UserOPResult>("4003/5", userOpResult()),
        reader<MSG_GameTurnEnd>("4003/6", turnEnd()),
        reader<MSG_NewTurnStart>("4003/7", newTurn()),
        reader<MSG_GameEnd>("4003/8", gameEnd()),
        reader<MSG_MatchSort>("4003/9", ByteFixture(144)),
        reader<MSG_UserUseDJAction>("4003/10", useDJ()),
        reader<MSG_GS_FREE>("4003/20", ByteFixture(20)),
        reader<MSG_GS_GAME>("4003/21", sceneGame()),
    };
}

// The first check proves that the full block is accepted. Without it, a reader that refuses
// everything would pass the loop over the shorter lengths.
TEST(TableRecords, ShortInputIsRefusedAtEveryLength) {
    for (const ReaderCase& c : readerCases()) {
        // The temporary block lives until the end of the full expression, so its pointer stays
        // valid during the call.
        EXPECT_TRUE(c.read(ExactBytes(c.full.data(), c.full.size()).data(), c.full.size())) << c.name;
        // A null pointer must be refused even though the size given with it is large enough.
        EXPECT_FALSE(c.read(nullptr, c.full.size())) << c.name;
        for (size_t n = 0; n < c.full.size(); ++n) {
            // The block ends after n bytes, so a reader that touches byte n leaves it, which a
            // memory checker can report. Cutting only the size over the full fixture would hide
            // such a read.
            const ExactBytes cut(c.full.data(), n);
            EXPECT_FALSE(c.read(cut.data(), n)) << c.name << " at " << n;
        }
    }
}

// A failed read must leave the caller's record as it was, so a caller may hand in its live record
// without losing it to a short message.
TEST(TableRecords, UntouchedOutputOnFailure) {
    MSG_GameStart keep;
    keep.pot = 123;
    const ByteFixture f = gameStart();
    // 121 is one byte short of the record, yet the pot at 104 to 107 is fully present. A reader
    // that stored fields before checking the size would already have replaced the 123.
    EXPECT_FALSE(MSG_GameStart::read(f.data(), 121, keep));
    EXPECT_EQ(keep.pot, 123);
}

}  // namespace

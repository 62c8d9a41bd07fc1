/*
 * Builds small server replies byte by byte, feeds them to the table logic and checks the prompt,
 * popup or stored value that results. put32, put64 and rec lay the fields out at fixed offsets,
 * and the fixture registers room 101 before each test because several replies refer to it. Many
 * cases send the same reply twice, once for the local user, id 1, and once for someone else, to
 * show that the second leaves the local state alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "state/NormalRoomInfo.h"
#include "state/UserData.h"
#include "table/seats/GamePlayTrust.h"

// The smaller table-server replies, one case each: the bytes as their
// records lay them out, and what the table shows or keeps afterwards.
namespace {

using Bytes = peer::Bytes;

// Writes v low byte first at offset at; the four bytes must already exist in b. The cast to
// unsigned keeps the shift well defined for negative values.
void put32(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
void put64(Bytes& b, size_t at, int64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}
// Makes a zeroed record of n bytes and sets 32-bit words at byte offsets, not word indexes: {4,
// 500} puts F4 01 00 00 into bytes 4 to 7.
Bytes rec(size_t n, std::initializer_list<std::pair<size_t, int32_t>> words) {
    Bytes b(n, 0);
    for (const auto& w : words) put32(b, w.first, w.second);
    return b;
}

constexpr int kTagBankrupt = 138;
constexpr int kTagInviteMe = 122;

}  // namespace

class TableHandlers : public TableLogicFixture {
protected:
    // The base SetUp runs first, then the room is added. The limit of 1000 set here is what the
    // follow-a-friend case is measured against.
    void SetUp() override {
        TableLogicFixture::SetUp();
        NormalRoomInfo* room = new NormalRoomInfo();
        room->setGameId(101);
        room->setXm(50);
        room->setDm(100);
        room->setSg(1000);
        room->setMg(20000);
        GameData::getInstance()->addNormalRoom(room);
        room->release();
    }
};

TEST_F(TableHandlers, GoldChangeOnlyForTheLocalUser) {
    login(6, {{0, 1}, {1, 7}});
    Bytes mine(24, 0);
    put32(mine, 0, 1);
    put32(mine, 12, 33);
    // The amount is larger than 32 bits can hold, so a handler that cut the field short would fail
    // the checks below.
    put64(mine, 16, 123456789012LL);
    feed(3504, mine);
    EXPECT_EQ(logic()->getMyGameInfo().gold, 123456789012LL);
    EXPECT_EQ(logic()->getMyGameInfo().gems, 33);
    EXPECT_EQ(UserData::getInstance()->getGold(), 123456789012LL);
    Bytes other = mine;
    put32(other, 0, 7);
    put64(other, 16, 5);
    feed(3504, other);
    EXPECT_EQ(UserData::getInstance()->getGold(), 123456789012LL);
}

TEST_F(TableHandlers, DeskInfoSetsTheStatus) {
    login(6, {{0, 1}});
    feed(4002, R::DeskInfo(true));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusPlaying);
    feed(4002, R::DeskInfo(false));
    EXPECT_EQ(logic()->getGameStatus(), DravoGameLogic::kStatusFree);
}

TEST_F(TableHandlers, FollowingAFriendIntoAFullTable) {
    struct Case {
        int64_t gold;
        const char* text;
        int buttons;
    };
    // 500 gold is below the room's 1000, so the player is offered gold with two buttons; 5000 is
    // enough, which leaves the full table as the reason, with one button.
    for (const Case& c : {Case{500, "game_slot_buy_gold_tip", 2}, Case{5000, "game_room_room_full_tip", 1}}) {
        GameData::getInstance()->setFollowFriend(true);
        m_layer->enterTable();
        logic()->loginGame();
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, c.gold));
        feed(R::R_USER_ENTER, R::UserBaseInfo(7, "friend", 0, 1, 0, R::STATUS_SIT));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 0, 0));
        EXPECT_EQ(logic()->getLastPrompt(), c.text) << c.gold;
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getButtonCount(), c.buttons);
        EXPECT_FALSE(m_layer->isLoadingShown());
        // Closes this case's dialog so that the next pass finds its own.
        m_layer->dialogDismiss();
    }
}

TEST_F(TableHandlers, AutoPlayInATournamentOnly) {
    login(6, {{0, 1}, {1, 7}});
    Bytes on(5, 0);
    put32(on, 0, 1);
    on[4] = 1;
    // The normal room comes first: the same bytes must do nothing here and open the auto-play
    // layer once the game type is a tournament.
    feed(4008, on);
    EXPECT_EQ(m_layer->getChildByTag(GamePlayTrust::kTag), nullptr) << "a normal room";
    GameData::getInstance()->setEnterGameType(1);
    feed(4008, on);
    EXPECT_NE(m_layer->getChildByTag(GamePlayTrust::kTag), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), "game_timeout_tip");
    Bytes other = on;
    put32(other, 0, 7);
    feed(4008, other);  // another seat's mark; nothing of mine changes
    EXPECT_NE(m_layer->getChildByTag(GamePlayTrust::kTag), nullptr);
}

TEST_F(TableHandlers, BankruptcyAndInvitationForTheLocalUserOnly) {
    login(6, {{0, 1}});
    feed(5300, rec(20, {{0, 7}, {4, 500}, {8, 1}}));
    EXPECT_FALSE(logic()->isBankrupt());
    EXPECT_EQ(m_layer->getChildByTag(kTagBankrupt), nullptr);
    feed(5300, rec(20, {{0, 1}, {4, 500}, {8, 2}, {12, 30}, {16, 1}}));
    EXPECT_TRUE(logic()->isBankrupt());
    EXPECT_EQ(logic()->getBankruptData().presentGold, 500);
    EXPECT_NE(m_layer->getChildByTag(kTagBankrupt), nullptr);

    // The word at offset 12 is the invited user. 9 is stored without a popup; the next reply has 1
    // there and opens it.
    feed(5403, rec(96, {{4, 101}, {8, 7}, {12, 9}}));
    EXPECT_EQ(logic()->getGameInviteMeData().invitedId, 9) << "kept whatever its addressee";
    EXPECT_EQ(m_layer->getChildByTag(kTagInviteMe), nullptr);
    feed(5403, rec(96, {{4, 101}, {8, 7}, {12, 1}}));
    EXPECT_NE(m_layer->getChildByTag(kTagInviteMe), nullptr);
}

TEST_F(TableHandlers, OnlineCountsChangeRoomAndQuickBuyFailure) {
    login(6, {{0, 1}});
    // Holds two pairs of room id and count. Room 999 was not registered by the fixture, so the
    // reply also names a room without an entry.
    feed(106, rec(16, {{0, 101}, {4, 42}, {8, 999}, {12, 3}}));
    EXPECT_EQ(GameData::getInstance()->getNormalRoomInfoByGameId(101)->getOnlinePeople(), 42);

    // The failure code goes first, because the success reply after it takes the player off the
    // desk.
    feed(108, rec(4, {{0, 3}}));
    EXPECT_EQ(logic()->getLastPrompt(), "game_on_find_room");
    feed(108, rec(4, {{0, 0}}));
    EXPECT_FALSE(logic()->isMeOnDesk()) << "success clears the desk";

    // Parentheses make one byte with the value 2; braces would make two bytes, 1 and 2.
    Bytes pay(1, 2);
    feed(4042, pay);
    EXPECT_EQ(logic()->getLastPrompt(), "shop_buy_fail_tip_pay");
    pay[0] = 1;
    feed(4042, pay);
    EXPECT_EQ(logic()->getLastPrompt(), "shop_buy_fail");

    Bytes exchange(17, 0);
    exchange[0] = 2;
    // The word starts at offset 1, right after the leading byte, so the record is packed without
    // padding.
    put32(exchange, 1, 1);
    feed(3508, exchange);
    EXPECT_EQ(logic()->getLastPrompt(), "game_chip_exchange");
}

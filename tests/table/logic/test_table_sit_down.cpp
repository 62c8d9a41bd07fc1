/*
 * Follows the local player between looking on and sitting, and checks which pieces the sit-down
 * component shows in each state. Records fed to the table drive most changes: the login, the
 * waiting count, the waiting notice and the user's own status. The last test sets status and count
 * on the component directly, without the waiting record. Lookups go through child tags, so a piece
 * that has been removed reads as null.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableLogicFixture.h"
#include "lm/AtlasLabel.h"
#include "table/components/GameDeskSitDown.h"

// A player looking on: the sit-down button, the waiting line after a
// sit-down at a full table (4065) and the waiting-to-sit notice (4057).
namespace {

class SitDown : public TableLogicFixture {
protected:
    static constexpr uint32_t kLookOn = 4065;
    static constexpr uint32_t kSitWaiting = 4057;

    void lookOn() {
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, "me", 0, 6, 10, 50000));
        feed(R::R_USER_ENTER, R::UserBaseInfo(7, "a", 0, 1, 1, R::STATUS_SIT));
        // The id matches MyGameInfo, so this entry is the local player, who looks on and has no
        // seat although a chair number is given.
        feed(R::R_USER_ENTER, R::UserBaseInfo(1, "me", 0, 1, 0, R::STATUS_LOOK_ON));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(101, 0, 1));
    }
    // 4065: the int32 waiting count at 0.
    static Bytes waiting(int32_t n) {
        Bytes b(4, 0);
        // Lowest byte first: 3 becomes 03 00 00 00. The cast to unsigned keeps the shift well
        // defined for a negative count.
        for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
        return b;
    }
    GameDeskSitDown* sit() const { return m_layer->getGameDeskSitDown(); }
    lm::Node* button() const { return sit()->getChildByTag(GameDeskSitDown::kTagMenu); }
    std::string countAt(int tag) const {
        // A missing child or one of another type gives "", so a comparison fails cleanly and no
        // null pointer is used.
        auto* a = dynamic_cast<lm::AtlasLabel*>(sit()->getChildByTag(tag));
        return a ? a->getString() : std::string();
    }
};

}  // namespace

TEST_F(SitDown, ALookerSeesTheWaitingLineAndSitsDown) {
    lookOn();
    ASSERT_FALSE(logic()->isMeOnDesk());
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(lm::TestKit::isShown(button()));
    EXPECT_EQ(sit()->getStatus(), SIT_LOOKING);
    // The count moves the status from SIT_LOOKING to SIT_WAITING, and the same 3 appears in both
    // labels below.
    feed(kLookOn, waiting(3));
    EXPECT_EQ(sit()->getStatus(), SIT_WAITING);
    for (int tag : {GameDeskSitDown::kTagAuto, GameDeskSitDown::kTagLine, GameDeskSitDown::kTagWait})
        EXPECT_NE(sit()->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(countAt(GameDeskSitDown::kTagLineCount), "3");
    EXPECT_EQ(countAt(GameDeskSitDown::kTagWaitCount), "3");
    feed(kSitWaiting, Bytes(1, 0));
    EXPECT_NE(sit()->getChildByTag(GameDeskSitDown::kTagSpinner), nullptr);
    // The button sends the sit-down request.
    lm::TestKit::frame();
    // The tap goes to the menu's first child, its item, not to the menu node itself.
    auto* item = button()->getChildren().empty() ? nullptr : button()->getChildren()[0];
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(item));
    EXPECT_EQ(sent(DravoGameMsg::REQ_SIT_DOWN), 1u);
    // Seated: the looker's pieces go.
    feed(R::R_USER_STATUS, R::UserStatus(1, 0, R::STATUS_SIT));
    EXPECT_TRUE(logic()->isMeOnDesk());
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(sit()->getChildByTag(GameDeskSitDown::kTagLine), nullptr);
    EXPECT_EQ(sit()->getStatus(), SIT_NONE);
}

TEST_F(SitDown, ASeatedPlayerHasNoSitDownButton) {
    login(6, {{0, 1}, {1, 7}});
    EXPECT_EQ(button(), nullptr);
    // The same record that builds the line for a looker must change nothing for a seated player.
    feed(kLookOn, waiting(3));
    EXPECT_EQ(sit()->getChildByTag(GameDeskSitDown::kTagLine), nullptr);
    // Standing up to look on brings the button.
    feed(R::R_USER_STATUS, R::UserStatus(1, 0, R::STATUS_LOOK_ON));
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(lm::TestKit::isShown(button()));
}

TEST_F(SitDown, OneWaitingWithoutTheListShowsTheSitFrame) {
    lookOn();
    sit()->setStatus(SIT_LOOKING);
    // One waiting player while the status is still SIT_LOOKING selects the frame and not the line.
    sit()->setWaitPlayer(1);
    EXPECT_NE(sit()->getChildByTag(GameDeskSitDown::kTagSitFrame), nullptr);
    EXPECT_EQ(sit()->getChildByTag(GameDeskSitDown::kTagLine), nullptr);
}

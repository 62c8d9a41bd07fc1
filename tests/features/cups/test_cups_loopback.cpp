#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableLoopFixture.h"
#include "features/cups/GameCupAdd.h"
#include "features/cups/GameCupLayer.h"
#include "features/cups/GameCupListLayer.h"
#include "features/lottery/CGameLotteryData.h"
#include "lm/MenuItem.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"
#include "peer/lobby/LobbyPeer.h"
#include "peer/lobby/LobbyReplies.h"
#include "peer/table/TablePeer.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

// A cup won at the test peer's hand end (5000), shown, flown to its button, listed by the
// lobby peer ("getCupInfoReq") and claimed ("receiveCupAwardReq") as the peer says.
namespace {

constexpr const char* kLobbySession = "dddddddddddddddddddddddddddddddd";

class CupsLoopback : public TablePeerLoopFixture {
protected:
    CupsLoopback() : TablePeerLoopFixture("cups") {}
    void SetUp() override {
        lobby.ExpectSession(kLobbySession, 1);
        ASSERT_TRUE(lobby.Start());
        TablePeerLoopFixture::SetUp();
        DravoConfig::getInstance()->setMdServerIP("127.0.0.1");
        DravoConfig::getInstance()->setMdServerPort(lobby.port());
        UserData::getInstance()->setSession(kLobbySession);
    }
    void TearDown() override {
        TablePeerLoopFixture::TearDown();
        lobby.Stop();
        for (const std::string& p : table.Problems()) ADD_FAILURE() << p;
        for (const std::string& p : lobby.Problems()) ADD_FAILURE() << p;
    }
    size_t received(const std::string& type) const {
        size_t n = 0;
        for (const std::string& t : lobby.Received()) n += peer::LobbyPeer::TypeOf(t) == type;
        return n;
    }
    peer::TableScript script() const {
        peer::TableScript s = peer::TableScript::Bust();
        s.bankrupt.offered = false;
        s.lottery.target = 1;  // 5200 after the cup: the client has read past it
        s.cup.afterHand = 1;
        return s;
    }
    lm::Node* child(int tag) const { return layer->getChildByTag(tag); }

    peer::LobbyPeer lobby;
};

TEST_F(CupsLoopback, ACupWonAtTheHandEndIsShownListedAndClaimed) {
    enter(script());
    ASSERT_TRUE(tickAllIn([&] { return child(GameCupLayer::kTag) != nullptr; })) << "no award screen";
    auto* award = dynamic_cast<GameCupLayer*>(child(GameCupLayer::kTag));
    EXPECT_EQ(award->getCupID(), 5);
    EXPECT_EQ(award->getCupLevel(), 3);
    EXPECT_EQ(award->getCupGold(), 20000);
    CGameDeskMenu* menu = layer->getGameDeskMenu();
    ASSERT_NE(menu->getChildByTag(CGameDeskMenu::kTagCupRed), nullptr);
    EXPECT_TRUE(menu->getChildByTag(CGameDeskMenu::kTagCupRed)->isVisible());
    // The entry asked for the cups; the user has some, so the button shows.
    EXPECT_GE(received("getCupInfoReq"), 1u);
    EXPECT_TRUE(menu->getCupMenuDisplay());
    // The screen's six seconds, then the icon, which lands and goes.
    ASSERT_TRUE(tickAllIn([&] { return child(GameCupAdd::kTag) != nullptr; }));
    EXPECT_EQ(child(GameCupLayer::kTag), nullptr);
    ASSERT_TRUE(tickAllIn([&] { return child(GameCupAdd::kTag) == nullptr; }));

    // The cup button opens the list.
    const size_t asked = received("getCupInfoReq");
    menu->getCupButton()->activate();
    layer->serveLinkCalls();
    auto* list = dynamic_cast<GameCupListLayer*>(child(GameCupListLayer::kTag));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tickAllIn([&] { return received("getCupInfoReq") == asked + 1; }));
    auto row = [&](int i) -> lm::Node* {
        lm::TableCell* cell = list->getTable() ? list->getTable()->cellAtIndex(i) : nullptr;
        return cell ? cell->getChildByTag(1) : nullptr;
    };
    ASSERT_TRUE(tickAllIn([&] { return row(2) != nullptr; }));
    auto* claim = dynamic_cast<lm::MenuItem*>(
        lm::TestKit::findByTagPath(row(0), {GameCupListLayer::kTagClaim, GameCupListLayer::kTagClaim}));
    ASSERT_NE(claim, nullptr);
    claim->activate();
    EXPECT_FALSE(menu->getChildByTag(CGameDeskMenu::kTagCupRed)->isVisible());
    ASSERT_TRUE(tickAllIn([&] { return UserData::getInstance()->getGem() == peer::LobbyReplies::kGem; }));
    EXPECT_EQ(received("receiveCupAwardReq"), 1u);
    EXPECT_EQ(UserData::getInstance()->getGold(), std::stoll(peer::LobbyReplies::kGold));
}

// Cup 28 of the client (kept, not shown) and cup 5 of another user (not kept).
struct Variant {
    int32_t cupId;
    int32_t userId;
    bool kept;
};

class CupVariants : public CupsLoopback, public ::testing::WithParamInterface<Variant> {};

TEST_P(CupVariants, ShowNothing) {
    const Variant c = GetParam();
    peer::TableScript s = script();
    s.cup.cupId = c.cupId;
    s.cup.userId = c.userId;
    enter(s);
    CGameLotteryData* lottery = DravoGameLogic::getInstance()->getGameLotteryData();
    ASSERT_TRUE(tickAllIn([&] { return lottery->getChooseStatus() == 1; })) << "no 5200 after the cup";
    // The hand's end and the pause before the next.
    for (int i = 0; i < 200; ++i) lm::TestKit::advance(0.05);
    EXPECT_EQ(child(GameCupLayer::kTag), nullptr);
    EXPECT_EQ(DravoGameLogic::getInstance()->getCupData().cupId == c.cupId, c.kept);
    lm::Node* red = layer->getGameDeskMenu()->getChildByTag(CGameDeskMenu::kTagCupRed);
    EXPECT_TRUE(red == nullptr || !red->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cups, CupVariants, ::testing::Values(Variant{28, 0, true}, Variant{5, 77, false}));

}  // namespace

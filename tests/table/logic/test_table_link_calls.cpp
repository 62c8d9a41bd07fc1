/*
 * Checks that pop-up requests made through CGameTableLink are used up when they are served. One
 * test closes a pop-up and lets time pass to see that it stays closed; the other leaves requests
 * behind, replaces the table layer and expects the new one to start with nothing open. Time moves
 * only through TestKit::advance, so the frame at which a request is served is under the test's
 * control.
 */
#include <gtest/gtest.h>

#include "TableLogicFixture.h"
#include "table/cards/CGamePokerTypeHelp.h"
#include "table/logic/CGamePlayExchange.h"

// The components' pop-up requests open on the table layer once, when made.

TEST_F(TableLogicFixture, APopupRequestOpensOnceAndStaysClosedWhenClosed) {
    login(6, {{0, 1}});
    CGameTableLink::callLayer(CGameTableLink::kBackConfirm);
    // The confirmation is expected without advancing time, unlike the help panel below, which is
    // looked up after 0.05 s.
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(dialog()->press(GameDialog::kTagCancel));
    EXPECT_EQ(dialog(), nullptr);
    lm::TestKit::advance(0.1f);
    EXPECT_EQ(dialog(), nullptr) << "not opened a second time";

    CGameTableLink::callLayer(CGameTableLink::kPokerTypeHelp);
    lm::TestKit::advance(0.05f);
    ASSERT_NE(m_layer->getChildByTag(CGamePokerTypeHelp::kTag), nullptr) << "opened at the next frame";
    m_layer->getChildByTag(CGamePokerTypeHelp::kTag)->removeFromParent();
    // Removing the node is paired with cleanGameLayer for the same tag; the later lookup then
    // tests whether the request itself comes back.
    m_layer->cleanGameLayer(CGamePokerTypeHelp::kTag);
    lm::TestKit::advance(0.1f);
    EXPECT_EQ(m_layer->getChildByTag(CGamePokerTypeHelp::kTag), nullptr) << "and only once";
}

TEST_F(TableLogicFixture, ANewTableLayerDoesNotReplayTheLastVisitsRequests) {
    login(6, {{0, 1}});
    CGameTableLink::callLayer(CGameTableLink::kBuyIn);
    CGameTableLink::callLayer(CGameTableLink::kBackConfirm);
    CGameTableLink::callLayer(CGameTableLink::kPokerTypeHelp);
    m_layer->removeFromParent();
    // Draining the pool carries out pending releases of the old layer before its successor is
    // created.
    lm::ReleasePool::instance().drain();
    m_layer = DravoGameLayer::create();
    ASSERT_NE(m_layer, nullptr);
    m_scene->addChild(m_layer, 0, 5);
    m_layer->enterTable();
    lm::TestKit::advance(0.1f);
    EXPECT_EQ(m_layer->getChildByTag(CGamePlayExchange::kTag), nullptr);
    EXPECT_EQ(m_layer->getChildByTag(CGamePokerTypeHelp::kTag), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    // An empty stack also rules out a pop-up that was registered without being found by the
    // lookups above.
    EXPECT_TRUE(m_layer->getLayerStack().empty());
}

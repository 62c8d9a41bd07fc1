#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "table/cards/CGamePokerTypeHelp.h"

// The table layer's pop-ups: the hand-ranking pop-up on the stack of open
// pop-ups, and the payment entries its shop doors count.
namespace {

class TablePopups : public TableLogicFixture {
protected:
    bool stacked(int tag) const {
        const std::vector<int>& s = m_layer->getLayerStack();
        return std::find(s.begin(), s.end(), tag) != s.end();
    }
    // The names of the payment entries counted, in order.
    static std::vector<std::string> payEntries() {
        std::vector<std::string> names;
        for (const StatisticsInfos& info : DataStatistics::getInstance()->getPayEnterList()) names.push_back(info.name);
        return names;
    }
};

}  // namespace

TEST_F(TablePopups, HandRankingClosedByATouchOutsideLeavesTheStack) {
    login(6, {{0, 1}});  // the loading overlay goes
    m_layer->displayPokerTypeHelp();
    auto* help = dynamic_cast<CGamePokerTypeHelp*>(m_layer->getChildByTag(CGamePokerTypeHelp::kTag));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getParentLayer(), m_layer);
    EXPECT_TRUE(stacked(CGamePokerTypeHelp::kTag));
    lm::TestKit::frame();
    // Right of the pop-up (it stands at the left edge).
    lm::TestKit::tap(lm::TestKit::worldPosition(help) + lm::Vec2(CGamePokerTypeHelp::kWidth + 40, 100));
    EXPECT_EQ(m_layer->getChildByTag(CGamePokerTypeHelp::kTag), nullptr);
    EXPECT_FALSE(stacked(CGamePokerTypeHelp::kTag));
    // The back key then has nothing of it left to close: it asks to leave.
    lm::TestKit::pressBack();
    ASSERT_NE(dialog(), nullptr);
}

TEST_F(TablePopups, QuickGoldPurchaseCountsTheChargeType) {
    m_layer->displayQuickBuyGold(0);
    EXPECT_EQ(payEntries(), std::vector<std::string>({"epay_10"}));  // none set
    m_layer->displayQuickBuyGold(0);                                 // already open: not counted again
    EXPECT_EQ(payEntries(), std::vector<std::string>({"epay_10"}));
    m_layer->closechargeLayerCallBack();
    m_layer->setChargeType(4);
    m_layer->displayQuickBuyGold(1);
    EXPECT_EQ(payEntries(), std::vector<std::string>({"epay_10", "epay_4"}));
}

TEST_F(TablePopups, GemShopDialogRecordsEntryTwo) {
    m_layer->displayGemNotEnoghDialog_1("gems");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(payEntries().empty());  // only the confirm counts
    ASSERT_TRUE(dialog()->press(GameDialog::kTagConfirm));
    EXPECT_EQ(payEntries(), std::vector<std::string>({"epay_2"}));
}

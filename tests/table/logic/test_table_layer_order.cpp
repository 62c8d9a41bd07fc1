/*
 * Pins the tag and the local z order of the table layer's children. Siblings with a higher order
 * are drawn over those with a lower one, so a changed number here means a changed overlap on
 * screen. One test takes the children present once the fixture is set up, another opens overlays
 * through the layer's display calls, and both pass their rows to a shared check that finds the
 * child by tag. The last test compares orders with each other instead of with fixed numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TableLogicFixture.h"
#include "table/components/CGamePlayMenu.h"

// Tags and drawing order of the table layer's children: what lies over what.
namespace {

using LayerOrder = TableLogicFixture;

struct Child {
    const char* name;
    int tag;
    int z;
};

// The open call runs on the fixture's layer just before its row is checked, so the tag and order
// are those of a child that call had to leave behind.
struct Opened {
    const char* name;
    std::function<void(DravoGameLayer*)> open;
    int tag;
    int z;
};

// A failed ASSERT_NE returns from this helper alone, so the calling loop goes on and reports the
// remaining rows too; the name in the message tells which row failed.
void expectChild(const DravoGameLayer* layer, const char* name, int tag, int z) {
    const lm::Node* n = layer->getChildByTag(tag);
    ASSERT_NE(n, nullptr) << name;
    EXPECT_EQ(n->getLocalZOrder(), z) << name;
}

TEST_F(LayerOrder, ComponentsOfTheTable) {
    // Tag and order are separate numbers and need not agree: the gift buttons have tag 47 but
    // order 11, so they lie under the action menu, which has tag 28 and order 15.
    const std::vector<Child> children = {
        {"desk info", 3, 3},           {"desk menu", 4, 4},      {"sit-down", 5, 5},   {"dealer girl", 1, 1},
        {"seat buttons", 6, 7},        {"gift buttons", 47, 11}, {"presents", 35, 23}, {"seats", 21, 10},
        {"dealing", 25, 12},           {"action menu", 28, 15},  {"pots", 30, 20},     {"showdown", 40, 30},
        {"loading overlay", 150, 250},
    };
    for (const Child& c : children) expectChild(m_layer, c.name, c.tag, c.z);
    // The getter and the tag lookup must lead to the same object, and the cast gives null if the
    // child with that tag has another type.
    EXPECT_EQ(m_layer->getGamePlayMenu(), dynamic_cast<CGamePlayMenu*>(m_layer->getChildByTag(28)));
    EXPECT_EQ(m_layer->getGamePlayChizi(), dynamic_cast<CGamePlayChiziManage*>(m_layer->getChildByTag(30)));
}

TEST_F(LayerOrder, OverlaysOpenAtTheirTagAndOrder) {
    const std::vector<Opened> opened = {
        {"dealer's bubble", [](DravoGameLayer* l) { l->displayGirlChat("hi", true); }, 38, 26},
        {"dialog", [](DravoGameLayer* l) { l->displayDialog("text", nullptr, true); }, 500, 500},
        {"auto-play", [](DravoGameLayer* l) { l->displayGameTrust(); }, 140, 146},
        {"invitation banner", [](DravoGameLayer* l) { l->displayInviteMeTip(); }, 122, 28},
        {"cup award", [](DravoGameLayer* l) { l->displayGameCup(3, 100, 1); }, 45, 32},
        {"cup icon", [](DravoGameLayer* l) { l->displayGameCupAdd(3); }, 46, 33},
        {"player card", [](DravoGameLayer* l) { l->displayPlayerInfo(); }, 102, 115},
        {"present chooser", [](DravoGameLayer* l) { l->displayPresentSelect(7, false); }, 60, 60},
        {"in-table shop", [](DravoGameLayer* l) { l->displayQuickBuyGold(0); }, 70, 160},
        {"bankruptcy", [](DravoGameLayer* l) { l->displayBankrupt(); }, 138, 145},
        {"change card", [](DravoGameLayer* l) { l->displayGameDJHPLayer(); }, 80, 80},
        {"see-through card", [](DravoGameLayer* l) { l->displayGameDJTSLayer(7); }, 81, 81},
        {"see-through seats", [](DravoGameLayer* l) { l->displayGameDJTSMode(); }, 82, 82},
        {"divination", [](DravoGameLayer* l) { l->displayGameDJZBLayer(); }, 83, 83},
        {"slot machine", [](DravoGameLayer* l) { l->displaySlot(); }, 160, 150},
    };
    // Overlays opened by earlier rows are not closed between rows, so each one must get its own
    // tag and order with the others already requested.
    for (const Opened& o : opened) {
        o.open(m_layer);
        expectChild(m_layer, o.name, o.tag, o.z);
    }
}

TEST_F(LayerOrder, ActionMenuLiesUnderTheShowdownAndTheDealersBubble) {
    // The bubble is opened first because its order is read through a tag lookup below.
    m_layer->displayGirlChat("hi", true);
    const int menu = m_layer->getChildByTag(DravoGameLayer::kTagPlayMenu)->getLocalZOrder();
    EXPECT_GT(menu, m_layer->getChildByTag(DravoGameLayer::kTagPlayerManage)->getLocalZOrder());
    EXPECT_LT(menu, m_layer->getChildByTag(DravoGameLayer::kTagChizi)->getLocalZOrder());
    EXPECT_LT(menu, m_layer->getChildByTag(DravoGameLayer::kTagGirlChat)->getLocalZOrder());
    EXPECT_LT(menu, m_layer->getChildByTag(DravoGameLayer::kTagPlayEnd)->getLocalZOrder());
}

}  // namespace

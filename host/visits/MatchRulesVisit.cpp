/*
 * Opens the rules at the tournament table, taps them away and checks that both their node and
 * their entry in the table's list are gone. Each update looks up the table, the node and the list
 * afresh; m_openedAt and m_closed tell which of the three phases is under way.
 */
#include "MatchRulesVisit.h"

#include <algorithm>

#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"

namespace {
constexpr int kRulesTag = 128;  // the rules' place in the table's list of pop-ups
constexpr double kOpened = 0.45;
constexpr double kGiveUp = 10.0;
}  // namespace

void MatchRulesVisit::update(double elapsed) {
    if (m_done) return;
    // Also the time of the last tap later on, so an unanswered tap is repeated after a further
    // half second.
    if (m_start < 0) m_start = elapsed;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    lm::Node* rules = lm::TestKit::findByName(layer, "MatchGameHelp");
    const std::vector<int>& listed = layer->getLayerStack();
    const bool inList = std::find(listed.begin(), listed.end(), kRulesTag) != listed.end();
    if (m_openedAt < 0) {
        CGameDeskMenu* desk = layer->getGameDeskMenu();
        lm::Node* area =
            desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kMatchHelp}) : nullptr;
        if (rules) {
            m_openedAt = elapsed;
            lm::Journal::instance().record("match", {{"event", "table rules"}, {"listed", inList ? "yes" : "no"}});
        } else if (area && elapsed - m_start > 0.5) {
            m_start = elapsed;
            lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "table rules"}});
            lm::TestKit::tapNode(area);
        }
    } else if (!m_closed && rules && elapsed - m_openedAt > kOpened) {
        // Says that the closing tap was sent, not that the rules are gone; the branch below waits
        // for that.
        m_closed = true;
        lm::TestKit::tap(lm::Vec2(4, 4));  // outside the panel
    } else if (m_closed && !rules) {
        lm::Journal::instance().record("match", {{"event", "table rules closed"}, {"listed", inList ? "yes" : "no"}});
        // A closed node alone is not enough: a tag left in the list makes the visit incomplete.
        m_complete = !inList;
        m_done = true;
    }
    // Once the rules have opened, the time counts from then: opened at 12, they are given up past
    // 22, and m_complete stays false.
    if (!m_done && elapsed - m_start > kGiveUp && (m_openedAt < 0 || elapsed - m_openedAt > kGiveUp)) {
        lm::Journal::instance().record("match", {{"event", "table rules given up"}});
        m_done = true;
    }
}

/*
 * Changes the table through the room choice in three steps, Open, Choice and Change, each moved on
 * by a later update once its pop-up or button is there. m_at is the start of the current step and
 * serves both the short pause before acting and the time limit. All ways out go through finish(),
 * which sets both result flags.
 */
#include "RoomChangeVisit.h"

#include "features/match/CGameRoomLayer.h"
#include "features/match/CGameRoomView.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"

namespace {
constexpr double kOpened = 0.5;
constexpr double kGiveUp = 15.0;
}  // namespace

// A null reason means success and logs nothing here; with a reason the journal gets a line saying
// why the visit fell short.
void RoomChangeVisit::finish(bool complete, const char* why) {
    if (why) lm::Journal::instance().record("table", {{"event", "room change short"}, {"reason", why}});
    m_done = true;
    m_complete = complete;
}

void RoomChangeVisit::update(double elapsed) {
    if (m_done) return;
    if (m_start < 0) m_start = m_at = elapsed;
    // The limit holds per step, as m_at restarts with each tap: a room button tapped at 3.0 gives
    // the choice until 18.0. It is tested before the layer is looked up, so a table that went away
    // ends the visit too.
    if (elapsed - m_at > kGiveUp) {
        finish(false, "no answer");
        return;
    }
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    auto* room = dynamic_cast<CGameRoomLayer*>(layer->getChildByTag(CGameRoomLayer::kTableTag));
    switch (m_step) {
        case Step::Open: {
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* button =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kRoom}) : nullptr;
            if (!button || elapsed - m_at < kOpened) return;
            lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "room"}});
            lm::TestKit::tapNode(button);
            m_step = Step::Choice;
            m_at = elapsed;
            return;
        }
        case Step::Choice: {
            // The pause lets the pop-up open before its tiles are read.
            if (!room || elapsed - m_at < kOpened) return;
            if (!room->getLoginFinished()) {
                finish(false, "the choice before joining at the table");
                return;
            }
            CGameRoomView* current = nullptr;
            int shown = 0;
            for (int i = 0; i < 3; ++i) {
                CGameRoomView* tile = room->getTile(i);
                // Hidden tiles neither count nor get tapped, so a current tile that does not show
                // ends the visit short.
                if (!tile || !lm::TestKit::isShown(tile)) continue;
                ++shown;
                if (tile->isCurrent()) current = tile;
            }
            lm::Journal::instance().record("table", {{"event", "room choice"}, {"tiles", shown}});
            if (!current) {
                finish(false, "no tile of the current room");
                return;
            }
            lm::Journal::instance().record(
                "auto", {{"event", "tap"}, {"button", "current tile"}, {"game", current->getGameId()}});
            lm::TestKit::tapNode(current);
            m_step = Step::Change;
            m_at = elapsed;
            return;
        }
        // After a tile tap at 10.0 this can finish from 10.5 on, and the time limit strikes after
        // 25.0.
        case Step::Change:
            // The new table: the choice closed, its loading over (4062).
            if (room || layer->isLoadingShown() || elapsed - m_at < kOpened) return;
            lm::Journal::instance().record("table", {{"event", "new table"}});
            finish(true, nullptr);
            return;
    }
}

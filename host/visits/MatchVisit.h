#pragma once

// The tournament room's visit, from the lobby: it turns the carousel to the tournament card and
// enters the room, logging the strip and each tile's game id and fees; opens the leaderboard,
// the own profile and the rules one after the other, each closed by a tap outside it; touches
// the tile whose fees the gold does not cover, confirms the dialog that offers the shop and
// closes the shop with the back key; then joins a tournament it can pay. At that table it opens
// the rules once, plays the hands (an AutoPlayer seated there) and the tournament to its end
// and again (MatchEndVisit), leaves back to the room by the end's leave button, and is done
// once the room's back button brought the lobby again.
#include <memory>
#include <string>

#include "AutoPlayer.h"
#include "Visit.h"

class MatchRoomLayer;
class MatchRoomView;

class MatchVisit : public Visit {
public:
    explicit MatchVisit(int hands);
    const char* name() const override { return "match"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }

private:
    enum class Step { Lobby, Room, Popup, Short, Dialog, Shop, Join, Table, Back, Done };
    void atLobby(double elapsed);
    void inRoom(MatchRoomLayer* room, double elapsed);
    void popup(MatchRoomLayer* room, double elapsed);
    void shortTile(MatchRoomLayer* room, double elapsed);
    void dialog(MatchRoomLayer* room, double elapsed);
    void shop(MatchRoomLayer* room, double elapsed);
    void join(MatchRoomLayer* room, double elapsed);
    void back(double elapsed);
    void finish(bool complete);
    // The tile that costs more than the gold (short) or the last one that does not.
    MatchRoomView* tile(MatchRoomLayer* room, bool shortOfGold) const;
    void go(Step step, double elapsed);

    int m_hands;
    std::unique_ptr<AutoPlayer> m_table;
    Step m_step = Step::Lobby;
    int m_popup = 0;        // the room's pop-up under way: leaderboard, profile, rules
    bool m_opened = false;  // ... its item was tapped
    bool m_shown = false;   // ... it showed and was tapped away
    bool m_shortSeen = false;
    double m_since = -1;
    double m_at = 0;
    double m_lastTap = -10;
    bool m_done = false;
    bool m_complete = false;
};

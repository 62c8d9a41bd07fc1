#include "AutoPlayer.h"

#include "Screen.h"

#include "app/EventController.h"
#include "core/ResourceLoader.h"
#include "features/match/CGameRoomLayer.h"
#include "features/match/CGameRoomView.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/hub/RoomScrollView.h"
#include "state/GameData.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"
#include "utils/GoldFallLayer.h"

namespace {

const char* const kChoiceNames[] = {"fold", "middle", "right"};

// How long a table with nobody else seated and no hand running is given before it is left.
constexpr double kAloneSeconds = 10.0;

// Opponents seated at the table: users on the desk other than the local player.
int opponentsSeated(const DravoGameLogic& logic) {
    int n = 0;
    for (int view = 0; view < logic.getMaxPlayerNum(); ++view) {
        const int32_t user = logic.getUserIdByViewId(view);
        if (user != 0 && user != logic.getMyUserId()) ++n;
    }
    return n;
}

}  // namespace

AutoPlayer::AutoPlayer(int hands, std::vector<std::unique_ptr<Visit>> atTable, bool tournament)
    : m_hands(hands),
      m_atTable(std::move(atTable)),
      m_tournament(tournament),
      m_stage(tournament ? Stage::Table : Stage::Lobby) {}

int AutoPlayer::choose(int handNumber, int street, int toCall, int stack) {
    // A plain pattern, so that a run shows every kind of action: mostly check or call, a raise
    // now and then, a fold when a bet comes on the river of every fourth hand (street 3).
    if (toCall > 0 && street == 3 && handNumber % 4 == 0) return 0;
    if (street == 0 && handNumber % 3 == 2 && stack > 2 * toCall) return 2;
    return 1;
}

void AutoPlayer::watchHand(int handNumber, bool ended, bool meInHand, double elapsed) {
    // Only a hand it was dealt into counts: one it watches after a late join does not.
    if (!ended && meInHand) m_dealtIn = handNumber;
    if (!ended || handNumber == m_lastEnded) return;
    m_lastEnded = handNumber;
    if (m_dealtIn != handNumber) return;
    ++m_played;
    m_endedAt = elapsed;
}

void AutoPlayer::update(double elapsed) {
    switch (m_stage) {
        case Stage::Lobby:
            atLobby(elapsed);
            break;
        case Stage::Table:
            atTable(elapsed);
            break;
        case Stage::Leaving:
            leaving(elapsed);
            break;
        case Stage::Done:
            break;
    }
}

void AutoPlayer::atLobby(double elapsed) {
    // Already seated at a table (it came up another way): play there.
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance()) {
        if (logic->getParentLayer()) {
            m_stage = Stage::Table;
            return;
        }
    }
    if (Screen::enterPokerRoom(elapsed, m_lobbySince, m_lastTap)) m_stage = Stage::Table;
}

void AutoPlayer::atTable(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) {
        // A visit at the table may leave it itself (a tournament's end): it sees the road on.
        if (m_visitsStarted && !m_atTable.done()) m_atTable.update(elapsed);
        const bool back = m_tournament ? Screen::matchRoom() != nullptr : Screen::lobby() != nullptr;
        if (m_visitsStarted && m_atTable.done() && back) finish(true);
        return;
    }
    if (layer->isInNormalRoom()) {
        takeRoomTile(*layer, elapsed);
        return;
    }
    const DravoGameLogic::HandState& hand = logic->getHand();
    watchHand(hand.handNumber, hand.ended, logic->isMeInGame(), elapsed);
    if (noMoreHands(*logic, *layer, elapsed)) return;
    if (m_played >= m_hands && visitAtTable(hand.handNumber, elapsed)) return;
    // Leave once the last hand's result has shown a moment, before the next deal.
    if (m_played >= m_hands && (elapsed - m_endedAt > 1.2 || logic->getProcessManager()->isIdle())) {
        leave(*layer, elapsed, nullptr);
        return;
    }
    playTurn(elapsed);
}

void AutoPlayer::takeRoomTile(DravoGameLayer& layer, double elapsed) {
    auto* room = dynamic_cast<CGameRoomLayer*>(layer.getChildByTag(CGameRoomLayer::kTableTag));
    if (!room || elapsed - m_lastTap < 1.0) return;
    // The entered room's tile, else the first one shown.
    CGameRoomView* pick = nullptr;
    for (int i = 0; i < 3; ++i) {
        CGameRoomView* tile = room->getTile(i);
        if (!tile || !lm::TestKit::isShown(tile)) continue;
        if (!pick || tile->getGameId() == GameData::getInstance()->getEnterGameID()) pick = tile;
    }
    if (!pick) return;
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto", {{"event", "tap"}, {"button", "room tile"}, {"game", pick->getGameId()}});
    lm::TestKit::tapNode(pick);
}

bool AutoPlayer::noMoreHands(const DravoGameLogic& logic, DravoGameLayer& layer, double elapsed) {
    // The network-failure dialog: its one button leaves the table.
    const GameDialog* dialog = layer.getDialog();
    if (dialog && dialog->getText() == ResourceLoader::getInstance()->getStringByKey(CGameHeart::kFailKey)) {
        lm::Journal::instance().record(
            "auto", {{"event", "no more hands"}, {"reason", "network failure"}, {"hands", m_played}});
        m_stage = Stage::Leaving;
        m_leftAt = elapsed;
        m_confirmAt = -1;
        return true;
    }
    // Every opponent out and no hand running: no hand can come.
    const DravoGameLogic::HandState& hand = logic.getHand();
    const bool running = hand.handNumber > 0 && !hand.ended;
    if (running || opponentsSeated(logic) > 0) {
        m_aloneSince = -1;
        return false;
    }
    if (m_aloneSince < 0) m_aloneSince = elapsed;
    if (elapsed - m_aloneSince < kAloneSeconds) return false;
    leave(layer, elapsed, "every opponent out");
    return true;
}

void AutoPlayer::leave(DravoGameLayer& layer, double elapsed, const char* why) {
    CGameDeskMenu* desk = layer.getGameDeskMenu();
    lm::Node* back = desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kBack}) : nullptr;
    // A falling gold rain takes the next touch: the back button waits for it, as a person would.
    if (!back || elapsed - m_lastTap < 0.6 || GoldFallLayer::getInstance()->isShown()) return;
    m_lastTap = elapsed;
    if (why) lm::Journal::instance().record("auto", {{"event", "no more hands"}, {"reason", why}, {"hands", m_played}});
    lm::Journal::instance().record("auto", {{"event", "leave"}, {"hands", m_played}});
    lm::TestKit::tapNode(back);
    m_stage = Stage::Leaving;
    m_leftAt = elapsed;
    m_confirmAt = -1;
}

void AutoPlayer::playTurn(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    const DravoGameLogic::HandState& hand = logic->getHand();
    if (!logic->isMyTurn() || elapsed - m_lastTap < 0.6) return;
    CGamePlayMenu* menu = layer->getGamePlayMenu();
    if (!menu || !lm::TestKit::isShown(menu->getOperateMenu())) return;
    const MSG_UserStartOP& turn = logic->getLastTurn();
    const int street = hand.boardCount == 0 ? 0 : hand.boardCount - 2;
    int pick = choose(hand.handNumber, street, turn.toCall, turn.stack);
    lm::MenuItem* button = menu->getOperateButton(pick);
    // The pick is off (the tutorial turns the middle one off): the middle, else the first that is on.
    for (int other : {1, 2, 0}) {
        if (button && button->isEnabled()) break;
        pick = other;
        button = menu->getOperateButton(pick);
    }
    if (!button || !button->isEnabled()) return;
    m_lastTap = elapsed;
    lm::Journal::instance().record("auto",
                                   {{"event", "tap"}, {"hand", hand.handNumber}, {"button", kChoiceNames[pick]}});
    lm::TestKit::tapNode(button);
    if (pick == 2) {
        // The raise panel opened: its confirm raises by the amount it offers.
        if (CGamePlayMenuJiaZhu* jz = menu->getJZMenu())
            if (lm::TestKit::isShown(jz)) jz->jiaZhuConfirm();
    }
}

bool AutoPlayer::visitAtTable(int hand, double elapsed) {
    Visit* visit = m_atTable.current();
    if (!visit) return false;
    m_visitsStarted = true;
    if (!visit->takesTurn(hand, elapsed)) playTurn(elapsed);
    m_atTable.update(elapsed);
    if (visit->done()) m_endedAt = elapsed;  // the table is left a moment after the visit, as after a hand
    return !m_atTable.done();
}

void AutoPlayer::leaving(double elapsed) {
    if (m_tournament ? Screen::matchRoom() != nullptr : Screen::lobby() != nullptr) {
        finish(true);
        return;
    }
    // The back button asks first: its confirm button leaves the table.
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    GameDialog* dialog = layer ? layer->getDialog() : nullptr;
    if (dialog && m_confirmAt < 0 && elapsed - m_leftAt > 0.3) {
        if (lm::MenuItem* confirm = dialog->getButton(GameDialog::kTagConfirm)) {
            m_confirmAt = elapsed;
            lm::Journal::instance().record("auto", {{"event", "confirm leave"}});
            lm::TestKit::tapNode(confirm);
        }
    }
    if (elapsed - m_leftAt > 10.0) finish(false);
}

void AutoPlayer::finish(bool lobby) {
    if (lobby)
        lm::Journal::instance().record("auto", {{"event", "done"}, {"hands", m_played}});
    else
        lm::Journal::instance().record("auto", {{"event", "done"}, {"hands", m_played}, {"lobby", "not reached"}});
    m_stage = Stage::Done;
    m_done = true;
    m_complete = lobby && m_played >= m_hands && m_atTable.complete();
}

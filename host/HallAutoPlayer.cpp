/*
 * Drives one stay in the betting hall as a small state machine that update advances once per call:
 * wait for the lobby, enter the hall, bet once a round, leave, finish. The scene tree tells it
 * when the lobby is showing, and WrcGameLogic supplies the round, the gold and the count of
 * settled rounds. Each stage hands over by setting stage_.
 */
#include "HallAutoPlayer.h"

#include <string>

#include "app/EventController.h"
#include "hall/WrcGameLayer.h"
#include "hall/WrcGameLogic.h"
#include "lm/Journal.h"
#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Stage.h"

namespace {

// Searches depth first, the root itself included, and returns the first node whose type name
// matches exactly, or null.
lm::Node* findType(lm::Node* root, const char* type) {
    if (!root) return nullptr;
    if (std::string(root->typeName()) == type) return root;
    for (lm::Node* c : root->getChildren())
        if (lm::Node* n = findType(c, type)) return n;
    return nullptr;
}

// A small bet on a different area each round: player, tie, banker in turn.
constexpr int kBet = 100;

}  // namespace

void HallAutoPlayer::update(double elapsed) {
    switch (stage_) {
        case Stage::Lobby:
            atLobby(elapsed);
            break;
        case Stage::Hall:
            atHall(elapsed);
            break;
        case Stage::Leaving:
            // Whichever comes first ends the stay, so a lobby that never shows cannot hold the run
            // here.
            if (elapsed - leftAt_ > 2.0 || findType(lm::Stage::instance().getCurrentScene(), "LobbyLayer")) {
                stage_ = Stage::Done;
                done_ = true;
                lm::Journal::instance().record("auto", {{"event", "done"}, {"rounds", settled_}});
            }
            break;
        case Stage::Done:
            break;
    }
}

void HallAutoPlayer::atLobby(double elapsed) {
    if (!findType(lm::Stage::instance().getCurrentScene(), "LobbyLayer")) {
        // Restarts the wait, so the lobby must be there for one unbroken second.
        lobbySince_ = -1;
        return;
    }
    if (lobbySince_ < 0) lobbySince_ = elapsed;
    if (elapsed - lobbySince_ < 1.0) return;  // let the lobby settle first
    lm::Journal::instance().record("auto", {{"event", "enter hall"}});
    EventController::getInstance()->enterWrc();
    stage_ = Stage::Hall;
}

void HallAutoPlayer::atHall(double elapsed) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    // Until the layer exists and the login is through, each frame just tries again.
    if (!layer || !logic->getLoginFinished()) return;
    const int round = logic->getRoundNumber();
    if (round != betRound_ && !logic->getMyXZOver()) {
        // Marked before the gold check, so a round the gold cannot cover is passed over, not
        // retried every frame. The area follows from the round: 7 % 3 = 1, the tie.
        betRound_ = round;
        const int area = round % 3;
        if (logic->getMyCanUseGold() >= kBet) {
            logic->setMyXZGoldTmp(area, kBet);
            logic->myXZConfirm();
            lm::Journal::instance().record("auto",
                                           {{"event", "bet"}, {"round", round}, {"area", area}, {"gold", kBet}});
        }
    }
    settled_ = logic->getRoundsSettled();
    if (settled_ >= rounds_) {
        lm::Journal::instance().record("auto", {{"event", "leave"}, {"rounds", settled_}});
        layer->exitGame();
        leftAt_ = elapsed;
        stage_ = Stage::Leaving;
    }
}

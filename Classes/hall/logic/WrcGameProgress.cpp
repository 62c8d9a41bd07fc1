/*
 * Turns a hall round into timed steps on a phase queue. gameStart, xzStop and gameEnd only add
 * steps; the queue hands each one to runStep, which acts on the hall layer's components and the
 * session's status and returns the seconds to hold before the next. Steps run in the order they
 * were added, so the three calls must come in round order. Components are looked up at each step,
 * and a null one is skipped.
 */
#include "hall/logic/WrcGameProgress.h"

#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskPoker.h"
#include "hall/components/WrcGameTip.h"
#include "hall/components/WrcGameWin.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Journal.h"

WrcGameProgress* WrcGameProgress::create() {
    auto* p = new WrcGameProgress();
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool WrcGameProgress::init() {
    setName("WrcGameProgress");
    // The queue is a member, so the captured this lasts as long as the runner needs it.
    m_queue.setRunner([this](const CGameProcessManager::Process& p) { return runStep(static_cast<int>(p.step)); });
    return true;
}

float WrcGameProgress::pauseAfter(int step) {
    // Indexed by step. From an idle queue, steps 1 to 3 hold 3.2 + 1.8 + 1.0 = 6 seconds, and
    // betting opens 5 seconds in, when step 3 starts. A new step needs a slot here, a name in
    // stepName and wider bounds in both.
    static const float kPause[12] = {0.f, 3.2f, 1.8f, 1.0f, 2.0f, 3.0f, 3.5f, 3.5f, 2.5f, 2.0f, 3.0f, 1.0f};
    return (step >= 1 && step <= 11) ? kPause[step] : 0.f;
}

const char* WrcGameProgress::stepName(int step) {
    static const char* const kNames[12] = {"none",           "deal",         "start tip",   "betting open",
                                           "betting closed", "public cards", "player best", "banker best",
                                           "winner",         "win light",    "collect",     "big winner"};
    return (step >= 1 && step <= 11) ? kNames[step] : kNames[0];
}

void WrcGameProgress::addStep(WrcProcess step) {
    // The queue starts the step at once when idle; otherwise it waits.
    m_queue.addProcess(static_cast<GameProcessStep>(step));
}

void WrcGameProgress::gameStart() {
    addStep(WRC_PROCESS_DEAL);
    addStep(WRC_PROCESS_START_TIP);
    addStep(WRC_PROCESS_XZ_START);
}

void WrcGameProgress::xzStop() { addStep(WRC_PROCESS_XZ_STOP); }

void WrcGameProgress::gameEnd() {
    // Counts through the enum, so steps 5 to 11 must keep consecutive values in playing order.
    // Their pauses add up to 18.5 seconds.
    for (int s = WRC_PROCESS_OPEN_PUBLIC; s <= WRC_PROCESS_BIG_WINNER; ++s) addStep(static_cast<WrcProcess>(s));
}

void WrcGameProgress::clear() {
    stopAllActions();
    m_queue.clear();
}

float WrcGameProgress::runStep(int step) {
    WrcGameLayer* layer = m_parentLayer;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    lm::Journal::instance().record(
        "round", {{"round", logic ? logic->getRoundNumber() : 0}, {"step", step}, {"event", stepName(step)}});
    // Without a layer the step changes nothing but still holds its pause, so the round keeps its
    // timing.
    if (!layer) return pauseAfter(step);
    WrcDeskPoker* poker = layer->getWrcDeskPoker();
    WrcChipSelect* select = layer->getWrcChipSlelect();
    WrcPlayMenu* menu = layer->getWrcPlayMenu();
    WrcChipStackManager* stacks = layer->getWrcChipStackManager();
    auto status = [logic](WrcGameStatus s) {
        if (logic) logic->setWrcStatus(s);
    };
    switch (step) {
        case WRC_PROCESS_DEAL:
            if (poker) poker->gameStart();
            break;
        case WRC_PROCESS_START_TIP:
            if (WrcGameTip* tip = layer->getWrcGameTip()) tip->xzStartTip();
            break;
        case WRC_PROCESS_XZ_START:
            if (select) select->setSelectMode(true);
            if (menu) menu->XZStart();
            status(WRC_STATUS_BETTING);
            break;
        case WRC_PROCESS_XZ_STOP:
            // The bets go out before the status turns to closed and the chip choice is switched
            // off.
            if (logic) logic->myXZConfirm();
            status(WRC_STATUS_CLOSED);
            if (select) select->setSelectMode(false);
            if (menu) menu->XZStop();
            if (WrcGameTip* tip = layer->getWrcGameTip()) tip->xzStopTip();
            break;
        case WRC_PROCESS_OPEN_PUBLIC:
            status(WRC_STATUS_RESULT);
            // Betting is closed here again because gameEnd does not queue step 4, so a result can
            // arrive with the buttons still on.
            if (select) select->setSelectMode(false);
            if (menu) menu->XZStop();
            if (poker) poker->gameEnd();
            break;
        case WRC_PROCESS_PLAYER_COM:
            if (poker) poker->displayPlayerMaxCom();
            break;
        case WRC_PROCESS_BANKER_COM:
            if (poker) poker->displayBankerMaxCom();
            break;
        case WRC_PROCESS_WINNER:
            if (poker) poker->displayWinnerCom();
            break;
        case WRC_PROCESS_WIN_LIGHT:
            if (WrcChipXZRect* areas = layer->getWrcChipXZRect()) areas->gameEndWinLight();
            if (stacks) stacks->clearMyXZGold();
            if (WrcChipStackCollect* collect = layer->getWrcChipCollect()) collect->displayMyWinChip();
            break;
        case WRC_PROCESS_COLLECT:
            if (stacks) stacks->clearNoWinStack();
            if (WrcChipStackCollect* collect = layer->getWrcChipCollect()) collect->collectXZChipToMe();
            // The bankruptcy flag is read only now, so one set while the earlier result steps were
            // playing still counts.
            if (logic && logic->getBankruptcy()) layer->displayBankrupt();
            break;
        case WRC_PROCESS_BIG_WINNER:
            if (WrcGameWin* win = layer->getWrcGameWin()) win->displayBigWinner();
            break;
        default:
            break;
    }
    return pauseAfter(step);
}

/*
 * Gives the table components one shared state, made on first use: random generator, phase queue,
 * chip denominations and stored game record. A player action becomes a request built by
 * DravoGameMsg from the current session key and, for operations, the local chair. It goes to
 * DravoGameLogic only when valid, and the returned bool tells whether it was passed on.
 */
#include "table/CGameTableLink.h"

#include <string>

#include "app/GameData.h"
#include "table/DravoGameLogic.h"
#include "table/DravoGameMsg.h"
#include "table/TableConst.h"

namespace {

struct LinkState {
    std::mt19937 rng{std::random_device{}()};
    std::deque<int> queued;
    CGameProcessManager process;
    CGameChip chip;
    MSG_MyGameInfo myInfo;
};

LinkState& state() {
    static LinkState s;
    return s;
}

std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

}  // namespace

int CGameTableLink::getRand(int n) {
    if (n <= 0) return 0;
    LinkState& s = state();
    if (!s.queued.empty()) {
        // The remainder takes the sign of the dividend: a queued -1 with n = 5 gives -1 here and
        // is returned as 4.
        int v = s.queued.front() % n;
        s.queued.pop_front();
        return v < 0 ? v + n : v;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(s.rng);
}

void CGameTableLink::setRandSeed(unsigned seed) {
    state().rng.seed(seed);
    // Values still queued would come out ahead of the newly seeded draws, so they are discarded.
    state().queued.clear();
}

void CGameTableLink::pushRandValues(const std::vector<int>& values) {
    state().queued.insert(state().queued.end(), values.begin(), values.end());
}

CGameProcessManager* CGameTableLink::getProcessManager() { return &state().process; }
CGameChip* CGameTableLink::getGameChip() { return &state().chip; }
MSG_MyGameInfo& CGameTableLink::getMyGameInfo() { return state().myInfo; }

bool CGameTableLink::sendOperate(uint8_t op, int32_t amount) {
    TableRequest req =
        DravoGameMsg::sendGameOperateMsg(sessionKey(), DravoGameLogic::getInstance()->getMyChairID(), op, amount);
    if (!req.valid()) return false;
    DravoGameLogic::getInstance()->sendRequest(req);
    return true;
}

bool CGameTableLink::sendGameGiveUpMsg() { return sendOperate(OP_GIVEUP, 0); }
bool CGameTableLink::sendGameFollowMsg() { return sendOperate(OP_FOLLOW, 0); }
bool CGameTableLink::sendGamePassMsg() { return sendOperate(OP_PASS, 0); }
bool CGameTableLink::sendGameAllInMsg() { return sendOperate(OP_ALLIN, 0); }
bool CGameTableLink::sendGameAddMsg(int32_t amount) { return sendOperate(OP_ADD, amount < 0 ? 0 : amount); }

bool CGameTableLink::sendSitDownMsg() {
    TableRequest req = DravoGameMsg::sendSitDownMsg(sessionKey());
    if (!req.valid()) return false;
    DravoGameLogic::getInstance()->sendRequest(req);
    return true;
}

void CGameTableLink::reset() {
    LinkState& s = state();
    s.queued.clear();
    // A fixed seed makes the draws after a reset repeatable, while the first generator is seeded
    // from random_device.
    s.rng.seed(1);
    s.process.reset();
    // Overwritten in place, so a pointer from getGameChip or a reference from getMyGameInfo stays
    // valid across a reset.
    s.chip = CGameChip();
    s.myInfo = MSG_MyGameInfo();
}

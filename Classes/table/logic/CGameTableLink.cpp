/*
 * Joins the table's components to the logic and the layer through static methods over one shared
 * state. Player requests are built with the session key and handed to DravoGameLogic. Screen
 * requests are first added to a list and then opened on the layer the logic points to at that
 * moment, if there is one. The layer reads the same list by index on its frame tick, so entries
 * may only be appended until reset() empties it.
 */
#include "table/logic/CGameTableLink.h"

#include <string>

#include "features/slot/DravoSlotData.h"
#include "features/tutorial/GameNewHandTeach.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/TableConst.h"
#include "utils/GameRandom.h"

namespace {

// queue is borrowed and, when set, stands in for process. dialogText and dialogConfirm mirror the
// last dialog asked for, with or without a layer to show it.
struct LinkState {
    CGameProcessManager process;
    CGameProcessManager* queue = nullptr;
    CGameChip chip;
    MSG_MyGameInfo myInfo;
    std::vector<CGameTableLink::Call> calls;
    std::string dialogText;
    std::function<void()> dialogConfirm;
};

LinkState& state() {
    // Built on first use and kept for the whole run, so what one table leaves here is still there
    // for the next until reset().
    static LinkState s;
    return s;
}

std::string sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

DravoGameLayer* tableLayer() {
    // The logic may not exist yet, or no longer, so callers must be ready for null here.
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getParentLayer() : nullptr;
}

// The layer's own opener, where it has one; the rest are only recorded until
// their screens exist.
void openOnLayer(CGameTableLink::LayerCall call, int arg) {
    DravoGameLayer* l = tableLayer();
    if (!l) return;
    switch (call) {
        case CGameTableLink::kDJHPLayer:
            l->displayGameDJHPLayer();
            break;
        case CGameTableLink::kDJTSMode:
            l->displayGameDJTSMode();
            break;
        case CGameTableLink::kDJZBLayer:
            l->displayGameDJZBLayer();
            break;
        case CGameTableLink::kDJZBLayerDismiss:
            l->gameDJZBLayerDismiss();
            break;
        case CGameTableLink::kQuickBuyGold:
            l->displayQuickBuyGold(arg);
            break;
        case CGameTableLink::kCupList:
            l->displayGameCupList();
            break;
        case CGameTableLink::kBuyIn:
            l->displayPlayExchange();
            break;
        case CGameTableLink::kSlot:
            l->displaySlot();
            break;
        case CGameTableLink::kSlotInitReq:
            l->SlotInitReq();
            break;
        case CGameTableLink::kLottery:
            l->displayLotteryView();
            break;
        case CGameTableLink::kTalkChat:
            l->displayTalkChatView();
            break;
        case CGameTableLink::kMatchHelp:
            l->displayMatchHelp();
            break;
        case CGameTableLink::kMatchRank:
            l->displayMatchRank();
            break;
        case CGameTableLink::kRoomList:
            l->displayGameRoomLayer(arg, true);
            break;
        case CGameTableLink::kBackConfirm:
            l->displayBackConfirm();
            break;
        // kPokerTypeHelp ends up here and is opened later by the layer's serveLinkCalls(). kDialog
        // is opened by showDialog() itself.
        default:
            break;
    }
}

}  // namespace

int CGameTableLink::getRand(int n) { return GameRandom::getRand(n); }

void CGameTableLink::setRandSeed(unsigned seed) { GameRandom::setRandSeed(seed); }

void CGameTableLink::pushRandValues(const std::vector<int>& values) { GameRandom::pushRandValues(values); }

CGameProcessManager* CGameTableLink::getProcessManager() { return state().queue ? state().queue : &state().process; }

// The pointer is kept as it is and never deleted here, so the queue must outlive its use or be
// replaced by null first.
void CGameTableLink::setProcessManager(CGameProcessManager* queue) { state().queue = queue; }
CGameChip* CGameTableLink::getGameChip() { return &state().chip; }
MSG_MyGameInfo& CGameTableLink::getMyGameInfo() { return state().myInfo; }

bool CGameTableLink::sendOperate(uint8_t op, int32_t amount) {
    // True means the request was valid and handed to the logic, not that the server accepted it.
    // An invalid request is dropped before the logic sees it.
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
// A negative raise is sent as 0, so -50 becomes 0 while 200 stays 200.
bool CGameTableLink::sendGameAddMsg(int32_t amount) { return sendOperate(OP_ADD, amount < 0 ? 0 : amount); }

bool CGameTableLink::sendSitDownMsg() {
    TableRequest req = DravoGameMsg::sendSitDownMsg(sessionKey());
    if (!req.valid()) return false;
    DravoGameLogic::getInstance()->sendRequest(req);
    return true;
}

void CGameTableLink::callLayer(LayerCall call, int arg) {
    // Recorded before opening, so the request is in the list even when there is no layer to open
    // it.
    state().calls.push_back(Call{call, arg});
    openOnLayer(call, arg);
}

const std::vector<CGameTableLink::Call>& CGameTableLink::getLayerCalls() { return state().calls; }

int CGameTableLink::countLayerCalls(LayerCall call) {
    int n = 0;
    for (const Call& c : state().calls) n += c.call == call;
    return n;
}

void CGameTableLink::showDialog(const std::string& text, std::function<void()> confirm) {
    state().dialogText = text;
    // Copied here before the original is moved into the layer, so confirmDialog() can run the
    // action without a layer.
    state().dialogConfirm = confirm;
    state().calls.push_back(Call{kDialog, 0});
    if (DravoGameLayer* l = tableLayer()) l->displayDialog(text, nullptr, std::move(confirm), true);
}

void CGameTableLink::dismissDialog() {
    if (DravoGameLayer* l = tableLayer()) l->dialogDismiss();
}

const std::string& CGameTableLink::getDialogText() { return state().dialogText; }

bool CGameTableLink::confirmDialog() {
    // The state is emptied before the action runs. An action that calls showDialog() again would
    // otherwise have its new text and action wiped on return.
    std::function<void()> fn = std::move(state().dialogConfirm);
    state().dialogConfirm = nullptr;
    state().dialogText.clear();
    if (!fn) return false;
    fn();
    return true;
}

void CGameTableLink::offerSlot() {
    DravoGameLayer* l = tableLayer();
    const DravoSlotData* data = l ? l->getSlotData() : nullptr;
    if (!data) return;
    callLayer(data->getInitSuccess() ? kSlot : kSlotInitReq);
}

GameNewHandTeach* CGameTableLink::getNewHandTeach() {
    // Both must hold: the tutorial flag in GameData and a layer that can supply the object.
    if (!GameData::getInstance()->getNewHandTeach()) return nullptr;
    DravoGameLayer* l = tableLayer();
    return l ? l->getNewHandTeach() : nullptr;
}

void CGameTableLink::reset() {
    LinkState& s = state();
    s.calls.clear();
    s.dialogText.clear();
    s.dialogConfirm = nullptr;
    GameRandom::setRandSeed(1);
    s.process.reset();
    // A queue set from outside is only forgotten, while the built-in one is reset above and used
    // again from here.
    s.queue = nullptr;
    s.chip = CGameChip();
    s.myInfo = MSG_MyGameInfo();
}

/*
 * Builds the poker table screen, plays the steps of a hand on it and opens and closes everything
 * that lies over it. The fixed parts are children found by tag, and a tag also serves to keep a
 * pop-up from opening twice. The logic's phase queue calls in with one step at a time and gets
 * back the time that step needs. Lobby replies arrive through handlers registered with this layer
 * as target, so they have to be cancelled before it is freed. Leaving runs in two phases, a
 * goodbye message followed after a delay by the clean-up and the choice of the next screen.
 */
#include "table/logic/DravoGameLayer.h"

#include <cjson/cJSON.h>

#include <algorithm>

#include "app/EventController.h"
#include "core/ResourceLoader.h"
#include "features/chat/GameTalkChatLayer.h"
#include "features/cups/GameCupAdd.h"
#include "features/cups/GameCupLayer.h"
#include "features/cups/GameCupListLayer.h"
#include "features/invite/GameInviteFriendLayer.h"
#include "features/invite/GameInviteMeTip.h"
#include "features/lottery/GameLotteryLayer.h"
#include "features/match/CGameRoomLayer.h"
#include "features/match/MatchEndLayer.h"
#include "features/match/MatchGameKill.h"
#include "features/match/MatchRankLayer.h"
#include "features/match/MatchRoomHelp.h"
#include "features/match/MatchStartTip.h"
#include "features/pay/GameBankruptLayer.h"
#include "features/pay/GameShopLayer.h"
#include "features/player/CGamePlayerGiftMenu.h"
#include "features/player/CGamePlayerInfoMenu.h"
#include "features/player/CGamePlyerInfoLayer.h"
#include "features/player/CGamePresentSelect.h"
#include "features/player/CGamePresentSend.h"
#include "features/props/GameDJHPLayer.h"
#include "features/props/GameDJTSLayer.h"
#include "features/props/GameDJTSMode.h"
#include "features/props/GameDJZBLayer.h"
#include "features/slot/DravoSlot.h"
#include "features/slot/DravoSlotData.h"
#include "features/speaker/CGameSpeakerLayer.h"
#include "lm/Actions.h"
#include "lm/Journal.h"
#include "lm/KeyListener.h"
#include "lm/Scheduler.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/shop/ShopLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/cards/CGamePokerTypeHelp.h"
#include "table/components/CGameDeskInfo.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/GameDeskGirlAction.h"
#include "table/components/GameDeskGirlChat.h"
#include "table/components/GameDeskSitDown.h"
#include "table/logic/CGameHeart.h"
#include "table/logic/CGamePlayExchange.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"
#include "table/logic/GameLoadingLayer.h"
#include "table/seats/CGamePlaySendCard.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/seats/GamePlayTrust.h"
#include "table/wire/DravoGameMsg.h"
#include "table/wire/MSG_GameTurnEnd.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "utils/AnimatePacker.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

// Pop-up tags and z-orders of the features the table opens.
constexpr int kTagPlayerInfo = 102, kZPlayerInfo = 115;
// These two names are loaded in init() and freed in freeGameRes(). A sheet added to one place has
// to be added to the other.
constexpr const char* kGirlAnimations = "game_girl_action.xml";
constexpr const char* kPresentAnimations = "game_present.xml";
// A tag must be unique among this layer's children, because the openers take any child with that
// tag as the pop-up already being open. The larger z-order is drawn on top.
constexpr int kTagShop = 70, kZShop = 160;
// Its own tag and a higher z-order (165 over 160) let this shop open while the in-table one is
// still there.
constexpr int kTagLobbyShop = 73, kZLobbyShop = 165;
constexpr int kTagTalkChat = 125, kZTalkChat = 125;
constexpr int kTagSlot = DravoSlot::kTag, kZSlot = DravoSlot::kZOrder;
constexpr int kTagLottery = 127, kZLottery = 126;
constexpr int kTagCupList = GameCupListLayer::kTag, kZCupList = GameCupListLayer::kZOrder;
constexpr int kTagMatchHelp = 128, kZMatchHelp = 132;
constexpr int kTagMatchRank = 130, kZMatchRank = 135;
constexpr int kTagInvite = 121, kZInvite = 116;
constexpr int kTagInviteMe = 122, kZInviteMe = 28;
// Names the delayed exit, so that exitGameEnd() can cancel the same timer that exitGame() set.
const char* const kExitKey = "exit_game";

template <typename T>
T* childAs(const lm::Node* parent, int tag) {
    // Gives null both when no child has the tag and when the child is of another type, so one null
    // test covers the two cases.
    return dynamic_cast<T*>(parent->getChildByTag(tag));
}

}  // namespace

// On failure the only reference is released and the caller gets null. On success the reference
// goes to the autorelease pool, so the caller has to attach the layer to keep it.
DravoGameLayer* DravoGameLayer::create() {
    auto* l = new DravoGameLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Parts fall into two groups. The ones created together below are required and make init() fail
// when one is missing; the girl, the seat buttons, the gifts, the presents, the heartbeat and the
// speaker are simply left out.
bool DravoGameLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("DravoGameLayer");
    setContentSize(lm::Stage::instance().getDisplaySize());

    // The girl's and the presents' animations belong to the table; the login's sheets stay.
    AnimatePacker::getInstance()->loadAnimations(kGirlAnimations);
    AnimatePacker::getInstance()->loadAnimations(kPresentAnimations);
    if (GameDeskGirlAction* girl = GameDeskGirlAction::create()) {
        girl->setParentLayer(this);
        addChild(girl, GameDeskGirlAction::kZOrder, GameDeskGirlAction::kTag);
        girl->startAction();
    }
    CGameDeskInfo* info = CGameDeskInfo::create();
    CGameDeskMenu* deskMenu = CGameDeskMenu::create();
    GameDeskSitDown* sit = GameDeskSitDown::create();
    CGameDeskPoker* board = CGameDeskPoker::create();
    CGamePlayerManage* seats = CGamePlayerManage::create();
    CGamePlaySendCard* deal = CGamePlaySendCard::create();
    CGamePlayMenu* menu = CGamePlayMenu::create();
    // Checked before any of the seven is attached, so a missing one ends init() without a
    // half-built set of table parts.
    if (!info || !deskMenu || !sit || !board || !seats || !deal || !menu) return false;
    info->setParentLayer(this);
    deskMenu->setParentLayer(this);
    sit->setParentLayer(this);
    board->setParentLayer(this);
    seats->setParentLayer(this);
    deal->setParentLayer(this);
    menu->setParentLayer(this);
    addChild(info, CGameDeskInfo::kZOrder, kTagDeskInfo);
    addChild(deskMenu, CGameDeskMenu::kZOrder, kTagDeskMenu);
    addChild(sit, GameDeskSitDown::kZOrder, kTagSitDown);
    addChild(board, 8, kTagDeskPoker);
    addChild(seats, CGamePlayerManage::kZOrder, kTagPlayerManage);
    addChild(deal, CGamePlaySendCard::kZOrder, kTagSendCard);
    addChild(menu, kZPlayMenu, kTagPlayMenu);
    // From here on a part that cannot be created is skipped. Code that looks it up later finds
    // null and has to cope.
    if (CGamePlayerInfoMenu* seatButtons = CGamePlayerInfoMenu::create()) {
        seatButtons->setParentLayer(this);
        addChild(seatButtons, CGamePlayerInfoMenu::kZOrder, CGamePlayerInfoMenu::kTag);
    }
    if (CGamePlayerGiftMenu* gifts = CGamePlayerGiftMenu::create()) {
        gifts->setParentLayer(this);
        addChild(gifts, CGamePlayerGiftMenu::kZOrder, CGamePlayerGiftMenu::kTag);
    }
    if (CGamePresentSend* presents = CGamePresentSend::create()) {
        presents->setParentLayer(this);
        addChild(presents, CGamePresentSend::kZOrder, CGamePresentSend::kTag);
    }
    if (CGameHeart* heart = CGameHeart::create()) {
        heart->setParentLayer(this);
        addChild(heart, 0, kTagHeart);
    }
    if (CGameSpeakerLayer* speaker = CGameSpeakerLayer::create()) {
        speaker->setParentLayer(this);
        addChild(speaker, CGameSpeakerLayer::kZOrder, kTagSpeaker);
    }

    // The listener calls straight into this object, so it is added to the layer itself and shares
    // its life on the stage.
    lm::KeyListener* keys = lm::KeyListener::create();
    keys->onBack = [this] { keyBackClicked(); };
    addKeyListener(keys);

    // From this line CGameTableLink and the logic find this layer, so it comes after the children
    // they may ask for have been added.
    DravoGameLogic::getInstance()->setParentLayer(this);
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    takeFeePushHook();
    // Registered under this layer as owner, which is how the destructor can later clear this hook
    // and leave another screen's alone.
    receiver->setGameOtherMessageNotify(this, [this] { gameOtherMessagePush(); });
    deskMenu->initMenuCommon();
    // Requests made before this layer (an earlier table) are not this table's.
    m_linkCallsServed = CGameTableLink::getLayerCalls().size();
    return true;
}

// create() alone gives a table that shows its fixed parts but has no session. This one also starts
// the visit, and passes on null when the layer could not be built.
DravoGameLayer* DravoGameLayer::createTable() {
    DravoGameLayer* l = create();
    if (l) l->enterTable();
    return l;
}

// Starts a visit in a fixed order: the session's displays are added, the logic is wiped, and only
// then is a way in chosen. The tutorial stops before any connection, a room-list entry waits for
// the user's choice, and every other entry connects at once. Wiping first means the new session's
// messages meet an empty desk.
void DravoGameLayer::enterTable() {
    // The pots and the showdown display belong to a session with hands.
    if (!getGamePlayChizi())
        if (CGamePlayChiziManage* pots = CGamePlayChiziManage::create()) {
            pots->setParentLayer(this);
            addChild(pots, kZChizi, kTagChizi);
        }
    if (!getGamePlayEnd())
        if (CGamePlayEnd* end = CGamePlayEnd::create()) {
            end->setParentLayer(this);
            addChild(end, CGamePlayEnd::kZOrder, kTagPlayEnd);
        }
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    logic->setParentLayer(this);
    logic->setFirstLogin(true);
    logic->clearDeskData();
    logic->beginVisit();  // the tournament's start banner comes with this visit's first hand
    GameData* game = GameData::getInstance();
    // The tutorial plays its own hands without a connection.
    if (game->getNewHandTeach()) return;
    // From the room list the user picks a room first: its tile connects.
    if (game->getEnterGameType() == 0 && game->getEntryGameRoom()) {
        setInNormalRoom(true);
        loadingDismiss();
        displayGameRoomLayer(game->getEnterGameID(), false);
        return;
    }
    // Type 1 is the entry that goes back to the match room on exit. It gets no slot data and no
    // cup query here.
    if (game->getEnterGameType() != 1) initNormalRoomInfo();
    displayLoading();
    // The table login follows when the game connection is ready (notice 101).
    logic->getGameMsg()->connect();
}

void DravoGameLayer::onEnter() {
    lm::Layer::onEnter();
    // Requests the table link does not open itself are answered at the next frame.
    lm::Stage::instance().getScheduler()->scheduleEveryFrame(this, 0, [this](float) { serveLinkCalls(); });
}

// m_linkCallsServed is the index of the next unread request. With 3 served and 5 in the list,
// indexes 3 and 4 are handled and the index ends at 5, so a request is looked at once however many
// frames pass.
void DravoGameLayer::serveLinkCalls() {
    const std::vector<CGameTableLink::Call>& calls = CGameTableLink::getLayerCalls();
    // After a reset the list can be shorter than the index. With an index of 5 and one new entry,
    // reading starts again at 0 and the new entry is not missed.
    if (m_linkCallsServed > calls.size()) m_linkCallsServed = 0;  // the link was reset
    while (m_linkCallsServed < calls.size()) {
        // Taken by value and counted before it is handled. Opening something may append to the
        // list, and a growing vector can move its elements away from under a reference.
        const CGameTableLink::Call c = calls[m_linkCallsServed++];
        // The link has already opened the others on this layer when they were
        // asked for; opening them again would undo a close made meanwhile.
        if (c.call == CGameTableLink::kPokerTypeHelp) displayPokerTypeHelp();
    }
}

void DravoGameLayer::displayPokerTypeHelp() {
    // A request that comes while the help is open is dropped, and the open one stays as it is.
    if (getChildByTag(CGamePokerTypeHelp::kTag)) return;
    CGamePokerTypeHelp* help = CGamePokerTypeHelp::create();
    if (!help) return;
    // Closed by a touch outside it, it leaves the stack of open pop-ups too.
    help->setParentLayer(this);
    help->setCloseHandler([this](int tag) { cleanGameLayer(tag); });
    addPopup(help, CGamePokerTypeHelp::kZOrder, CGamePokerTypeHelp::kTag, true);
}

void DravoGameLayer::onExit() {
    // Undoes onEnter(). Requests recorded while the layer is off the stage stay in the list, and
    // the kept index lets them be served after it comes back.
    lm::Stage::instance().getScheduler()->unscheduleEveryFrame(this);
    lm::Layer::onExit();
}

// Cuts each tie through which something could still call this object: pop-ups, lobby handlers,
// timers, receiver hooks and the logic. The singletons are peeked at and tested for null because
// they may already be gone at this point.
DravoGameLayer::~DravoGameLayer() {
    endWatch();  // the pop-ups, freed after this, call nothing of it
    // initNormalRoomInfo() creates the slot data and joins the pool together, so the data being
    // there stands for pushes to unregister. It is therefore tested before it is reset below.
    if (m_slotData) OGPLeave();
    dropLobbyCallbacks();
    m_slotData.reset();
    lm::Stage::instance().getScheduler()->unscheduleAllForTarget(this);
    // Only while this layer still holds them: a newer screen may have set them already.
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) {
        receiver->clearFeePushNotify(this);
        receiver->clearGameOtherMessageNotify(this);
    }
    // The registry holds no reference: a late reply must not reach a freed table.
    if (MsgControl* control = MsgControl::peekInstance()) {
        control->cancelGetOnlineReward(this, protocol_selector(DravoGameLayer::getDailyRewardNotice));
        control->cancelHasOnlineReward(this, protocol_selector(DravoGameLayer::getDailyRewardNotice));
    }
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance())
        if (logic->getParentLayer() == this) {
            // Done only while the logic still points here. When a newer table has taken over, the
            // queue holds that table's steps and must be left alone.
            logic->getProcessManager()->clear();
            logic->setParentLayer(nullptr);
        }
}

// ---- components ---------------------------------------------------------------------

CGamePlayerManage* DravoGameLayer::getGamePlayerManage() const {
    // The part is looked up on each call and no pointer is kept, so one that was removed reads as
    // null and not as a stale address. The pots and the showdown display are null until
    // enterTable() has run.
    return childAs<CGamePlayerManage>(this, kTagPlayerManage);
}
CGameSpeakerLayer* DravoGameLayer::getGameSpeakerLayer() const { return childAs<CGameSpeakerLayer>(this, kTagSpeaker); }
CGameDeskPoker* DravoGameLayer::getGameDeskPoker() const { return childAs<CGameDeskPoker>(this, kTagDeskPoker); }
CGamePlayMenu* DravoGameLayer::getGamePlayMenu() const { return childAs<CGamePlayMenu>(this, kTagPlayMenu); }
CGamePlaySendCard* DravoGameLayer::getGamePlaySendCard() const {
    return childAs<CGamePlaySendCard>(this, kTagSendCard);
}
CGameDeskMenu* DravoGameLayer::getGameDeskMenu() const { return childAs<CGameDeskMenu>(this, kTagDeskMenu); }
CGameDeskInfo* DravoGameLayer::getGameDeskInfo() const { return childAs<CGameDeskInfo>(this, kTagDeskInfo); }
CGamePlayEnd* DravoGameLayer::getGamePlayEnd() const { return childAs<CGamePlayEnd>(this, kTagPlayEnd); }
CGamePlayChiziManage* DravoGameLayer::getGamePlayChizi() const {
    return childAs<CGamePlayChiziManage>(this, kTagChizi);
}
GameDeskSitDown* DravoGameLayer::getGameDeskSitDown() const { return childAs<GameDeskSitDown>(this, kTagSitDown); }
CGameHeart* DravoGameLayer::getGameHeart() const { return childAs<CGameHeart>(this, kTagHeart); }
GameDialog* DravoGameLayer::getDialog() const { return childAs<GameDialog>(this, kTagDialog); }

void DravoGameLayer::changeMaxPlayerNum(int count) {
    // The seats are changed first, and then the two menus that belong to the seats are placed
    // again.
    if (CGamePlayerManage* seats = getGamePlayerManage()) seats->changeMaxPlayerNum(count);
    if (auto* seatButtons = childAs<CGamePlayerInfoMenu>(this, CGamePlayerInfoMenu::kTag))
        seatButtons->refreashMenuPosition();
    refreshGiftMenu();
}

CGamePlayerGiftMenu* DravoGameLayer::getGiftMenu() const {
    return childAs<CGamePlayerGiftMenu>(this, CGamePlayerGiftMenu::kTag);
}
CGamePresentSend* DravoGameLayer::getPresentSend() const {
    return childAs<CGamePresentSend>(this, CGamePresentSend::kTag);
}

void DravoGameLayer::refreshGiftMenu() {
    if (CGamePlayerGiftMenu* gifts = getGiftMenu()) gifts->refreashMenuPosition();
}

// ---- the phase queue's steps ------------------------------------------------------------

float DravoGameLayer::runCollect(const CGameProcessManager::Process& p) {
    // Sweeps the round's bets into the pots and returns the time this takes. An arg of 0 is the
    // first try. An arg of 1 is the repeat queued below, which skips the test for a flying chip,
    // so the sweep is put off once at most.
    CGameProcessManager* q = DravoGameLogic::getInstance()->getProcessManager();
    CGamePlayerManage* seats = getGamePlayerManage();
    if (p.arg == 0) {
        // The round's last bet may still be in the air: its landing resumes.
        const int view = q->getLastXZView();
        // A view of -1 means no bet is remembered, and then there is no chip to wait for.
        CGamePlayChip* chip = seats && view >= 0 ? seats->getXZChipByViewId(view) : nullptr;
        if (chip && chip->getThrowCount() > 0) {
            // The copy keeps the pot amounts and goes to the front of the queue, ahead of the
            // steps already waiting. Added at the back, it would let the next cards open before
            // the bets were collected.
            CGameProcessManager::Process gather = p;
            gather.arg = 1;
            q->addProcessFront(gather);
            return 1.5f;
        }
        // Forgets the last bettor once nothing is in the air, so that a later sweep does not wait
        // for a chip of this round.
        q->setLastXZView(-1);
    }
    CGamePlayChiziManage* pots = getGamePlayChizi();
    // Without the pots there is nothing for the chips to fly to, so they are cleared at once and
    // the step takes no time.
    if (!pots) {
        if (seats) seats->clearXZChip(true);
        return 0.f;
    }
    // The amounts go down before the chips fly to the pots.
    if (seats) seats->clearXZChip(false);
    MSG_GameTurnEnd end;
    // At most nine amounts are passed on. Eleven values give a potCount of 9, and the last two are
    // dropped.
    const size_t n = std::min<size_t>(p.values.size(), 9);
    end.potCount = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) end.pots[i] = p.values[i];
    pots->turnEndData(&end);
    // The time covers both parts of the flight, gathering and moving to the pots, with one second
    // to spare before the next step.
    return CGamePlayChiziManage::kCollectSeconds + CGamePlayChiziManage::kMoveSeconds + 1.0f;
}

// Plays one step of the queue and returns how long it takes on screen, or 0 when there is nothing
// to wait for. The parts are fetched once for all cases and may be null, so each case tests what
// it uses. A step whose part is missing still returns, which keeps the queue moving.
float DravoGameLayer::runProcess(const CGameProcessManager::Process& p) {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    CGamePlayerManage* seats = getGamePlayerManage();
    CGameDeskPoker* board = getGameDeskPoker();
    CGamePlayEnd* end = getGamePlayEnd();
    const MSG_GameEnd& record = logic->getGameEndData();
    switch (p.step) {
        case PROCESS_PRESET_BOARD: {
            if (!board) return 0.f;
            // The board takes a count followed by the cards. Three cards a, b, c become 3, a, b,
            // c, 0, 0, and more than five are cut to five to fit the six bytes.
            uint8_t data[6] = {};
            data[0] = static_cast<uint8_t>(std::min<size_t>(p.bytes.size(), 5));
            for (size_t i = 0; i < data[0]; ++i) data[1 + i] = p.bytes[i];
            board->gameStartData(data);
            return 3.0f;
        }
        case PROCESS_DEAL: {
            CGamePlaySendCard* deal = getGamePlaySendCard();
            if (!deal || !seats) return 0.f;
            // Counted as at least one, so the time below never falls to the flight alone.
            const int players = std::max(1, seats->getGameInPlayerNum());
            deal->sendPlayerCardStart(p.arg);
            // Two cards go to each player, one gap apart. Six players make twelve gaps, and then
            // the last card's flight and 0.2 seconds are added.
            return 2.f * players * CGamePlaySendCard::gapForPlayers(players) + CGamePlaySendCard::kFlyTime + 0.2f;
        }
        case PROCESS_COLLECT:
            return runCollect(p);
        case PROCESS_NEW_TURN: {
            if (!board) return 0.f;
            MSG_NewTurnStart turn;
            // The count comes from arg and the cards from bytes, each held to five separately.
            // Whoever queues the step has to keep the two in agreement.
            turn.openCount = static_cast<uint8_t>(std::min(p.arg, 5));
            for (size_t i = 0; i < p.bytes.size() && i < 5; ++i) turn.cards[i] = p.bytes[i];
            board->newTurnData(&turn);
            return 4.0f;
        }
        case PROCESS_END_DATA:
            // The result steps further down show the winners without being given a record, so this
            // step has to run before them. It only stores data and takes no time.
            if (seats) seats->gameEnd(&record);
            if (end) end->setGameEndData(&record);
            return 0.f;
        case PROCESS_SHOW_CARDS:
            if (seats) seats->handCardAllDisplay();
            return 1.2f;
        case PROCESS_END_NO_SHOWDOWN:
            // No showdown: the board goes.
            if (board) board->hide();
            if (end) end->winPlayerDisplay();
            return 1.0f;
        case PROCESS_END_SHOWDOWN: {
            if (end) {
                end->winPlayerDisplay();
                end->winTypeDisplay();
            }
            const int* fun = logic->getFunStatuses();
            // The statuses are stored by chair while the seats are addressed by view, hence the
            // conversion. A zero means nothing to show for that chair and is skipped.
            for (int c = 0; c < 9 && seats; ++c)
                if (fun[c]) seats->setProcessStatus(logic->getViewIdByChairId(c), fun[c]);
            return 2.0f;
        }
        case PROCESS_PAYOUT: {
            if (!end) return 0.f;
            // The time grows with the number of winners: one gives 2.5 seconds, three give 5.5. No
            // winner counts as one, so the step still has a length.
            const int winners = std::max(1, end->getWinPlayerCount());
            end->catchBCToPlayer();
            return 1.5f * winners + 1.0f;
        }
        case PROCESS_MATCH_KILL:
            // arg carries the view and the first value the bounty. An empty list is read as a
            // bounty of 0.
            displayMatchKill(p.arg, p.values.empty() ? 0 : p.values[0]);
            return 0.f;
        case PROCESS_MATCH_END:
            if (logic->takeMatchEndToShow()) displayMatchEnd();
            return 0.f;
        case PROCESS_NEXT_WAIT:
            // Only a user who is not seated gets the notice about waiting for the next hand. A
            // pending cup is shown either way.
            if (DravoGameLogic::getInstance()->isMeOnDesk() == false) displayWaitNextHand(true);
            if (logic->takeCupToShow()) {
                const GameCupData& cup = logic->getCupData();
                displayGameCup(cup.cupId, cup.gold, cup.level);
            }
            return 1.0f;
        default:
            return 0.f;
    }
}

// Wipes what one hand put on the table and leaves the seats, the pop-ups and the desk texts in
// place. Each part is looked up on its own, so this also works before enterTable() has added the
// pots and the showdown display.
void DravoGameLayer::clearHandDisplay() {
    if (CGamePlayerManage* seats = getGamePlayerManage()) {
        seats->clearGameData();
        seats->clearProcessStatus();
    }
    if (CGameDeskPoker* board = getGameDeskPoker()) board->clear();
    if (CGamePlayChiziManage* pots = getGamePlayChizi()) pots->clear();
    if (CGamePlayEnd* end = getGamePlayEnd()) end->clear();
    if (CGamePlaySendCard* deal = getGamePlaySendCard()) deal->clear();
    if (CGamePlayMenu* menu = getGamePlayMenu()) {
        menu->hideAllMenu();
        menu->optionSelectClear();
    }
}

void DravoGameLayer::clearDeskMiddle() {
    if (CGameDeskInfo* info = getGameDeskInfo()) info->clearDeskMiddleInfo();
}

void DravoGameLayer::closeHandPrompts() {
    smallWaitingDismiss();
    if (CGameDeskInfo* info = getGameDeskInfo()) {
        info->clearWaitNextGame();
        info->clearMatchWaitInfo();
    }
    girlChatDismiss();
}

// The pop-ups are taken off without their own close, so nothing else would tell the stack.
// cleanGameLayer() runs even when no child is found, which also drops an entry whose pop-up has
// already gone.
void DravoGameLayer::closeTurnPopups() {
    const int tags[] = {CGamePokerTypeHelp::kTag, CGamePlayExchange::kTag, kTagCupList, kTagPlayerInfo};
    for (int tag : tags) {
        if (getChildByTag(tag)) removeChildByTag(tag, true);
        cleanGameLayer(tag);
    }
}

// Works like closeTurnPopups() for the prop screens: the child goes first, then its place on the
// stack. A new prop screen that should close with these needs its tag in the list.
void DravoGameLayer::closePropLayers() {
    for (int tag : {GameDJHPLayer::kTag, GameDJTSLayer::kTag, GameDJTSMode::kTag, GameDJZBLayer::kTag}) {
        if (getChildByTag(tag)) removeChildByTag(tag, true);
        cleanGameLayer(tag);
    }
}

void DravoGameLayer::setPotTotal(long long total) {
    if (CGamePlayChiziManage* pots = getGamePlayChizi()) pots->setTotalDiChi(total);
}

// A match writes the blinds to its own line. A normal table also needs the number of seats, which
// comes from the logic, and has to be told to show the text.
void DravoGameLayer::setBlindsText(int small, int big) {
    CGameDeskInfo* info = getGameDeskInfo();
    if (!info) return;
    if (DravoGameLogic::getInstance()->isMatch()) {
        info->setMatchMZInfo(small, big);
    } else {
        info->setNormalInfo(DravoGameLogic::getInstance()->getMaxPlayerNum(), small, big);
        info->displayNormalInfo();
    }
}

void DravoGameLayer::setDeskInfo(int players, int small, int big) {
    // Sets the figures but does not call displayNormalInfo(), which setBlindsText() does for a
    // normal table.
    if (CGameDeskInfo* info = getGameDeskInfo()) info->setNormalInfo(players, small, big);
}

// displayPlayExchange() hands the buy-in screen a pointer to this same record, so the range should
// be set before that screen opens.
void DravoGameLayer::setBuyInRange(int32_t minChips, int32_t maxChips) { m_exchangeData.setRange(minChips, maxChips); }

void DravoGameLayer::displayWaitingSit() {
    if (GameDeskSitDown* sit = getGameDeskSitDown()) sit->displayWaitingSit();
}

void DravoGameLayer::displaySmallWaiting() {
    // One circle at a time. A second call would otherwise lay another one over it, and
    // smallWaitingDismiss() removes by tag just once.
    if (getChildByTag(kTagSmallWaiting)) return;
    lm::Sprite* s = MyGuiUtils::spriteOr("game_loading_circle.png", lm::Size(30, 30));
    if (!s) return;
    const lm::Size v = getContentSize();
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    s->setPosition(v.width / 2, v.height / 2);
    // One full turn each second without end. The anchor in the middle makes it spin on the spot.
    s->startAction(lm::act::forever(lm::act::rotateBy(1.f, 360)));
    addChild(s, kZSmallWaiting, kTagSmallWaiting);
}

void DravoGameLayer::smallWaitingDismiss() {
    if (getChildByTag(kTagSmallWaiting)) removeChildByTag(kTagSmallWaiting, true);
}

void DravoGameLayer::displayWaitNextHand(bool on) {
    CGameDeskInfo* info = getGameDeskInfo();
    if (!info) return;
    if (on)
        info->displayWaitNextGame();
    else
        info->clearWaitNextGame();
}

void DravoGameLayer::setCupNew(bool on) {
    if (CGameDeskMenu* m = getGameDeskMenu()) m->setCupNew(on);
}

void DravoGameLayer::startHeart() {
    if (CGameHeart* heart = getGameHeart()) heart->start();
}

void DravoGameLayer::stopHeart() {
    if (CGameHeart* heart = getGameHeart()) heart->stop();
}

void DravoGameLayer::heartReceived() {
    if (CGameHeart* heart = getGameHeart()) heart->receiveHeart();
}

void DravoGameLayer::enterMatchGame(int matchId) {
    // The first reason for leaving wins. Once an exit to the lobby is under way, a match id given
    // here is ignored, and so is the exitGame() call below.
    if (!m_exiting) m_toMatchId = matchId;
    exitGame();
}

// ---- dialogs, overlays ------------------------------------------------------------------

void DravoGameLayer::displayDialog(const std::string& text, std::function<void()> callback, bool keyClose) {
    // The dialog and the stack of open pop-ups are both kept by m_slot; the methods here only pass
    // calls on to it.
    m_slot.displayDialog(text, std::move(callback), keyClose);
}

// The cancelling action comes first and the confirming one second. Swapping them compiles just as
// well, as both have the same type.
void DravoGameLayer::displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                                   bool keyClose) {
    m_slot.displayDialog(text, std::move(cancel), std::move(confirm), keyClose);
}

void DravoGameLayer::dialogDismiss() { m_slot.dialogDismiss(); }

bool DravoGameLayer::dialogKeyClose() { return m_slot.dialogKeyClose(); }

void DravoGameLayer::displayGameCloseDialog(const std::string& text) {
    // Built with keyClose false, and with its one action leaving the table. The back key is still
    // handed to the dialog and goes no further, so no quit question opens over it.
    displayDialog(
        text, [this] { exitGame(); }, false);
}

void DravoGameLayer::displaySessionEndDialog(const std::string& text) {
    // Like displayGameCloseDialog(), except that it leads to the login screen and not to the lobby
    // or the match room.
    displayDialog(
        text, [this] { exitToLogin(); }, false);
}

// The flag only picks the mode of the in-table shop that the confirming button opens: 1 when it is
// set, 0 when not.
void DravoGameLayer::displayGoldNotEnoughDialog(const std::string& text, bool flag) {
    displayDialog(
        text, [this] { dialogDismiss(); },
        [this, flag] {
            dialogDismiss();
            displayQuickBuyGold(flag ? 1 : 0);
        },
        true);
}

void DravoGameLayer::displayGemNotEnoghDialog(const std::string& text) {
    // Leads to the in-table shop in mode 0. displayGemNotEnoghDialog_1() asks the same way but
    // opens the full shop.
    displayDialog(
        text, [this] { dialogDismiss(); },
        [this] {
            dialogDismiss();
            displayQuickBuyGold(0);
        },
        true);
}

void DravoGameLayer::displayToast(const std::string& text, float size) {
    ComToastText::getInstance()->display(text, size);
}

void DravoGameLayer::displayLoading() {
    if (getChildByTag(kTagLoading)) return;
    if (GameLoadingLayer* l = GameLoadingLayer::create()) addChild(l, GameLoadingLayer::kZOrder, kTagLoading);
}

void DravoGameLayer::loadingDismiss() {
    if (getChildByTag(kTagLoading)) removeChildByTag(kTagLoading, true);
}

bool DravoGameLayer::isLoadingShown() const { return getChildByTag(kTagLoading) != nullptr; }

void DravoGameLayer::displayGameTrust() {
    if (getChildByTag(GamePlayTrust::kTag)) return;
    if (GamePlayTrust* t = GamePlayTrust::create()) addChild(t, GamePlayTrust::kZOrder, GamePlayTrust::kTag);
}

void DravoGameLayer::gameTrustDismiss() {
    if (auto* t = dynamic_cast<GamePlayTrust*>(getChildByTag(GamePlayTrust::kTag))) t->dismiss();
}

void DravoGameLayer::displayGirlChat(const std::string& text, bool longTime) {
    // A bubble that is still up is used again and gets the new text, so quick messages replace one
    // another and do not pile up.
    auto* chat = childAs<GameDeskGirlChat>(this, kTagGirlChat);
    if (!chat) {
        chat = GameDeskGirlChat::create();
        if (!chat) return;
        chat->setParentLayer(this);
        addChild(chat, GameDeskGirlChat::kZOrder, kTagGirlChat);
    }
    chat->setLongTimeMode(longTime);
    chat->setChatCountent(text);
}

void DravoGameLayer::girlChatDismiss() {
    if (auto* chat = childAs<GameDeskGirlChat>(this, kTagGirlChat)) chat->dismiss();
}

void DravoGameLayer::displayPlayExchange() {
    if (getChildByTag(CGamePlayExchange::kTag)) return;
    // The screen gets the layer and the address of m_exchangeData, not a copy, so that record must
    // stay where it is while the screen is open. It is added and put on the stack by hand, as
    // addPopup() would do with push set.
    CGamePlayExchange* e = CGamePlayExchange::create(this, &m_exchangeData);
    if (!e) return;
    addChild(e, CGamePlayExchange::kZOrder, CGamePlayExchange::kTag);
    pushGameLayer(CGamePlayExchange::kTag);
}

void DravoGameLayer::playExchangeDismiss() {
    if (auto* e = childAs<CGamePlayExchange>(this, CGamePlayExchange::kTag)) e->dismiss();
}

// ---- pop-up stack -------------------------------------------------------------------------

void DravoGameLayer::pushGameLayer(int tag) { m_slot.pushGameLayer(tag); }

void DravoGameLayer::cleanGameLayer(int tag) { m_slot.cleanGameLayer(tag); }

void DravoGameLayer::keyBackClicked() {
    // The key goes to the first taker: nobody while leaving, then the dialog, then the top pop-up,
    // then the quit question. With only the shop open, one press closes the shop, the next asks
    // whether to quit, and a third goes to that dialog.
    if (m_exiting) return;
    if (getDialog()) {
        // The dialog uses up the key whether or not it may be closed by it, so nothing underneath
        // closes while a question is open.
        dialogKeyClose();
        return;
    }
    if (m_slot.removeTopPopup()) return;
    displayBackConfirm();
}

void DravoGameLayer::displayBackConfirm() {
    displayDialog(
        ResourceLoader::getInstance()->getStringByKey("game_quit_tips"), [this] { dialogDismiss(); },
        [this] { exitGame(); }, true);
}

// A null node is ignored, so callers may pass the result of create() without testing it. push
// decides whether the back key can close the pop-up. The tag must be the one used for the child,
// since the stack knows pop-ups by tag alone.
void DravoGameLayer::addPopup(lm::Node* node, int z, int tag, bool push) {
    if (!node) return;
    addChild(node, z, tag);
    if (push) pushGameLayer(tag);
}

// ---- features ---------------------------------------------------------------------------------

void DravoGameLayer::displayQuickBuyGold(int mode) {
    if (getChildByTag(kTagShop)) return;
    GameShopLayer* shop = GameShopLayer::create(this, mode);
    if (!shop) return;
    // The shop never removes itself: its close runs this.
    shop->setSelector([this] { closechargeLayerCallBack(); });
    addPopup(shop, kZShop, kTagShop, true);
    // An entry type of 0 is counted as 10, and the field keeps that value for later openings.
    if (m_chargeType == 0) m_chargeType = 10;
    DataStatistics::getInstance()->addPayEnterCount(m_chargeType);
}

void DravoGameLayer::closechargeLayerCallBack() {
    // Takes the shop off the stack as well as off the layer. With only the child removed, the back
    // key would still find an entry for it.
    cleanGameLayer(kTagShop);
    if (getChildByTag(kTagShop)) removeChildByTag(kTagShop, true);
}

void DravoGameLayer::displayGameShopLayer(int tab) {
    if (getChildByTag(kTagLobbyShop)) return;
    ShopLayer* shop = ShopLayer::create();
    if (!shop) return;
    shop->initTopMenu(tab);
    // The shop never removes itself: its close runs this.
    shop->setSelector([this] {
        cleanGameLayer(kTagLobbyShop);
        removeChildByTag(kTagLobbyShop, true);
    });
    addPopup(shop, kZLobbyShop, kTagLobbyShop, true);
}

void DravoGameLayer::displayTalkChatView() {
    if (getChildByTag(kTagTalkChat)) return;
    GameTalkChatLayer* chat = GameTalkChatLayer::create();
    if (!chat) return;
    chat->setParentLayer(this);
    addPopup(chat, kZTalkChat, kTagTalkChat, true);
}

void DravoGameLayer::displaySlot() {
    if (getChildByTag(kTagSlot)) return;
    DravoSlot* slot = DravoSlot::create(this);
    if (!slot) return;
    // Added without a place on the stack, so the back key passes over the slot machine to the
    // pop-up below or to the quit question.
    addPopup(slot, kZSlot, kTagSlot, false);
    // Not on the stack of pop-ups: listed for the journal's readers all the same.
    lm::Journal::instance().record("popup", {{"tag", kTagSlot}, {"name", slot->getName()}});
}

void DravoGameLayer::displayLotteryView() {
    if (getChildByTag(kTagLottery)) return;
    GameLotteryLayer* lottery = GameLotteryLayer::create();
    if (!lottery) return;
    lottery->setParentLayer(this);
    addPopup(lottery, kZLottery, kTagLottery, true);
}

GameLotteryLayer* DravoGameLayer::getLotteryLayer() const { return childAs<GameLotteryLayer>(this, kTagLottery); }

void DravoGameLayer::displayGameCupList() {
    if (getChildByTag(kTagCupList)) return;
    GameCupListLayer* list = GameCupListLayer::create();
    if (!list) return;
    list->setParentLayer(this);
    addPopup(list, kZCupList, kTagCupList, true);
    // Asked for after the list is attached, because CupRspNotify() finds the list by its tag in
    // order to fill it.
    MsgControl::getInstance()->getCupInfo(this, protocol_selector(DravoGameLayer::CupRspNotify));
}

void DravoGameLayer::receiveCupAward() {
    MsgControl::getInstance()->receiveCupAward(this, protocol_selector(DravoGameLayer::CupRspNotify));
}

// Handles the replies of both cup requests, told apart by the type in the message. An object of
// another class, an empty message or text that does not parse is dropped without a notice, and a
// reply of any other type changes nothing.
void DravoGameLayer::CupRspNotify(lm::Object* message) {
    auto* p = dynamic_cast<CCProtocol*>(message);
    if (!p || !p->getData()) return;
    // The parsed tree belongs to this method and is freed at its end, so a return added further
    // down has to delete it too.
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    const cJSON* typeItem = cJSON_GetObjectItemCaseSensitive(root, "type");
    const std::string type = cJSON_IsString(typeItem) ? typeItem->valuestring : "";
    CGameDeskMenu* menu = getGameDeskMenu();
    if (type == GetCupInfoRsp::kType) {
        // Made on the heap because the logic takes it over on success. On failure it is freed
        // here.
        auto reply = std::make_unique<GetCupInfoRsp>();
        reply->decode(root);
        if (reply->getSucc() != 0) {
            // The query sent when a normal room is entered comes here too. Its failure stays
            // silent while the cup button is hidden and is shown once the button is there.
            if (menu && menu->getCupMenuDisplay()) displayToast(reply->getEmsg(), 20);
        } else {
            // Read before the move below, after which reply is null.
            const bool hasCups = reply->getCupNum() > 0;
            DravoGameLogic::getInstance()->setCupInfoRsp(std::move(reply));
            if (hasCups && menu) menu->displayCupMenu();
            // The user may have closed the list before the answer came. The data is kept in the
            // logic either way.
            if (auto* list = childAs<GameCupListLayer>(this, kTagCupList)) list->initTableView();
        }
    } else if (type == ReceiveCupAwardRsp::kType) {
        ReceiveCupAwardRsp reply;
        reply.decode(root);
        if (reply.getSucc() != 0) {
            displayToast(reply.getEmsg(), 20);
        } else {
            UserData* user = UserData::getInstance();
            // The reply carries the new totals, so they replace the old ones and are not added to
            // them. The added amount is used only for the falling coins.
            user->setGold(reply.getGold());
            user->setGem(reply.getGem());
            refreashMyGold();  // the table's own copy of the gold and gems
            GoldFallLayer::getInstance()->display(reply.getAddGold());
        }
    }
    cJSON_Delete(root);
}

void DravoGameLayer::displayMatchHelp() {
    if (getChildByTag(kTagMatchHelp)) return;
    MatchRoomHelp* help = MatchRoomHelp::create("MatchGameHelp");
    // The help reports its own closing through this action, which takes it off the stack. If it
    // could not be created, addPopup() ignores the null.
    if (help) help->setCloseAction([this] { cleanGameLayer(kTagMatchHelp); });
    addPopup(help, kZMatchHelp, kTagMatchHelp, true);
}

void DravoGameLayer::displayMatchRank() {
    if (getChildByTag(kTagMatchRank)) return;
    addPopup(MatchRankLayer::create(this), kZMatchRank, kTagMatchRank, true);
}

void DravoGameLayer::displayBankrupt() {
    if (getChildByTag(kTagBankrupt)) return;
    addPopup(GameBankruptLayer::create(this), kZBankrupt, kTagBankrupt, true);
}

const GameBankruptData& DravoGameLayer::getBankruptRecord() const {
    return DravoGameLogic::getInstance()->getBankruptData();
}

void DravoGameLayer::sendReceiveBankrupt(bool take) {
    DravoGameLogic::getInstance()->sendRequest(
        DravoGameMsg::sendReceiveBankrupt(GameData::getInstance()->getLoginReplyBlock().getSessionKey(), take));
}

bool DravoGameLayer::getQuickBuyItems(int32_t gems[6], int32_t gold[6]) const {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    // When this gives false the caller's arrays have not been written, so they must not be read.
    if (!logic->hasGameRoomOtherConfig()) return false;
    const GameRoomOtherConfig* config = logic->getGameRoomOtherConfig();
    for (int i = 0; i < 6; ++i) {
        gems[i] = config->quickBuyGems[i];
        gold[i] = config->quickBuyGold[i];
    }
    return true;
}

void DravoGameLayer::sendQuickBuyGold(int index) {
    // The index travels as one byte. Without this test 256 would be cut to 0 and buy the first
    // item.
    if (index < 0 || index > 255) return;
    DravoGameLogic::getInstance()->sendRequest(DravoGameMsg::sendQuickBuyGoldMsg(
        GameData::getInstance()->getLoginReplyBlock().getSessionKey(), static_cast<uint8_t>(index)));
}

void DravoGameLayer::displayInviteFriend() {
    // Counted before the test for an open list, so a repeated request adds to the number although
    // nothing new opens.
    ++m_inviteOpened;
    if (getChildByTag(kTagInvite)) return;
    GameInviteFriendLayer* invite = GameInviteFriendLayer::create();
    if (!invite) return;
    invite->setParentLayer(this);
    addPopup(invite, kZInvite, kTagInvite, true);
    // Sent once the list is in place, so the answer can find it through getInviteFriendLayer().
    DravoGameLogic::getInstance()->sendRequest(
        DravoGameMsg::sendGetFriendList(GameData::getInstance()->getLoginReplyBlock().getSessionKey()));
}

void DravoGameLayer::displayInviteMeTip() {
    if (getChildByTag(kTagInviteMe)) return;
    GameInviteMeTip* tip = GameInviteMeTip::create();
    if (!tip) return;
    tip->setParentLayer(this);
    addPopup(tip, kZInviteMe, kTagInviteMe, false);
}

GameInviteFriendLayer* DravoGameLayer::getInviteFriendLayer() const {
    return childAs<GameInviteFriendLayer>(this, kTagInvite);
}

void DravoGameLayer::displayPlayerInfo() {
    if (getChildByTag(kTagPlayerInfo)) return;
    CGamePlyerInfoLayer* card = CGamePlyerInfoLayer::create();
    if (!card) return;
    card->setParentLayer(this);
    addPopup(card, kZPlayerInfo, kTagPlayerInfo, true);
}

void DravoGameLayer::displayGameCup(int cupId, int gold, int level) {
    // Cup ids outside the range from kFirstCup to kLastCup are ignored, as is a second cup while
    // one is still on show.
    if (getChildByTag(kTagCupAward) || cupId < GameCupLayer::kFirstCup || cupId > GameCupLayer::kLastCup) return;
    GameCupLayer* cup = GameCupLayer::create(cupId, gold, level);
    if (!cup) return;
    cup->setParentLayer(this);
    addPopup(cup, GameCupLayer::kZOrder, kTagCupAward, false);
    // Not on the stack of pop-ups: listed for the journal's readers all the same.
    lm::Journal::instance().record("popup", {{"tag", kTagCupAward}, {"name", cup->getName()}});
}

void DravoGameLayer::displayGameCupAdd(int cupId) {
    if (getChildByTag(GameCupAdd::kTag)) return;
    GameCupAdd* icon = GameCupAdd::create(cupId);
    if (!icon) return;
    addPopup(icon, GameCupAdd::kZOrder, GameCupAdd::kTag, false);
    lm::Journal::instance().record("popup", {{"tag", GameCupAdd::kTag}, {"name", icon->getName()}});
}

void DravoGameLayer::displayGameRoomLayer(int gameId, bool fromTable) {
    if (getChildByTag(CGameRoomLayer::kTableTag)) return;
    CGameRoomLayer* room = CGameRoomLayer::create(this, gameId, fromTable);
    // Opened from the table, the list goes on the stack and the back key closes it. On the way in
    // it does not, and the back key leads to the quit question, as there is no table behind it
    // yet.
    addPopup(room, 120, CGameRoomLayer::kTableTag, fromTable);
    // Before joining it is not on the stack of pop-ups: listed for the journal's readers all the same.
    if (room && !fromTable)
        lm::Journal::instance().record("popup", {{"tag", CGameRoomLayer::kTableTag}, {"name", room->getName()}});
}

void DravoGameLayer::displayPresentSelect(int userId, bool addFriend) {
    if (getChildByTag(CGamePresentSelect::kTag)) return;
    CGamePresentSelect* chooser = CGamePresentSelect::create(userId, addFriend ? 1 : 0);
    if (!chooser) return;
    chooser->setParentLayer(this);
    addPopup(chooser, CGamePresentSelect::kZOrder, CGamePresentSelect::kTag, true);
}

void DravoGameLayer::displayMatchEnd() {
    constexpr int kTagMatchEnd = 135;
    if (getChildByTag(kTagMatchEnd)) return;
    MatchEndLayer* end = MatchEndLayer::create();
    if (!end) return;
    end->setParentLayer(this);
    addPopup(end, 140, kTagMatchEnd, true);
}

void DravoGameLayer::displayMatchKill(int view, int bounty) {
    constexpr int kTagKill = 41;
    if (getChildByTag(kTagKill)) return;
    MatchGameKill* kill = MatchGameKill::create();
    if (!kill) return;
    kill->setParentLayer(this);
    addPopup(kill, 31, kTagKill, false);
    // Started last, when the display already has its parent layer and its place among the
    // children.
    kill->start(view, bounty);
}

void DravoGameLayer::displayMatchStart() {
    constexpr int kTagStart = 50;
    if (getChildByTag(kTagStart)) return;
    MatchStartTip* tip = MatchStartTip::create();
    if (!tip) return;
    addPopup(tip, 35, kTagStart, false);
    tip->disappear();
    // Not on the stack of pop-ups: listed for the journal's readers all the same.
    lm::Journal::instance().record("popup", {{"tag", kTagStart}, {"name", tip->getName()}});
}

void DravoGameLayer::displayGameDJHPLayer() {
    if (getChildByTag(GameDJHPLayer::kTag)) return;
    // The tag also serves as the z-order for the prop screens, so changing a tag also changes what
    // the screen covers.
    addPopup(GameDJHPLayer::create(this), GameDJHPLayer::kTag, GameDJHPLayer::kTag, true);
}

void DravoGameLayer::displayGameDJTSMode() {
    if (getChildByTag(GameDJTSMode::kTag)) return;
    addPopup(GameDJTSMode::create(this), GameDJTSMode::kTag, GameDJTSMode::kTag, true);
}

void DravoGameLayer::displayGameDJZBLayer() {
    if (getChildByTag(GameDJZBLayer::kTag)) return;
    addPopup(GameDJZBLayer::create(this), GameDJZBLayer::kTag, GameDJZBLayer::kTag, true);
}

void DravoGameLayer::gameDJZBLayerDismiss() {
    // Closed through its own close() and not removed from here, unlike in closePropLayers(), which
    // takes the child away directly.
    if (auto* zb = dynamic_cast<GameDJZBLayer*>(getChildByTag(GameDJZBLayer::kTag))) zb->close();
}

void DravoGameLayer::displayGameDJTSLayer(int userId) {
    if (getChildByTag(GameDJTSLayer::kTag)) return;
    GameDJTSLayer* ts = GameDJTSLayer::create(userId);
    if (ts) ts->setParentLayer(this);
    addPopup(ts, GameDJTSLayer::kTag, GameDJTSLayer::kTag, true);
}

void DravoGameLayer::displayGemNotEnoghDialog_1(const std::string& text) {
    displayDialog(
        text, [this] { dialogDismiss(); },
        [this] {
            dialogDismiss();
            // Opens the full shop at tab 0 and counts the visit under its own entry type, so
            // m_chargeType is not touched.
            displayGameShopLayer(0);
            DataStatistics::getInstance()->addPayEnterCount(kPayEntryGemShop);
        },
        true);
}

void DravoGameLayer::displayPaySelDialog(bool keyCanClose) {
    // Only one dialog may hold kTagDialog, so an open one goes first. The new one has just a close
    // button, and displayPayAddListMenu() then finds it by that tag and adds the choices to it.
    dialogDismiss();
    GameDialog* d = GameDialog::create();
    if (!d) return;
    d->setKeyCanClose(keyCanClose);
    d->setDialogCloseBtn();
    addChild(d, kZDialog, kTagDialog);
}

void DravoGameLayer::displayPayAddListMenu(std::function<void()> callback, const std::string& normal,
                                           const std::string& pressed) {
    // Does nothing without an open dialog, so displayPaySelDialog() has to come first.
    if (GameDialog* d = getDialog()) d->setDialoglistMenu(std::move(callback), 0, normal, pressed);
}

lm::Node* DravoGameLayer::getSlotLayer() const { return getChildByTag(kTagSlot); }

void DravoGameLayer::slotDismiss() {
    if (auto* slot = dynamic_cast<DravoSlot*>(getChildByTag(kTagSlot))) slot->dismiss();
}

// ---- the slot machine's lobby messages --------------------------------------------------------

void DravoGameLayer::initNormalRoomInfo() {
    // Runs once for each layer. A second pass would join the pool and register the pushes again,
    // while the destructor leaves only once.
    if (m_slotData) return;
    m_slotData = std::make_unique<DravoSlotData>(this);
    OGPJoin();
    // The cup button shows once the user is known to have cups.
    MsgControl::getInstance()->getCupInfo(this, protocol_selector(DravoGameLayer::CupRspNotify));
}

namespace {
// One handler serves the slot requests and the pool's pushes. Registering and cancelling name the
// same target and handler, so both sides should go on using this constant.
const SEL_ProtocolHandler kSlotHandler = protocol_selector(DravoGameLayer::SlotRspNotify);
// OGPJoin() registers these names and OGPLeave() removes them. Keeping them in one list means that
// a push added here is also taken back.
const char* const kPoolPushes[] = {"OGPStartPush", "OGPChangePush", "OGPAwardPush", "SlotsAwardPush"};
}  // namespace

void DravoGameLayer::SlotInitReq() { MsgControl::getInstance()->slotsInitReq(this, kSlotHandler); }
void DravoGameLayer::SlotStartReq(int wager) { MsgControl::getInstance()->slotsStartReq(wager, this, kSlotHandler); }
void DravoGameLayer::SlotChangeReq(int index) { MsgControl::getInstance()->slotsChangeReq(index, this, kSlotHandler); }
void DravoGameLayer::SlotEndReq() { MsgControl::getInstance()->slotsEndReq(this, kSlotHandler); }
void DravoGameLayer::SlotUpGrade() { MsgControl::getInstance()->slotsGradeReq(this, kSlotHandler); }

void DravoGameLayer::OGPJoin() {
    MsgControl* control = MsgControl::getInstance();
    control->joinOnlineGoldReq(this, kSlotHandler);
    for (const char* push : kPoolPushes) control->regMsgCallback(push, this, kSlotHandler);
}

void DravoGameLayer::OGPLeave() {
    // Called from the destructor, when the registry may already be gone. Then there is nothing
    // left to unregister from.
    MsgControl* control = MsgControl::peekInstance();
    if (!control) return;
    for (const char* push : kPoolPushes) control->unregMsgCallback(push, this, kSlotHandler);
    // Sent with no target: the registry does not retain it, and this layer is going.
    if (SocketWrapper::peekInstance()) control->leaveOnlineGoldReq(nullptr, nullptr);
}

void DravoGameLayer::dropLobbyCallbacks() {
    // Covers the slot and pool requests still waiting for a reply; the two cup requests follow
    // below. A reply that came later would call a handler on a freed layer.
    SlotRspClear();
    MsgControl* control = MsgControl::peekInstance();
    if (!control) return;
    const SEL_ProtocolHandler cups = protocol_selector(DravoGameLayer::CupRspNotify);
    control->cancelGetCupInfo(this, cups);
    control->cancelReceiveCupAward(this, cups);
}

// Cancels waiting requests only. The pushes stay registered until OGPLeave() removes them.
void DravoGameLayer::SlotRspClear() {
    MsgControl* control = MsgControl::peekInstance();
    if (!control) return;
    control->cancelSlotsInit(this, kSlotHandler);
    control->cancelSlotsStart(this, kSlotHandler);
    control->cancelSlotsChange(this, kSlotHandler);
    control->cancelSlotsEnd(this, kSlotHandler);
    control->cancelSlotsGrade(this, kSlotHandler);
    control->cancelJoinOnlineGold(this, kSlotHandler);
    control->cancelLeaveOnlineGold(this, kSlotHandler);
}

void DravoGameLayer::SlotRspNotify(lm::Object* message) {
    auto* p = dynamic_cast<CCProtocol*>(message);
    // Slot messages mean nothing without the slot data, so they are dropped when this table has
    // none. Otherwise m_slotData reads the type and content itself.
    if (!p || !p->getData() || !m_slotData) return;
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    m_slotData->decode(root);
    cJSON_Delete(root);
}

lm::Node* DravoGameLayer::getTalkChatLayer() const { return getChildByTag(kTagTalkChat); }

// Copies the user's gold and gems into the table's own record and then refreshes the open views
// that show them. It runs after a payment push and after a cup award.
void DravoGameLayer::refreashMyGold() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    if (!logic) return;
    MSG_MyGameInfo& mine = logic->getMyGameInfo();
    const int64_t gold = UserData::getInstance()->getGold();
    const int gems = UserData::getInstance()->getGem();
    // Gems too: the props, the slot upgrade and the kick test read them from here.
    if (mine.gold == gold && mine.gems == gems) return;
    mine.gold = gold;
    mine.gems = gems;
    if (auto* e = dynamic_cast<CGamePlayExchange*>(getChildByTag(CGamePlayExchange::kTag))) e->refreshGold();
    if (auto* room = dynamic_cast<CGameRoomLayer*>(getChildByTag(CGameRoomLayer::kTableTag))) room->refreashMyGold();
    updateShopLayerInfo(gold, mine.gems);
}

void DravoGameLayer::gameCupClear() {
    if (auto* cup = childAs<GameCupLayer>(this, kTagCupAward)) cup->clear();
}

void DravoGameLayer::updateShopLayerInfo(int64_t gold, int gems) {
    // Reaches only the in-table shop. The full shop sits under another tag and is not refreshed
    // from here.
    auto* shop = dynamic_cast<GameShopLayer*>(getChildByTag(kTagShop));
    if (!shop) return;
    shop->updateUserInfoGold(StringFormat::getGoldDisplay(gold));
    shop->updateUserInfoGem(StringFormat::intsert(gems, 3, ","));
}

void DravoGameLayer::takeFeePushHook() {
    // The layer is given as owner, which lets the destructor clear this hook only while it is
    // still this layer's.
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
}

// ---- leaving -------------------------------------------------------------------------------------

void DravoGameLayer::exitGame() {
    // First phase of leaving: it says goodbye to the server, covers the table and sets the timer
    // for exitGameEnd(). The flag goes up before anything else, so calls made during the wait
    // change nothing.
    if (m_exiting) return;  // the dialog and the back key may both get here
    m_exiting = true;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    // With no logic there is no connection to say goodbye on, so the wait is skipped.
    if (!logic) {
        exitGameEnd();
        return;
    }
    // The connection stays open for kExitDelay after this message and is closed in exitGameEnd().
    // Closing it here could cut the message off.
    logic->getGameMsg()->sendLeftMsg();
    stopHeart();
    dialogDismiss();
    displayLoading();
    // Bound to this layer and to a key, so the destructor can drop it with the layer's other
    // timers and exitGameEnd() can cancel it by name.
    lm::Stage::instance().getScheduler()->scheduleOnce([this](float) { exitGameEnd(); }, this, kExitDelay, kExitKey);
}

void DravoGameLayer::exitToLogin() {
    // Set only when no exit is running yet, so it cannot redirect one that has already begun.
    if (!m_exiting) m_toLogin = true;
    exitGame();
}

void DravoGameLayer::exitGameEnd() {
    // Second phase, which may be reached from the timer or by a direct call. It runs once, since a
    // second pass would add the chips to the gold again and switch screens twice.
    if (m_ended) return;
    m_ended = true;
    m_exiting = true;
    lm::Stage::instance().getScheduler()->unschedule(kExitKey, this);
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    // Read first, because the clean-up below clears the desk data and with it the seat these chips
    // are read from. It stays 0 for a user who is not seated.
    int32_t handChips = 0;
    if (logic && logic->isMeOnDesk())
        if (CGamePlayerManage* seats = getGamePlayerManage())
            if (CGamePlayer* me = seats->getPlayerByChairId(logic->getMyChairID())) handChips = me->getHandChip();
    freeConnect();
    freeGameRes();
    if (logic) {
        // The steps still queued would play on a table that is being left, so they go before the
        // desk data they rely on.
        logic->getProcessManager()->clear();
        logic->clearDeskData();
        logic->setFirstLogin(true);
        if (logic->getParentLayer() == this) logic->setParentLayer(nullptr);
    }
    EventController* ec = EventController::getInstance();
    // The order sets the priority: the login screen first, then a chosen match, then the match
    // room for type 1, and the lobby for the rest.
    if (m_toLogin) {
        // The session is over: the login screen signs in again.
        ec->reEnterMainScene();
    } else if (m_toMatchId != 0) {
        // Chips in hand count as gold again, except for type 1, where they are not added.
        if (handChips > 0 && GameData::getInstance()->getEnterGameType() != 1)
            UserData::getInstance()->setGold(UserData::getInstance()->getGold() + handChips);
        ec->enterMatchGame(m_toMatchId, true);
    } else if (GameData::getInstance()->getEnterGameType() == 1) {
        ec->enterMatchRoom();
    } else {
        // With 5000 gold and 1200 chips in hand the user returns to the lobby with 6200.
        if (handChips > 0) UserData::getInstance()->setGold(UserData::getInstance()->getGold() + handChips);
        ec->returnToLobby();
    }
}

void DravoGameLayer::freeConnect() {
    // The heartbeat stops first, so that it does not try to send on a closed connection.
    stopHeart();
    if (DravoGameLogic* logic = DravoGameLogic::peekInstance()) logic->getGameMsg()->freeConnect();
}

void DravoGameLayer::freeGameRes() {
    // Gives back the two sheets init() loaded. Other animation sheets are not touched.
    AnimatePacker::getInstance()->freeAnimations(kGirlAnimations);
    AnimatePacker::getInstance()->freeAnimations(kPresentAnimations);
}

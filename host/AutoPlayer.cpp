/*
 * Plays the client unattended by tapping its real controls: it enters the poker room from the
 * lobby, plays a set number of hands, runs an optional shop and relief errand, leaves the table
 * and quits. Time comes in as the elapsed seconds passed to update, which runs one stage handler
 * per call; nothing blocks, so a handler whose node is not there yet returns and looks again on
 * the next call. One last-tap time is shared by the lobby, the turns and the desk menu, and spaces
 * their taps out. The journal gets an "auto" record for the steps taken.
 */
#include "AutoPlayer.h"

#include "app/EventController.h"
#include "features/FeatureStandIn.h"
#include "features/pay/GameBankruptLayer.h"
#include "features/pay/GameShopLayer.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/hub/RoomScrollView.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"

namespace {

// The first node of that class under the root (depth first).
lm::Node* findType(lm::Node* root, const char* type) {
    // A null root counts as not found, so callers can pass the current scene unchecked.
    if (!root) return nullptr;
    // The name must match exactly. Callers still dynamic_cast the result, and a failed cast reads
    // as "not on screen yet".
    if (std::string(root->typeName()) == type) return root;
    for (lm::Node* c : root->getChildren())
        if (lm::Node* n = findType(c, type)) return n;
    return nullptr;
}

// Indexed by what choose returns, so the order must stay 0 fold, 1 middle, 2 right.
const char* const kChoiceNames[] = {"fold", "middle", "right"};
// The table's quick-gold shop and relief pop-up.
constexpr int kTagShop = 70;
constexpr int kTagRelief = 138;

}  // namespace

// Returns the index of the operate button to press. Hand 8 folds (0) when it faces 50 on street 3,
// as 8 % 4 is 0, but with nothing to call there it returns 1, the middle button.
int AutoPlayer::choose(int handNumber, int street, int toCall, int stack) {
    // A plain pattern, so that a run shows every kind of action: mostly check or call, a raise
    // now and then, a fold when a bet comes on the river of every fourth hand (street 3).
    if (toCall > 0 && street == 3 && handNumber % 4 == 0) return 0;
    // The stack must exceed twice the call: hand 8 (8 % 3 is 2) with 20 to call raises on a stack
    // of 41 and calls on 40.
    if (street == 0 && handNumber % 3 == 2 && stack > 2 * toCall) return 2;
    return 1;
}

// Runs on every table update, so an ended hand is seen many times but must count once. A hand is
// marked as dealt in while it still runs; the mark is compared when it ends.
void AutoPlayer::watchHand(int handNumber, bool ended, bool meInHand, double elapsed) {
    // Only a hand it was dealt into counts: one it watches after a late join does not.
    if (!ended && meInHand) m_dealtIn = handNumber;
    if (!ended || handNumber == m_lastEnded) return;
    // Set before the dealt-in test, so that a hand only watched is also dismissed once and leaves
    // the count and the end time alone.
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
        case Stage::BackInLobby:
            backInLobby(elapsed);
            break;
        case Stage::Done:
            break;
    }
}

void AutoPlayer::atLobby(double elapsed) {
    lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    LobbyLayer* hub = dynamic_cast<LobbyLayer*>(findType(scene, "LobbyLayer"));
    if (!hub) {
        // Without the hub the wait starts over, so the 1.5 s below run from the hub's latest
        // appearance.
        m_lobbySince = -1;
        return;
    }
    if (m_lobbySince < 0) m_lobbySince = elapsed;
    if (elapsed - m_lobbySince < 1.5 || elapsed - m_lastTap < 0.5) return;  // let the carousel come in
    RoomScrollView* rooms = dynamic_cast<RoomScrollView*>(hub->getChildByTag(LobbyLayer::kTagCarousel));
    lm::Node* poker = rooms ? rooms->getRoom(RoomScrollView::kPoker) : nullptr;
    if (!poker) return;
    m_lastTap = elapsed;
    // A side card comes to the front first; the front card enters its room.
    const bool front = rooms->getFrontType() == RoomScrollView::kPoker;
    lm::Journal::instance().record("auto",
                                   {{"event", front ? "room" : "turn carousel"}, {"type", RoomScrollView::kPoker}});
    lm::TestKit::tapNode(poker);
    // The stage moves on only when the tap really queued a scene. After a turn of the carousel, or
    // a tap that led nowhere, the lobby stage stays and tries again 0.5 s later.
    if (front && lm::Stage::instance().getNextScene()) m_stage = Stage::Table;
}

void AutoPlayer::atTable(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    const DravoGameLogic::HandState& hand = logic->getHand();
    // Must come before the tests below, which use the hand count and end time it updates.
    watchHand(hand.handNumber, hand.ended, logic->isMeInGame(), elapsed);
    // The errand starts once the hands are played, and while it returns true it holds back both
    // the leaving and the ordinary turn below.
    if (m_played >= m_hands && errand(elapsed)) return;
    // Leave once the last hand's result has shown a moment, before the next deal.
    if (m_played >= m_hands && (elapsed - m_endedAt > 1.2 || logic->getProcessManager()->isIdle())) {
        CGameDeskMenu* desk = layer->getGameDeskMenu();
        lm::Node* back =
            desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kBack}) : nullptr;
        if (!back || elapsed - m_lastTap < 0.6) return;
        m_lastTap = elapsed;
        lm::Journal::instance().record("auto", {{"event", "leave"}, {"hands", m_played}});
        lm::TestKit::tapNode(back);
        m_stage = Stage::Leaving;
        m_leftAt = elapsed;
        // Negative means the leave dialog has not been confirmed yet; leaving() relies on this to
        // tap confirm once.
        m_confirmAt = -1;
        return;
    }
    playTurn(elapsed);
}

// Also called by errand() while it waits for the relief pop-up, so it checks the logic and layer
// itself.
void AutoPlayer::playTurn(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    const DravoGameLogic::HandState& hand = logic->getHand();
    // The turn may still read as ours just after a tap; the 0.6 s gap keeps the same turn from
    // being tapped on every update.
    if (!logic->isMyTurn() || elapsed - m_lastTap < 0.6) return;
    CGamePlayMenu* menu = layer->getGamePlayMenu();
    if (!menu || !lm::TestKit::isShown(menu->getOperateMenu())) return;
    const MSG_UserStartOP& turn = logic->getLastTurn();
    // Board cards to street: 0 gives 0, 3 gives 1, 4 gives 2 and 5 gives 3, the river that choose
    // tests for.
    const int street = hand.boardCount == 0 ? 0 : hand.boardCount - 2;
    int pick = choose(hand.handNumber, street, turn.toCall, turn.stack);
    lm::MenuItem* button = menu->getOperateButton(pick);
    if (!button || !button->isEnabled()) {
        // The pick changes along with the button, because the journal name and the raise step
        // below both go by it.
        pick = 1;
        button = menu->getOperateButton(pick);
    }
    if (!button) return;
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

// True means the errand still needs the table; false lets atTable go on to leave. The steps run
// None, Shop, Bust, Relief, Present, Over, and only a reopened shop goes back.
bool AutoPlayer::errand(double elapsed) {
    if (!m_shop) return false;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return true;
    lm::Journal& journal = lm::Journal::instance();
    switch (m_errand) {
        case Errand::None: {
            if (elapsed - m_lastTap < 0.6) return true;
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* market =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kMarket}) : nullptr;
            if (!market) return true;
            m_lastTap = elapsed;
            journal.record("auto", {{"event", "shop"}});
            lm::TestKit::tapNode(market);
            m_visit.opening(elapsed);
            m_errand = Errand::Shop;
            return true;
        }
        case Errand::Shop: {
            auto* shop = dynamic_cast<GameShopLayer*>(layer->getChildByTag(kTagShop));
            switch (m_visit.update(elapsed, shop, *layer, layer->getDialog(), logic->getMyGameInfo().gems)) {
                case ShopVisit::Outcome::Waiting:
                    break;
                // Back to the first step, which taps the market button again once 0.6 s have
                // passed since the last tap.
                case ShopVisit::Outcome::Reopen:
                    m_errand = Errand::None;
                    break;
                case ShopVisit::Outcome::Closed:
                    m_errand = Errand::Bust;
                    break;
            }
            return true;
        }
        case Errand::Bust: {
            auto* relief = dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(kTagRelief));
            if (!relief) {
                // Play goes on until the relief pop-up shows, so more hands than asked for may be
                // counted here.
                playTurn(elapsed);
                return true;
            }
            ShopVisit::noteRelief(relief);
            m_errand = Errand::Relief;
            m_errandAt = elapsed;
            return true;
        }
        case Errand::Relief: {
            // The countdown runs out by itself and takes the relief; meanwhile its charge.
            auto* relief = dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(kTagRelief));
            // The charge is tried once, a second after the pop-up was noticed; m_charged also
            // tells notePush and the Present step that a push may be due.
            if (relief && !m_charged && elapsed - m_errandAt > 1.0) {
                m_charged = true;
                // Read before the tap: notePush recognises the push by the gems differing from
                // this value.
                m_gemsBefore = logic->getMyGameInfo().gems;
                lm::Node* charge =
                    lm::TestKit::findByTagPath(relief, {GameBankruptLayer::kTagMenu, GameBankruptLayer::kTagCharge});
                journal.record("auto", {{"event", "relief charge"}});
                if (charge) lm::TestKit::tapNode(charge);
                m_visit.notePayments();
                if (layer->getChildByTag(kTagShop)) {
                    // Enough gems: the charge opened the quick-gold shop instead of a payment.
                    journal.record("auto", {{"event", "relief charge opened the shop"}});
                    layer->closechargeLayerCallBack();
                    m_pushed = true;  // no payment, no push to wait for
                }
            }
            // Polled here and in the Present step, since the push may arrive before or after the
            // pop-up goes.
            notePush();
            if (relief) return true;
            journal.record("auto", {{"event", "relief taken"}});
            m_errand = Errand::Present;
            // Restarts the clock for the Present step, which waits at most 5 s for the gold and
            // the push before it goes on without them.
            m_errandAt = elapsed;
            return true;
        }
        case Errand::Present:
            notePush();
            // The present, and the payment's push when one was asked for.
            if ((logic->getMyGameInfo().gold <= 0 || (m_charged && !m_pushed)) && elapsed - m_errandAt < 5) return true;
            journal.record("auto",
                           {{"event", "present"}, {"gold", static_cast<long long>(logic->getMyGameInfo().gold)}});
            m_errand = Errand::Over;
            // Moves the end time to now, so the 1.2 s pause before leaving counts from the end of
            // the errand, not from the last hand.
            m_endedAt = elapsed;
            return false;
        case Errand::Over:
            return false;
    }
    return false;
}

void AutoPlayer::notePush() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    if (!logic || !m_charged || m_pushed || logic->getMyGameInfo().gems == m_gemsBefore) return;
    m_pushed = true;  // the payment's push reached the table
    lm::Journal::instance().record("auto", {{"event", "gems"}, {"gems", logic->getMyGameInfo().gems}});
}

void AutoPlayer::leaving(double elapsed) {
    lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    if (findType(scene, "LobbyLayer")) {
        // Reuses the lobby timer, so backInLobby lets the new hub settle for 1.5 s.
        m_lobbySince = elapsed;
        m_stage = Stage::BackInLobby;
        return;
    }
    // The back button asks first: its confirm button leaves the table.
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    GameDialog* dialog = layer ? layer->getDialog() : nullptr;
    if (dialog && m_confirmAt < 0 && elapsed - m_leftAt > 0.3) {
        if (lm::MenuItem* confirm = dialog->getButton(GameDialog::kTagConfirm)) {
            // Set only when the button exists; a dialog without it yet is tried again on the next
            // update.
            m_confirmAt = elapsed;
            lm::Journal::instance().record("auto", {{"event", "confirm leave"}});
            lm::TestKit::tapNode(confirm);
        }
    }
    // Time limit, counted from the tap on the back button: the run ends as done without the quit
    // dialog, and the journal notes that the lobby was not reached.
    if (elapsed - m_leftAt > 10.0) {
        lm::Journal::instance().record("auto", {{"event", "done"}, {"hands", m_played}, {"lobby", "not reached"}});
        m_stage = Stage::Done;
        m_done = true;
    }
}

void AutoPlayer::backInLobby(double elapsed) {
    LobbyLayer* hub = dynamic_cast<LobbyLayer*>(findType(lm::Stage::instance().getCurrentScene(), "LobbyLayer"));
    if (!hub || elapsed - m_lobbySince < 1.5 || elapsed - m_lastTap < 0.5) return;
    m_lastTap = elapsed;
    lm::Node* quit = hub->getChildByTag(LobbyLayer::kTagQuit);
    if (!quit) {
        // Each press closes what lies on top (a pop-up the return brought, say) until the
        // quit dialog opens.
        if (m_backPresses >= kMaxBackPresses) return;
        // Bounds the presses. Past the limit no more are made, but later updates still look for
        // the quit dialog.
        ++m_backPresses;
        lm::Journal::instance().record("auto", {{"event", "back key"}});
        lm::TestKit::pressBack();
        return;
    }
    lm::Node* button = lm::TestKit::findByTagPath(quit, {FeatureStandIn::kMenuTag, QuitLayer::kQuitTag});
    if (!button) return;
    lm::Journal::instance().record("auto", {{"event", "done"}, {"hands", m_played}});
    lm::Journal::instance().record("auto", {{"event", "quit"}});
    // Set before the tap, so that no later update taps quit again; m_done follows once the tap has
    // returned.
    m_stage = Stage::Done;
    // The quit button ends the app: the Java side is asked to close it.
    lm::TestKit::tapNode(button);
    m_done = true;
}

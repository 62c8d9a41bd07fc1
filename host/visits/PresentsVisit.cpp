/*
 * Sends a rose, a friend request and a beer to another player at the table and waits for what
 * comes back. Progress is read from the journal: a listener counts the received entries with one
 * command number, and the waiting steps compare that count with a threshold. All other steps look
 * up their node on the table, tap it and move on with next. Steps that cannot act yet simply
 * return and are tried again, until one of them outlasts kPatience.
 */
#include "PresentsVisit.h"

#include "Screen.h"

#include "features/player/CGamePlayerGiftMenu.h"
#include "features/player/CGamePlayerInfoMenu.h"
#include "features/player/CGamePlyerInfoLayer.h"
#include "features/player/CGamePresentSelect.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/logic/GameDialog.h"

namespace {
// Between two taps, as a person would.
constexpr double kPace = 0.8;
// A step whose answer does not come in this time ends the visit short.
constexpr double kPatience = 20;
// Used as an offset from the first quick button's tag, and logged plus one, to match the chooser's
// numbers.
constexpr int kRose = 0;  // the card's quick presents from 0
constexpr int kBeer = 3;  // the chooser's presents from 1
// My rose, friend request and beer, and a bot's answer to each.
constexpr int kArrivals = 6;

// Null for a missing parent, a missing child and a child that is no menu item alike.
lm::MenuItem* itemOf(lm::Node* parent, int tag) {
    return parent ? dynamic_cast<lm::MenuItem*>(parent->getChildByTag(tag)) : nullptr;
}
}  // namespace

// The listener holds its own share of the counter and not this object, so the counter lives as
// long as either of them. It is atomic, so entries may be recorded on another thread than the one
// that reads the count.
PresentsVisit::PresentsVisit() : m_arrived(std::make_shared<std::atomic<int>>(0)) {
    std::shared_ptr<std::atomic<int>> arrived = m_arrived;
    m_listener = lm::Journal::instance().addListener([arrived](const lm::Journal::Entry& e) {
        if (e.kind != "recv") return;
        for (const lm::Journal::Field& f : e.fields)
            if (f.key == "cmd" && f.value.isInt && f.value.i == 4071) ++*arrived;
    });
}

PresentsVisit::~PresentsVisit() { lm::Journal::instance().removeListener(m_listener); }

// True from the first opened card to the last answer, when a pop-up may cover the table; false
// while a seat is still being looked for and once all is over.
bool PresentsVisit::takesTurn(int, double) { return m_step != Step::Over && m_step != Step::Seat; }

// A negative m_base means that no update reached the table, so 0 is logged instead of a count.
void PresentsVisit::finish(bool complete, const char* why) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "presents over"},
                                            {"complete", complete ? "yes" : "no"},
                                            {"arrived", m_base < 0 ? 0 : arrived()},
                                            {"reason", why ? why : ""}});
}

// Sets both clocks: m_at spaces the attempts within a step, m_since limits the step as a whole.
void PresentsVisit::next(Step step, double elapsed) {
    m_step = step;
    m_at = elapsed;
    m_since = elapsed;
}

void PresentsVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || m_step == Step::Over) return;
    if (m_since < 0) m_since = elapsed;
    // Taken at the first update that finds the table, so that arrivals from before it can be told
    // apart.
    if (m_base < 0) m_base = m_arrived->load();
    // Less than kPace after the last step or attempt on a seat, the call does nothing.
    if (elapsed - m_at < kPace) return;
    // A step entered at 30 ends the visit once elapsed passes 50.
    if (elapsed - m_since > kPatience) {
        finish(false, "no answer came");
        return;
    }
    lm::Journal& journal = lm::Journal::instance();
    auto* seats = dynamic_cast<CGamePlayerInfoMenu*>(layer->getChildByTag(CGamePlayerInfoMenu::kTag));
    auto* card = dynamic_cast<CGamePlyerInfoLayer*>(layer->getChildByTag(102));
    // A card that is not open gives null here too, so the steps below test buttons alone.
    lm::Node* buttons = card ? card->getChildByTag(CGamePlyerInfoLayer::kTagButtons) : nullptr;
    GameDialog* dialog = layer->getDialog();
    switch (m_step) {
        case Step::Seat:
        case Step::FriendSeat: {
            // A bot seated beside me.
            m_view = -1;
            // View 0 is left out, and the loop stops at the first match because m_view is then no
            // longer negative. The search runs anew for the friend request, as the player at that
            // seat may have changed.
            for (int view = 1; view < logic->getMaxPlayerNum() && m_view < 0; ++view) {
                const int32_t user = logic->getUserIdByViewId(view);
                if (user != 0 && user != logic->getMyUserId()) m_view = view, m_target = user;
            }
            if (m_view < 0 || !seats || !logic->isMeOnDesk()) return;
            // Spaces the next try if the tap does not succeed, while m_since runs on, so repeated
            // misses still end at kPatience.
            m_at = elapsed;
            journal.record("auto", {{"event", "present seat"}, {"view", m_view}, {"user", m_target}});
            if (Screen::tapShown(seats->getItem(m_view)))
                next(m_step == Step::Seat ? Step::RoseCard : Step::FriendCard, elapsed);
            return;
        }
        case Step::RoseCard:
            if (!buttons) return;
            journal.record("auto",
                           {{"event", "present card"},
                            {"present", kRose + 1},
                            {"win rate", lm::TestKit::textOf(card->getChildByTag(CGamePlyerInfoLayer::kTagWinRate))}});
            if (Screen::tapShown(itemOf(buttons, CGamePlyerInfoLayer::kTagQuick0 + kRose)))
                next(Step::RoseConfirm, elapsed);
            return;
        case Step::RoseConfirm:
            if (!dialog || !Screen::tapShown(dialog->getButton(GameDialog::kTagConfirm))) return;
            journal.record("auto", {{"event", "present confirm"}});
            next(Step::RoseBack, elapsed);
            return;
        case Step::RoseBack:
            // Each of the three sendings brings two arrivals, mine and the answer, so the waits
            // end at 2, 4 and 6. Moving on earlier would let a late answer count for the next
            // sending.
            if (arrived() < 2) return;
            next(Step::FriendSeat, elapsed);
            return;
        case Step::FriendCard:
            if (!buttons) return;
            journal.record("auto", {{"event", "present friend request"}});
            if (Screen::tapShown(itemOf(buttons, CGamePlyerInfoLayer::kTagAddFriend))) next(Step::FriendBack, elapsed);
            return;
        case Step::FriendBack:
            if (arrived() < 4) return;
            next(Step::Gift, elapsed);
            return;
        // m_view is still the seat chosen for the friend request, so the beer goes to the same
        // place.
        case Step::Gift: {
            CGamePlayerGiftMenu* gifts = layer->getGiftMenu();
            journal.record("auto", {{"event", "present gift button"}, {"view", m_view}});
            if (gifts && Screen::tapShown(gifts->getItem(m_view))) next(Step::Chooser, elapsed);
            return;
        }
        case Step::Chooser: {
            lm::Node* chooser = layer->getChildByTag(CGamePresentSelect::kTag);
            if (!chooser) return;
            lm::MenuItem* beer = nullptr;
            // The buttons lie one level down, so each child of the chooser is asked until one has
            // the tag. Presents count from 1 and tags from 0: beer, 3, has the first button's tag
            // plus 2.
            for (lm::Node* c : chooser->getChildren())
                if (!beer) beer = itemOf(c, CGamePresentSelect::kButtonTag0 + kBeer - 1);
            journal.record("auto", {{"event", "present chooser"}, {"present", kBeer}});
            if (Screen::tapShown(beer)) next(Step::Answers, elapsed);
            return;
        }
        case Step::Answers:
            // The count includes the arrivals of the rose and the friend request, so the beer's
            // own two complete the six.
            if (arrived() < kArrivals) return;
            finish(true, nullptr);
            return;
        case Step::Over:
            return;
    }
}

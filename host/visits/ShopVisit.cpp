/*
 * Walks through the in-game shop by tapping its pages, packages and payment channels, one numbered
 * step at a time. The caller reports each opening through opening() and then calls update() with
 * the current shop and dialog; update() paces the steps, step() does the taps, and the outcome
 * tells the caller whether to wait, reopen or go on. m_step outlives a closed shop, so a reopened
 * one continues where it stopped. Charges are picked up from the Java side's call log after each
 * step attempt.
 */
#include "ShopVisit.h"

#include "Screen.h"

#include <string>
#include <vector>

#include "core/DravoConfig.h"
#include "features/pay/GameBankruptLayer.h"
#include "features/pay/GameShopLayer.h"
#include "features/pay/PayPopupOwner.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "platform/JavaSide.h"
#include "table/logic/GameDialog.h"
#include "utils/ComDialog.h"

namespace {
lm::MenuItem* itemOf(lm::Node* root, int tag) { return Screen::menuItem(root, tag); }

// True means the node showed and a tap was sent, not that the tap had an effect, as tapNode's own
// result is not passed on. A null node gives false, so callers can hand in a failed lookup
// directly.
bool tapped(lm::Node* node, const char* what) {
    if (!node || !lm::TestKit::isShown(node)) return false;
    lm::Journal::instance().record("auto", {{"event", what}});
    lm::TestKit::tapNode(node);
    return true;
}

}  // namespace

// Taps the first entry of the dialog's list, if there is one, and then dismisses the dialog
// through its owner in either case, so that it does not cover the shop for the next tap. Without a
// dialog nothing happens.
bool ShopVisit::payFirstChannel(GameDialog* dialog, PayPopupOwner& owner, const char* what) {
    if (!dialog) return false;
    lm::Node* list = lm::TestKit::findByTagPath(dialog, {GameDialog::kTagFrame, GameDialog::kTagListMenu});
    lm::Node* first = list && !list->getChildren().empty() ? list->getChildren().front() : nullptr;
    const bool paid = first && tapped(first, what);
    owner.dialogDismiss();
    return paid;
}

// Translates an outcome into the caller's next step: reopening goes back to None, a closed shop
// leads on to Bust, and waiting stays in Shop.
ShopVisit::Step ShopVisit::stepAfter(Outcome outcome) {
    switch (outcome) {
        case Outcome::Reopen:
            return Step::None;
        case Outcome::Closed:
            return Step::Bust;
        case Outcome::Waiting:
            break;
    }
    return Step::Shop;
}

void ShopVisit::opening(double elapsed) {
    m_at = elapsed;
    // The mark in the call log is set at the first opening only; setting it again on a reopening
    // would pass over charges not yet noted.
    if (!m_started) m_paymentsSeen = platform::JavaSide::instance().log().total();
    m_started = true;
}

// Times one step attempt per call. For a step that began at 10.0, attempts start at 11.0 and
// repeat on each update; if the one at 14.0 or later still fails, the step is skipped and the next
// begins there. A missing shop is waited for up to 3 s and then reported as Closed.
ShopVisit::Outcome ShopVisit::update(double elapsed, GameShopLayer* shop, PayPopupOwner& owner, GameDialog* dialog,
                                     const std::string& deskGems) {
    if (!shop) return elapsed - m_at > 3 ? Outcome::Closed : Outcome::Waiting;  // it did not open: play on
    if (elapsed - m_at < 1.0) return Outcome::Waiting;                          // each step shown a moment
    bool reopen = false;
    const int before = m_step;
    if (step(shop, owner, dialog, deskGems, reopen)) {
        m_at = elapsed;
        if (reopen) return Outcome::Reopen;
        // Closed needs both an advance and a step that was already the last one or beyond; taps
        // before that just go on waiting.
        return m_step > before && before >= kLastStep ? Outcome::Closed : Outcome::Waiting;
    }
    if (elapsed - m_at < 4.0) return Outcome::Waiting;  // what the step waits for may still come
    lm::Journal::instance().record("auto", {{"event", "shop step skipped"}, {"step", m_step}});
    // Numbers past 10 all land in the default case of step(), so skipping a failed close leads to
    // another try at closing.
    ++m_step;
    m_at = elapsed;
    return Outcome::Waiting;
}

// Tries the current step once and returns whether its tap went out; m_step moves on only then, so
// a failed attempt is repeated by the next update. reopen is set only when the shop was closed in
// order to be opened again.
bool ShopVisit::step(GameShopLayer* shop, PayPopupOwner& owner, GameDialog* dialog, const std::string& deskGems,
                     bool& reopen) {
    lm::Node* panel = shop->getChildByTag(ShopLayer::kTagPanel);
    lm::Node* table = panel ? panel->getChildByTag(ShopLayer::kTagTable) : nullptr;
    // What the shop's header and the desk show, whenever a purchase or a payment's push changed it.
    lm::Node* gemLabel = panel ? panel->getChildByTag(ShopLayer::kTagGemLabel) : nullptr;
    const std::string shopGems = gemLabel ? lm::TestKit::textOf(gemLabel) : std::string();
    // Compared with the texts last logged, so the journal gets a line per change and not per
    // update. An empty desk text is left out of the line.
    if (shopGems != m_shownGems || deskGems != m_deskGems) {
        m_shownGems = shopGems;
        m_deskGems = deskGems;
        if (deskGems.empty())
            lm::Journal::instance().record("auto", {{"event", "shop shows"}, {"gems", shopGems}});
        else
            lm::Journal::instance().record("auto",
                                           {{"event", "shop shows"}, {"gems", shopGems}, {"desk gems", deskGems}});
    }
    bool done = false;
    switch (m_step) {
        case 0:  // the gold page
            done = tapped(panel ? panel->getChildByTag(ShopLayer::kTagTabGold) : nullptr, "shop gold page");
            break;
        case 1:  // the cheapest quick-buy item
            done = tapped(itemOf(table, 400), "quick buy");
            break;
        // Without a dialog done stays false, which makes the step wait for the answer until
        // update() skips it.
        case 2:  // the game server's answer
            done = dialog && tapped(dialog->getButton(GameDialog::kTagConfirm), "quick buy answered");
            break;
        case 3:
            done = tapped(panel ? panel->getChildByTag(ShopLayer::kTagTabProps) : nullptr, "shop prop page");
            break;
        case 4:
            done = tapped(itemOf(table, 500), "prop package");
            break;
        case 5:  // too few gems: the covering gem package, else the purchase
            done = dialog && tapped(dialog->getButton(GameDialog::kTagConfirm), "prop confirm");
            break;
        // Paying is optional here: its result is ignored and only the tap on the gem tab decides
        // whether the step is done. The channel list is dealt with first because dismissing it
        // clears the way to the tab.
        case 6:
            payFirstChannel(dialog, owner, "channel");  // the covering package's channel list
            done = tapped(panel ? panel->getChildByTag(ShopLayer::kTagTabGem) : nullptr, "shop gem page");
            break;
        case 7:
            done = tapped(itemOf(table, 700), "gem package");
            break;
        case 8: {
            payFirstChannel(dialog, owner, "channel");
            lm::MenuItem* sale =
                itemOf(panel ? panel->getChildByTag(ShopLayer::kTagSaleMenu) : nullptr, ShopLayer::kTagSaleMenu);
            // m_reopened limits this to a single reopening. The early return leaves m_step at 8,
            // so the reopened shop looks for the sale button again, and if it is still missing the
            // step times out like the others.
            if (!sale && !m_reopened) {
                // The sale button comes with a gem list known when the shop opens: open it again.
                m_reopened = true;
                reopen = tapped(itemOf(shop, ShopLayer::kTagClose), "close shop to reopen");
                // Needed here since the return below bypasses the call at the end of the function.
                notePayments();
                return reopen;
            }
            done = tapped(sale, "sale");
            break;
        }
        case 9: {
            lm::Node* sale = shop->getChildByTag(ShopLayer::kTagSalePopup);
            lm::Node* salePanel = sale ? sale->getChildByTag(ShopSaleLayer::kTagPanel) : nullptr;
            done = tapped(itemOf(salePanel, ShopSaleLayer::kTagBuy), "sale buy");
            break;
        }
        case 10: {
            if (dialog) owner.dialogDismiss();
            // The sale's channel list: its first channel pays, then the list goes.
            ComDialog* list = ComDialog::getInstance();
            lm::Node* frame = list->isShown() ? list->getFrame() : nullptr;
            lm::Node* menu = frame ? frame->getChildByTag(ComDialog::kListMenuTag) : nullptr;
            if (menu && !menu->getChildren().empty()) tapped(menu->getChildren().front(), "sale channel");
            // Dismissed whether or not a channel was tapped, because the sale pop-up's later
            // button is tapped next.
            list->dismiss();
            lm::Node* sale = shop->getChildByTag(ShopLayer::kTagSalePopup);
            lm::Node* salePanel = sale ? sale->getChildByTag(ShopSaleLayer::kTagPanel) : nullptr;
            done = tapped(itemOf(salePanel, ShopSaleLayer::kTagLater), "sale later");
            break;
        }
        default:
            done = tapped(itemOf(shop, ShopLayer::kTagClose), "close shop");
            break;
    }
    if (done) ++m_step;
    notePayments();
    return done;
}

void ShopVisit::notePayments() {
    // Before the first opening there is no mark to count from.
    if (!m_started) return;
    // What the Java side was asked to charge: the channel and, for the store, the product.
    const std::vector<platform::JavaCall> calls = platform::JavaSide::instance().log().callsSince(m_paymentsSeen);
    for (const platform::JavaCall& c : calls) {
        const char* channel = c.name == "googlePlayPurchase" ? "google"
                              : c.name == "fortumoPayment"   ? "fortumo"
                              : c.name == "xsollaPayment"    ? "xsolla"
                                                             : nullptr;
        // Other calls to the Java side share the log and are passed over.
        if (!channel) continue;
        if (c.name == "googlePlayPurchase" && c.args.size() > 1) {
            // The deployment's fallback package is a setting that no log shows.
            const DravoConfig* config = DravoConfig::peekInstance();
            const bool fallback = config && c.args[1] == config->getFallbackPkgid();
            lm::Journal::instance().record(
                "auto", {{"event", "paid"}, {"channel", channel}, {"product", fallback ? "(fallback)" : c.args[1]}});
        } else {
            lm::Journal::instance().record("auto", {{"event", "paid"}, {"channel", channel}});
        }
        // Runs once for each charge found, after its journal line, and only if a callback was set.
        if (m_onPaid) m_onPaid();
    }
}

// Lets the caller close the shop outside the step sequence. A null shop or a button that does not
// show gives false.
bool ShopVisit::close(GameShopLayer* shop) { return tapped(itemOf(shop, ShopLayer::kTagClose), "close shop"); }

// The pop-up itself must exist; its countdown may be missing, and is then logged as an empty text.
void ShopVisit::noteRelief(GameBankruptLayer* relief) {
    lm::Node* clock = relief->getChildByTag(GameBankruptLayer::kTagCountdown);
    lm::Journal::instance().record("auto", {{"event", "relief"},
                                            {"gold", static_cast<long long>(relief->getPresentGold())},
                                            {"countdown", clock ? lm::TestKit::textOf(clock) : std::string()}});
}

#pragma once

// The auto-player's walk through a game's quick-gold shop, the same at the table and in the
// hall (they differ only by the owner that opened it): the gold page and its cheapest
// quick-buy item, a prop package (too few gems: the covering gem package), a gem package from
// the channel list, the day's sale, then it closes the shop. Each step is shown a moment; a
// step whose button does not come is skipped. It logs what the shop's header and the desk show
// (and the desk, where it shows the gems) after each change, and the payments the Java side was
// asked for.
#include <cstddef>
#include <functional>
#include <string>

class GameBankruptLayer;
class GameDialog;
class GameShopLayer;
class PayPopupOwner;

class ShopVisit {
public:
    enum class Outcome {
        Waiting,  // in the shop, or waiting for it
        Reopen,   // it closed the shop to open it again (the sale button comes with a known list)
        Closed,   // done, or the shop did not open
    };

    // Where a game's shop run stands around the shop: to open it, in it, playing on to the bust,
    // the relief's countdown, its present, over.
    enum class Step { None, Shop, Bust, Relief, Present, Over };
    // The run's step after a frame in the shop: still in it, to open it again, or on to the bust.
    static Step stepAfter(Outcome outcome);

    // The shop was asked to open at that time.
    void opening(double elapsed);
    // Once per frame while visiting; the shop null until it opens. The dialog is the owner's;
    // deskGems what the owner's desk shows of the gems (empty where it shows none).
    Outcome update(double elapsed, GameShopLayer* shop, PayPopupOwner& owner, GameDialog* dialog,
                   const std::string& deskGems);
    // Run for each payment the Java side was asked for.
    void setPaymentHandler(std::function<void()> onPaid) { m_onPaid = std::move(onPaid); }
    // Logs the payments the Java side was asked for since the last look.
    void notePayments();
    // A channel list on the owner's dialog: its first channel pays (true); any other dialog
    // just goes.
    static bool payFirstChannel(GameDialog* dialog, PayPopupOwner& owner, const char* what);
    // Taps the shop's close button; false when it does not show.
    static bool close(GameShopLayer* shop);
    // Logs the relief's present and what its countdown shows.
    static void noteRelief(GameBankruptLayer* relief);

private:
    // The close button's step, after the sale.
    static constexpr int kLastStep = 11;
    bool step(GameShopLayer* shop, PayPopupOwner& owner, GameDialog* dialog, const std::string& deskGems, bool& reopen);

    double m_at = 0;
    int m_step = 0;
    bool m_reopened = false;
    bool m_started = false;
    size_t m_paymentsSeen = 0;
    std::string m_shownGems;
    std::string m_deskGems;
    std::function<void()> m_onPaid;
};

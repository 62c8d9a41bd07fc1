#pragma once

// The shop run in the hall: from the second round it opens the hall's quick-gold shop as a
// finger would (the largest chip on the player's area until the gold does not cover it), goes
// through it as at the table (ShopVisit), plays on until the hall offers the relief, lets its
// countdown run out and waits for the present.
#include <cstdint>
#include <functional>
#include <string>

#include "ShopVisit.h"
#include "Visit.h"

class WrcGameLayer;

class HallShopVisit : public Visit {
public:
    // onPaid: run for each payment the Java side was asked for.
    explicit HallShopVisit(std::function<void()> onPaid = nullptr) { m_visit.setPaymentHandler(std::move(onPaid)); }

    const char* name() const override { return "shop"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return done(); }
    // A round's betting from the second: the shop's opening, or the shop while it is open.
    bool takesTurn(int round, double elapsed) override;

private:
    using Step = ShopVisit::Step;
    // Taps the largest chip on the player's area until the gold does not cover it: the quick shop.
    void openShop(WrcGameLayer* layer, int round, double elapsed);

    Step m_step = Step::None;
    ShopVisit m_visit;
    double m_at = 0;
    std::string m_reliefGold;  // the desk's gold when the relief closed
};

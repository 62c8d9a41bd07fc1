#pragma once

// The shop run at the table, once the hands are played: it taps the desk menu's shop button
// and goes through the shop (ShopVisit), plays on until the table offers the relief, taps its
// charge and pays it by the channel list's first channel (the local peer pushes the result),
// lets its countdown run out and waits for the present.
#include <functional>

#include "ShopVisit.h"
#include "Visit.h"

class TableShopVisit : public Visit {
public:
    // onPaid: run for each payment the Java side was asked for.
    explicit TableShopVisit(std::function<void()> onPaid = nullptr) { m_visit.setPaymentHandler(std::move(onPaid)); }

    const char* name() const override { return "shop"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return done(); }
    // The table plays its turns only while the player waits for the bust.
    bool takesTurn(int, double) override { return m_step != Step::Bust; }

private:
    using Step = ShopVisit::Step;
    // Logs the gems once a payment's push has changed them.
    void notePush();

    Step m_step = Step::None;
    ShopVisit m_visit;
    double m_at = 0;
    double m_lastTap = -10;
    bool m_charged = false;
    bool m_pushed = false;
    bool m_listDone = false;  // the charge's channel list was answered
    int m_gemsBefore = 0;
};

/*
 * Takes a table through its quick-gold shop, then the bust, the relief pop-up and the present that
 * follows. Each update() acts on m_step alone; ShopVisit handles the time inside the shop, and its
 * outcome sends the run back to open the shop again or on to the bust. During the relief the
 * charge button is tapped once, and m_charged, m_listDone and m_pushed record how far that payment
 * has come. notePush() watches the gem count for it in both Relief and Present, since the push may
 * arrive on either side of the relief's end.
 */
#include "TableShopVisit.h"

#include "features/pay/GameBankruptLayer.h"
#include "features/pay/GameShopLayer.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"

namespace {
// The table's quick-gold shop and relief pop-up.
constexpr int kTagShop = 70;
constexpr int kTagRelief = 138;
}  // namespace

void TableShopVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    lm::Journal& journal = lm::Journal::instance();
    switch (m_step) {
        case Step::None: {
            // This step comes round again when the shop is to be reopened, so taps are kept apart:
            // after one at 10.0 the next waits until 10.6. A missing button does not stamp
            // m_lastTap and is looked for again on the next call.
            if (elapsed - m_lastTap < 0.6) return;
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* market =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kMarket}) : nullptr;
            if (!market) return;
            m_lastTap = elapsed;
            journal.record("auto", {{"event", "shop"}});
            lm::TestKit::tapNode(market);
            m_visit.opening(elapsed);
            m_step = Step::Shop;
            return;
        }
        case Step::Shop: {
            auto* shop = dynamic_cast<GameShopLayer*>(layer->getChildByTag(kTagShop));
            // The table's desk shows no gems.
            m_step = ShopVisit::stepAfter(m_visit.update(elapsed, shop, *layer, layer->getDialog(), std::string()));
            return;
        }
        case Step::Bust: {
            auto* relief = dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(kTagRelief));
            if (!relief) return;  // the table plays on meanwhile
            ShopVisit::noteRelief(relief);
            m_step = Step::Relief;
            m_at = elapsed;
            return;
        }
        case Step::Relief: {
            // The countdown runs out by itself and takes the relief; meanwhile its charge, paid
            // from the channel list.
            auto* relief = dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(kTagRelief));
            // The charge is tried once, more than 1 s after the relief was seen. The gems are read
            // before the tap so that a later change can be told. m_charged is set even when no
            // charge button is found.
            if (relief && !m_charged && elapsed - m_at > 1.0) {
                m_charged = true;
                m_at = elapsed;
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
                    m_listDone = true;
                }
            }
            // The channel list gets half a second to come up: relief seen at 20.0, charge just
            // after 21.0, channel just after 21.5.
            if (relief && m_charged && !m_listDone && elapsed - m_at > 0.5) {
                m_listDone = true;
                ShopVisit::payFirstChannel(layer->getDialog(), *layer, "relief channel");
                m_visit.notePayments();
            }
            notePush();
            // The step lasts as long as the relief is up, and ends with it even if the charge was
            // never tapped.
            if (relief) return;
            journal.record("auto", {{"event", "relief taken"}});
            m_step = Step::Present;
            m_at = elapsed;
            return;
        }
        case Step::Present:
            // Goes on once there is gold and, after a charge, the gems have changed; after 5 s it
            // goes on regardless. With 500 gold but no gem change after a charge, it waits out the
            // 5 s and then logs 500.
            notePush();
            // The present, and the payment's push when one was asked for.
            if ((logic->getMyGameInfo().gold <= 0 || (m_charged && !m_pushed)) && elapsed - m_at < 5) return;
            journal.record("auto",
                           {{"event", "present"}, {"gold", static_cast<long long>(logic->getMyGameInfo().gold)}});
            m_step = Step::Over;
            return;
        case Step::Over:
            return;
    }
}

void TableShopVisit::notePush() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    // Any difference from the count before the charge is taken as the push, so 12 gems becoming 72
    // is logged, once.
    if (!logic || !m_charged || m_pushed || logic->getMyGameInfo().gems == m_gemsBefore) return;
    m_pushed = true;  // the payment's push reached the table
    lm::Journal::instance().record("auto", {{"event", "gems"}, {"gems", logic->getMyGameInfo().gems}});
}

/*
 * Brings the player's gold down by betting in the hall and follows what the hall then offers: the
 * quick shop, the relief, the present. The betting side calls takesTurn, which opens the shop;
 * update moves the later steps on from what the layer shows. Both share m_step, and m_at times the
 * steps after the shop.
 */
#include "HallShopVisit.h"

#include "Screen.h"

#include "features/pay/GameBankruptLayer.h"
#include "features/pay/GameShopLayer.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"

namespace {
bool tap(lm::Node* item) { return Screen::tapShown(item); }
std::string deskLabel(WrcGameLayer* layer, int tag) { return Screen::hallDesk(layer, tag); }
}  // namespace

// Keeps the betting off while the shop has its turn. If openShop finds no chips or areas the step
// stays at None, and the next call tries again.
bool HallShopVisit::takesTurn(int round, double elapsed) {
    if (m_step == Step::None && round >= 2) {
        WrcGameLogic* logic = WrcGameLogic::peekInstance();
        if (WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr) openShop(layer, round, elapsed);
        return true;
    }
    return m_step == Step::Shop;
}

void HallShopVisit::openShop(WrcGameLayer* layer, int round, double elapsed) {
    WrcChipSelect* select = layer->getWrcChipSlelect();
    WrcChipXZRect* areas = layer->getWrcChipXZRect();
    if (!select || !areas) return;
    // Chips are counted from 0, so the last index is the largest chip; it is tapped only when not
    // selected already.
    const int chip = kWrcChipCount - 1;
    if (select->getCurSlelectChipIndx() != chip) tap(select->getChipItem(chip));
    const std::vector<lm::MenuItem*> items = areas->getAreaItems(0);
    if (items.empty()) return;
    lm::Journal::instance().record("auto", {{"event", "shop"}, {"round", round}});
    m_visit.opening(elapsed);
    // Set before the taps, as these may bring the shop up at once. The loop looks for it before
    // each tap: if the third tap opens it, no fourth follows.
    m_step = Step::Shop;
    // Bounded: an area's limit stops the chips before the gold runs out.
    for (int k = 0; k < 16 && !layer->getChildByTag(WrcGameLayer::kTagQuickShop); ++k)
        if (!tap(items[0])) break;
}

void HallShopVisit::update(double elapsed) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer) return;
    auto* shop = dynamic_cast<GameShopLayer*>(layer->getChildByTag(WrcGameLayer::kTagQuickShop));
    lm::Journal& journal = lm::Journal::instance();
    switch (m_step) {
        case Step::None:
            return;
        case Step::Shop:
            // Reopened by the next betting.
            m_step = ShopVisit::stepAfter(
                m_visit.update(elapsed, shop, *layer, layer->getDialog(), deskLabel(layer, WrcDeskInfo::kTagGem)));
            return;
        // m_at moves on with each close, so closings are more than a second apart.
        case Step::Bust: {
            // A bet the gold no longer covers opens the quick shop: closed, the player waits.
            if (shop && elapsed - m_at > 1.0 && ShopVisit::close(shop)) m_at = elapsed;
            auto* relief = dynamic_cast<GameBankruptLayer*>(layer->getChildByTag(layer->getBankruptTag()));
            if (!relief) return;
            ShopVisit::noteRelief(relief);
            m_step = Step::Relief;
            m_at = elapsed;
            return;
        }
        case Step::Relief:
            // The countdown runs out by itself and takes the relief.
            if (layer->getChildByTag(layer->getBankruptTag())) return;
            journal.record("auto", {{"event", "relief taken"}});
            // Kept as the desk's text, for the next step to notice when the present changes it.
            m_reliefGold = deskLabel(layer, WrcDeskInfo::kTagGold);
            m_step = Step::Present;
            m_at = elapsed;
            return;
        // Five seconds without a change end the wait as well; the entry then shows the old gold.
        case Step::Present:
            // The present's gold (352, then 320), as the desk shows it.
            if (deskLabel(layer, WrcDeskInfo::kTagGold) == m_reliefGold && elapsed - m_at < 5) return;
            journal.record("auto", {{"event", "present"}, {"gold", deskLabel(layer, WrcDeskInfo::kTagGold)}});
            m_step = Step::Over;
            return;
        case Step::Over:
            return;
    }
}

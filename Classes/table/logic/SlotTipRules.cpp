/*
 * Chooses which slot reminder is due and records that it was shown. pick changes nothing, so the
 * caller has to pass its result to markShown or the same tip is picked again.
 */
#include "table/logic/SlotTipRules.h"

#include "core/Settings.h"
#include "table/wire/GameRoomOtherConfig.h"

namespace {

bool reached(int64_t value, int32_t threshold) { return threshold > 0 && value >= threshold; }

}  // namespace

SlotTipRules::Tip SlotTipRules::pick(const GameRoomOtherConfig& room, const Settings& shown, const Counts& now) {
    if (room.slotReminder <= 0) return kNone;
    // A reminder already shown falls through to the next one, even while its own threshold is
    // still met.
    if (!shown.getSlotTipByGameInning() && reached(now.hands, room.slotHandThreshold)) return kByHands;
    if (!shown.getSlotTipByGold() && reached(now.gold, room.slotGoldThreshold)) return kByGold;
    if (!shown.getSlotTipByDayWinGold() && reached(now.dayWinGold, room.slotDayWinThreshold)) return kByDayWin;
    return kNone;
}

void SlotTipRules::markShown(Tip tip, Settings& shown) {
    switch (tip) {
        case kByHands:
            shown.setSlotTipByGameInning(true);
            break;
        case kByGold:
            shown.setSlotTipByGold(true);
            break;
        case kByDayWin:
            shown.setSlotTipByDayWinGold(true);
            break;
        default:
            break;
    }
}

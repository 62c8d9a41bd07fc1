/*
 * Creates the chip node already autoreleased, so the caller owns no reference.
 */
#include "table/CGamePlayChip.h"

CGamePlayChip* CGamePlayChip::create() {
    auto* chip = new CGamePlayChip();
    chip->autorelease();
    return chip;
}

/*
 * Stores the board and the best five as card bytes, with 0 for a slot without a card.
 */
#include "table/CGameDeskPoker.h"

CGameDeskPoker* CGameDeskPoker::create() {
    auto* desk = new CGameDeskPoker();
    desk->autorelease();
    return desk;
}

void CGameDeskPoker::displayMaxCom(const uint8_t* five) {
    for (int i = 0; i < kCards; ++i) m_maxCom[i] = five ? five[i] : 0;
}

void CGameDeskPoker::setOpenedPokers(const uint8_t* cards, int n) {
    if (n < 0) n = 0;
    if (n > kCards) n = kCards;
    // Every slot is rewritten, so n = 3 also clears slots 3 and 4 of older cards.
    for (int i = 0; i < kCards; ++i) m_cards[i] = (cards && i < n) ? cards[i] : 0;
    m_opened = n;
}

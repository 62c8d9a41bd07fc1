#ifndef DRAVO_TABLE_CGAMEDESKPOKER_H
#define DRAVO_TABLE_CGAMEDESKPOKER_H

#include <cstdint>

#include "lm/Node.h"

// Placeholder until the board lands: the community cards as bytes, the count
// turned face up, and the last best five it was asked to mark.
class CGameDeskPoker : public lm::Node {
public:
    static constexpr int kCards = 5;
    static CGameDeskPoker* create();

    int getOpenedPokerNum() const { return m_opened; }
    // Card byte of community card i; 0 outside 0..4.
    uint8_t getPokerData(int i) const { return (i >= 0 && i < kCards) ? m_cards[i] : 0; }
    void displayMaxCom(const uint8_t* five);
    const uint8_t* getMaxCom() const { return m_maxCom; }

    // Lays the first n of the given cards face up (n clamped to 0..5).
    void setOpenedPokers(const uint8_t* cards, int n);
    const char* typeName() const override { return "CGameDeskPoker"; }

private:
    CGameDeskPoker() = default;
    uint8_t m_cards[kCards] = {};
    uint8_t m_maxCom[kCards] = {};
    int m_opened = 0;
};

#endif

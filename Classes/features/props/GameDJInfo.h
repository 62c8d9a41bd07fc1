#pragma once

#include <cstdint>

#include "lm/Object.h"

// One prop's entry of the table's catalogue (reply 3011), counted: the
// catalogue holds one reference and releases it when the entry is replaced
// or the catalogue cleared.
class GameDJInfo : public lm::Object {
public:
    static constexpr int kUses = 3;

    // Autoreleased; the allowance is the number of non-zero entries of cards.
    static GameDJInfo* create(int32_t id, int32_t enabled, int32_t bc, int32_t price, const int32_t cards[kUses]);

    int32_t getId() const { return m_id; }
    int32_t getEnabled() const { return m_enabled; }
    int32_t getBc() const { return m_bc; }
    // Prop units one gem buys.
    int32_t getPrice() const { return m_price; }
    // Units needed for the use of that index within a hand (0 outside 0..2).
    int32_t getCards(int use) const { return use >= 0 && use < kUses ? m_cards[use] : 0; }
    int32_t getAllowance() const { return m_allowance; }

private:
    GameDJInfo() = default;

    int32_t m_id = 0;
    int32_t m_enabled = 0;
    int32_t m_bc = 0;
    int32_t m_price = 0;
    int32_t m_cards[kUses] = {};
    int32_t m_allowance = 0;
};

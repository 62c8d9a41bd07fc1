#pragma once

#include <cstdint>

// One card as the table server sends it: suit in the high nibble (0 diamonds,
// 1 clubs, 2 hearts, 3 spades), rank 1 (ace) to 13 (king) in the low nibble.
// The byte 0 is a card lying face down or not known yet.
class CardCode {
public:
    enum Suit : uint8_t { kDiamonds = 0, kClubs = 1, kHearts = 2, kSpades = 3 };

    static constexpr uint8_t kFaceDown = 0;
    static constexpr int kAce = 1;
    static constexpr int kJack = 11;
    static constexpr int kQueen = 12;
    static constexpr int kKing = 13;

    static constexpr int suit(int card) { return (card >> 4) & 0x0F; }
    static constexpr int rank(int card) { return card & 0x0F; }
    static constexpr bool isFaceDown(int card) { return card == kFaceDown; }
    // True for 1..13, 17..29, 33..45 and 49..61.
    static constexpr bool isValid(int card) {
        return card >= 0 && card <= 0xFF && suit(card) <= kSpades && rank(card) >= 1 && rank(card) <= kKing;
    }
    // Red suits draw with the red rank frames.
    static constexpr bool isRed(int card) { return suit(card) == kDiamonds || suit(card) == kHearts; }
    // The value every comparison uses: the rank with the ace raised to 14;
    // 0 for a face-down or invalid byte.
    static constexpr int logicValue(int card) { return !isValid(card) ? 0 : (rank(card) == kAce ? 14 : rank(card)); }
    // 0 when suit or rank is out of range.
    static constexpr uint8_t make(int suitValue, int rankValue) {
        return (suitValue < 0 || suitValue > kSpades || rankValue < 1 || rankValue > kKing)
                   ? kFaceDown
                   : static_cast<uint8_t>((suitValue << 4) | rankValue);
    }
};

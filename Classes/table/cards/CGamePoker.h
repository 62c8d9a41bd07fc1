#pragma once

#include <cstdint>

#include "table/cards/PokerFrameSet.h"

namespace lm {
class Node;
class Sprite;
}  // namespace lm
#include "table/cards/_CardTypeCombData.h"
#include "table/cards/_SameCardComData.h"

// Hand types; larger is better, 0 means nothing was evaluated.
enum CardType : uint8_t {
    CT_NONE = 0,
    CT_SINGLE = 1,
    CT_DOUBLE = 2,
    CT_TWO_DOUBLE = 3,
    CT_THREE = 4,
    CT_SHUN_ZI = 5,
    CT_TONG_HUA = 6,
    CT_HU_LU = 7,
    CT_FOUR = 8,
    CT_TONG_HUA_SHUN = 9,
    CT_HUANG_JIA_TONG_HUA_SHUN = 10,
};

// Card drawing and the hold'em evaluator: static functions only, no state.
// The evaluator labels the local player's hand and feeds the fun statuses; the
// server decides every pot, so nothing here moves money.
class CGamePoker {
public:
    CGamePoker() = delete;

    // Card faces in three sizes. The sprite node builders sit on top of these
    // frame sets; a face-down card (0) gives a back, an invalid byte the blank
    // face without frames on it.
    static PokerFrameSet getBigPokerFrames(int card);
    static PokerFrameSet getMidPokerFrames(int card);
    static PokerFrameSet getSmallPokerFrames(int card);

    // Card sprites from the loaded sheets, autoreleased; null when a needed
    // frame is not loaded.
    static lm::Sprite* getBigPokerBK();
    static lm::Sprite* getMidPokerBK();
    static lm::Sprite* getSmallPokerBK();
    static lm::Sprite* getBigPoker(int card);
    static lm::Sprite* getMidPoker(int card);
    static lm::Sprite* getSmallPoker(int card);
    // The sprite of a frame set: the base, then rank, suit and picture on it.
    static lm::Sprite* createFromFrames(const PokerFrameSet& frames);
    // The dim overlay of a card ("porkerbg1_m.png", anchored at the card's
    // origin), made once under the tag at the z-order; null for a null card.
    static lm::Node* getDimMask(lm::Node* card, int tag, int z);

    static constexpr const char* kBigBackFrame = "porkerback1.png";
    static constexpr const char* kSmallBackFrame = "porkerback2.png";
    static constexpr const char* kFaceFrame = "porkerbg1.png";
    static constexpr const char* kDimFrame = "porkerbg1_m.png";
    static constexpr float kMidScale = 0.8f;
    static constexpr float kSmallScale = 0.42f;
    // Placement of the frames on the large face (anchor (0,0) for rank and
    // suit, (1,0) for the picture).
    static constexpr float kRankX = 7, kRankY = 55;
    static constexpr float kSuitX = 9, kSuitY = 38;
    static constexpr float kPictureX = 61, kPictureY = 5;

    // Evaluator. Lists are card bytes with a count.
    static int GetCardLogicValue(int card);
    static int CompareTwoCard(int a, int b);
    static void SortCardList(uint8_t* list, int count, uint8_t byRank);
    static void ParseSameCard(const uint8_t* list, int count, _SameCardComData& out);
    static bool IsTongHuaShun(const uint8_t* list, int count, _CardTypeCombData& out);
    static bool IsShunZi(const uint8_t* list, int count, _CardTypeCombData& out);
    static bool IsTongHua(const uint8_t* list, int count, _CardTypeCombData& out);
    static bool IsFour(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out);
    static bool IsHuLu(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out);
    static bool IsThree(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out);
    static bool IsTwoDouble(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out);
    static bool IsDouble(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out);
    // Up to seven cards in any order; face-down and invalid bytes are left out
    // first. Nothing left (or more than seven cards) gives type 0: the output
    // is always reset first, so a caller never reads a stale hand.
    static void CalcCardType(const uint8_t* list, int count, _CardTypeCombData& out);
    // 0 tie, 1 a wins, 2 b wins.
    static int CompareCard(const _CardTypeCombData& a, const _CardTypeCombData& b);
    static int CompareCardData(const uint8_t* a, const uint8_t* b, int count);
    static int FindDZMaxValue(const uint8_t* list, int count);
};

/*
 * Builds card sprites from frame names and rates poker hands of up to seven cards. For a sprite, a
 * frame set is chosen from the card code and then assembled into a base with its rank, suit and
 * picture laid on top. For a hand, face-down and invalid cards are dropped, the rest are sorted by
 * descending value, equal values are grouped, and the hand tests run from strongest to weakest
 * until one matches. The hand tests and the grouping rely on that sorted order. Comparisons return
 * 1 if the first side wins, 2 if the second does and 0 for neither.
 */
#include "table/cards/CGamePoker.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "lm/Sprite.h"
#include "table/cards/CardCode.h"
#include "utils/MyGuiUtils.h"

namespace {

constexpr int kWorkCards = 7;
constexpr uint8_t kNoSuit = 0xFF;

// Lookup tables indexed by the raw card byte, so any byte can be looked up without a range check.
// A logic value of 0 marks a byte that is not a playable card.
struct CardTables {
    uint8_t logic[256];
    uint8_t suit[256];      // kNoSuit for face-down and invalid bytes
    uint16_t sortKey[256];  // logic value, then the byte (so suits order S, H, C, D)
};

// Runs at compile time, so the CardCode functions it calls must stay constexpr. The value sits
// above the low eight bits of the key and therefore outweighs the byte: an ace (14) starts at
// 3584, a king (13) at 3328.
constexpr CardTables makeTables() {
    CardTables t{};
    for (int b = 0; b < 256; ++b) {
        const int v = CardCode::logicValue(b);
        t.logic[b] = static_cast<uint8_t>(v);
        t.suit[b] = v ? static_cast<uint8_t>(CardCode::suit(b)) : kNoSuit;
        t.sortKey[b] = static_cast<uint16_t>((v << 8) | b);
    }
    return t;
}

constexpr CardTables kTables = makeTables();

inline int logicOf(uint8_t c) { return kTables.logic[c]; }
inline int suitOf(uint8_t c) { return kTables.suit[c]; }

// Descending by logic value, equal values by descending byte; any stable or
// unstable sort gives the same order since equal keys are equal bytes.
inline void order(uint16_t& a, uint16_t& b) {
    const uint16_t hi = a > b ? a : b;
    const uint16_t lo = a > b ? b : a;
    a = hi;
    b = lo;
}

void sortByLogic(uint8_t* list, int n) {
    if (n <= kWorkCards) {
        // Up to seven cards: a fixed sorting network, unused places padded
        // with key 0 (which sorts last), free of data-dependent branches.
        uint16_t k[kWorkCards] = {0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < n; ++i) k[i] = kTables.sortKey[list[i]];
        // Each call puts the larger key first. The pairs on one line don't overlap, but the lines
        // depend on the ones before them, so dropping or moving one can leave some hands unsorted.
        order(k[0], k[6]), order(k[2], k[3]), order(k[4], k[5]);
        order(k[0], k[2]), order(k[1], k[4]), order(k[3], k[6]);
        order(k[0], k[1]), order(k[2], k[5]), order(k[3], k[4]);
        order(k[1], k[2]), order(k[4], k[6]);
        order(k[2], k[3]), order(k[4], k[5]);
        order(k[1], k[2]), order(k[3], k[4]), order(k[5], k[6]);
        // The low byte of the key is the card itself, so no second lookup is needed. Only n places
        // are written back, which leaves the padding behind.
        for (int i = 0; i < n; ++i) list[i] = static_cast<uint8_t>(k[i] & 0xFF);
        return;
    }
    // Longer lists use an insertion sort on the same keys, so the order does not depend on the
    // length.
    for (int i = 1; i < n; ++i) {
        const uint8_t c = list[i];
        const uint16_t key = kTables.sortKey[c];
        int j = i - 1;
        while (j >= 0 && kTables.sortKey[list[j]] < key) {
            list[j + 1] = list[j];
            --j;
        }
        list[j + 1] = c;
    }
}

bool isOneOf(uint8_t c, const uint8_t* set, int n) {
    for (int i = 0; i < n; ++i)
        if (set[i] == c) return true;
    return false;
}

// The result is put together in a local and assigned once, so cards may point into out. Callers
// pass at most five cards.
void fill(_CardTypeCombData& out, uint8_t type, const uint8_t* cards, int n) {
    _CardTypeCombData r;
    r.type = type;
    r.count = static_cast<uint8_t>(n);
    std::memcpy(r.cards, cards, static_cast<size_t>(n));
    out = r;
}

// Two runs already in sort order, merged: the same order a full sort gives.
int mergeSorted(const uint8_t* a, int na, const uint8_t* b, int nb, uint8_t* out) {
    int i = 0, j = 0, m = 0;
    while (i < na && j < nb) out[m++] = kTables.sortKey[a[i]] >= kTables.sortKey[b[j]] ? a[i++] : b[j++];
    while (i < na) out[m++] = a[i++];
    while (j < nb) out[m++] = b[j++];
    return m;
}

// The group cards plus the first cards of the list that are none of them,
// sorted. Both come from the sorted list, so they only need merging.
void withKickers(const uint8_t* list, int n, const uint8_t* group, int groupCount, int kickers, uint8_t type,
                 _CardTypeCombData& out) {
    // Room for three kickers, the most a caller asks for (a pair). As the list is sorted, the
    // first cards outside the group are the highest. A K 9 9 7 4 2 with the group 9 9 picks A K 7
    // and gives A K 9 9 7, so the group does not have to come first in the result.
    uint8_t extra[3];
    int k = 0;
    for (int i = 0; i < n && k < kickers; ++i)
        if (!isOneOf(list[i], group, groupCount)) extra[k++] = list[i];
    _CardTypeCombData r;
    r.type = type;
    r.count = static_cast<uint8_t>(mergeSorted(group, groupCount, extra, k, r.cards));
    out = r;
}

bool usable(const uint8_t* list, int count, int least) { return list && count >= least; }

std::string frameName(const char* fmt, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

}  // namespace

// An invalid code yields the bare face: rank, suit and picture stay empty and are skipped when the
// sprite is built.
PokerFrameSet CGamePoker::getBigPokerFrames(int card) {
    PokerFrameSet f;
    if (card == CardCode::kFaceDown) {
        f.base = kBigBackFrame;
        f.faceDown = true;
        return f;
    }
    f.base = kFaceFrame;
    if (!CardCode::isValid(card)) return f;
    static const char* const kSuitPrefix[4] = {"fkIcon", "mhIcon", "heartIcon", "htIcon"};
    const int s = CardCode::suit(card);
    const int r = CardCode::rank(card);
    f.rank = frameName(CardCode::isRed(card) ? "BRed%d.png" : "BBlack%d.png", r);
    const std::string prefix = kSuitPrefix[s];
    f.suit = prefix + "1.png";
    // The suit's file prefix is shared and the number picks the image: 1 is the suit mark, 5, 6
    // and 7 are the jack, queen and king, and 2 serves the other ranks. A queen with the prefix
    // heartIcon gets heartIcon6.png.
    int picture = 2;
    if (r == CardCode::kJack)
        picture = 5;
    else if (r == CardCode::kQueen)
        picture = 6;
    else if (r == CardCode::kKing)
        picture = 7;
    f.picture = prefix + std::to_string(picture) + ".png";
    return f;
}

PokerFrameSet CGamePoker::getMidPokerFrames(int card) {
    PokerFrameSet f = getBigPokerFrames(card);
    f.scale = kMidScale;
    return f;
}

// The small back has a frame of its own and keeps the default scale, while small faces reuse the
// big frames with a scale. The middle size scales its back as well.
PokerFrameSet CGamePoker::getSmallPokerFrames(int card) {
    if (card == CardCode::kFaceDown) {
        PokerFrameSet f;
        f.base = kSmallBackFrame;
        f.faceDown = true;
        return f;
    }
    PokerFrameSet f = getBigPokerFrames(card);
    f.scale = kSmallScale;
    return f;
}

namespace {

// A frame laid on the card face; a frame that is not loaded is left out.
void addFaceChild(lm::Sprite* face, const std::string& frame, float ax, float ay, float x, float y) {
    if (frame.empty()) return;
    lm::Sprite* child = lm::Sprite::createWithFrameName(frame);
    if (!child) return;
    child->setAnchorPoint(lm::Vec2(ax, ay));
    child->setPosition(x, y);
    face->addChild(child);
}

}  // namespace

// Returns null without a base frame, while a missing rank, suit or picture only leaves that piece
// out. Scaling the base scales its children too, so one set of positions serves each card size.
lm::Sprite* CGamePoker::createFromFrames(const PokerFrameSet& f) {
    if (f.base.empty()) return nullptr;
    lm::Sprite* s = lm::Sprite::createWithFrameName(f.base);
    if (!s) return nullptr;
    addFaceChild(s, f.rank, 0, 0, kRankX, kRankY);
    addFaceChild(s, f.suit, 0, 0, kSuitX, kSuitY);
    addFaceChild(s, f.picture, 1, 0, kPictureX, kPictureY);
    if (f.scale != 1.0f) s->setScale(f.scale);
    return s;
}

// Looks for the tag first, so repeated calls return the same mask instead of stacking darker ones.
// The tag must be unique among the card's children, because whichever child carries it is returned
// as the mask. The z value counts only when the mask is first added.
lm::Node* CGamePoker::getDimMask(lm::Node* card, int tag, int z) {
    if (!card) return nullptr;
    if (lm::Node* mask = card->getChildByTag(tag)) return mask;
    lm::Sprite* mask = MyGuiUtils::spriteOr(kDimFrame, card->getContentSize());
    mask->setAnchorPoint(lm::Vec2(0, 0));
    mask->setPosition(0, 0);
    card->addChild(mask, z, tag);
    return mask;
}

lm::Sprite* CGamePoker::getBigPokerBK() { return createFromFrames(getBigPokerFrames(CardCode::kFaceDown)); }
lm::Sprite* CGamePoker::getMidPokerBK() { return createFromFrames(getMidPokerFrames(CardCode::kFaceDown)); }
lm::Sprite* CGamePoker::getSmallPokerBK() { return createFromFrames(getSmallPokerFrames(CardCode::kFaceDown)); }
lm::Sprite* CGamePoker::getBigPoker(int card) { return createFromFrames(getBigPokerFrames(card)); }
lm::Sprite* CGamePoker::getMidPoker(int card) { return createFromFrames(getMidPokerFrames(card)); }
lm::Sprite* CGamePoker::getSmallPoker(int card) { return createFromFrames(getSmallPokerFrames(card)); }

int CGamePoker::GetCardLogicValue(int card) { return CardCode::logicValue(card); }

// Suits play no part: two cards of equal value give 0.
int CGamePoker::CompareTwoCard(int a, int b) {
    const int va = CardCode::logicValue(a), vb = CardCode::logicValue(b);
    if (va > vb) return 1;
    if (vb > va) return 2;
    return 0;
}

// With byRank zero the ace sorts high, which is the order the hand tests expect. The raw rank
// order puts the ace low and must not be fed to them.
void CGamePoker::SortCardList(uint8_t* list, int count, uint8_t byRank) {
    if (!list || count <= 1) return;
    if (!byRank) {
        sortByLogic(list, count);
        return;
    }
    // Raw rank (ace low); face-down and invalid bytes count as 0.
    auto key = [](uint8_t c) { return (CardCode::isValid(c) ? CardCode::rank(c) : 0) << 8 | c; };
    for (int i = 1; i < count; ++i) {
        const uint8_t c = list[i];
        int j = i - 1;
        while (j >= 0 && key(list[j]) < key(c)) {
            list[j + 1] = list[j];
            --j;
        }
        list[j + 1] = c;
    }
}

// Equal values must be adjacent, so the list has to be sorted. Runs of s cards are appended to
// group[s - 1], highest value first: K K 9 9 9 4 2 puts K K in group[1], 9 9 9 in group[2] and 4 2
// in group[0]. Records are added to and not cleared here, so pass a fresh out. Cards past the
// seventh are ignored.
void CGamePoker::ParseSameCard(const uint8_t* list, int count, _SameCardComData& out) {
    if (!list || count <= 0) return;
    const int n = count < kWorkCards ? count : kWorkCards;
    for (int i = 0; i < n;) {
        const int v = logicOf(list[i]);
        int j = i + 1;
        while (j < n && logicOf(list[j]) == v) ++j;
        const int s = j - i;
        // Face-down cards never form a group.
        if (v != 0 && s <= 4) {
            _SameCardComData::Record& rec = out.group[s - 1];
            // Skips a run that would write past the seven places of a record.
            if (rec.count <= kWorkCards && rec.count + s <= kWorkCards) {
                std::memcpy(rec.cards + rec.count, list + i, static_cast<size_t>(s));
                rec.count = static_cast<uint8_t>(rec.count + s);
            }
        }
        i = j;
    }
}

// Tries each card as the top and walks down the list for the next lower value of the same suit,
// passing over other cards. Starts go from high to low, so the first hit is the best: with 9 8 7 6
// 5 4 suited, 9 to 5 is taken. On failure out is left untouched.
bool CGamePoker::IsTongHuaShun(const uint8_t* list, int count, _CardTypeCombData& out) {
    if (!usable(list, count, 5)) return false;
    for (int i = 0; i < count; ++i) {
        const int s = suitOf(list[i]);
        const int v = logicOf(list[i]);
        if (s == kNoSuit) continue;
        uint8_t taken[5] = {list[i]};
        int t = 1;
        for (int j = i + 1; j < count && t < 5; ++j)
            if (suitOf(list[j]) == s && logicOf(list[j]) == v - t) taken[t++] = list[j];
        if (t == 5) {
            // Ace to ten gets a type of its own, above the other straight flushes.
            const uint8_t type = (v == 14 && logicOf(taken[4]) == 10) ? CT_HUANG_JIA_TONG_HUA_SHUN : CT_TONG_HUA_SHUN;
            fill(out, type, taken, 5);
            return true;
        }
        if (t == 4 && v == 5) {
            // 5-4-3-2 of one suit: the ace of that suit, if any, is among the first four.
            const int look = count < 4 ? count : 4;
            for (int k = 0; k < look; ++k) {
                if (suitOf(list[k]) != s) continue;
                if (logicOf(list[k]) == 14) {
                    // The ace is stored first although it counts low here; straightTop recognises
                    // this layout.
                    const uint8_t wheel[5] = {list[k], taken[0], taken[1], taken[2], taken[3]};
                    fill(out, CT_TONG_HUA_SHUN, wheel, 5);
                    return true;
                }
                // The first card of the suit is its highest, so if that is no ace, the suit has
                // none.
                break;
            }
        }
    }
    return false;
}

bool CGamePoker::IsShunZi(const uint8_t* list, int count, _CardTypeCombData& out) {
    if (!usable(list, count, 5)) return false;
    for (int i = 0; i < count; ++i) {
        const int v = logicOf(list[i]);
        if (v == 0) continue;
        uint8_t taken[5] = {list[i]};
        int t = 1;
        // Paired values don't break the run, because a repeated value never equals v - t. 9 9 8 7
        // 7 6 5 takes 9 8 7 6 5.
        for (int j = i + 1; j < count && t < 5; ++j)
            if (logicOf(list[j]) == v - t) taken[t++] = list[j];
        if (t == 5) {
            fill(out, CT_SHUN_ZI, taken, 5);
            return true;
        }
        // In a sorted list an ace of whatever suit stands first, so one look is enough.
        if (t == 4 && v == 5 && logicOf(list[0]) == 14) {
            const uint8_t wheel[5] = {list[0], taken[0], taken[1], taken[2], taken[3]};
            fill(out, CT_SHUN_ZI, wheel, 5);
            return true;
        }
    }
    return false;
}

// Taking the first five cards of the suit keeps the highest ones: A K 9 7 4 2 suited gives A K 9 7
// 4.
bool CGamePoker::IsTongHua(const uint8_t* list, int count, _CardTypeCombData& out) {
    if (!usable(list, count, 5)) return false;
    for (int i = 0; i < count; ++i) {
        const int s = suitOf(list[i]);
        if (s == kNoSuit) continue;
        uint8_t taken[5] = {list[i]};
        int t = 1;
        for (int j = i + 1; j < count && t < 5; ++j)
            if (suitOf(list[j]) == s) taken[t++] = list[j];
        if (t == 5) {
            fill(out, CT_TONG_HUA, taken, 5);
            return true;
        }
    }
    return false;
}

bool CGamePoker::IsFour(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out) {
    if (!usable(list, count, 4) || same.group[3].count != 4) return false;
    withKickers(list, count, same.group[3].cards, 4, 1, CT_FOUR, out);
    return true;
}

bool CGamePoker::IsHuLu(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out) {
    if (!usable(list, count, 5) || same.group[2].count < 3) return false;
    uint8_t cards[5];
    std::memcpy(cards, same.group[2].cards, 3);
    // A count of 6 means two sets, as 9 9 9 5 5 5, which becomes 9 9 9 5 5. In seven cards that
    // leaves no room for a pair as well.
    if (same.group[2].count == 6) {
        // Two sets: the lower one gives its two first cards, order kept.
        cards[3] = same.group[2].cards[3];
        cards[4] = same.group[2].cards[4];
        fill(out, CT_HU_LU, cards, 5);
        return true;
    }
    if (same.group[1].count < 2) return false;
    _CardTypeCombData r;
    r.type = CT_HU_LU;
    // With two pairs beside the set the first two cards are the higher pair. Merging keeps value
    // order, so K K with 9 9 9 gives K K 9 9 9.
    r.count = static_cast<uint8_t>(mergeSorted(cards, 3, same.group[1].cards, 2, r.cards));
    out = r;
    return true;
}

bool CGamePoker::IsThree(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out) {
    if (!usable(list, count, 3) || same.group[2].count < 3) return false;
    withKickers(list, count, same.group[2].cards, 3, 2, CT_THREE, out);
    return true;
}

// Three pairs leave six cards in the record, and only the first four are used. The third pair can
// still supply the kicker: A A K K Q Q J gives A A K K Q.
bool CGamePoker::IsTwoDouble(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out) {
    if (!usable(list, count, 4) || same.group[1].count < 4) return false;
    withKickers(list, count, same.group[1].cards, 4, 1, CT_TWO_DOUBLE, out);
    return true;
}

bool CGamePoker::IsDouble(const uint8_t* list, int count, const _SameCardComData& same, _CardTypeCombData& out) {
    if (!usable(list, count, 2) || same.group[1].count < 2) return false;
    withKickers(list, count, same.group[1].cards, 2, 3, CT_DOUBLE, out);
    return true;
}

// Leaves out empty when the list is null, has more than seven cards or holds no playable card. The
// input list is not reordered, because sorting happens on a copy.
void CGamePoker::CalcCardType(const uint8_t* list, int count, _CardTypeCombData& out) {
    out = _CardTypeCombData();
    if (!list || count <= 0 || count > kWorkCards) return;
    uint8_t work[kWorkCards] = {0, 0, 0, 0, 0, 0, 0};
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (logicOf(list[i])) work[n++] = list[i];
    if (n == 0) return;
    if (n >= 2) sortByLogic(work, n);

    // Cheap pre-checks: the suited and straight tests can only succeed with
    // five cards of one suit or five values in a row (the ace also low).
    int suitCount[4] = {0, 0, 0, 0};
    unsigned values = 0;
    for (int i = 0; i < n; ++i) {
        ++suitCount[suitOf(work[i])];
        values |= 1u << logicOf(work[i]);
    }
    if (values & (1u << 14)) values |= 1u << 1;
    const bool suited = suitCount[0] >= 5 || suitCount[1] >= 5 || suitCount[2] >= 5 || suitCount[3] >= 5;
    // A bit survives only if it and the four bits above it are set. A 5 4 3 2 sets bits 14, 5, 4,
    // 3 and 2, plus bit 1 for the low ace, so bit 1 remains.
    const bool run = (values & (values >> 1) & (values >> 2) & (values >> 3) & (values >> 4)) != 0;

    // Both checks can pass without a straight flush, when the run uses cards of other suits. The
    // test then fails and the weaker hands are still tried.
    if (suited && run && IsTongHuaShun(work, n, out)) return;
    _SameCardComData same;
    ParseSameCard(work, n, same);
    if (IsFour(work, n, same, out)) return;
    if (IsHuLu(work, n, same, out)) return;
    if (suited && IsTongHua(work, n, out)) return;
    if (run && IsShunZi(work, n, out)) return;
    if (IsThree(work, n, same, out)) return;
    if (IsTwoDouble(work, n, same, out)) return;
    if (IsDouble(work, n, same, out)) return;
    fill(out, CT_SINGLE, work, n < 5 ? n : 5);
}

namespace {

// Top of a straight; the wheel (A 5 4 3 2) counts as 5.
int straightTop(const _CardTypeCombData& h) {
    const int first = logicOf(h.cards[0]);
    if (first == 14 && logicOf(h.cards[1]) == 5) return 5;
    return first;
}

int compareGroups(const _CardTypeCombData& a, const _CardTypeCombData& b) {
    _SameCardComData sa, sb;
    CGamePoker::ParseSameCard(a.cards, a.count, sa);
    CGamePoker::ParseSameCard(b.cards, b.count, sb);
    // Pairs decide before single cards. Sets and fours are not looked at here, since CompareCard
    // has settled them already. A K K 9 9 against Q K K 9 9 ties on the pairs and is won by the
    // ace.
    for (int g : {1, 0}) {
        const auto& ra = sa.group[g];
        const auto& rb = sb.group[g];
        if (ra.count == 0 || ra.count != rb.count) continue;
        for (int k = 0; k < ra.count; ++k) {
            const int r = CGamePoker::CompareTwoCard(ra.cards[k], rb.cards[k]);
            if (r) return r;
        }
    }
    return 0;
}

}  // namespace

// An empty hand loses to a rated one, and two empty hands give 0. Hands with different card counts
// also give 0, before their types are looked at. The type values must rise with the strength of
// the hand, as they are compared as numbers.
int CGamePoker::CompareCard(const _CardTypeCombData& a, const _CardTypeCombData& b) {
    const bool aValid = a.count != 0 && a.type != 0;
    const bool bValid = b.count != 0 && b.type != 0;
    if (!bValid) return aValid ? 1 : 0;
    if (!aValid) return 2;
    if (a.count != b.count) return 0;
    if (a.type != b.type) return a.type > b.type ? 1 : 2;
    switch (a.type) {
        case CT_THREE:
        case CT_HU_LU:
        case CT_FOUR: {
            // The cards are in value order, so the set may start at index 0, 1 or 2, but index 2
            // always belongs to it: K 9 9 9 4 and 9 9 9 K-low layouts alike. The same holds for
            // four of a kind and a full house.
            const int r = CompareTwoCard(a.cards[2], b.cards[2]);
            if (r) return r;
            break;
        }
        case CT_TONG_HUA:
        case CT_HUANG_JIA_TONG_HUA_SHUN: {
            const int r = CompareTwoCard(a.cards[0], b.cards[0]);
            if (r) return r;
            break;
        }
        case CT_SHUN_ZI:
        case CT_TONG_HUA_SHUN: {
            // The top card alone decides a straight. A 5 4 3 2 counts as 5 and loses to 6 5 4 3 2,
            // although its first card is an ace.
            const int ta = straightTop(a), tb = straightTop(b);
            return ta > tb ? 1 : (tb > ta ? 2 : 0);
        }
        default:
            break;
    }
    return compareGroups(a, b);
}

int CGamePoker::CompareCardData(const uint8_t* a, const uint8_t* b, int count) {
    _CardTypeCombData ha, hb;
    CalcCardType(a, count, ha);
    CalcCardType(b, count, hb);
    return CompareCard(ha, hb);
}

// Finds the highest value held at least twice by checking neighbours, so equal values must be
// adjacent. K 9 9 4 4 gives 9; without a pair, or with fewer than two cards, the result is 0.
int CGamePoker::FindDZMaxValue(const uint8_t* list, int count) {
    if (!list || count < 2) return 0;
    int best = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const int v = logicOf(list[i]);
        if (v != 0 && v == logicOf(list[i + 1]) && v > best) best = v;
    }
    return best;
}

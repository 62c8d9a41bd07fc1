/*
 * Shortens chip amounts to a whole part, an optional fraction and a unit, and renders them as text
 * or as a row of nodes. Both forms start from cut, so they agree on where units begin and how
 * digits are dropped. For pictures, parts lists the pieces, create lays them out from left to
 * right, and fill swaps the result into an existing holder.
 */
#include "table/components/GameAmountSprite.h"

#include <algorithm>

#include "lm/AtlasLabel.h"
#include "lm/Node.h"
#include "lm/Sprite.h"

// The values follow the member order of Font, where the dot picture stands between the thousands
// and the millions.
const GameAmountSprite::Font GameAmountSprite::kPlayerGold = {
    "fonts/game_number_playergold.png",
    9,
    14,
    "game_number_playergold_qian.png",
    "game_number_playergold_dot.png",
    "game_number_playergold_million.png",
    "game_number_playergold_billion.png",
    false,
};

const GameAmountSprite::Font GameAmountSprite::kFollow = {
    "fonts/game_number1.png",   15,    20, "game_number1_qian.png", "game_number1_dot.png", "game_number1_million.png",
    "game_number1_billion.png", false,
};

const GameAmountSprite::Font GameAmountSprite::kJiaZhu = {
    "fonts/game_jiazhu_nb.png",
    14,
    20,
    "game_jiazhu_nb_qian.png",
    "game_jiazhu_nb_03.png",
    "game_jiazhu_nb_million.png",
    "game_jiazhu_nb_billion.png",
    false,
};

const GameAmountSprite::Font GameAmountSprite::kMatchBlinds = {
    "fonts/game_number_dichi_match1.png",
    11,
    14,
    "game_number_dichi_match_k.png",
    "game_number_dichi_match_dot.png",
    "game_number_dichi_match_m.png",
    "game_number_dichi_match_b.png",
    false,
};

namespace {

// An amount cut into its whole part, unit (0 none, 1 thousands, 2 millions,
// 3 billions) and two-digit fraction; the fraction is kept for thousands and
// billions only.
struct Cut {
    long long whole;
    int unit;
    long long fraction;
};

// Digits are dropped, never rounded up: 12,345 gives 12, thousands, 34, and 1,999,999 gives 1
// million. 1,009 has fraction 0 and so reads "1K". A negative amount falls under the first test
// and stays unshortened.
Cut cut(long long v) {
    if (v < 1000) return {v, 0, 0};
    if (v < 1000000) return {v / 1000, 1, (v % 1000) / 10};
    if (v < 1000000000) return {v / 1000000, 2, 0};
    return {v / 1000000000, 3, (v % 1000000000) / 10000000};
}

// Two decimals with a trailing zero dropped: 5 -> "05", 50 -> "5", 99 -> "99"; "" for none.
std::string fractionText(long long f) {
    if (f <= 0) return {};
    if (f % 10 != 0) return (f < 10 ? "0" : "") + std::to_string(f);
    return std::to_string(f / 10);
}

}  // namespace

std::vector<GameAmountSprite::Part> GameAmountSprite::parts(long long amount, const Font& font) {
    const Cut c = cut(amount);
    std::vector<Part> out;
    out.push_back({true, std::to_string(c.whole)});
    if (c.unit == 0) return out;
    // Read as the total text reads: 1,050 is "1", dot, "05", K.
    const std::string f = font.whole ? std::string() : fractionText(c.fraction);
    // A font without a dot picture loses the fraction as well, since the digits would otherwise
    // run into the whole part.
    if (!f.empty() && font.dot) {
        out.push_back({false, font.dot});
        out.push_back({true, f});
    }
    const char* units[] = {font.thousands, font.millions, font.billions};
    // The early return for unit 0 keeps this index at 0 or above.
    out.push_back({false, units[c.unit - 1]});
    return out;
}

std::string GameAmountSprite::text(long long v) {
    const Cut c = cut(v);
    if (c.unit == 0) return std::to_string(c.whole);
    const std::string f = fractionText(c.fraction);
    return std::to_string(c.whole) + (f.empty() ? "" : "." + f) + "KMB"[c.unit - 1];
}

lm::Node* GameAmountSprite::createDigits(const std::string& text, const Font& font) {
    lm::AtlasLabel* label = lm::AtlasLabel::create(text, font.glyphs, font.glyphWidth, font.glyphHeight, '0');
    if (label) label->setAnchorPoint(lm::Vec2(0, 0));
    return label;
}

lm::Node* GameAmountSprite::create(long long amount, const Font& font) {
    lm::Node* row = lm::Node::create();
    if (!row) return nullptr;
    const std::vector<Part> list = parts(amount, font);
    // The same limit as in cut, so the list holds exactly one digits part here. If the label can't
    // be made, the caller gets an empty row and not null.
    if (amount < 1000) {
        lm::Node* digits = createDigits(list.front().value, font);
        if (digits) {
            digits->setPosition(0, 0);
            row->addChild(digits);
            row->setContentSize(digits->getContentSize());
        }
        return row;
    }
    std::vector<lm::Node*> nodes;
    float width = 0, height = 0;
    for (const Part& p : list) {
        lm::Node* n = p.digits ? createDigits(p.value, font) : lm::Sprite::createWithFrameName(p.value);
        // A missing unit picture keeps its place in the row as an empty sprite.
        if (!n) n = lm::Sprite::create();
        if (!p.digits) n->setName(p.value);
        nodes.push_back(n);
        width += n->getContentSize().width;
        height = std::max(height, n->getContentSize().height);
    }
    float x = 0;
    // Placing needs a second pass because each part is centred on the tallest one, whose height is
    // known only after the first.
    for (lm::Node* n : nodes) {
        n->setAnchorPoint(lm::Vec2(0, 0.5f));
        n->setPosition(x, height / 2);
        x += n->getContentSize().width;
        row->addChild(n);
    }
    row->setContentSize(lm::Size(width, height));
    return row;
}

// The old row goes before the new one is made, so a failed create leaves the holder empty at its
// former size. Taking over the new size keeps a holder with a centred anchor, such as a raise
// preset, centred as the amount changes width.
lm::Node* GameAmountSprite::fill(lm::Node* holder, long long amount, const Font& font) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    lm::Node* row = create(amount, font);
    if (!row) return nullptr;
    row->setAnchorPoint(lm::Vec2(0, 0));
    row->setPosition(0, 0);
    holder->setContentSize(row->getContentSize());
    holder->addChild(row);
    return row;
}

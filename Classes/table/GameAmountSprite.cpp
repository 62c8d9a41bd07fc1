/*
 * Shortens an amount to a whole number with a unit, either as a plain string or as a scene row of
 * digit labels and unit sprites. The row path cuts the amount into parts, makes one node for each
 * part and then lays the nodes out from left to right. The string path does its own cutting with
 * the same limits of 1,000, 1,000,000 and 1,000,000,000, so a changed limit has to change in both.
 * Digits that do not fit the short form are cut off, not rounded.
 */
#include "table/GameAmountSprite.h"

#include <algorithm>
#include <cstdio>

#include "lm/AtlasLabel.h"
#include "lm/Node.h"
#include "lm/Sprite.h"

// The initialisers go by position: after the glyph size come the pictures for thousands, dot,
// millions and billions. Swapping two of them still compiles but draws the wrong unit.
const GameAmountSprite::Font GameAmountSprite::kPlayerGold = {
    "fonts/game_number_playergold.png", 9, 14,
    "game_number_playergold_qian.png", "game_number_playergold_dot.png",
    "game_number_playergold_million.png", "game_number_playergold_billion.png",
};

const GameAmountSprite::Font GameAmountSprite::kFollow = {
    "fonts/game_number1.png", 15, 20,
    "game_number1_qian.png", "game_number1_dot.png",
    "game_number1_million.png", "game_number1_billion.png",
};

const GameAmountSprite::Font GameAmountSprite::kJiaZhu = {
    "fonts/game_jiazhu_nb.png", 14, 20,
    "game_jiazhu_nb_qian.png", "game_jiazhu_nb_03.png",
    "game_jiazhu_nb_million.png", "game_jiazhu_nb_billion.png",
};

const GameAmountSprite::Font GameAmountSprite::kMatchBlinds = {
    "fonts/game_number_dichi_match1.png", 11, 14,
    "game_number_dichi_match_k.png", "game_number_dichi_match_dot.png",
    "game_number_dichi_match_m.png", "game_number_dichi_match_b.png",
};

namespace {

// Takes hundredths from 0 to 99. The leading zero matters: 1,050 leaves 5 hundredths and must read
// 1.05K, as 1.5K would mean 1,500. An empty result tells the caller to leave out the dot too.
std::string fractionText(long long f) {
    if (f <= 0) return {};
    if (f % 10 != 0) return (f < 10 ? "0" : "") + std::to_string(f);
    return std::to_string(f / 10);
}

std::string num(long long v) { return std::to_string(v); }

// Two decimals with a trailing zero dropped: 5 -> "05", 50 -> "5", 99 -> "99".
void addFraction(std::vector<GameAmountSprite::Part>& out, int f, const GameAmountSprite::Font& font) {
    if (f <= 0) return;
    out.push_back({false, font.dot});
    char buf[16];
    if (f % 10 != 0) std::snprintf(buf, sizeof buf, "%02d", f);
    else std::snprintf(buf, sizeof buf, "%d", f / 10);
    out.push_back({true, buf});
}

}  // namespace

std::vector<GameAmountSprite::Part> GameAmountSprite::parts(int32_t amount, const Font& font) {
    std::vector<Part> out;
    if (amount < 1000) {
        out.push_back({true, num(amount)});
    } else if (amount < 1000000) {
        out.push_back({true, num(amount / 1000)});
        out.push_back({false, font.thousands});
        addFraction(out, (amount % 1000) / 10, font);
    } else if (amount < 1000000000) {
        // Millions show no fraction, so 2,900,000 gives just 2 and the unit.
        out.push_back({true, num(amount / 1000000)});
        out.push_back({false, font.millions});
    } else {
        out.push_back({true, num(amount / 1000000000)});
        out.push_back({false, font.billions});
        // The largest int32_t, 2,147,483,647, leaves 147,483,647 here, which divided by 10,000,000
        // gives 14 hundredths.
        addFraction(out, (amount % 1000000000) / 10000000, font);
    }
    return out;
}

// Takes a wider type than the row path, and billions are the last unit, so 5,000,000,000,000
// becomes 5000B. Negative values fall under the first test and stay unshortened.
std::string GameAmountSprite::text(long long v) {
    if (v < 1000) return std::to_string(v);
    if (v < 1000000) {
        const std::string f = fractionText((v % 1000) / 10);
        return std::to_string(v / 1000) + (f.empty() ? "" : "." + f) + "K";
    }
    if (v < 1000000000) return std::to_string(v / 1000000) + "M";
    const std::string f = fractionText((v % 1000000000) / 10000000);
    return std::to_string(v / 1000000000) + (f.empty() ? "" : "." + f) + "B";
}

lm::Node* GameAmountSprite::createDigits(const std::string& text, const Font& font) {
    lm::AtlasLabel* label = lm::AtlasLabel::create(text, font.glyphs, font.glyphWidth, font.glyphHeight, '0');
    if (label) label->setAnchorPoint(lm::Vec2(0, 0));
    return label;
}

lm::Node* GameAmountSprite::create(int32_t amount, const Font& font) {
    lm::Node* row = lm::Node::create();
    if (!row) return nullptr;
    const std::vector<Part> list = parts(amount, font);
    // Below 1,000 there is exactly one part, so the label alone gives the row its size. If the
    // label can't be made, the row comes back empty, not null.
    if (amount < 1000) {
        lm::Node* digits = createDigits(list.front().value, font);
        if (digits) {
            digits->setPosition(0, 0);
            row->addChild(digits);
            row->setContentSize(digits->getContentSize());
        }
        return row;
    }
    // Two passes are needed: the middle line depends on the tallest node, which is known only once
    // each one has been made and measured.
    std::vector<lm::Node*> nodes;
    float width = 0, height = 0;
    for (const Part& p : list) {
        lm::Node* n = p.digits ? createDigits(p.value, font) : lm::Sprite::createWithFrameName(p.value);
        // A missing unit picture keeps its place in the row as an empty sprite.
        if (!n) n = lm::Sprite::create();
        // The frame name doubles as the node name, so a unit or dot can be found in the row, even
        // when an empty sprite stands in for it.
        if (!p.digits) n->setName(p.value);
        nodes.push_back(n);
        width += n->getContentSize().width;
        height = std::max(height, n->getContentSize().height);
    }
    float x = 0;
    for (lm::Node* n : nodes) {
        n->setAnchorPoint(lm::Vec2(0, 0.5f));
        n->setPosition(x, height / 2);
        x += n->getContentSize().width;
        row->addChild(n);
    }
    row->setContentSize(lm::Size(width, height));
    return row;
}

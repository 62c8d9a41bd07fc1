#include "table/GameAmountSprite.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "lm/AtlasLabel.h"
#include "lm/Node.h"
#include "lm/Sprite.h"

namespace {

const GameAmountSprite::Font kFonts[] = {
    {"fonts/game_number1.png", 15, 20, "game_number1_qian.png", "game_number1_dot.png", "game_number1_million.png",
     "game_number1_billion.png"},
    {"fonts/game_jiazhu_nb.png", 14, 20, "game_jiazhu_nb_qian.png", "game_jiazhu_nb_03.png",
     "game_jiazhu_nb_million.png", "game_jiazhu_nb_billion.png"},
    {"fonts/game_number_playergold.png", 9, 14, "game_number_playergold_qian.png", "game_number_playergold_dot.png",
     "game_number_playergold_million.png", "game_number_playergold_billion.png"},
    {"fonts/game_number_dichi_match1.png", 11, 14, "game_number_dichi_match_k.png", "game_number_dichi_match_dot.png",
     "game_number_dichi_match_m.png", "game_number_dichi_match_b.png"},
};

std::string num(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return buf;
}

// A unit sprite; an empty one named after the frame when the sheet is not loaded.
lm::Node* unitSprite(const char* frame) {
    lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
    if (!s) {
        s = lm::Sprite::create();
        s->setName(frame);
    }
    return s;
}

}  // namespace

const GameAmountSprite::Font& GameAmountSprite::font(Variant v) {
    int i = static_cast<int>(v);
    if (i < 0 || i > 3) i = 0;
    return kFonts[i];
}

std::string GameAmountSprite::fractionText(long long f) {
    if (f <= 0) return {};
    char buf[24];
    if (f % 10 != 0)
        std::snprintf(buf, sizeof buf, "%02lld", f);
    else
        std::snprintf(buf, sizeof buf, "%lld", f / 10);
    return buf;
}

GameAmountSprite::Parts GameAmountSprite::split(long long amount) {
    Parts p;
    if (amount < 1000) {
        p.whole = amount;
    } else if (amount < 1000000) {
        p.whole = amount / 1000;
        p.fraction = fractionText((amount % 1000) / 10);
        p.unit = 'K';
    } else if (amount < 1000000000) {
        p.whole = amount / 1000000;
        p.unit = 'M';
    } else {
        p.whole = amount / 1000000000;
        p.fraction = fractionText((amount % 1000000000) / 10000000);
        p.unit = 'B';
    }
    return p;
}

std::string GameAmountSprite::text(long long amount) {
    Parts p = split(amount);
    std::string s = num(p.whole);
    if (!p.fraction.empty()) s += "." + p.fraction;
    if (p.unit) s += p.unit;
    return s;
}

lm::Node* GameAmountSprite::create(long long amount, Variant v) {
    const Font& f = font(v);
    lm::Node* row = lm::Node::create();
    Parts p = split(amount);
    if (!p.unit) {
        lm::AtlasLabel* l = lm::AtlasLabel::create(num(p.whole), f.charMap, f.glyphW, f.glyphH, '0');
        l->setAnchorPoint(lm::Vec2(0, 0));
        l->setPosition(0, 0);
        row->addChild(l);
        row->setContentSize(l->getContentSize());
        return row;
    }
    std::vector<lm::Node*> parts;
    parts.push_back(lm::AtlasLabel::create(num(p.whole), f.charMap, f.glyphW, f.glyphH, '0'));
    if (!p.fraction.empty()) {
        parts.push_back(unitSprite(f.dot));
        parts.push_back(lm::AtlasLabel::create(p.fraction, f.charMap, f.glyphW, f.glyphH, '0'));
    }
    parts.push_back(unitSprite(p.unit == 'K' ? f.thousands : p.unit == 'M' ? f.millions : f.billions));
    float w = 0, h = 0;
    for (lm::Node* n : parts) {
        w += n->getContentSize().width;
        h = std::max(h, n->getContentSize().height);
    }
    float x = 0;
    for (lm::Node* n : parts) {
        n->setAnchorPoint(lm::Vec2(0, 0.5f));
        n->setPosition(x, h / 2);
        x += n->getContentSize().width;
        row->addChild(n);
    }
    row->setContentSize(lm::Size(w, h));
    return row;
}

/*
 * Builds the hand-ranking pop-up from two parallel tables, card bytes and dim flags, and closes it
 * when a touch ends outside its box. create() runs init(), which installs the touch handlers,
 * places the background and lays out one row per label through getPoker() and labelFrame().
 * getPokerFrames() only chooses frame names, and getPoker() turns those names into sprites. The
 * tables run opposite to the label numbers, so rowOfLabel() has to sit between a label and its
 * table index.
 */
#include "table/cards/CGamePokerTypeHelp.h"

#include <cstdio>
#include <string>

#include "lm/NineSlice.h"
#include "lm/Object.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "table/cards/CGamePoker.h"
#include "table/cards/CardCode.h"
#include "utils/SceneOverlay.h"

// Row r starts at index 5 * r, and the same index reads bPokerCover, so both tables must change
// together. 0x1C is the queen of clubs: suit nibble 1, rank 12.
const uint8_t CGamePokerTypeHelp::CardHelpData[kRows * kCardsPerRow] = {
    0x31, 0x0C, 0x28, 0x05, 0x33,  // 10 high card
    0x1C, 0x3C, 0x07, 0x26, 0x05,  // 9 one pair
    0x31, 0x11, 0x2C, 0x0C, 0x36,  // 8 two pairs
    0x2C, 0x1C, 0x0C, 0x31, 0x2A,  // 7 three of a kind
    0x1A, 0x09, 0x28, 0x37, 0x06,  // 6 straight
    0x21, 0x2C, 0x29, 0x28, 0x26,  // 5 flush
    0x2D, 0x1D, 0x3D, 0x3A, 0x2A,  // 4 full house
    0x31, 0x21, 0x11, 0x01, 0x3C,  // 3 four of a kind
    0x2B, 0x2A, 0x29, 0x28, 0x27,  // 2 straight flush
    0x31, 0x3D, 0x3C, 0x3B, 0x3A,  // 1 royal flush
};

// The first row, 0 1 1 1 1, leaves only the ace bright. The lone 1 in the second line is index 39,
// the fifth card of row 7, the odd card beside four aces.
const uint8_t CGamePokerTypeHelp::bPokerCover[kRows * kCardsPerRow] = {
    0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Type 10 gives label 1 and type 1 gives label 10.
int CGamePokerTypeHelp::labelOfType(int handType) { return (handType >= 1 && handType <= 10) ? 11 - handType : 0; }

// Label 10 is row 0 and label 1 is row 9.
int CGamePokerTypeHelp::rowOfLabel(int label) { return (label >= 1 && label <= kRows) ? kRows - label : -1; }

const char* CGamePokerTypeHelp::labelFrame(int label) {
    static const char* const kNames[kRows] = {
        "game_play_px_wz_1.png", "game_play_px_wz_2.png",  "game_play_px_wz_3.png", "game_play_px_wz_4.png",
        "game_play_px_wz_5.png", "game_play_px_wz_6.png",  "game_play_px_wz_7.png", "game_play_px_wz_8.png",
        "game_play_px_wz_9.png", "game_play_px_wz_10.png",
    };
    return (label >= 1 && label <= kRows) ? kNames[label - 1] : "";
}

PokerFrameSet CGamePokerTypeHelp::getPokerFrames(int card, bool dimmed) {
    PokerFrameSet f;
    // Returns before the base is set, because an empty base is what makes getPoker() return null.
    if (card == CardCode::kFaceDown) return f;
    f.base = kCardFrame;
    // Set ahead of the validity check, so an invalid byte can still be drawn as a dimmed plain
    // face.
    if (dimmed) f.overlay = kDimFrame;
    if (!CardCode::isValid(card)) return f;
    // Indexed by the suit nibble, diamonds first, while the numbers in the file names run down
    // from 4 to 1.
    static const char* const kSuitFrames[4] = {"game_play_px_hua4.png", "game_play_px_hua3.png",
                                               "game_play_px_hua2.png", "game_play_px_hua1.png"};
    char buf[40];
    std::snprintf(buf, sizeof buf, CardCode::isRed(card) ? "game_play_px_nb_r%d.png" : "game_play_px_nb_b%d.png",
                  CardCode::rank(card));
    f.rank = buf;
    f.suit = kSuitFrames[CardCode::suit(card)];
    return f;
}

CGamePokerTypeHelp* CGamePokerTypeHelp::create() {
    CGamePokerTypeHelp* p = new CGamePokerTypeHelp();
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    return lm::autoreleased(p);
}

bool CGamePokerTypeHelp::init() {
    if (!lm::Layer::init()) return false;
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });

    setContentSize(lm::Size(kWidth, kHeight));
    // Centres the pop-up vertically: a display height of 640 gives y = 100.
    setPosition(kX, backgroundY(lm::Stage::instance().getDisplaySize().height));
    if (lm::NineSlice* bg = lm::NineSlice::create(kBackgroundFrame, lm::Rect(kInsetX, kInsetY, kInsetW, kInsetH))) {
        bg->setAnchorPoint(lm::Vec2(0, 0));
        bg->setPreferredSize(lm::Size(kWidth, kHeight));
        bg->setPosition(0, 0);
        addChild(bg, kBackgroundZ);
    }
    for (int label = 1; label <= kRows; ++label) {
        const int row = rowOfLabel(label);
        // Label 1 sits highest at y = 408, and each further label is 42 lower, down to 30 for
        // label 10.
        const float y = rowY(label);
        for (int i = 0; i < kCardsPerRow; ++i) {
            lm::Sprite* card = getPoker(CardHelpData[row * kCardsPerRow + i], bPokerCover[row * kCardsPerRow + i] == 1);
            // A skipped card leaves a gap, since cardX() depends on the index and the others keep
            // their places.
            if (!card) continue;
            card->setPosition(cardX(i), y);
            addChild(card, kRowZ);
        }
        if (lm::Sprite* text = lm::Sprite::createWithFrameName(labelFrame(label))) {
            text->setAnchorPoint(lm::Vec2(0, 0.5f));
            text->setPosition(kLabelX, y);
            addChild(text, kRowZ);
        }
    }
    return true;
}

void CGamePokerTypeHelp::close() {
    // Keep ourselves alive while the handler and the removal run.
    retain();
    // The handler runs before the removal, so the pop-up has not yet been detached by this method
    // when its tag is reported.
    if (m_onClose) m_onClose(kTag);
    removeFromParentAndCleanup(true);
    release();
}

// Claims touches inside and outside alike while visible; whether to close is decided in
// onTouchEnded().
bool CGamePokerTypeHelp::onTouchBegan(const lm::Touch&) { return isVisible(); }

void CGamePokerTypeHelp::onTouchMoved(const lm::Touch&) {}

void CGamePokerTypeHelp::onTouchEnded(const lm::Touch& touch) {
    const lm::Node* parent = getParent();
    if (!parent) return;
    // The bounding box is in the parent's space, so the touch is converted to that space too.
    const lm::Vec2 p = parent->toLocal(touch.getLocation());
    // Must stay the last step: close() ends with a release() that may destroy this object.
    if (!getBoundingBox().containsPoint(p)) close();
}

lm::Sprite* CGamePokerTypeHelp::getPoker(int card, bool dimmed) {
    const PokerFrameSet f = getPokerFrames(card, dimmed);
    if (f.base.empty()) return nullptr;
    lm::Sprite* face = lm::Sprite::createWithFrameName(f.base);
    if (!face) return nullptr;
    // Anchored at the middle of the left edge, so cardX() is the card's left side and rowY() its
    // centre line.
    face->setAnchorPoint(lm::Vec2(0, 0.5f));
    auto lay = [face](const std::string& frame, float x, float y) {
        if (frame.empty()) return;
        lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
        if (!s) return;
        s->setAnchorPoint(lm::Vec2(0, 0));
        s->setPosition(x, y);
        face->addChild(s);
    };
    lay(f.rank, kRankX, kRankY);
    lay(f.suit, kSuitX, kSuitY);
    // Laid last so that the dimming covers the rank and suit as well.
    lay(f.overlay, 0, 0);
    return face;
}

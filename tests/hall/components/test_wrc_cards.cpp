/*
 * Checks the nine cards of the table from the deal to the winner mark. Desk indexes run 0 and 1
 * for the player, 2 and 3 for the banker and 4 to 8 for the public cards, while a round record
 * lists the public cards first, then the banker's, then the player's. A round is begun with
 * gameStart, or showAtOnce for a late join, and gameEnd then reveals what was unknown and supplies
 * the best fives, hand types and winner that the display calls use. Time is advanced by hand
 * between these steps.
 */
#include <string>
#include <vector>

#include "HallSceneFixture.h"
#include "lm/Sprite.h"

namespace {

class WrcCards : public HallSceneFixture {
protected:
    // The frames laid on a card, in order.
    static std::vector<std::string> faceFrames(const lm::Node* card) {
        // Leaves out the shadow child, which serves to dim the card and is no part of its face.
        std::vector<std::string> out;
        for (const lm::Node* c : card->getChildren())
            if (c->getTag() != WrcDeskPoker::kTagShadow) out.push_back(lm::TestKit::frameNameOf(c));
        return out;
    }
    // Counts the raw children, shadow included, so the index agrees with faceFrames only as long
    // as no shadow comes before the frames.
    static lm::Vec2 at(const lm::Node* card, int i) { return card->getChildren()[i]->getPosition(); }
    // Lets a deal (or a reveal) run out.
    static void settle(double seconds = 5.0) { lm::TestKit::advance(seconds); }
};

// The high half of a card byte is the suit and the low half the rank: 0x3C is suit 3, rank 12. The
// rank picture carries the suit's colour and the rank number. The large icon differs for the court
// cards, with 5, 6 and 7 for jack, queen and king, while the ace uses 2. 0x00 means unknown, and
// 0x4E lies outside both ranges.
TEST_F(WrcCards, DeskCardPictures) {
    struct Case {
        int card;
        const char* base;
        std::vector<std::string> frames;
    };
    const std::vector<Case> all = {
        {0x3C, "wrc_pk.png", {"BBlack12.png", "htIcon1.png", "htIcon6.png"}},     // spades queen
        {0x21, "wrc_pk.png", {"BRed1.png", "heartIcon1.png", "heartIcon2.png"}},  // hearts ace
        {0x0D, "wrc_pk.png", {"BRed13.png", "fkIcon1.png", "fkIcon7.png"}},       // diamonds king
        {0x1B, "wrc_pk.png", {"BBlack11.png", "mhIcon1.png", "mhIcon5.png"}},     // clubs jack
        {0x00, "wrc_pk_a.png", {}},                                               // face down
        {0x4E, "wrc_pk.png", {}},                                                 // no card: the bare face
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.card);
        lm::Sprite* s = WrcDeskPoker::getSkewPoker(c.card);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getFrameName(), c.base);
        EXPECT_EQ(faceFrames(s), c.frames);
        // A card back and a bare face have no children, so there are no positions to compare.
        if (c.frames.empty()) continue;
        EXPECT_EQ(at(s, 0), lm::Vec2(8, 55));
        EXPECT_EQ(at(s, 1), lm::Vec2(10, 38));
        EXPECT_EQ(at(s, 2), lm::Vec2(60, 5));
        // Anchored at its lower right corner, so icons of different sizes all end at the same
        // point of the card.
        EXPECT_EQ(s->getChildren()[2]->getAnchorPoint(), lm::Vec2(1, 0));
    }
    // The upright copy is the table's large card.
    lm::Sprite* up = WrcDeskPoker::getNormalPoker(0x3C);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getFrameName(), "porkerbg1.png");
    EXPECT_EQ(at(up, 0), lm::Vec2(7, 55));
}

TEST_F(WrcCards, TheDealLaysTheNineCards) {
    // Public 0x11 0x22 0x33 known at the start, the rest face down.
    poker()->gameStart(roundData(1, {0x11, 0x22, 0x33, 0, 0, 0x2A, 0x2B, 0x3C, 0x3D}));
    EXPECT_EQ(poker()->getOpenCount(), 3);
    EXPECT_NE(poker()->getChildByTag(WrcDeskPoker::kTagDeck), nullptr);
    lm::TestKit::advance(0.45);
    EXPECT_NE(poker()->getChildByTag(WrcDeskPoker::kTagFlying + 0), nullptr) << "the first card flies after 0.4 s";
    EXPECT_EQ(poker()->getChildByTag(WrcDeskPoker::kTagFlying + 1), nullptr);
    settle();
    EXPECT_EQ(poker()->getChildByTag(WrcDeskPoker::kTagDeck), nullptr) << "the deck goes";
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(poker()->getChildByTag(WrcDeskPoker::kTagFlying + i), nullptr);
        lm::Node* card = poker()->getDeskCard(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPosition(), poker()->getDeskPokerPoint(i));
        EXPECT_FLOAT_EQ(card->getSkewY(), poker()->getDeskPokerSkewY(i));
        EXPECT_FLOAT_EQ(card->getScaleY(), 0.75f);
        // Zero stands for a card not yet known. In this round only the fourth and fifth public
        // cards, desk indexes 7 and 8, are zero and show their backs.
        const bool faceUp = poker()->getDeskPokerData(i) != 0;
        EXPECT_EQ(lm::TestKit::frameNameOf(card), faceUp ? "wrc_pk.png" : "wrc_pk_a.png");
    }
    // Places and tags as laid out: player left, banker right, public in the middle.
    EXPECT_EQ(poker()->getDeskPokerPoint(0), lm::Vec2(400 - 308, 240 + 123));
    EXPECT_EQ(poker()->getDeskPokerPoint(3), lm::Vec2(400 + 308, 240 + 123));
    EXPECT_EQ(poker()->getDeskPokerPoint(6), lm::Vec2(400, 240 + 152));
    // Tags start at 10 for the player, 20 for the banker and 30 for the public cards: desk card 3
    // is the banker's second and gets 21, desk card 8 the fifth public one and gets 34.
    EXPECT_EQ(poker()->getDeskCard(0)->getTag(), 10);
    EXPECT_EQ(poker()->getDeskCard(3)->getTag(), 21);
    EXPECT_EQ(poker()->getDeskCard(8)->getTag(), 34);
    EXPECT_EQ(poker()->getDeskPokerData(0), 0x3C) << "player cards from bytes 14, 15";
    EXPECT_EQ(poker()->getDeskPokerData(2), 0x2A) << "banker cards from bytes 12, 13";
}

TEST_F(WrcCards, TheRevealStartsWithTheFirstUnknownPublicCard) {
    poker()->gameStart(roundData(1, {0x11, 0x22, 0x33, 0, 0, 0x2A, 0x2B, 0x3C, 0x3D}));
    settle();
    // The hole cards of this record are deliberately different, 0x09 four times, to show that
    // gameEnd does not take them over.
    WrcRoundData end = roundData(2, {0x11, 0x22, 0x33, 0x14, 0x25, 0x09, 0x09, 0x09, 0x09});
    poker()->gameEnd(end);
    EXPECT_EQ(poker()->getDeskPokerData(0), 0x3C) << "the hole cards stay those of the start";
    settle(0.05);
    EXPECT_EQ(poker()->getOpenCount(), 4) << "the fourth card first";
    EXPECT_EQ(faceFrames(poker()->getDeskCard(7)),
              (std::vector<std::string>{"BBlack4.png", "mhIcon1.png", "mhIcon2.png"}));
    EXPECT_EQ(lm::TestKit::frameNameOf(poker()->getDeskCard(8)), "wrc_pk_a.png") << "the fifth 0.5 s later";
    settle(1.0);
    EXPECT_EQ(poker()->getOpenCount(), 5);
    EXPECT_EQ(lm::TestKit::frameNameOf(poker()->getDeskCard(8)), "wrc_pk.png");
}

TEST_F(WrcCards, AFullRevealWaitsAsLaidOut) {
    poker()->gameStart(roundData(1, {0, 0, 0, 0, 0, 0x2A, 0x2B, 0x3C, 0x3D}));
    settle();
    EXPECT_EQ(poker()->getOpenCount(), 0);
    poker()->gameEnd(roundData(2, {0x11, 0x22, 0x33, 0x14, 0x25, 0, 0, 0, 0}));
    // Without the flip's frames each card turns at once; the gaps are 0.1,
    // 0.1, 0.3 and 0.5 s.
    std::vector<std::pair<int, double>> seen;
    int last = poker()->getOpenCount();
    for (double t = 0; t < 2.0; t += 1.0 / 60) {
        lm::TestKit::frame();
        // Updates last while recording, so each change of the count is noted once, with the time
        // at the end of its frame. Two cards turning in the same frame would give one entry and
        // fail the size check below.
        if (poker()->getOpenCount() != last) seen.push_back({last = poker()->getOpenCount(), t + 1.0 / 60});
    }
    ASSERT_EQ(seen.size(), 5u);
    // The first turns at once; each gap within a frame or two of its wait
    // (a step's new action starts on the next frame).
    EXPECT_LE(seen[0].second, 2.0 / 60);
    const double gap[4] = {0.1, 0.1, 0.3, 0.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[i + 1].second - seen[i].second, gap[i], 2.0 / 60) << i;
}

TEST_F(WrcCards, APublicCardStillUnknownEndsTheReveal) {
    poker()->showAtOnce(roundData(1, {0, 0, 0, 0, 0, 0x2A, 0x2B, 0x3C, 0x3D}));
    // The third public card is zero although the fourth and fifth are known. Cards turn strictly
    // in order, so the reveal stops at two, and desk card 7, the fourth public one, keeps its
    // back.
    poker()->gameEnd(roundData(2, {0x11, 0x22, 0, 0x14, 0x25, 0, 0, 0, 0}));
    settle();
    EXPECT_EQ(poker()->getOpenCount(), 2);
    EXPECT_EQ(lm::TestKit::frameNameOf(poker()->getDeskCard(7)), "wrc_pk_a.png");
}

TEST_F(WrcCards, ALateJoinShowsTheCardsAtOnce) {
    poker()->showAtOnce(roundData(1, {0x11, 0x22, 0x33, 0, 0, 0x2A, 0x2B, 0x3C, 0x3D}));
    EXPECT_EQ(poker()->getChildByTag(WrcDeskPoker::kTagDeck), nullptr) << "no deal";
    for (int i = 0; i < 9; ++i) EXPECT_NE(poker()->getDeskCard(i), nullptr) << i;
    EXPECT_EQ(poker()->getOpenCount(), 3);
}

TEST_F(WrcCards, AResetMidDealRemovesTheDeckAndTheFlyingCards) {
    poker()->gameStart(roundData(1, {0x11, 0x22, 0x33, 0x14, 0x25, 0x2A, 0x2B, 0x3C, 0x3D}));
    // At 1.0 s the deal is under way, with the deck still lying there and the second card in the
    // air.
    lm::TestKit::advance(1.0);
    ASSERT_NE(poker()->getChildByTag(WrcDeskPoker::kTagDeck), nullptr);
    ASSERT_NE(poker()->getChildByTag(WrcDeskPoker::kTagFlying + 1), nullptr);
    poker()->clear();
    EXPECT_EQ(poker()->getChildrenCount(), 0u);
    // Waits out the time the deal would have needed, so a step still scheduled after clear would
    // show up as a new child.
    settle();
    EXPECT_EQ(poker()->getChildrenCount(), 0u) << "nothing of the old deal comes back";
    EXPECT_EQ(poker()->getDealIndex(), 0);
}

// Player 0x3C 0x3D, banker 0x2A 0x2B, public 0x11 0x22 0x33 0x14 0x25.
class WrcBestFive : public WrcCards {
protected:
    // The base must come first, because it builds the scene that poker() belongs to. The cards
    // have to be on the table before gameEnd, which keeps the hole cards of the start. The two
    // best fives share the public card 0x33, so it lights up for either side.
    void SetUp() override {
        WrcCards::SetUp();
        poker()->showAtOnce(roundData(1, {0x11, 0x22, 0x33, 0x14, 0x25, 0x2A, 0x2B, 0x3C, 0x3D}));
        WrcRoundData end = roundData(2, {0x11, 0x22, 0x33, 0x14, 0x25, 0, 0, 0, 0});
        const uint8_t player[5] = {0x3C, 0x3D, 0x11, 0x22, 0x33};
        const uint8_t banker[5] = {0x2A, 0x2B, 0x14, 0x25, 0x33};
        std::copy(player, player + 5, end.playerBest);
        std::copy(banker, banker + 5, end.bankerBest);
        end.playerType = 3;
        end.bankerType = 11;  // no such frame
        end.winner = 0;
        poker()->gameEnd(end);
        settle(0.1);
    }
    // Which of the nine show their upright copy.
    std::string lit() const {
        std::string out;
        for (int i = 0; i < 9; ++i) {
            lm::Node* copy = poker()->getCopyCard(i);
            const bool on = copy && copy->isVisible();
            EXPECT_EQ(poker()->getDeskCard(i)->isVisible(), !on) << i;
            out += on ? '1' : '0';
        }
        return out;
    }
};

TEST_F(WrcBestFive, EachSideAndATie) {
    // Side 2 is the player: the hole cards 0 and 1 and the public cards 4, 5 and 6 light up. Side
    // 1 is the banker, with 2 and 3 and the public cards 6, 7 and 8.
    poker()->displayMaxCom(2);
    EXPECT_EQ(lit(), "110011100");
    poker()->displayMaxCom(1);
    EXPECT_EQ(lit(), "001100111");
    // A tie: each side's cards against its own five, the public cards
    // against the player's.
    poker()->displayMaxCom(0);
    EXPECT_EQ(lit(), "111111100");
    lm::Node* copy = poker()->getCopyCard(4);
    EXPECT_EQ(copy->getTag(), 90);
    EXPECT_EQ(copy->getPosition(), lm::Vec2(poker()->getDeskPokerPoint(4).x, poker()->getDeskPokerPoint(4).y - 31));
    EXPECT_EQ(copy->getLocalZOrder(), 6);
    EXPECT_EQ(poker()->getCopyCard(0)->getTag(), 80);
    EXPECT_EQ(poker()->getCopyCard(3)->getLocalZOrder(), 7);
    // The copy starts from the slanted card and stands straight at full size within 0.3 s.
    lm::TestKit::advance(0.3);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(copy->getSkewY(), 0.f);
}

TEST_F(WrcBestFive, HandTypesAndTheDimmedPause) {
    poker()->displayPlayerMaxCom();
    lm::Node* type = poker()->getChildByTag(WrcDeskPoker::kTagPlayerType);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(type), "wrc_px_3.png");
    EXPECT_EQ(type->getPosition(), lm::Vec2(400 - 290, 240 + 100));
    lm::TestKit::advance(2.8);
    // At 2.8 s no copy is left and each desk card shows its shadow, which is the pause before the
    // other side's turn.
    EXPECT_EQ(lit(), "000000000") << "dimmed after 2.5 s";
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(poker()->getDeskCard(i)->getChildByTag(WrcDeskPoker::kTagShadow)->isVisible()) << i;
    // A hand type without its frame shows nothing.
    poker()->displayBankerMaxCom();
    EXPECT_EQ(poker()->getChildByTag(WrcDeskPoker::kTagBankerType), nullptr);
    // The missing picture for type 11 drops only the label; the banker's five cards still light
    // up.
    EXPECT_EQ(lit(), "001100111");
}

TEST_F(WrcBestFive, TheWinnerMark) {
    struct Case {
        uint8_t winner;
        const char* frame;
        lm::Vec2 at;
    };
    for (const Case& c :
         {Case{1, "wrc_hz1.png", {620, 380}}, Case{2, "wrc_hz1.png", {180, 380}}, Case{0, "wrc_hz2.png", {400, 336}}}) {
        SCOPED_TRACE(c.winner);
        WrcRoundData end = roundData(2, {0x11, 0x22, 0x33, 0x14, 0x25, 0, 0, 0, 0});
        end.winner = c.winner;
        // Each case ends the round again with another winner. Mark 1 stands on the banker's side
        // at the right, mark 2 on the player's at the left, and a tie has its own picture in the
        // middle.
        poker()->gameEnd(end);
        poker()->displayWinnerCom();
        lm::Node* mark = poker()->getChildByTag(WrcDeskPoker::kTagWinner);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(lm::TestKit::frameNameOf(mark), c.frame);
        EXPECT_EQ(mark->getPosition(), c.at);
        // A new mark starts at double size and shrinks. Scale 2 here also shows that the mark of
        // the previous case has been replaced, since that one had already reached 1.
        EXPECT_FLOAT_EQ(mark->getScale(), 2.0f);
        lm::TestKit::advance(0.35);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.0f);
        EXPECT_EQ(mark->getOpacity(), 255);
    }
}

}  // namespace

#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class Sprite;
class MenuItem;
}  // namespace lm
class DravoGameLayer;
struct MSG_NewTurnStart;

// The community cards: five slots in a row, a flip for each new card, a dim
// mask over board cards outside the local player's best five, and the
// divination prop's button and candidate cards. Each board step that flips a
// card resumes the phase queue once, when its last flip ends.
class CGameDeskPoker : public lm::Node {
public:
    static constexpr int kCards = 5;
    enum { kTagCard = 10, kTagMask = 6, kTagFlip = 20, kTagZBBadge = 30, kTagZBPoker = 40 };
    static CGameDeskPoker* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    void initPokerPositon();
    lm::Vec2 getPokerPosition(int i) const;
    lm::Vec2 getNextPokerPosition() const;
    int getOpenedPokerNum() const { return m_count; }
    // Card byte of community card i; 0 outside 0..4.
    uint8_t getPokerData(int i) const { return (i >= 0 && i < kCards) ? static_cast<uint8_t>(m_cards[i]) : 0; }
    void displayPoker(int i);
    // Re-entry into a running hand: the board at once, no sound, no phase step.
    void gameSceneData(const uint8_t* p);
    void gameStartData(const uint8_t* p);
    void newTurnData(const MSG_NewTurnStart* m);
    void openPokerAnima();
    void fanPaiEnd(lm::Node* flip);
    void nextProgress();
    void displayMaxCom(const uint8_t* best5);
    // The last best five given to displayMaxCom.
    const uint8_t* getMaxCom() const { return m_maxCom; }
    void displayDJZBMenu(int slot);
    void menuDJZB();
    void hideDJZBMenu();
    void useDJZBResult(int slot, const uint8_t* cards);
    void zbPokerDisplay(lm::Node* n);
    void zbPokerHide(lm::Node* n);
    void clearZBPoker();
    void hide();
    void clear();
    // Lays the first n of the given cards face up at once (n clamped to 0..5).
    void setOpenedPokers(const uint8_t* cards, int n);

    int getNextSlot() const { return m_next; }
    bool isTurnStarted() const { return m_turnStarted; }
    lm::MenuItem* getZBButton() const { return m_zbButton; }
    const lm::Size& getCardSize() const { return m_cardSize; }
    // Waits before the flip that opens slot `slot` (after the previous one).
    static float flipGap(int slot) { return slot <= 2 ? 0.1f : slot == 3 ? 0.4f : 0.6f; }
    static constexpr float kFlipDelay = 0.06f;
    static constexpr float kRiverWait = 0.2f;
    const char* typeName() const override { return "CGameDeskPoker"; }

protected:
    CGameDeskPoker() = default;

private:
    DravoGameLayer* m_parentLayer = nullptr;
    lm::MenuItem* m_zbButton = nullptr;
    lm::Vec2 m_pos[kCards];
    int m_cards[kCards] = {};
    int m_next = 0;
    int m_count = 0;
    lm::Size m_cardSize;
    bool m_turnStarted = false;
    uint8_t m_maxCom[kCards] = {};
    // The phase step the running flips serve.
    unsigned m_stepToken = 0;
};

#pragma once

#include "features/lottery/CGameLotteryData.h"
#include "lm/Layer.h"

class DravoGameLayer;
namespace lm {
class Label;
class Node;
class Touch;
}  // namespace lm

// The table lottery: five face-down cards; once enough hands are played one of them may
// be drawn (5201), and the server's prizes (5202) are revealed on all five.
class GameLotteryLayer : public lm::Layer {
public:
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 386;
    static constexpr int kTagPanel = 100;
    static constexpr int kTagChooseText = 101;
    static constexpr int kTagProgressText = 102;
    static constexpr int kTagPressMark = 103;
    static constexpr int kTagFirstBack = 110;  // 110 + card
    static constexpr int kTagPlayed = 115;
    static constexpr int kTagRemaining = 116;
    static constexpr int kTagResultText = 117;
    static constexpr int kTagResultGold = 118;
    static constexpr int kTagResultGems = 119;
    static constexpr int kTagResultAmount = 120;
    static constexpr int kTagFirstFace = 130;  // 130 + card
    static constexpr int kTagFaceIcon = 1;
    static constexpr int kTagFaceAmount = 2;
    static constexpr int kTagChosenMark = 140;
    static constexpr int kTagMenu = 300;
    static constexpr int kTagClose = 200;
    static constexpr int kNoCard = -1;
    static constexpr float kFlipTime = 0.3f;
    static constexpr float kShowTime = 1.5f;

    static GameLotteryLayer* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* p) { m_parentLayer = p; }
    virtual int getClickCard() const { return m_clickCard; }
    virtual void setClickCard(int k) { m_clickCard = k; }
    virtual int getUserLevel() const { return m_userLevel; }
    virtual void setUserLevel(int v) { m_userLevel = v; }
    virtual int getCanChooseCard() const { return m_chooseStatus; }
    virtual void setCanChooseCard(int v) { m_chooseStatus = v; }
    virtual bool getIsChooseCardFinish() const { return m_finished; }
    virtual void setIsChooseCardFinish(bool v) { m_finished = v; }

    bool init() override;
    // From each 5200 while the pop-up is open.
    void changeChooseMode(int status, int played, int remaining);
    // From 5202 while the pop-up is open: the reveal.
    void chooseCardResult();
    void close();
    void cleanLotteryLayer();

    // The prize a card shows after the reveal.
    int32_t getCardGold(int k) const { return k >= 0 && k < CGameLotteryData::kCards ? m_gold[k] : 0; }
    int32_t getCardGems(int k) const { return k >= 0 && k < CGameLotteryData::kCards ? m_gems[k] : 0; }
    lm::Node* getLotteryCard(int k) const;
    const char* typeName() const override { return "GameLotteryLayer"; }

protected:
    GameLotteryLayer() = default;
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    bool isTouchInside(const lm::Touch& touch) const;

private:
    void initBg();
    void initBaseInfo();
    void playerLotteryTxt(int status);
    void initAllLotteryCard(int level);
    // The first card back under the point (panel space), or kNoCard.
    int cardAt(const lm::Touch& touch) const;
    void removePressMark();
    void openCardAnima(int k);
    void addGoldImage(lm::Node* face, int32_t gold);
    void addGemImage(lm::Node* face, int32_t gems);
    void cardBlinkAction();
    void rotateOtherCardAction();
    void firstCardFlipEnd();
    void allCardFlipEnd();
    void lotteryEndChangeTXT();
    lm::Node* panel() const { return getChildByTag(kTagPanel); }

    DravoGameLayer* m_parentLayer = nullptr;
    int m_clickCard = kNoCard;
    int m_userLevel = 0;
    int m_chooseStatus = 0;
    bool m_finished = false;
    CGameLotteryData* m_data = nullptr;
    int32_t m_gold[CGameLotteryData::kCards] = {};
    int32_t m_gems[CGameLotteryData::kCards] = {};
    int m_played = 0;
    int m_needed = 0;
    bool m_moved = false;
};

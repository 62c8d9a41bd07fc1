#pragma once

#include <cstdint>

#include "lm/Layer.h"

class MatchRoomInfo;
class MatchRoomLayer;
namespace lm {
class Node;
class Touch;
}  // namespace lm

// One tournament tile of the room: title and cup pictures, the reward and entry-fee badges.
// A release inside joins the tournament when the user holds the entry and service fees, else
// offers the shop through the room's dialog.
class MatchRoomView : public lm::Layer {
public:
    static constexpr int kTagHighlight = 5;
    static constexpr float kHeight = 290;

    static MatchRoomView* create(const MatchRoomInfo& info);
    bool init() override;
    const char* typeName() const override { return "MatchRoomView"; }

    MatchRoomLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(MatchRoomLayer* layer) { m_parentLayer = layer; }
    int getRoomType() const { return m_roomType; }
    int getGameID() const { return m_gameId; }
    int getJoinGold() const { return m_joinGold; }
    int getRewardGold() const { return m_rewardGold; }
    int64_t getEnterGold() const { return m_enterGold; }

    // The not-enough-gold dialog's confirm: the dialog goes and the shop opens.
    void goldNoEnoughCharge();
    // "game_play_bisai_bmf.png", the fee (in thousands above 999) and "game_play_bisai_k.png".
    static lm::Node* getJoinGoldSpr(int amount);
    // The reward (in thousands from 1000, then the thousands sign).
    static lm::Node* getRewardGoldSpr(int amount);
    bool isTouchInside(const lm::Touch& touch) const;

private:
    explicit MatchRoomView(const MatchRoomInfo& info);
    void initView();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    MatchRoomLayer* m_parentLayer = nullptr;
    int m_roomType = 0;
    int m_gameId = 0;
    int m_joinGold = 0;
    int m_rewardGold = 0;
    int64_t m_enterGold = 0;
};

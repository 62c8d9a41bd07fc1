#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lm/Layer.h"

class CGameRoomLayer;
class NormalRoomInfo;
namespace lm {
class Sprite;
class Touch;
}  // namespace lm

// The art set of a tile: 0, 1 or 2 (left to right).
typedef int GameRoomColorType;

// One room tile of the room choice: chip picture with the take-in figure, online count and the
// blinds plate; a touch takes that room (or another table of the current one).
class CGameRoomView : public lm::Layer {
public:
    enum {
        kTagChip = 1,
        kTagChange = 2,
        kTagHighlight = 3,
        kTagPlate = 4,
        kTagTakeIn = 5,
        kTagOnline = 6,
        kTagBlinds = 7
    };
    // A part of a figure: digits (text) or a picture (frame name).
    struct Part {
        bool digits;
        std::string value;
        bool operator==(const Part& o) const { return digits == o.digits && value == o.value; }
    };
    // The take-in figure: the integer part in the colour's digits and the K, M or B unit picture.
    static std::vector<Part> takeInParts(int64_t amount, GameRoomColorType colour);
    // A blind: thousands with the thousands sign, a remainder above 99 after it.
    static std::vector<Part> blindParts(int32_t amount);

    static CGameRoomView* create(GameRoomColorType colour);
    const char* typeName() const override { return "CGameRoomView"; }
    virtual CGameRoomLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(CGameRoomLayer* layer) { m_parentLayer = layer; }

    void setInfo(const NormalRoomInfo* room);
    void setGameId(int id);
    void setTakeMaxGold(int64_t amount);
    void setOnlinePeople(int count);
    void setMZGold(int32_t small, int32_t big);
    GameRoomColorType getColorType() const { return m_colour; }
    bool isCurrent() const { return m_isCurrent; }
    int getGameId() const { return m_gameId; }
    int getMinGold() const { return m_minGold; }
    int getSeatCount() const { return m_people; }
    // The tile's release: the room's request (see the layer) when the gold allows.
    void choose();

private:
    explicit CGameRoomView(GameRoomColorType colour) : m_colour(colour) {}
    bool initView();
    lm::Node* build(const std::vector<Part>& parts, const char* digitFont, float w, float h, bool takeIn);
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    CGameRoomLayer* m_parentLayer = nullptr;
    GameRoomColorType m_colour;
    lm::Sprite* m_chip = nullptr;
    lm::Sprite* m_highlight = nullptr;
    lm::Sprite* m_change = nullptr;
    lm::Sprite* m_plate = nullptr;
    bool m_isCurrent = false;
    int64_t m_takeIn = -1;
    int m_online = -1;
    int32_t m_small = -1;
    int32_t m_big = -1;
    int m_minGold = 0;
    int m_gameId = 0;
    int m_people = 0;
};

#pragma once

#include <array>

#include "lm/Layer.h"

class CGameRoomView;
class DravoGameLayer;
namespace lm {
class Sprite;
class BitmapLabel;
}  // namespace lm

// The room choice (tag 105): three level tabs, the six- and nine-seat tabs, up to three room
// tiles of the chosen group, the gold, charge and close. Before joining a tile connects to its
// room; at the table it moves to another table (the current room) or another room.
class CGameRoomLayer : public lm::Layer {
public:
    static constexpr int kTableTag = 105;
    static constexpr int kTagNoRoom = 5;
    static constexpr int kTagGold = 6;
    static constexpr int kTagLight = 7;
    static constexpr int kTiles = 3;

    static CGameRoomLayer* create(DravoGameLayer* layer, int gameId, bool loginFinished);
    const char* typeName() const override { return "CGameRoomLayer"; }
    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual bool getLoginFinished() const { return m_loginFinished; }

    void display();
    void changePeople_Level(int size, int level);
    void setPeopleType(int size);
    void setRoomLevel(int level);
    void setRoomViewNum(int n);
    void pressLevel(int level);
    void pressPlayPeople(int size);
    void refreashMyGold();
    void chargeGold();
    void menuClose();
    void dismiss();

    int getCurLevel() const { return m_level; }
    int getCurPeople() const { return m_people; }
    CGameRoomView* getTile(int i) const { return m_tiles[static_cast<size_t>(i)]; }
    bool isCurrentRoom(int gameId) const;
    // A tile was released: the gold checked, the request sent, the pop-up gone.
    void chooseRoom(CGameRoomView* tile);

private:
    CGameRoomLayer(DravoGameLayer* layer, int gameId, bool loginFinished)
        : m_parentLayer(layer), m_gameId(gameId), m_loginFinished(loginFinished) {}
    bool initRoom();

    DravoGameLayer* m_parentLayer;
    int m_gameId;
    bool m_loginFinished;
    lm::Sprite* m_light = nullptr;
    lm::Sprite* m_sizeLight[2] = {};
    std::array<CGameRoomView*, kTiles> m_tiles{};
    int m_level = -1;
    int m_people = -1;
};

#ifndef DRAVO_TABLE_DRAVOGAMELOGIC_H
#define DRAVO_TABLE_DRAVOGAMELOGIC_H

#include <vector>

#include "features/GameDJData.h"
#include "table/GameRoomOtherConfig.h"
#include "table/GameSeatViews.h"
#include "table/TableRequest.h"

// Placeholder until the table logic lands: the session state the seats read
// (game status, whether the local player is in the hand, the chair-to-view
// model, the prop data and the room configuration). Requests are kept in a
// list instead of going out on the game connection.
class DravoGameLogic {
public:
    enum GameStatus { kStatusFree = 0, kStatusPlaying = 1, kStatusEnded = 2 };

    static DravoGameLogic* getInstance();
    static void desInstance();

    int getGameStatus() const { return m_gameStatus; }
    void setGameStatus(int status) { m_gameStatus = status; }
    bool isMeInGame() const { return m_meInGame; }
    void setMeInGame(bool in) { m_meInGame = in; }
    bool isMeOnDesk() const { return m_seats.isMeSeated(); }
    int getMyChairID() const { return m_seats.getMyChairID(); }
    int getMaxPlayerNum() const { return m_seats.getMaxPlayerNum(); }
    int getViewIdByChairId(int chair) const { return m_seats.getViewIdByChairId(chair); }

    GameSeatViews& getSeatViews() { return m_seats; }
    GameDJData* getGameDJData() { return &m_djData; }
    GameRoomOtherConfig* getGameRoomOtherConfig() { return &m_roomConfig; }

    // Invalid requests are dropped.
    void sendRequest(const TableRequest& request);
    const std::vector<TableRequest>& getSentRequests() const { return m_sent; }

private:
    int m_gameStatus = kStatusFree;
    bool m_meInGame = false;
    GameSeatViews m_seats;
    GameDJData m_djData;
    GameRoomOtherConfig m_roomConfig;
    std::vector<TableRequest> m_sent;
};

#endif

#pragma once

namespace lm {
class Layer;
}

// Stand-ins for the screens that the scene flow shows but later work builds: the lobby
// hub, the table layer, the tournament room and the betting-hall layer. Each is an empty
// named layer until its own class replaces the factory here.
class ScreenStandIns {
public:
    static lm::Layer* createLobbyLayer();
    static lm::Layer* createDravoGameLayer();
    static lm::Layer* createMatchRoomLayer();
    static lm::Layer* createWrcGameLayer();
};

#include "app/ScreenStandIns.h"

#include "lm/Layer.h"
#include "lobby/LobbyLayer.h"

namespace {
lm::Layer* named(const char* name) {
    lm::Layer* layer = lm::Layer::create();
    if (layer) layer->setName(name);
    return layer;
}
}  // namespace

lm::Layer* ScreenStandIns::createLobbyLayer() { return LobbyLayer::create(); }
lm::Layer* ScreenStandIns::createDravoGameLayer() { return named("DravoGameLayer"); }
lm::Layer* ScreenStandIns::createMatchRoomLayer() { return named("MatchRoomLayer"); }
lm::Layer* ScreenStandIns::createWrcGameLayer() { return named("WrcGameLayer"); }

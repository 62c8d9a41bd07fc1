#include "features/tutorial/GameNewHandTeach.h"

GameNewHandTeach* GameNewHandTeach::create() {
    auto* t = new GameNewHandTeach();
    t->autorelease();
    return t;
}

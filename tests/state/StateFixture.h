#pragma once

#include "CoreFixture.h"
#include "state/GameData.h"
#include "state/UserData.h"

// The services' fresh process, without the user and room state either.
class StateTest : public CoreTest {
protected:
    void dropSingletons() override {
        GameData::desInstance();
        UserData::desInstance();
        CoreTest::dropSingletons();
    }
};

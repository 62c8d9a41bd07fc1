#pragma once

#include "core/AppProperty.h"
#include "lm/Geometry.h"
#include "lm/Node.h"

class DravoGameLayer;

// The looker-on's state at the table: 0 none, 1 looking on, 2 on the waiting list.
enum SitDownStatus { SIT_NONE = 0, SIT_LOOKING = 1, SIT_WAITING = 2 };

// A looker-on's sit-down button and the waiting-list counters.
class GameDeskSitDown : public lm::Node {
public:
    static constexpr int kTag = 5;
    static constexpr int kZOrder = 5;
    enum {
        kTagMenu = 5,
        kTagSitFrame = 10,
        kTagAuto = 15,
        kTagLine = 20,
        kTagLineCount = 25,
        kTagWait = 30,
        kTagWaitCount = 35,
        kTagSpinner = 40
    };
    static GameDeskSitDown* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    APP_PROPERTY(int, m_status, Status)

public:
    bool init() override;
    void displayMenu();
    // Sends the sit-down request when my gold reaches the room's entry gold,
    // else offers the quick gold purchase.
    void menuSitDown();
    void menuSitDownCharge();
    void setWaitPlayer(int n);
    void displayWaitingSit();
    void clear();
    const char* typeName() const override { return "GameDeskSitDown"; }

protected:
    GameDeskSitDown() = default;

private:
    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
};

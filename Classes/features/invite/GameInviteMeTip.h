#pragma once

#include "features/invite/InviteMeBanner.h"

class DravoGameLayer;

// The table's banner of an invitation (5403): accept leaves the table (4007) and
// follows the inviter; refuse sends 5402.
class GameInviteMeTip : public InviteMeBanner {
public:
    // Shows a copy of the logic's stored record.
    static GameInviteMeTip* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* p) { m_parentLayer = p; }
    const char* typeName() const override { return "GameInviteMeTip"; }

protected:
    GameInviteMeTip() = default;
    void startLeave() override;
    void closeConnection() override;
    void freeResources() override;
    void sendRefuse() override;

private:
    DravoGameLayer* m_parentLayer = nullptr;
};

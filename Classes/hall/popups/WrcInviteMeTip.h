#pragma once

#include "features/invite/InviteMeBanner.h"

class WrcGameLayer;

// The hall's banner of a friend's invitation (381): accept leaves the hall (321) and
// follows the inviter; refuse sends 380.
class WrcInviteMeTip : public InviteMeBanner {
public:
    // Shows a copy of the hall logic's stored record.
    static WrcInviteMeTip* create();

    virtual WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(WrcGameLayer* p) { m_parentLayer = p; }
    const char* typeName() const override { return "WrcInviteMeTip"; }

protected:
    WrcInviteMeTip() = default;
    void startLeave() override;
    void closeConnection() override;
    void freeResources() override;
    void sendRefuse() override;

private:
    WrcGameLayer* m_parentLayer = nullptr;
};

#ifndef DRAVO_TABLE_DRAVOGAMELAYER_H
#define DRAVO_TABLE_DRAVOGAMELAYER_H

#include "lm/Layer.h"

class CGameDeskPoker;
class CGamePlayMenu;
class CGamePlaySendCard;
class CGamePlayerManage;

// Placeholder until the table scene lands: holds the components the seats
// talk to under their fixed tags (board 20, seats 21, deal 25, action menu
// 28) and opens the auto-play overlay. The friend invitation is only counted.
class DravoGameLayer : public lm::Layer {
public:
    static constexpr int kTagDeskPoker = 20;
    static constexpr int kTagPlayMenu = 28;

    static DravoGameLayer* create();
    bool init() override;

    CGamePlayerManage* getGamePlayerManage() const;
    CGameDeskPoker* getGameDeskPoker() const;
    CGamePlayMenu* getGamePlayMenu() const;
    CGamePlaySendCard* getGamePlaySendCard() const;

    void displayInviteFriend() { ++m_inviteOpened; }
    int getInviteOpenedCount() const { return m_inviteOpened; }
    // The auto-play overlay, once.
    void displayGameTrust();
    void gameTrustDismiss();
    const char* typeName() const override { return "DravoGameLayer"; }

protected:
    DravoGameLayer() = default;

private:
    int m_inviteOpened = 0;
};

#endif

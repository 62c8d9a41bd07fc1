#pragma once

#include "lm/Layer.h"
#include "table/wire/GameInviteMeData.h"

namespace lm {
class Touch;
}

// The banner of a friend's invitation, shared by the table, the hall and the lobby: it
// slides in from the top edge, shows who invites, and offers accept and refuse until
// the record's time runs out. It keeps a copy of the record it shows, so a later
// invitation cannot redirect it. Only what accept and refuse do differs by screen. Accept
// and refuse act once; accept stops the time-out.
class InviteMeBanner : public lm::Layer {
public:
    static constexpr int kWidth = 580;
    static constexpr int kHeight = 86;
    static constexpr int kTagBg = 5;
    static constexpr int kTagText = 1;
    static constexpr int kTagAccept = 2;
    static constexpr int kTagRefuse = 3;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kFollowDelay = 0.6f;
    static constexpr float kTextWidth = 330;
    // The time-out's timer.
    static constexpr const char* kTimeOutKey = "invite_time_out";

    void acceptInvite();
    void refuseInvite();
    void timeOut();
    void close();
    bool isHandled() const { return m_handled; }
    const GameInviteMeData& getRecord() const { return m_record; }

protected:
    InviteMeBanner() = default;
    bool initWithRecord(const GameInviteMeData& record);
    // The screen's leave request and its loading view, at the accept.
    virtual void startLeave() = 0;
    // The screen closes its game connection.
    virtual void closeConnection() = 0;
    // The screen frees its pictures before it goes.
    virtual void freeResources() = 0;
    // The screen's refuse request.
    virtual void sendRefuse() = 0;
    // After accept: the screen's leave, then (after its delays) following the inviter.
    virtual void followInviter();

private:
    void initBg();
    void acceptFreeConnect();
    void followUser();
    bool isTouchInside(const lm::Touch& touch) const;

    GameInviteMeData m_record;
    bool m_handled = false;
};

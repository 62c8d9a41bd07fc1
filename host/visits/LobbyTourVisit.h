#pragma once

// The lobby's dialogs, walked through before the carousel as a person would: the daily reward
// offered on entry (claimed), the wheel of fortune (a free spin, a gem spin, a level too dear:
// the pay dialog, its shop, closed), the rankings (its pages, a listed player's card, the help,
// closed), the friend list (a friend's card, removed; the gold gifts, one accepted), the
// invitation the server pushes then (refused), the avatar picker (head 3, OK) and the rewards
// (the tasks, a task claimed, the VIP page, a VIP claim the server refuses: its dialog and the
// shop it offers, the high-VIP page, closed). The road is one ordered list of steps (road()); a stop of the lobby
// adds its steps there, in the place it comes. Each step is tried a few times a second once
// the one before has settled a moment, and logs an "auto" line once done; a step that cannot
// be done in time ends the visit short, leaving the lobby as it is.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Visit.h"
#include "lm/Journal.h"

class LobbyLayer;

class LobbyTourVisit : public Visit {
public:
    struct Step {
        const char* event;  // the auto line's event once done
        // One try on the hub; true once done, with what the line shows added to fields.
        std::function<bool(LobbyLayer& hub, std::vector<lm::Journal::Field>& fields)> act;
        double settle = 0.8;  // seconds after the step before, for what it brought to show
    };
    // Clock seconds a step is given.
    static constexpr double kStepTime = 30.0;

    LobbyTourVisit() : m_road(road()) {}

    const char* name() const override { return "lobby"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }
    // The lobby's road, in order: the daily reward, the wheel, the rankings, the friend card, the
    // gifts, the banner, the picker, the rewards.
    static std::vector<Step> road();

private:
    static void dailyReward(std::vector<Step>& road);
    static void rewards(std::vector<Step>& road);
    static void wheel(std::vector<Step>& road);
    static void rankings(std::vector<Step>& road);
    static void friendCard(std::vector<Step>& road);
    static void gifts(std::vector<Step>& road);
    static void banner(std::vector<Step>& road);
    static void avatar(std::vector<Step>& road);
    void finish(bool complete);

    std::vector<Step> m_road;
    size_t m_next = 0;
    double m_lobbySince = -1;
    double m_stepSince = -1;  // when the step under way became due
    double m_lastTry = -10;
    bool m_done = false;
    bool m_complete = false;
};

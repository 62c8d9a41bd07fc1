#pragma once

#include <string>

#include "features/match/MatchPopup.h"
#include "lm/ScrollWatcher.h"

// The tournament rules: one tall picture scrolled in a window, its top shown first. The same
// pop-up serves the room (tag 20, "MatchRoomHelp") and a tournament table (tag 128,
// "MatchGameHelp", closed through the table's list of pop-ups).
class MatchRoomHelp : public MatchPopup, public lm::ScrollWatcher {
public:
    static constexpr int kRoomTag = 20;
    static constexpr int kTagScroll = 10;
    static constexpr float kViewWidth = 540;
    static constexpr float kViewHeight = 318;

    static MatchRoomHelp* create(const std::string& name = "MatchRoomHelp");
    const char* typeName() const override { return "MatchRoomHelp"; }

private:
    MatchRoomHelp() : MatchPopup(kRoomTag) {}
    bool initHelp(const std::string& name);
    void initContent();
};
